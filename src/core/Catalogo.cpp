// The catalogue's table.
#include "core/Catalogo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace varenda::core {
namespace {

using CT = ControleTamanho;
using NC = NomesCasas;
constexpr std::nullopt_t kNao = std::nullopt;

constexpr std::array<std::string_view, 12> kMeses{"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                  "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

// The Mega-Sena globe drops its balls at a slower pace than the others.
constexpr std::array kMegaSena{
    ModoJogo{Modo::Automatico, "SorteioAutomaticoMega", "/LoteriaMegaSenaAuto.json", "MEGA SENA", 6, 6, 15, CT::Botoes, 15, kNao, NC::Nenhum, "Mega-Sena"},
    ModoJogo{Modo::Globo, "MegaSenaGlobo", "/LoteriaMegaSenaGlobo.json", "MEGA SENA", 6, 6, 15, CT::Botoes, kNao, 0.5, NC::Ingles, "Globo Mega-Sena"},
};
constexpr std::array kQuina{
    ModoJogo{Modo::Automatico, "SorteioAutomaticoQuina", "/LoteriaQuinaAuto.json", "QUINA", 5, 6, 15, CT::Botoes, 15, kNao, NC::Nenhum, "Quina"},
    ModoJogo{Modo::Globo, "QuinaGlobo", "/LoteriaQuinaGlobo.json", "QUINA", 5, 5, 15, CT::Botoes, kNao, 0.3, NC::Ingles, "Globo Quina"},
};
// The automatic LotoFácil and Dia de Sorte sliders start at the smallest bet the lottery takes.
constexpr std::array kLotoFacil{
    ModoJogo{Modo::Automatico, "SorteioAutomaticoLotoFacil", "/LoteriaLotoFacilAuto.json", "LOTO FACIL", 15, 15, 18, CT::Slider, 18, kNao, NC::Nenhum, "LotoFácil"},
    ModoJogo{Modo::Globo, "LotoFacilGlobo", "/LoteriaLotoFacilGlobo.json", "LOTO FACIL", 15, 15, 18, CT::Slider, kNao, 0.3, NC::Numerados, "Globo LotoFácil"},
};
constexpr std::array kLotoMania{
    ModoJogo{Modo::Automatico, "SorteioAutomaticoLotoMania", "/LoteriaLotoManiaAuto.json", "LOTO MANIA", 50, 50, 50, CT::Fixo, 50, kNao, NC::Nenhum, "LotoMania"},
    ModoJogo{Modo::Globo, "LotoManiaGlobo", "/LoterialotoManiaGlobo.json", "Loto Mania", 50, 50, 80, CT::Botoes, kNao, 0.3, NC::PorExtenso, "Globo LotoMania"},
};
constexpr std::array kDiadeSorte{
    ModoJogo{Modo::Automatico, "SorteioAutomaticoDiadeSorte", "/LoteriaLotoDiadeSorte.json", "DIA DE SORTE", 7, 7, 15, CT::Slider, 15, kNao, NC::Nenhum, "Dia de Sorte"},
};
constexpr std::array kGloboGenerico{
    ModoJogo{Modo::Globo, "GloboGenerico", "/LoteriaGloboGenerico.json", "Globo Generico", 1, 1, 100, CT::BolasEscolhidas, kNao, 0.3, NC::PorExtenso, "Globo Genérico"},
};
constexpr std::array kDesdobramento{
    ModoJogo{Modo::Desdobramento, "DesdobramentoMegaSena", "/LoteriaMegaSenaDesdobramento.json", "MEGA SENA DESDOBRAMENTO", 36, 36, 36, CT::Fixo, kNao, kNao, NC::Nenhum, "Desdobramento Mega-Sena"},
};

// The prize tiers, top first.
constexpr FaixaPremio kFaixasMegaSena[] = {
    {1, "6 acertos", 6, "Sena garantida"}, {2, "5 acertos", 5, "Quina garantida"}, {3, "4 acertos", 4, "Quadra garantida"}};
constexpr FaixaPremio kFaixasQuina[] = {{1, "5 acertos", 5, "Quina garantida"}, {2, "4 acertos", 4, "Quadra garantida"},
                                        {3, "3 acertos", 3, "Terno garantido"}, {4, "2 acertos", 2, "Duque garantido"}};
constexpr FaixaPremio kFaixasLotoFacil[] = {
    {1, "15 acertos", 15, "15 pontos garantidos"}, {2, "14 acertos", 14, "14 pontos garantidos"},
    {3, "13 acertos", 13, "13 pontos garantidos"}, {4, "12 acertos", 12, "12 pontos garantidos"},
    {5, "11 acertos", 11, "11 pontos garantidos"}};
constexpr FaixaPremio kFaixasLotoMania[] = {{1, "20 acertos", 20}, {2, "19 acertos", 19}, {3, "18 acertos", 18},
                                            {4, "17 acertos", 17}, {5, "16 acertos", 16}, {6, "15 acertos", 15},
                                            {7, "0 acertos", 0}};
constexpr FaixaPremio kFaixasDiadeSorte[] = {{1, "7 acertos", 7, "7 acertos garantidos"},
                                             {2, "6 acertos", 6, "6 acertos garantidos"},
                                             {3, "5 acertos", 5, "5 acertos garantidos"},
                                             {4, "4 acertos", 4, "4 acertos garantidos"},
                                             {5, "Mês de Sorte", kAcertosDoMes}};

// The bets the operator sells: Mega-Sena 6 to 20 numbers, Quina 5 to 15, LotoFácil 15 to 20,
// LotoMania exactly 50, Dia de Sorte 7 to 15 plus a month. Closed wheels take up to 25 numbers
// (Dia de Sorte: all 31); LotoMania's single bet of 50 takes none.
constexpr std::array<Modalidade, 7> kModalidades{{
    {Chave::MegaSena, 1, 60, BolasGlobo{60, 60}, 6, "/Loterias/MegaSena.json", "MegaSenaResultado", {}, kMegaSena,
     "Mega-Sena", "MegaSena", Color::Hex(0x1A7F57), Operador{"MEGA_SENA", "megasena", 600, {6, 20, 6}, kFaixasMegaSena, 25}},
    {Chave::Quina, 1, 80, BolasGlobo{80, 80}, 5, "/Loterias/Quina.json", "QuinaResultado", {}, kQuina,
     "Quina", "Quina", Color::Hex(0x4B2C9F), Operador{"QUINA", "quina", 300, {5, 15, 5}, kFaixasQuina, 25}},
    {Chave::LotoFacil, 1, 25, BolasGlobo{25, 25}, 15, "/Loterias/LotoFacil.json", "LotoFacilResultado", {}, kLotoFacil,
     "LotoFácil", "LotoFacil", Color::Hex(0xB0208F), Operador{"LOTOFACIL", "lotofacil", 350, {15, 20, 15}, kFaixasLotoFacil, 25}},
    {Chave::LotoMania, 0, 99, BolasGlobo{100, 100}, 20, "/Loterias/LotoMania.json", "LotoManiaResultado", {}, kLotoMania,
     "LotoMania", "LotoMania", Color::Hex(0xF78100), Operador{"LOTOMANIA", "lotomania", 300, {50, 50, 50}, kFaixasLotoMania, kNao}},
    {Chave::DiadeSorte, 1, 31, std::nullopt, 7, "/Loterias/DiadeSorte.json", "DiadeSorteResultado", kMeses, kDiadeSorte,
     "Dia de Sorte", "DiadeSorte", Color::Hex(0xCB9B2B), Operador{"DIA_DE_SORTE", "diadesorte", 250, {7, 15, 7}, kFaixasDiadeSorte, 31}},
    {Chave::GloboGenerico, 0, 99, BolasGlobo{0, 100}, std::nullopt, std::nullopt, std::nullopt, {}, kGloboGenerico,
     "Globo Genérico", "GloboGenerico", Color::Hex(0x2A70AD), std::nullopt},
    {Chave::MegaSenaDesdobramento, 1, 60, std::nullopt, 6, "/Loterias/MegaSena.json", "MegaSenaDesdobramento", {},
     kDesdobramento, "Desdobramento", "MegaSenaDesdobramento", Color::Hex(0x1A7F57), std::nullopt},
}};

// What the table promises, checked as it is compiled.
constexpr bool EmOrdemDasChaves() {
    for (std::size_t i = 0; i < kModalidades.size(); ++i)
        if (static_cast<std::size_t>(kModalidades[i].chave) != i) return false;
    return true;
}
static_assert(EmOrdemDasChaves(), "each game kind sits at the index of its key");

constexpr bool TamanhosCoerentes() {
    for (const Modalidade& g : kModalidades)
        for (const ModoJogo& m : g.Modos) {
            if (!(m.TamanhoMinimo <= m.TamanhoInicial && m.TamanhoInicial <= m.TamanhoMaximo)) return false;
            // A pool built from the marked numbers always holds the largest game.
            if (m.MinimoEstrategia && *m.MinimoEstrategia != m.TamanhoMaximo) return false;
            if ((m.modo == Modo::Automatico) != m.MinimoEstrategia.has_value()) return false;
            // Every globe has its pace and its slots; nothing else has either.
            if ((m.modo == Modo::Globo) != m.PausaSpawn.has_value()) return false;
            if ((m.modo == Modo::Globo) != (m.Casas != NomesCasas::Nenhum)) return false;
            if (m.modo == Modo::Globo && !g.BolasNoGlobo) return false;
        }
    return true;
}
static_assert(TamanhosCoerentes(), "a mode's sizes, strategy minimum, spawn pace or slots do not fit its kind");

constexpr bool ArquivosDistintos() {
    for (const Modalidade& a : kModalidades)
        for (const ModoJogo& x : a.Modos)
            for (const Modalidade& b : kModalidades)
                for (const ModoJogo& y : b.Modos)
                    if (&x != &y && (x.Arquivo == y.Arquivo || x.Cena == y.Cena)) return false;
    return true;
}
static_assert(ArquivosDistintos(), "two modes share a saved-game file or a screen");

}  // namespace

std::span<const Modalidade> Modalidades() { return kModalidades; }

const Modalidade& ModalidadeDe(Chave chave) { return kModalidades[static_cast<std::size_t>(chave)]; }

const ModoJogo* ModoDe(Chave chave, Modo modo) {
    for (const ModoJogo& m : ModalidadeDe(chave).Modos)
        if (m.modo == modo) return &m;
    return nullptr;
}

std::string DoisDigitos(int numero) {
    std::string s = FormaSimples(numero);
    if (numero >= 0 && s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return s;
}

std::string FormaSimples(int numero) { return std::to_string(numero); }

namespace {

const Operador* OperadorDe(Chave chave) {
    const std::optional<Operador>& o = ModalidadeDe(chave).operador;
    return o ? &*o : nullptr;
}

// "6.50" or "6": a price in reais, as centavos; none when it does not read.
std::optional<int> LerPreco(std::string_view texto) {
    long long centavos = 0;
    int casas = -1;
    bool algum = false;
    for (char c : texto) {
        if (c == '.') {
            if (casas >= 0) return std::nullopt;
            casas = 0;
        } else if (c >= '0' && c <= '9') {
            if (casas >= 2 || centavos > 100'000'000) return std::nullopt;
            centavos = centavos * 10 + (c - '0');
            if (casas >= 0) ++casas;
            algum = true;
        } else {
            return std::nullopt;
        }
    }
    if (!algum) return std::nullopt;
    for (int i = casas < 0 ? 0 : casas; i < 2; ++i) centavos *= 10;
    return static_cast<int>(centavos);
}

}  // namespace

std::optional<int> PrecoAposta(Chave chave, std::string_view ajustes) {
    const Operador* o = OperadorDe(chave);
    if (!o) return std::nullopt;
    while (!ajustes.empty()) {
        auto fim = ajustes.find(',');
        std::string_view item = ajustes.substr(0, fim);
        ajustes = fim == std::string_view::npos ? std::string_view{} : ajustes.substr(fim + 1);
        auto igual = item.find('=');
        if (igual == std::string_view::npos || item.substr(0, igual) != o->nome) continue;
        if (auto preco = LerPreco(item.substr(igual + 1))) return preco;
    }
    return o->centavos;
}

namespace {

std::vector<std::string> Ingles() {
    return {"One", "Two", "Tree", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
            "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen"};
}

// Slot k is named with the Portuguese word for k - 1: "zero" ... "dezenove", then "vinte",
// "vinte1" ... "vinte9", and so on to "noventa9".
std::vector<std::string> PorExtenso() {
    std::vector<std::string> out{"zero",     "um",     "dois",      "tres",      "quatro",  "cinco",   "seis",
                                 "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                                 "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    for (const char* dezena : {"vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"}) {
        out.emplace_back(dezena);
        for (int u = 1; u <= 9; ++u) out.push_back(dezena + std::to_string(u));
    }
    return out;
}

}  // namespace

CasasGlobo CasasDe(const ModoJogo& modo) {
    CasasGlobo c;
    const auto quantas = static_cast<std::size_t>(modo.TamanhoMaximo);
    switch (modo.Casas) {
        case NomesCasas::Nenhum: return c;
        case NomesCasas::Ingles: c.casas = Ingles(); break;
        case NomesCasas::PorExtenso: c.casas = PorExtenso(); break;
        case NomesCasas::Numerados:
            for (std::size_t k = 1; k <= quantas; ++k) {
                c.casas.push_back("N" + DoisDigitos(static_cast<int>(k)));
                c.textos.push_back("T" + FormaSimples(static_cast<int>(k)));
            }
            return c;
    }
    c.casas.resize(quantas);
    for (const std::string& casa : c.casas) c.textos.push_back(casa + "Text");
    return c;
}

namespace {

constexpr std::string_view kChaves[] = {"MegaSena",     "Quina",         "LotoFacil",
                                        "LotoMania",    "DiadeSorte",    "GloboGenerico",
                                        "MegaSenaDesdobramento"};
constexpr std::string_view kModos[] = {"Automatico", "Globo", "Desdobramento"};
constexpr std::string_view kControles[] = {"Fixo", "Botoes", "Slider", "BolasEscolhidas"};

// The catalogue's texts hold no quote, backslash or control character; the writer escapes them
// all the same, so the document stays valid whatever a row holds.
void Texto(std::string& out, std::string_view texto) {
    out += '"';
    for (char c : texto) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

void Rotulo(std::string& out, std::string_view nome) {
    out += out.back() == '{' ? "" : ", ";
    Texto(out, nome);
    out += ": ";
}

void Campo(std::string& out, std::string_view nome, std::string_view valor) {
    Rotulo(out, nome);
    Texto(out, valor);
}
void Campo(std::string& out, std::string_view nome, int valor) {
    Rotulo(out, nome);
    out += std::to_string(valor);
}
void Campo(std::string& out, std::string_view nome, double valor) {
    Rotulo(out, nome);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", valor);
    out += buf;
}
template <class T>
void Campo(std::string& out, std::string_view nome, const std::optional<T>& valor) {
    if (valor) return Campo(out, nome, *valor);
    Rotulo(out, nome);
    out += "null";
}
template <class Lista>
void Textos(std::string& out, std::string_view nome, const Lista& lista) {
    Rotulo(out, nome);
    out += '[';
    for (std::size_t i = 0; i < std::size(lista); ++i) {
        if (i) out += ", ";
        Texto(out, lista[i]);
    }
    out += ']';
}

std::string Hex(Color c) {
    auto canal = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", canal(c.r), canal(c.g), canal(c.b));
    return buf;
}

}  // namespace

std::string CatalogoJson() {
    std::string out = "{\"modalidades\": [";
    for (const Modalidade& g : kModalidades) {
        out += &g == kModalidades.data() ? "\n  {" : ",\n  {";
        Campo(out, "Chave", kChaves[static_cast<std::size_t>(g.chave)]);
        Campo(out, "Nome", g.Nome);
        Campo(out, "Id", g.Id);
        Campo(out, "Cor", Hex(g.Cor));
        Campo(out, "MenorNumero", g.MenorNumero);
        Campo(out, "MaiorNumero", g.MaiorNumero);
        Rotulo(out, "BolasNoGlobo");
        out += g.BolasNoGlobo ? "{\"minimo\": " + std::to_string(g.BolasNoGlobo->minimo) +
                                    ", \"maximo\": " + std::to_string(g.BolasNoGlobo->maximo) + "}"
                              : "null";
        Campo(out, "NumerosResultado", g.NumerosResultado);
        Campo(out, "CaminhoResultado", g.CaminhoResultado);
        Campo(out, "CenaResultado", g.CenaResultado);
        Textos(out, "meses", g.meses);
        Rotulo(out, "Operador");
        if (g.operador) {
            const Operador& o = *g.operador;
            out += "{";
            Campo(out, "nome", o.nome);
            Campo(out, "servico", o.servico);
            Campo(out, "centavos", o.centavos);
            Campo(out, "apostaMinima", o.aposta.minimo);
            Campo(out, "apostaMaxima", o.aposta.maximo);
            Campo(out, "apostaSimples", o.aposta.simples);
            Campo(out, "maximoFechamento", o.maximoFechamento);
            Rotulo(out, "faixas");
            out += '[';
            for (const FaixaPremio& f : o.faixas) {
                out += &f == o.faixas.data() ? "{" : ", {";
                Campo(out, "faixa", f.faixa);
                Campo(out, "descricao", f.descricao);
                Campo(out, "acertos", f.acertos);
                Campo(out, "garantida", f.garantida);
                out += '}';
            }
            out += ']';
            out += "}";
        } else {
            out += "null";
        }
        Rotulo(out, "Modos");
        out += '[';
        for (const ModoJogo& m : g.Modos) {
            out += &m == g.Modos.data() ? "\n    {" : ",\n    {";
            Campo(out, "Modo", kModos[static_cast<std::size_t>(m.modo)]);
            Campo(out, "Cena", m.Cena);
            Campo(out, "Titulo", m.Titulo);
            Campo(out, "Arquivo", m.Arquivo);
            Campo(out, "JogoNome", m.JogoNome);
            Campo(out, "TamanhoMinimo", m.TamanhoMinimo);
            Campo(out, "TamanhoInicial", m.TamanhoInicial);
            Campo(out, "TamanhoMaximo", m.TamanhoMaximo);
            Campo(out, "ControleTamanho", kControles[static_cast<std::size_t>(m.Controle)]);
            Campo(out, "MinimoEstrategia", m.MinimoEstrategia);
            Campo(out, "PausaSpawn", m.PausaSpawn);
            const CasasGlobo casas = CasasDe(m);
            Textos(out, "Casas", casas.casas);
            Textos(out, "TextosCasas", casas.textos);
            out += "}";
        }
        out += "]}";
    }
    out += "\n]}\n";
    return out;
}

}  // namespace varenda::core
