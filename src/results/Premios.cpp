// Counting a ticket's prizes and its money.
#include "results/Premios.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "core/Bilhetes.h"
#include "platform/JsonDocument.h"

namespace varenda::results {
namespace {

using core::Chave;
using nlohmann::json;

// The month tier of Dia de Sorte, in the hit counts of `FaixaDoJogo`.
constexpr int kMes = core::kAcertosDoMes;

// {"Premios":[{…}]} and {"Proximo":{…}} nest two deep; a little room beyond that.
constexpr int kProfundidade = 4;

// The largest prize per winner taken, in cents (a hundred billion reais): far above any prize
// ever paid, and low enough that the most prizes a ticket holds never overflow the total.
constexpr std::int64_t kMaiorValor = 10'000'000'000'000;

std::int64_t Combinacoes(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    k = std::min(k, n - k);
    std::int64_t c = 1;
    // Each step's product is divisible by i, and stays below C(50,25)·25 for our games.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// The hits a tier's description stands for: "6 acertos" is 6, "0 acertos" is 0, "Mês de
// Sorte" the month; nothing for any other text.
std::optional<int> AcertosDaDescricao(std::string_view d) {
    std::size_t i = 0;
    while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i]))) ++i;
    if (i > 0 && i <= 2) {
        int v = 0;
        std::from_chars(d.data(), d.data() + i, v);
        return v;
    }
    if (d.find("Sorte") != std::string_view::npos || d.find("SORTE") != std::string_view::npos) return kMes;
    return std::nullopt;
}

std::optional<int> InteiroDoTexto(std::string_view t) {
    int v = 0;
    auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (erro != std::errc{} || fim != t.data() + t.size()) return std::nullopt;
    return v;
}

std::string TextoDe(const json& doc, const char* chave) {
    auto it = doc.find(chave);
    if (it == doc.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

// The document's tier that stands for our tier: by description first; a description that
// names no hit count falls back to the tier number.
const FaixaOficial* FaixaDoDocumento(const ConcursoOficial& c, const FaixaDoJogo& nossa) {
    for (const FaixaOficial& f : c.premios)
        if (AcertosDaDescricao(f.descricao) == nossa.acertos) return &f;
    for (const FaixaOficial& f : c.premios)
        if (!AcertosDaDescricao(f.descricao) && f.faixa == nossa.faixa) return &f;
    return nullptr;
}

}  // namespace

std::vector<FaixaDoJogo> FaixasDoJogo(Chave jogo) {
    const std::optional<core::Operador>& o = core::ModalidadeDe(jogo).operador;
    if (!o) return {};
    return {o->faixas.begin(), o->faixas.end()};
}

std::optional<ConcursoOficial> LerConcursoOficial(std::string_view texto) {
    if (!IsJsonDocument(texto, kProfundidade)) return std::nullopt;
    json doc = json::parse(texto.begin(), texto.end(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return std::nullopt;
    ConcursoOficial c;
    c.jogo = TextoDe(doc, "Jogo");
    c.concurso = InteiroDoTexto(TextoDe(doc, "Concurso"));
    c.data = TextoDe(doc, "Data");
    for (int k = 1;; ++k) {
        auto it = doc.find("n" + std::to_string(k));
        if (it == doc.end()) break;
        if (it->is_string()) c.dezenas.push_back(it->get<std::string>());
    }
    if (auto it = doc.find("OrdemSorteio"); it != doc.end() && it->is_array())
        for (const json& n : *it)
            if (n.is_string()) c.ordemSorteio.push_back(n.get<std::string>());
    if (auto it = doc.find("Mes"); it != doc.end() && it->is_string()) c.mes = it->get<std::string>();
    if (auto it = doc.find("Premios"); it != doc.end() && it->is_array()) {
        for (const json& p : *it) {
            if (!p.is_object()) continue;
            FaixaOficial f;
            if (auto fx = p.find("Faixa"); fx != p.end() && fx->is_number_integer()) f.faixa = fx->get<int>();
            f.descricao = TextoDe(p, "Descricao");
            if (auto g = p.find("Ganhadores"); g != p.end() && g->is_number_integer()) f.ganhadores = g->get<long long>();
            // Money must come as the operator's exact text; a binary float is never taken.
            if (auto v = p.find("Valor"); v != p.end()) {
                if (v->is_string()) f.valor = v->get<std::string>();
                else if (v->is_number_integer()) f.valor = std::to_string(v->get<long long>());
            }
            c.premios.push_back(std::move(f));
        }
    }
    if (auto it = doc.find("Acumulado"); it != doc.end() && it->is_boolean()) c.acumulado = it->get<bool>();
    if (auto it = doc.find("Proximo"); it != doc.end() && it->is_object()) c.proximo = InteiroDoTexto(TextoDe(*it, "Concurso"));
    if (auto it = doc.find("Exemplo"); it != doc.end() && it->is_boolean()) c.exemplo = it->get<bool>();
    return c;
}

Conferencia Conferir(Chave jogo, const std::vector<std::string>& numeros, const std::optional<std::string>& mes,
                     const ConcursoOficial& concurso) {
    Conferencia r;
    // A number bet or drawn twice is still one number.
    std::vector<std::string> aposta;
    for (const std::string& n : numeros)
        if (std::find(aposta.begin(), aposta.end(), n) == aposta.end()) aposta.push_back(n);
    for (const std::string& n : aposta)
        if (std::find(concurso.dezenas.begin(), concurso.dezenas.end(), n) != concurso.dezenas.end()) r.acertos.push_back(n);
    r.acertouMes = jogo == Chave::DiadeSorte && mes && concurso.mes && *mes == *concurso.mes;

    const int n = static_cast<int>(aposta.size());
    const int h = static_cast<int>(r.acertos.size());
    const int k = core::ApostaDe(jogo).simples;
    for (const FaixaDoJogo& faixa : FaixasDoJogo(jogo)) {
        std::int64_t quantidade = 0;
        if (faixa.acertos == kMes) {
            // Dia de Sorte's month tier is paid per simple bet: a ticket of n numbers is
            // C(n,7) simple bets (and costs C(n,7) times the simple bet), each carrying the
            // month bet, so a month drawn pays C(n,7) month prizes. It is paid on its own and
            // on top of any prize for the numbers.
            if (r.acertouMes) quantidade = Combinacoes(n, k);
        } else {
            // Of the C(n,k) simple bets a ticket holds, those with exactly t hits take t of the
            // h numbers drawn and k−t of the n−h others.
            quantidade = Combinacoes(h, faixa.acertos) * Combinacoes(n - h, k - faixa.acertos);
        }
        if (quantidade == 0) continue;
        PremioFaixa p;
        p.faixa = faixa.faixa;
        p.descricao = std::string(faixa.descricao);
        p.quantidade = quantidade;
        if (const FaixaOficial* oficial = FaixaDoDocumento(concurso, faixa); oficial && oficial->valor)
            p.centavosPorPremio = CentavosDoTexto(*oficial->valor);
        if (p.centavosPorPremio && *p.centavosPorPremio > kMaiorValor) p.centavosPorPremio.reset();
        // A tier won whose value is 0 has not been shared out yet (its winners are not
        // counted): the money is not known, never "R$ 0,00".
        if (p.centavosPorPremio && *p.centavosPorPremio == 0) p.centavosPorPremio.reset();
        if (p.centavosPorPremio) p.centavos = quantidade * *p.centavosPorPremio;
        else r.valoresConhecidos = false;
        r.totalCentavos += p.centavos;
        r.faixas.push_back(std::move(p));
    }
    return r;
}

std::optional<std::int64_t> CentavosDoTexto(std::string_view t) {
    std::string digitos;
    std::size_t i = 0;
    int casas = 0;  // digits after the decimal point
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) digitos += t[i++];
    if (digitos.empty()) return std::nullopt;
    if (i < t.size() && t[i] == '.') {
        ++i;
        std::size_t inicio = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) digitos += t[i++], ++casas;
        if (i == inicio) return std::nullopt;
    }
    int expoente = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativo = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        std::size_t inicio = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && i - inicio < 4)
            expoente = expoente * 10 + (t[i++] - '0');
        if (i == inicio) return std::nullopt;
        if (negativo) expoente = -expoente;
    }
    if (i != t.size()) return std::nullopt;
    // The value is digitos × 10^(expoente − casas) reais: in cents, two places more.
    int escala = expoente - casas + 2;
    while (escala < 0) {
        if (digitos.back() != '0') return std::nullopt;  // a fraction of a cent
        digitos.pop_back();
        ++escala;
        if (digitos.empty()) return 0;
    }
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    if (digitos.size() + static_cast<std::size_t>(escala) > 18) return std::nullopt;
    digitos.append(static_cast<std::size_t>(escala), '0');
    if (digitos.empty()) return 0;
    std::int64_t v = 0;
    std::from_chars(digitos.data(), digitos.data() + digitos.size(), v);
    return v;
}

std::string Reais(std::int64_t centavos) {
    const bool negativo = centavos < 0;
    std::uint64_t c = negativo ? 0 - static_cast<std::uint64_t>(centavos) : static_cast<std::uint64_t>(centavos);
    std::string inteiro = std::to_string(c / 100);
    std::string agrupado;
    for (std::size_t i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0) agrupado += '.';
        agrupado += inteiro[i];
    }
    const unsigned resto = static_cast<unsigned>(c % 100);
    return std::string(negativo ? "-" : "") + "R$ " + agrupado + "," + char('0' + resto / 10) + char('0' + resto % 10);
}

std::string TextoDoTotal(const Conferencia& c) {
    if (!c.Premiado()) return "Não premiado";
    return Reais(c.totalCentavos);
}

}  // namespace varenda::results
