// Checking and converting official result documents.
#include "feed/Feed.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/JsonDocument.h"

namespace varenda::feed {
namespace {

using core::Chave;

struct Jogo {
    Chave chave;
    const char* nome;
    const char* tipo;
    const char* servico;
    const char* arquivo;
};

const Jogo kJogos[] = {
    {Chave::MegaSena, "Mega-Sena", "MEGA_SENA", "megasena", "MegaSena"},
    {Chave::Quina, "Quina", "QUINA", "quina", "Quina"},
    {Chave::LotoFacil, "LotoFácil", "LOTOFACIL", "lotofacil", "LotoFacil"},
    {Chave::LotoMania, "LotoMania", "LOTOMANIA", "lotomania", "LotoMania"},
    {Chave::DiadeSorte, "Dia de Sorte", "DIA_DE_SORTE", "diadesorte", "DiadeSorte"},
};

const Jogo* JogoDe(Chave chave) {
    for (const Jogo& j : kJogos)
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

}  // namespace

std::string_view NomeJogo(Chave chave) { return JogoDe(chave)->nome; }
std::string_view TipoJogo(Chave chave) { return JogoDe(chave)->tipo; }
std::string_view CaminhoServico(Chave chave) { return JogoDe(chave)->servico; }

const std::vector<Chave>& Loterias() {
    static const std::vector<Chave> kLoterias{Chave::MegaSena, Chave::Quina, Chave::LotoFacil, Chave::LotoMania,
                                              Chave::DiadeSorte};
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

Conversao Converter(std::string_view oficial, std::optional<Chave> esperado) {
    // Checked first, so the tree below is never deeper than the reader's nesting limit.
    if (!IsJsonDocument(oficial)) return Recusa("not JSON");
    nlohmann::json doc = nlohmann::json::parse(oficial, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return Recusa("not JSON");
    if (!doc.is_object()) return Recusa("not a JSON object");

    auto tipo = doc.find("tipoJogo");
    if (tipo == doc.end() || !tipo->is_string()) return Recusa("no \"tipoJogo\"");
    const Jogo* jogo = nullptr;
    for (const Jogo& j : kJogos)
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
    if (auto ordem = doc.find("dezenasSorteadasOrdemSorteio"); ordem != doc.end() && !ordem->is_null()) {
        std::multiset<std::string> a(dezenas.begin(), dezenas.end()), b;
        if (ordem->is_array())
            for (const auto& d : *ordem)
                if (d.is_string()) b.insert(d.get<std::string>());
        if (!ordem->is_array() || ordem->size() != k || a != b)
            return Recusa("\"dezenasSorteadasOrdemSorteio\" does not hold the numbers of \"listaDezenas\"");
    }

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
    return {DocumentoApp{jogo->chave, "Loterias/" + std::string(jogo->arquivo) + ".json", app.dump() + "\n"}, {}};
}

std::string TextoResultados(const std::vector<std::string>& documentosApp) {
    std::vector<std::pair<std::size_t, std::string>> linhas;
    for (const std::string& texto : documentosApp) {
        nlohmann::json doc = nlohmann::json::parse(texto, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.value("Jogo", nlohmann::json()).is_string()) continue;
        const std::string nome = doc["Jogo"];
        std::size_t ordem = std::size(kJogos);
        for (std::size_t i = 0; i < std::size(kJogos); ++i)
            if (nome == kJogos[i].nome) ordem = i;
        if (ordem == std::size(kJogos)) continue;
        auto texto_ = [&](const char* chave) {
            auto it = doc.find(chave);
            return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        std::string linha = nome + ", concurso " + texto_("Concurso") + " (" + texto_("Data") + "):";
        for (int i = 1; doc.contains("n" + std::to_string(i)); ++i) linha += " " + texto_(("n" + std::to_string(i)).c_str());
        if (doc.contains("Mes")) linha += ", mês da sorte " + texto_("Mes");
        linhas.emplace_back(ordem, linha + "\n");
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out = "Resultados oficiais\n\n";
    for (const auto& [ordem, linha] : linhas) out += linha;
    return out;
}

}  // namespace varenda::feed
