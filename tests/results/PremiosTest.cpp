// What a ticket won: prize counts per tier checked against every simple bet the ticket holds,
// enumerated here one by one, and money against the prize values of the draw's document.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/Bilhetes.h"
#include "core/Catalogo.h"
#include "results/Premios.h"

namespace varenda::results {
namespace {

using core::Chave;

// The tiers paid, by hits, with the prize values of the fixtures' documents (reais as the
// operator writes them, and in cents as the test expects them).
struct Faixa {
    int acertos;
    const char* descricao;
    const char* valor;
    std::int64_t centavos;
};
struct Jogo {
    Chave chave;
    int simples;     // numbers per simple bet
    int sorteados;   // numbers drawn
    int menor, maior;
    std::vector<int> tamanhos;  // smallest, a middle and the largest bet
    std::vector<Faixa> faixas;
};

const std::vector<Jogo> kJogos{
    {Chave::MegaSena, 6, 6, 1, 60, {6, 13, 20},
     {{6, "6 acertos", "118270335.18", 11827033518}, {5, "5 acertos", "52767.96", 5276796}, {4, "4 acertos", "1071.93", 107193}}},
    {Chave::Quina, 5, 5, 1, 80, {5, 10, 15},
     {{5, "5 acertos", "9534821.20", 953482120}, {4, "4 acertos", "8913.0", 891300}, {3, "3 acertos", "121.73", 12173},
      {2, "2 acertos", "3.5", 350}}},
    {Chave::LotoFacil, 15, 15, 1, 25, {15, 17, 20},
     {{15, "15 acertos", "1621833.48", 162183348}, {14, "14 acertos", "1795.19", 179519}, {13, "13 acertos", "30.0", 3000},
      {12, "12 acertos", "12.0", 1200}, {11, "11 acertos", "6.0", 600}}},
    {Chave::DiadeSorte, 7, 7, 1, 31, {7, 11, 15},
     {{7, "7 acertos", "1287045.60", 128704560}, {6, "6 acertos", "2870.40", 287040}, {5, "5 acertos", "25.0", 2500},
      {4, "4 acertos", "5.0", 500}}},
};

// Every k-subset of `aposta`, given to `visita`.
void Subconjuntos(const std::vector<std::string>& aposta, int k, const std::function<void(const std::vector<std::string>&)>& visita) {
    std::vector<std::string> atual;
    std::function<void(std::size_t)> passo = [&](std::size_t i) {
        if (static_cast<int>(atual.size()) == k) return visita(atual);
        if (aposta.size() - i < static_cast<std::size_t>(k) - atual.size()) return;
        atual.push_back(aposta[i]);
        passo(i + 1);
        atual.pop_back();
        passo(i + 1);
    };
    passo(0);
}

// A draw of the lowest numbers, and a bet of `n` numbers holding `h` of them.
ConcursoOficial Sorteio(const Jogo& j, const char* mes = nullptr) {
    ConcursoOficial c;
    for (int v = j.menor; v < j.menor + j.sorteados; ++v) c.dezenas.push_back(core::DoisDigitos(v));
    for (std::size_t i = 0; i < j.faixas.size(); ++i)
        c.premios.push_back({static_cast<int>(i) + 1, j.faixas[i].descricao, 10, j.faixas[i].valor});
    if (mes) {
        c.mes = mes;
        c.premios.push_back({5, "Mês de Sorte", 50210, "2.5"});
    }
    return c;
}
std::vector<std::string> Aposta(const Jogo& j, int n, int h) {
    std::vector<std::string> a;
    for (int v = j.menor; v < j.menor + h; ++v) a.push_back(core::DoisDigitos(v));
    for (int v = j.maior; static_cast<int>(a.size()) < n; --v) a.push_back(core::DoisDigitos(v));
    return a;
}

TEST(Premios, EveryBetSizeAndHitCountPaysAsItsSimpleBetsDo) {
    for (const Jogo& j : kJogos) {
        const ConcursoOficial sorteio = Sorteio(j);
        for (int n : j.tamanhos) {
            const int naoSorteados = j.maior - j.menor + 1 - j.sorteados;
            for (int h = std::max(0, n - naoSorteados); h <= std::min(n, j.sorteados); ++h) {
                const std::vector<std::string> aposta = Aposta(j, n, h);
                // The operator's count: each simple bet in the ticket pays its own tier.
                std::map<int, std::int64_t> esperado;
                Subconjuntos(aposta, j.simples, [&](const std::vector<std::string>& simples) {
                    int acertos = 0;
                    for (const std::string& s : simples)
                        acertos += std::find(sorteio.dezenas.begin(), sorteio.dezenas.end(), s) != sorteio.dezenas.end();
                    ++esperado[acertos];
                });
                const Conferencia r = Conferir(j.chave, aposta, std::nullopt, sorteio);
                SCOPED_TRACE(std::string(core::NomeOficial(j.chave)) + " n=" + std::to_string(n) + " h=" + std::to_string(h));
                EXPECT_EQ(r.acertos.size(), static_cast<std::size_t>(h));
                std::int64_t total = 0;
                std::size_t pagas = 0;
                for (const Faixa& f : j.faixas) {
                    auto ganho = std::find_if(r.faixas.begin(), r.faixas.end(),
                                              [&](const PremioFaixa& p) { return p.descricao == f.descricao; });
                    const std::int64_t quantos = esperado.count(f.acertos) ? esperado[f.acertos] : 0;
                    if (quantos == 0) {
                        EXPECT_EQ(ganho, r.faixas.end()) << f.descricao;
                        continue;
                    }
                    ++pagas;
                    ASSERT_NE(ganho, r.faixas.end()) << f.descricao;
                    EXPECT_EQ(ganho->quantidade, quantos) << f.descricao;
                    EXPECT_EQ(ganho->centavos, quantos * f.centavos) << f.descricao;
                    total += quantos * f.centavos;
                }
                EXPECT_EQ(r.faixas.size(), pagas);
                EXPECT_EQ(r.totalCentavos, total);
                EXPECT_TRUE(r.valoresConhecidos);
                EXPECT_EQ(r.Premiado(), pagas > 0);
            }
        }
    }
}

TEST(Premios, LotoManiaPaysItsFiftyNumbersByHitsAndZeroHitsToo) {
    ConcursoOficial c;
    for (int v = 0; v < 20; ++v) c.dezenas.push_back(core::DoisDigitos(v));
    const char* valores[] = {"500000.0", "51273.10", "1927.25", "146.9", "27.34", "8.0", "100311.70"};
    const char* descricoes[] = {"20 acertos", "19 acertos", "18 acertos", "17 acertos", "16 acertos", "15 acertos", "0 acertos"};
    for (int i = 0; i < 7; ++i) c.premios.push_back({i + 1, descricoes[i], 1, valores[i]});
    const std::map<int, std::int64_t> centavos{{20, 50000000}, {19, 5127310}, {18, 192725}, {17, 14690},
                                               {16, 2734},     {15, 800},     {0, 10031170}};
    for (int h = 0; h <= 20; ++h) {
        std::vector<std::string> aposta;
        for (int v = 0; v < h; ++v) aposta.push_back(core::DoisDigitos(v));
        for (int v = 99; aposta.size() < 50; --v) aposta.push_back(core::DoisDigitos(v));
        const Conferencia r = Conferir(Chave::LotoMania, aposta, std::nullopt, c);
        SCOPED_TRACE("h=" + std::to_string(h));
        if (!centavos.count(h)) {
            EXPECT_FALSE(r.Premiado());
            EXPECT_EQ(TextoDoTotal(r), "Não premiado");
            continue;
        }
        ASSERT_EQ(r.faixas.size(), 1u);
        EXPECT_EQ(r.faixas[0].descricao, h == 0 ? "0 acertos" : std::to_string(h) + " acertos");
        EXPECT_EQ(r.faixas[0].quantidade, 1);
        EXPECT_EQ(r.totalCentavos, centavos.at(h));
    }
}

TEST(Premios, DiadeSorteMonthPaysOncePerSimpleBetOnTopOfTheNumbers) {
    const Jogo& j = kJogos[3];
    const ConcursoOficial c = Sorteio(j, "MAR");
    struct Caso {
        int n, h;
        const char* mes;
        std::int64_t premiosMes;
        std::int64_t total;
    };
    for (Caso k : {Caso{7, 0, "MAR", 1, 250}, Caso{7, 0, "ABR", 0, 0}, Caso{8, 2, "MAR", 8, 8 * 250},
                   // 9 numbers with 4 hits: C(4,4)·C(5,3) = 10 prizes of 4 hits, and 36 month prizes.
                   Caso{9, 4, "MAR", 36, 10 * 500 + 36 * 250}, Caso{15, 7, "MAR", 6435, -1}}) {
        const Conferencia r = Conferir(Chave::DiadeSorte, Aposta(j, k.n, k.h), std::string(k.mes), c);
        SCOPED_TRACE("n=" + std::to_string(k.n) + " mes=" + k.mes);
        EXPECT_EQ(r.acertouMes, std::string(k.mes) == "MAR");
        auto mes = std::find_if(r.faixas.begin(), r.faixas.end(), [](const PremioFaixa& p) { return p.descricao == "Mês de Sorte"; });
        if (k.premiosMes == 0) {
            EXPECT_EQ(mes, r.faixas.end());
        } else {
            ASSERT_NE(mes, r.faixas.end());
            EXPECT_EQ(mes->quantidade, k.premiosMes);
            EXPECT_EQ(mes->centavos, k.premiosMes * 250);
        }
        if (k.total >= 0) { EXPECT_EQ(r.totalCentavos, k.total); }
    }
}

TEST(Premios, MoneyIsReadExactlyAndWrittenAsInBrazil) {
    struct Caso {
        const char* texto;
        std::optional<std::int64_t> centavos;
    };
    for (Caso c : {Caso{"0.0", 0}, Caso{"52767.96", 5276796}, Caso{"2.5", 250}, Caso{"1071.93", 107193}, Caso{"7", 700},
                   Caso{"45000000.0", 4500000000}, Caso{"4.5E7", 4500000000}, Caso{"1.2300", 123}, Caso{"0.001", std::nullopt},
                   Caso{"-5.0", std::nullopt}, Caso{"", std::nullopt}, Caso{"1,5", std::nullopt}, Caso{".5", std::nullopt},
                   Caso{"5.", std::nullopt}, Caso{"NaN", std::nullopt}, Caso{"1e99999", std::nullopt},
                   Caso{"99999999999999999999", std::nullopt}}) {
        EXPECT_EQ(CentavosDoTexto(c.texto), c.centavos) << '"' << c.texto << '"';
    }
    EXPECT_EQ(Reais(107193), "R$ 1.071,93");
    EXPECT_EQ(Reais(0), "R$ 0,00");
    EXPECT_EQ(Reais(50), "R$ 0,50");
    EXPECT_EQ(Reais(99999), "R$ 999,99");
    EXPECT_EQ(Reais(100000), "R$ 1.000,00");
    EXPECT_EQ(Reais(4500000000), "R$ 45.000.000,00");
}

TEST(Premios, ATierWonWithoutAValueIsNeverPaidAsNothing) {
    const Jogo& j = kJogos[0];
    ConcursoOficial c = Sorteio(j);
    c.premios[0].valor = "0.0";         // the top tier, not yet shared out
    c.premios[1].valor.reset();         // no value at all
    c.premios.erase(c.premios.begin() + 2);  // the document lacks the 4-hit tier
    // 7 numbers with 6 hits: one top prize, six of 5 hits; 8 numbers with 4 hits: 6 of 4 hits.
    Conferencia r = Conferir(Chave::MegaSena, Aposta(j, 7, 6), std::nullopt, c);
    ASSERT_EQ(r.faixas.size(), 2u);
    EXPECT_FALSE(r.faixas[0].centavosPorPremio);
    EXPECT_FALSE(r.faixas[1].centavosPorPremio);
    EXPECT_EQ(r.faixas[1].quantidade, 6);
    EXPECT_FALSE(r.valoresConhecidos);
    EXPECT_TRUE(r.Premiado());
    r = Conferir(Chave::MegaSena, Aposta(j, 8, 4), std::nullopt, c);
    ASSERT_EQ(r.faixas.size(), 1u);
    EXPECT_EQ(r.faixas[0].quantidade, 6);
    EXPECT_FALSE(r.valoresConhecidos);
}

TEST(Premios, TheResultsDocumentIsReadWithItsTiers) {
    auto c = LerConcursoOficial(
        R"({"Jogo":"Dia de Sorte","Concurso":"1000","Data":"18/12/2026","Mes":"MAR","n1":"03","n2":9,"n3":"14",)"
        R"("OrdemSorteio":["14","03"],"Premios":[{"Faixa":1,"Descricao":"7 acertos","Ganhadores":0,"Valor":"0.0"},)"
        R"({"Faixa":5,"Descricao":"Mês de Sorte","Ganhadores":50210,"Valor":2.5}],"Acumulado":true,"Exemplo":true})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->jogo, "Dia de Sorte");
    EXPECT_EQ(c->concurso, 1000);
    EXPECT_EQ(c->mes, "MAR");
    EXPECT_EQ(c->dezenas, (std::vector<std::string>{"03", "14"}));  // a JSON number is never a drawn number
    EXPECT_EQ(c->ordemSorteio, (std::vector<std::string>{"14", "03"}));
    ASSERT_EQ(c->premios.size(), 2u);
    EXPECT_EQ(c->premios[1].descricao, "Mês de Sorte");
    EXPECT_EQ(c->premios[1].ganhadores, 50210);
    EXPECT_FALSE(c->premios[1].valor);  // a binary float is not an exact amount
    EXPECT_TRUE(c->acumulado);
    EXPECT_TRUE(c->exemplo);
    for (const char* ruim : {"[]", "{", "\"x\"", "{\"Jogo\":\"\xff\"}", "<html></html>"}) EXPECT_FALSE(LerConcursoOficial(ruim)) << ruim;
}

}  // namespace
}  // namespace varenda::results
