// Checking and converting official result documents.
#include "feed/Feed.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/JsonDocument.h"

namespace varenda::feed {
namespace {

using core::Chave;

// A lottery as the feed knows it: its catalogue names.
struct Jogo {
    Chave chave;
    std::string_view nome;     // "Mega-Sena": the app document's "Jogo"
    std::string_view tipo;     // "MEGA_SENA": the operator's "tipoJogo"
    std::string_view servico;  // "megasena": its path on the operator's service
    std::string_view arquivo;  // "MegaSena": its files in the served folder
};

// The catalogue's lotteries, in catalogue order.
const std::vector<Jogo>& Jogos() {
    static const std::vector<Jogo> kJogos = [] {
        std::vector<Jogo> jogos;
        for (const core::Modalidade& m : core::Modalidades())
            if (m.operador) jogos.push_back({m.chave, m.Nome, m.operador->nome, m.operador->servico, m.Id});
        return jogos;
    }();
    return kJogos;
}

const Jogo* JogoDe(Chave chave) {
    for (const Jogo& j : Jogos())
        if (j.chave == chave) return &j;
    return nullptr;
}

const char* const kMesesPorExtenso[] = {"JANEIRO", "FEVEREIRO", "MARCO",    "ABRIL",   "MAIO",     "JUNHO",
                                        "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Upper case without accents: the Latin letters of UTF-8 (U+00C0 … U+00FF) fold to their base.
std::string SemAcentos(std::string_view texto) {
    static const char kBase[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsAAAAAAACEEEEIIIIDNOOOOO/OUUUUYPY";
    std::string out;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c == 0xC3 && i + 1 < texto.size()) {
            unsigned char d = static_cast<unsigned char>(texto[i + 1]);
            if (d >= 0x80 && d <= 0xBF) {
                out += kBase[d - 0x80];
                ++i;
                continue;
            }
        }
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

bool DataValida(const std::string& data) {
    if (data.size() != 10 || data[2] != '/' || data[5] != '/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(data[static_cast<std::size_t>(i)]))) return false;
    int dia = std::stoi(data.substr(0, 2)), mes = std::stoi(data.substr(3, 2)), ano = std::stoi(data.substr(6, 4));
    if (mes < 1 || mes > 12 || dia < 1 || ano < 1900) return false;
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    return dia <= kDias[mes - 1] + (mes == 2 && bissexto ? 1 : 0);
}

bool DoisDigitos(const std::string& s) {
    return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::isdigit(static_cast<unsigned char>(s[1]));
}

Conversao Recusa(std::string motivo) { return {std::nullopt, std::move(motivo)}; }

// A whole number of at least `menor` under `chave` of an object; nothing when absent or not so.
std::optional<long long> Inteiro(const nlohmann::json& objeto, const char* chave, long long menor) {
    auto v = objeto.find(chave);
    if (v == objeto.end() || !v->is_number_integer()) return std::nullopt;
    if (v->is_number_unsigned() && v->get<unsigned long long>() > 999'999'999'999'999'999ULL) return std::nullopt;
    long long n = v->get<long long>();
    if (n < menor) return std::nullopt;
    return n;
}

// A contest number as the app's documents write it: decimal digits, no leading zero, not zero.
bool NumeroPositivo(const std::string& s) {
    return !s.empty() && s.size() <= 18 && s[0] != '0' &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// An amount as the app's documents write it: "0", "0.0", "52767.96".
bool DecimalCanonico(const std::string& s) {
    std::size_t ponto = s.find('.');
    std::string inteira = s.substr(0, ponto);
    auto soDigitos = [](const std::string& t) {
        return !t.empty() &&
               std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    if (!soDigitos(inteira) || (inteira.size() > 1 && inteira[0] == '0')) return false;
    return ponto == std::string::npos || soDigitos(s.substr(ponto + 1));
}

// Every number of a document as its text, by the JSON pointer of where it stands
// ("/listaRateioPremio/0/valorPremio"). Whole numbers, which the tree keeps exactly, are
// written back in decimal; the others keep the token as the document wrote it.
struct NumerosCrus : nlohmann::json_sax<nlohmann::json> {
    struct Nivel {
        bool lista = false;
        std::size_t indice = 0;
        std::string chave;
    };
    std::vector<Nivel> pilha;
    std::map<std::string, std::string> numeros;

    std::string Caminho() const {
        std::string caminho;
        for (const Nivel& n : pilha) {
            caminho += '/';
            if (n.lista) {
                caminho += std::to_string(n.indice);
                continue;
            }
            for (char c : n.chave) caminho += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return caminho;
    }
    bool Valor() {
        if (!pilha.empty() && pilha.back().lista) ++pilha.back().indice;
        return true;
    }
    bool Numero(std::string texto) {
        numeros[Caminho()] = std::move(texto);
        return Valor();
    }
    bool null() override { return Valor(); }
    bool boolean(bool) override { return Valor(); }
    bool number_integer(number_integer_t v) override { return Numero(std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Numero(std::to_string(v)); }
    bool number_float(number_float_t, const string_t& texto) override { return Numero(texto); }
    bool string(string_t&) override { return Valor(); }
    bool binary(binary_t&) override { return Valor(); }
    bool start_object(std::size_t) override {
        pilha.push_back({false, 0, {}});
        return true;
    }
    bool key(string_t& chave) override {
        pilha.back().chave = chave;
        return true;
    }
    bool end_object() override {
        pilha.pop_back();
        return Valor();
    }
    bool start_array(std::size_t) override {
        pilha.push_back({true, 0, {}});
        return true;
    }
    bool end_array() override { return end_object(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

std::string_view NomeJogo(Chave chave) { return JogoDe(chave)->nome; }
std::string_view TipoJogo(Chave chave) { return JogoDe(chave)->tipo; }
std::string_view CaminhoServico(Chave chave) { return JogoDe(chave)->servico; }
std::string_view NomeArquivo(Chave chave) { return JogoDe(chave)->arquivo; }

const std::vector<Chave>& Loterias() {
    static const std::vector<Chave> kLoterias = [] {
        std::vector<Chave> loterias;
        for (const Jogo& j : Jogos()) loterias.push_back(j.chave);
        return loterias;
    }();
    return kLoterias;
}

std::optional<std::string> MesAbreviado(std::string_view nome) {
    std::size_t b = 0, e = nome.size();
    auto vazio = [](char c) { return c == '\0' || std::isspace(static_cast<unsigned char>(c)); };
    while (b < e && vazio(nome[b])) ++b;
    while (e > b && vazio(nome[e - 1])) --e;
    std::string dobrado = SemAcentos(nome.substr(b, e - b));
    const auto& meses = core::ModalidadeDe(Chave::DiadeSorte).meses;
    for (std::size_t i = 0; i < 12; ++i)
        if (dobrado == kMesesPorExtenso[i]) return std::string(meses[i]);
    return std::nullopt;
}

Conversao Converter(std::string_view oficial, std::optional<Chave> esperado, Marca marca) {
    // Checked first, so the tree below is never deeper than the reader's nesting limit.
    if (!IsJsonDocument(oficial)) return Recusa("not JSON");
    nlohmann::json doc = nlohmann::json::parse(oficial, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return Recusa("not JSON");
    if (!doc.is_object()) return Recusa("not a JSON object");

    auto tipo = doc.find("tipoJogo");
    if (tipo == doc.end() || !tipo->is_string()) return Recusa("no \"tipoJogo\"");
    const Jogo* jogo = nullptr;
    for (const Jogo& j : Jogos())
        if (*tipo == j.tipo) jogo = &j;
    if (!jogo) return Recusa("unknown game \"" + tipo->get<std::string>() + "\"");
    if (esperado && *esperado != jogo->chave)
        return Recusa("a " + std::string(jogo->tipo) + " result where " + std::string(JogoDe(*esperado)->tipo) +
                      " was expected");
    const core::Modalidade& m = core::ModalidadeDe(jogo->chave);

    auto numero = doc.find("numero");
    if (numero == doc.end() || !numero->is_number_integer() || numero->get<long long>() <= 0)
        return Recusa("\"numero\" is not a positive whole number");
    auto data = doc.find("dataApuracao");
    if (data == doc.end() || !data->is_string() || !DataValida(data->get<std::string>()))
        return Recusa("\"dataApuracao\" is not a date dd/mm/yyyy");

    auto lista = doc.find("listaDezenas");
    if (lista == doc.end() || !lista->is_array()) return Recusa("no \"listaDezenas\"");
    const auto k = static_cast<std::size_t>(*m.NumerosResultado);
    if (lista->size() != k)
        return Recusa("\"listaDezenas\" holds " + std::to_string(lista->size()) + " numbers, " +
                      std::string(jogo->nome) + " draws " + std::to_string(k));
    std::vector<std::string> dezenas;
    for (const auto& d : *lista) {
        if (!d.is_string() || !DoisDigitos(d.get<std::string>()))
            return Recusa("\"listaDezenas\" holds " + d.dump() + ", not a two-digit text");
        const std::string s = d.get<std::string>();
        int valor = std::stoi(s);
        if (valor < m.MenorNumero || valor > m.MaiorNumero)
            return Recusa("\"listaDezenas\" holds " + s + ", outside " + core::DoisDigitos(m.MenorNumero) + " to " +
                          core::DoisDigitos(m.MaiorNumero));
        if (!dezenas.empty() && s <= dezenas.back())
            return Recusa(s == dezenas.back() ? "\"listaDezenas\" repeats " + s
                                              : "\"listaDezenas\" is not in ascending order");
        dezenas.push_back(s);
    }
    // The draw-order list, when given, must hold the same numbers.
    std::vector<std::string> ordemSorteio;
    if (auto ordem = doc.find("dezenasSorteadasOrdemSorteio"); ordem != doc.end() && !ordem->is_null()) {
        std::multiset<std::string> a(dezenas.begin(), dezenas.end()), b;
        if (ordem->is_array())
            for (const auto& d : *ordem)
                if (d.is_string()) {
                    b.insert(d.get<std::string>());
                    ordemSorteio.push_back(d.get<std::string>());
                }
        if (!ordem->is_array() || ordem->size() != k || a != b)
            return Recusa("\"dezenasSorteadasOrdemSorteio\" does not hold the numbers of \"listaDezenas\"");
    }

    // The amounts as the operator wrote them: the tree above holds them as binary doubles, so
    // their tokens are taken from the text itself.
    NumerosCrus crus;
    nlohmann::json::sax_parse(oficial, &crus);
    auto quantia = [&](const nlohmann::json& objeto, const char* chave,
                       const std::string& caminho) -> std::optional<std::string> {
        auto v = objeto.find(chave);
        if (v == objeto.end() || !v->is_number()) return std::nullopt;
        auto cru = crus.numeros.find(caminho + "/" + chave);
        if (cru == crus.numeros.end()) return std::nullopt;
        std::optional<std::string> texto = DecimalExato(cru->second);
        if (!texto || (*texto)[0] == '-') return std::nullopt;
        return texto;
    };

    nlohmann::ordered_json app;
    app["Jogo"] = jogo->nome;
    app["Concurso"] = std::to_string(numero->get<long long>());
    app["Data"] = data->get<std::string>();
    if (jogo->chave == Chave::DiadeSorte) {
        auto mes = doc.find("nomeTimeCoracaoMesSorte");
        std::optional<std::string> abreviado =
            mes != doc.end() && mes->is_string() ? MesAbreviado(mes->get<std::string>()) : std::nullopt;
        if (!abreviado)
            return Recusa("\"nomeTimeCoracaoMesSorte\" is not a month: " + (mes == doc.end() ? "missing" : mes->dump()));
        app["Mes"] = *abreviado;
    }
    for (std::size_t i = 0; i < k; ++i) app["n" + std::to_string(i + 1)] = dezenas[i];
    if (!ordemSorteio.empty()) app["OrdemSorteio"] = ordemSorteio;

    if (auto rateio = doc.find("listaRateioPremio"); rateio != doc.end() && !rateio->is_null()) {
        if (!rateio->is_array()) return Recusa("\"listaRateioPremio\" is not a list");
        nlohmann::ordered_json premios = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < rateio->size(); ++i) {
            const nlohmann::json& t = (*rateio)[i];
            const std::string onde = "\"listaRateioPremio\" tier " + std::to_string(i + 1);
            if (!t.is_object()) return Recusa(onde + " is not an object");
            std::optional<long long> faixa = Inteiro(t, "faixa", 1);
            if (!faixa) return Recusa(onde + ": \"faixa\" is not a tier number");
            auto descricao = t.find("descricaoFaixa");
            if (descricao == t.end() || !descricao->is_string()) return Recusa(onde + ": \"descricaoFaixa\" is not a text");
            std::optional<long long> ganhadores = Inteiro(t, "numeroDeGanhadores", 0);
            if (!ganhadores) return Recusa(onde + ": \"numeroDeGanhadores\" is not a count of winners");
            std::optional<std::string> valor = quantia(t, "valorPremio", "/listaRateioPremio/" + std::to_string(i));
            if (!valor) return Recusa(onde + ": \"valorPremio\" is not an amount");
            nlohmann::ordered_json premio;
            premio["Faixa"] = *faixa;
            premio["Descricao"] = descricao->get<std::string>();
            premio["Ganhadores"] = *ganhadores;
            premio["Valor"] = *valor;
            premios.push_back(std::move(premio));
        }
        if (!premios.empty()) app["Premios"] = std::move(premios);
    }

    if (auto acumulado = doc.find("acumulado"); acumulado != doc.end() && acumulado->is_boolean())
        app["Acumulado"] = acumulado->get<bool>();

    // What is known of the next contest; a member the operator left empty or null is left out.
    nlohmann::ordered_json proximo = nlohmann::ordered_json::object();
    if (std::optional<long long> n = Inteiro(doc, "numeroConcursoProximo", 1)) proximo["Concurso"] = std::to_string(*n);
    if (auto d = doc.find("dataProximoConcurso"); d != doc.end() && d->is_string() && DataValida(d->get<std::string>()))
        proximo["Data"] = d->get<std::string>();
    if (std::optional<std::string> estimativa = quantia(doc, "valorEstimadoProximoConcurso", ""))
        proximo["Estimativa"] = *estimativa;
    if (!proximo.empty()) app["Proximo"] = std::move(proximo);

    if (auto lugares = doc.find("listaMunicipioUFGanhadores"); lugares != doc.end() && !lugares->is_null()) {
        if (!lugares->is_array()) return Recusa("\"listaMunicipioUFGanhadores\" is not a list");
        nlohmann::ordered_json cidades = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < lugares->size(); ++i) {
            const nlohmann::json& c = (*lugares)[i];
            const std::string onde = "\"listaMunicipioUFGanhadores\" entry " + std::to_string(i + 1);
            if (!c.is_object()) return Recusa(onde + " is not an object");
            auto municipio = c.find("municipio"), uf = c.find("uf");
            if (municipio == c.end() || !municipio->is_string()) return Recusa(onde + ": \"municipio\" is not a text");
            if (uf == c.end() || !uf->is_string()) return Recusa(onde + ": \"uf\" is not a text");
            std::optional<long long> ganhadores = Inteiro(c, "ganhadores", 0);
            if (!ganhadores) return Recusa(onde + ": \"ganhadores\" is not a count of winners");
            std::optional<long long> faixa = Inteiro(c, "posicao", 1);
            if (!faixa) return Recusa(onde + ": \"posicao\" is not a tier number");
            nlohmann::ordered_json cidade;
            cidade["Municipio"] = municipio->get<std::string>();
            cidade["UF"] = uf->get<std::string>();
            cidade["Ganhadores"] = *ganhadores;
            cidade["Faixa"] = *faixa;
            cidades.push_back(std::move(cidade));
        }
        if (!cidades.empty()) app["Cidades"] = std::move(cidades);
    }
    if (marca == Marca::Exemplo) app["Exemplo"] = true;

    const long long concurso = numero->get<long long>();
    const std::string arquivo(jogo->arquivo);
    return {DocumentoApp{jogo->chave, concurso, "Loterias/" + arquivo + ".json",
                         "Loterias/" + arquivo + "/" + std::to_string(concurso) + ".json", marca == Marca::Exemplo,
                         app.dump() + "\n"},
            {}};
}

std::optional<DocumentoApp> LerDocumentoApp(std::string_view texto) {
    using Json = nlohmann::ordered_json;
    if (texto.empty() || texto.back() != '\n' || !IsJsonDocument(texto)) return std::nullopt;
    Json doc = Json::parse(texto, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    // The compact form this feed writes, byte for byte: no other spacing, escapes or order.
    if (doc.dump() + "\n" != texto) return std::nullopt;

    std::vector<std::pair<std::string, const Json*>> membros;
    for (const auto& item : doc.items()) membros.emplace_back(item.key(), &item.value());
    std::size_t cursor = 0;
    auto proximo = [&](const char* chave) -> const Json* {
        if (cursor < membros.size() && membros[cursor].first == chave) return membros[cursor++].second;
        return nullptr;
    };
    auto texto_ = [](const Json* v) { return v && v->is_string() ? std::optional(v->get<std::string>()) : std::nullopt; };

    std::optional<std::string> nome = texto_(proximo("Jogo"));
    const Jogo* jogo = nullptr;
    for (const Jogo& j : Jogos())
        if (nome == j.nome) jogo = &j;
    if (!jogo) return std::nullopt;
    const core::Modalidade& m = core::ModalidadeDe(jogo->chave);
    std::optional<std::string> concursoTexto = texto_(proximo("Concurso"));
    if (!concursoTexto || !NumeroPositivo(*concursoTexto)) return std::nullopt;
    std::optional<std::string> data = texto_(proximo("Data"));
    if (!data || !DataValida(*data)) return std::nullopt;
    if (jogo->chave == Chave::DiadeSorte) {
        std::optional<std::string> mes = texto_(proximo("Mes"));
        const auto& meses = m.meses;
        if (!mes || std::find(meses.begin(), meses.end(), *mes) == meses.end()) return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(*m.NumerosResultado);
    std::vector<std::string> dezenas;
    for (std::size_t i = 0; i < k; ++i) {
        std::optional<std::string> d = texto_(proximo(("n" + std::to_string(i + 1)).c_str()));
        if (!d || !DoisDigitos(*d) || std::stoi(*d) < m.MenorNumero || std::stoi(*d) > m.MaiorNumero ||
            (!dezenas.empty() && *d <= dezenas.back()))
            return std::nullopt;
        dezenas.push_back(*d);
    }
    if (const Json* ordem = proximo("OrdemSorteio")) {
        std::multiset<std::string> a(dezenas.begin(), dezenas.end()), b;
        if (!ordem->is_array() || ordem->size() != k) return std::nullopt;
        for (const Json& d : *ordem)
            if (d.is_string()) b.insert(d.get<std::string>());
        if (a != b) return std::nullopt;
    }
    // An object whose members are exactly `chaves`, in order, each passing its check.
    using Checagem = bool (*)(const Json&);
    auto forma = [](const Json& o, std::initializer_list<std::pair<const char*, Checagem>> chaves, bool todas) {
        if (!o.is_object() || o.empty() || (todas && o.size() != chaves.size())) return false;
        auto c = chaves.begin();
        for (const auto& item : o.items()) {
            while (c != chaves.end() && item.key() != c->first && !todas) ++c;
            if (c == chaves.end() || item.key() != c->first || !c->second(item.value())) return false;
            ++c;
        }
        return true;
    };
    const Checagem ehFaixa = [](const Json& v) { return v.is_number_integer() && v.get<long long>() >= 1; };
    const Checagem ehContagem = [](const Json& v) { return v.is_number_integer() && v.get<long long>() >= 0; };
    const Checagem ehTexto = [](const Json& v) { return v.is_string(); };
    const Checagem ehValor = [](const Json& v) { return v.is_string() && DecimalCanonico(v.get<std::string>()); };
    const Checagem ehData = [](const Json& v) { return v.is_string() && DataValida(v.get<std::string>()); };
    const Checagem ehNumero = [](const Json& v) { return v.is_string() && NumeroPositivo(v.get<std::string>()); };
    if (const Json* premios = proximo("Premios")) {
        if (!premios->is_array() || premios->empty()) return std::nullopt;
        for (const Json& p : *premios)
            if (!forma(p, {{"Faixa", ehFaixa}, {"Descricao", ehTexto}, {"Ganhadores", ehContagem}, {"Valor", ehValor}}, true))
                return std::nullopt;
    }
    if (const Json* acumulado = proximo("Acumulado"); acumulado && !acumulado->is_boolean()) return std::nullopt;
    if (const Json* p = proximo("Proximo"); p && !forma(*p, {{"Concurso", ehNumero}, {"Data", ehData}, {"Estimativa", ehValor}}, false))
        return std::nullopt;
    if (const Json* cidades = proximo("Cidades")) {
        if (!cidades->is_array() || cidades->empty()) return std::nullopt;
        for (const Json& c : *cidades)
            if (!forma(c, {{"Municipio", ehTexto}, {"UF", ehTexto}, {"Ganhadores", ehContagem}, {"Faixa", ehFaixa}}, true))
                return std::nullopt;
    }
    const Json* exemplo = proximo("Exemplo");
    if (exemplo && *exemplo != true) return std::nullopt;
    if (cursor != membros.size()) return std::nullopt;

    const long long concurso = std::stoll(*concursoTexto);
    const std::string arquivo(jogo->arquivo);
    return DocumentoApp{jogo->chave, concurso, "Loterias/" + arquivo + ".json",
                        "Loterias/" + arquivo + "/" + std::to_string(concurso) + ".json", exemplo != nullptr,
                        std::string(texto)};
}

std::string TextoIndice(Chave chave, std::vector<long long> concursos) {
    std::sort(concursos.begin(), concursos.end());
    concursos.erase(std::unique(concursos.begin(), concursos.end()), concursos.end());
    nlohmann::ordered_json indice;
    indice["Jogo"] = JogoDe(chave)->nome;
    indice["Concursos"] = concursos;
    return indice.dump() + "\n";
}

std::optional<std::string> DecimalExato(std::string_view numero) {
    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, as JSON writes numbers.
    std::size_t i = 0;
    auto digitos = [&] {
        std::size_t b = i;
        while (i < numero.size() && std::isdigit(static_cast<unsigned char>(numero[i]))) ++i;
        return numero.substr(b, i - b);
    };
    const bool negativo = i < numero.size() && numero[i] == '-';
    if (negativo) ++i;
    std::string_view inteira = digitos();
    if (inteira.empty() || (inteira.size() > 1 && inteira[0] == '0')) return std::nullopt;
    std::string_view fracao;
    if (i < numero.size() && numero[i] == '.') {
        ++i;
        fracao = digitos();
        if (fracao.empty()) return std::nullopt;
    }
    if (i == numero.size()) return std::string(numero);
    if (numero[i] != 'e' && numero[i] != 'E') return std::nullopt;
    ++i;
    bool expoenteNegativo = false;
    if (i < numero.size() && (numero[i] == '+' || numero[i] == '-')) expoenteNegativo = numero[i++] == '-';
    std::string_view expoenteTexto = digitos();
    // An amount is never anywhere near a thousand digits; the bound keeps the text small.
    if (expoenteTexto.empty() || i != numero.size() || expoenteTexto.size() > 3) return std::nullopt;
    const long expoente = (expoenteNegativo ? -1 : 1) * std::stol(std::string(expoenteTexto));

    // The digits without the point, and where the point falls among them after the shift.
    const std::string todos = std::string(inteira) + std::string(fracao);
    const long ponto = static_cast<long>(inteira.size()) + expoente;
    std::string parteInteira, parteFracao;
    if (ponto <= 0) {
        parteInteira = "0";
        parteFracao = std::string(static_cast<std::size_t>(-ponto), '0') + todos;
    } else if (static_cast<std::size_t>(ponto) >= todos.size()) {
        parteInteira = todos + std::string(static_cast<std::size_t>(ponto) - todos.size(), '0');
    } else {
        parteInteira = todos.substr(0, static_cast<std::size_t>(ponto));
        parteFracao = todos.substr(static_cast<std::size_t>(ponto));
    }
    std::size_t zeros = parteInteira.find_first_not_of('0');
    parteInteira = zeros == std::string::npos ? "0" : parteInteira.substr(zeros);
    if (parteFracao.empty()) parteFracao = "0";
    return (negativo ? "-" : "") + parteInteira + "." + parteFracao;
}

std::string TextoResultados(const std::vector<std::string>& documentosApp) {
    std::vector<std::pair<std::size_t, std::string>> linhas;
    bool exemplo = false;
    for (const std::string& texto : documentosApp) {
        nlohmann::json doc = nlohmann::json::parse(texto, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.value("Jogo", nlohmann::json()).is_string()) continue;
        const std::string nome = doc["Jogo"];
        const std::vector<Jogo>& jogos = Jogos();
        std::size_t ordem = jogos.size();
        for (std::size_t i = 0; i < jogos.size(); ++i)
            if (nome == jogos[i].nome) ordem = i;
        if (ordem == jogos.size()) continue;
        auto texto_ = [&](const char* chave) {
            auto it = doc.find(chave);
            return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        std::string linha = nome + ", concurso " + texto_("Concurso") + " (" + texto_("Data") + "):";
        for (int i = 1; doc.contains("n" + std::to_string(i)); ++i) linha += " " + texto_(("n" + std::to_string(i)).c_str());
        if (doc.contains("Mes")) linha += ", mês da sorte " + texto_("Mes");
        if (auto marca = doc.find("Exemplo"); marca != doc.end() && *marca == true) exemplo = true;
        linhas.emplace_back(ordem, linha + "\n");
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The project's own samples say so at the top, so no one takes them for a real draw.
    std::string out = exemplo ? "Resultado de exemplo — sem conexão com o serviço oficial\n\n" : "Resultados oficiais\n\n";
    for (const auto& [ordem, linha] : linhas) out += linha;
    return out;
}

}  // namespace varenda::feed
