// The catalogue: every game kind and mode with its constants, and the two number forms.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "core/Catalogo.h"

namespace varenda::core {
namespace {

// Holds literal tables of what the catalogue must contain and compares them with what ModoDe,
// ModalidadeDe and Modalidades() return, so a constant changed in the catalogue has to be changed
// here as well. The mode rows are found by key, while the game-kind rows are matched by position,
// which makes their order part of the check. Smaller tables do the same for number forms, bet
// prices and globe slot names. The closing test works from the other end: it runs the program with
// --catalogue, compares its output with CatalogoJson() and checks the parsed document against the
// tables in memory.
struct ModeRow {
    Chave chave;
    Modo modo;
    const char* cena;
    const char* arquivo;
    const char* jogoNome;
    // Quina's automatic mode is the row that keeps the first two apart: it allows 5 numbers but
    // opens at 6.
    int minimo, inicial, maximo;
    ControleTamanho controle;
    std::optional<int> estrategia;
};

// Texts are compared letter for letter, so the lower-case l in /LoterialotoManiaGlobo.json and the
// mixed case of Loto Mania are part of what is expected.
const ModeRow kModes[] = {
    {Chave::MegaSena, Modo::Automatico, "SorteioAutomaticoMega", "/LoteriaMegaSenaAuto.json", "MEGA SENA", 6, 6, 15, ControleTamanho::Botoes, 15},
    {Chave::MegaSena, Modo::Globo, "MegaSenaGlobo", "/LoteriaMegaSenaGlobo.json", "MEGA SENA", 6, 6, 15, ControleTamanho::Botoes, std::nullopt},
    {Chave::Quina, Modo::Automatico, "SorteioAutomaticoQuina", "/LoteriaQuinaAuto.json", "QUINA", 5, 6, 15, ControleTamanho::Botoes, 15},
    {Chave::Quina, Modo::Globo, "QuinaGlobo", "/LoteriaQuinaGlobo.json", "QUINA", 5, 5, 15, ControleTamanho::Botoes, std::nullopt},
    {Chave::LotoFacil, Modo::Automatico, "SorteioAutomaticoLotoFacil", "/LoteriaLotoFacilAuto.json", "LOTO FACIL", 15, 15, 18, ControleTamanho::Slider, 18},
    {Chave::LotoFacil, Modo::Globo, "LotoFacilGlobo", "/LoteriaLotoFacilGlobo.json", "LOTO FACIL", 15, 15, 18, ControleTamanho::Slider, std::nullopt},
    {Chave::LotoMania, Modo::Automatico, "SorteioAutomaticoLotoMania", "/LoteriaLotoManiaAuto.json", "LOTO MANIA", 50, 50, 50, ControleTamanho::Fixo, 50},
    {Chave::LotoMania, Modo::Globo, "LotoManiaGlobo", "/LoterialotoManiaGlobo.json", "Loto Mania", 50, 50, 80, ControleTamanho::Botoes, std::nullopt},
    {Chave::DiadeSorte, Modo::Automatico, "SorteioAutomaticoDiadeSorte", "/LoteriaLotoDiadeSorte.json", "DIA DE SORTE", 7, 7, 15, ControleTamanho::Slider, 15},
    {Chave::GloboGenerico, Modo::Globo, "GloboGenerico", "/LoteriaGloboGenerico.json", "Globo Generico", 1, 1, 100, ControleTamanho::BolasEscolhidas, std::nullopt},
    {Chave::MegaSenaDesdobramento, Modo::Desdobramento, "DesdobramentoMegaSena", "/LoteriaMegaSenaDesdobramento.json", "MEGA SENA DESDOBRAMENTO", 36, 36, 36, ControleTamanho::Fixo, std::nullopt},
};

// Checks in both directions: first that the catalogue has each row of kModes with the same values,
// then, by counting, that it has no mode beyond those rows.
TEST(Catalogo, EveryModeHasItsScreenFileNameAndSizes) {
    for (const ModeRow& row : kModes) {
        SCOPED_TRACE(row.cena);
        const ModoJogo* m = ModoDe(row.chave, row.modo);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Cena, row.cena);
        EXPECT_EQ(m->Arquivo, row.arquivo);
        EXPECT_EQ(m->JogoNome, row.jogoNome);
        EXPECT_EQ(m->TamanhoMinimo, row.minimo);
        EXPECT_EQ(m->TamanhoInicial, row.inicial);
        EXPECT_EQ(m->TamanhoMaximo, row.maximo);
        EXPECT_EQ(m->Controle, row.controle);
        EXPECT_EQ(m->MinimoEstrategia, row.estrategia);
        // A strategy draw takes its numbers from the marked ones without repeats, so the fewest
        // marks must cover the largest size: with a Mega-Sena maximum of 15, 14 marks would leave
        // the largest draw one short.
        if (m->MinimoEstrategia) {
            EXPECT_EQ(*m->MinimoEstrategia, m->TamanhoMaximo);
        }
    }
    std::size_t modes = 0;
    std::set<std::string_view> files;
    for (const Modalidade& g : Modalidades())
        for (const ModoJogo& m : g.Modos) ++modes, files.insert(m.Arquivo);
    EXPECT_EQ(modes, std::size(kModes));
    // The set drops repeats, so 11 modes must give 11 names. With a shared name, saving in one
    // mode would replace the game of the other.
    EXPECT_EQ(files.size(), modes) << "two modes share a file";
}

// Unlike the mode test, this one pairs rows[i] with Modalidades()[i], so moving a game kind in the
// catalogue fails even when its values are unchanged.
TEST(Catalogo, GameKindsInTableOrderWithRangesAndResults) {
    struct Row {
        Chave chave;
        int menor, maior;
        std::optional<BolasGlobo> bolas;
        // Need not match the size of a game: LotoMania has 20 here, but its modes start at 50.
        std::optional<int> resultado;
        std::optional<std::string_view> caminho, cena;
    };
    const Row rows[] = {
        {Chave::MegaSena, 1, 60, BolasGlobo{60, 60}, 6, "/Loterias/MegaSena.json", "MegaSenaResultado"},
        {Chave::Quina, 1, 80, BolasGlobo{80, 80}, 5, "/Loterias/Quina.json", "QuinaResultado"},
        {Chave::LotoFacil, 1, 25, BolasGlobo{25, 25}, 15, "/Loterias/LotoFacil.json", "LotoFacilResultado"},
        {Chave::LotoMania, 0, 99, BolasGlobo{100, 100}, 20, "/Loterias/LotoMania.json", "LotoManiaResultado"},
        {Chave::DiadeSorte, 1, 31, std::nullopt, 7, "/Loterias/DiadeSorte.json", "DiadeSorteResultado"},
        {Chave::GloboGenerico, 0, 99, BolasGlobo{0, 100}, std::nullopt, std::nullopt, std::nullopt},
        {Chave::MegaSenaDesdobramento, 1, 60, std::nullopt, 6, "/Loterias/MegaSena.json", "MegaSenaDesdobramento"},
    };
    ASSERT_EQ(Modalidades().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Modalidade& g = Modalidades()[i];
        EXPECT_EQ(g.chave, rows[i].chave);
        // Compares addresses: the lookup must return the element of the table itself, and an equal
        // copy would fail.
        EXPECT_EQ(&ModalidadeDe(rows[i].chave), &g);
        EXPECT_EQ(g.MenorNumero, rows[i].menor);
        EXPECT_EQ(g.MaiorNumero, rows[i].maior);
        EXPECT_EQ(g.BolasNoGlobo, rows[i].bolas);
        EXPECT_EQ(g.NumerosResultado, rows[i].resultado);
        EXPECT_EQ(g.CaminhoResultado, rows[i].caminho);
        EXPECT_EQ(g.CenaResultado, rows[i].cena);
        EXPECT_EQ(g.meses.empty(), g.chave != Chave::DiadeSorte);
    }
    const auto& meses = ModalidadeDe(Chave::DiadeSorte).meses;
    std::vector<std::string_view> got(meses.begin(), meses.end());
    EXPECT_EQ(got, (std::vector<std::string_view>{"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET",
                                                  "OUT", "NOV", "DEZ"}));
}

// A pair the catalogue lacks gives a null pointer and not some other mode of the same kind, so
// callers have to test the result before using it. Wheeling is a game kind of its own, which is
// why MegaSena has no Desdobramento mode.
TEST(Catalogo, ModesAGameKindDoesNotHave) {
    EXPECT_EQ(ModoDe(Chave::DiadeSorte, Modo::Globo), nullptr);
    EXPECT_EQ(ModoDe(Chave::GloboGenerico, Modo::Automatico), nullptr);
    EXPECT_EQ(ModoDe(Chave::MegaSenaDesdobramento, Modo::Automatico), nullptr);
    EXPECT_EQ(ModoDe(Chave::MegaSena, Modo::Desdobramento), nullptr);
}

// The two-digit form pads but does not cut: 7 becomes 07, while 100 keeps its three digits. The
// simple form adds nothing, so 0 stays a single 0.
TEST(Catalogo, NumberForms) {
    struct Row {
        int n;
        const char* dois;
        const char* simples;
    };
    for (Row r : {Row{0, "00", "0"}, Row{7, "07", "7"}, Row{10, "10", "10"}, Row{60, "60", "60"}, Row{99, "99", "99"},
                  Row{100, "100", "100"}}) {
        EXPECT_EQ(DoisDigitos(r.n), r.dois);
        EXPECT_EQ(FormaSimples(r.n), r.simples);
    }
}

// Prices are whole centavos, so 600 stands for 6.00. The two kinds that have no operator have no
// price either, and that is an empty optional, not zero.
TEST(Catalogo, BetPricesAndTheSettingThatChangesThem) {
    EXPECT_EQ(PrecoAposta(Chave::MegaSena), 600);
    EXPECT_EQ(PrecoAposta(Chave::Quina), 300);
    EXPECT_EQ(PrecoAposta(Chave::LotoFacil), 350);
    EXPECT_EQ(PrecoAposta(Chave::LotoMania), 300);
    EXPECT_EQ(PrecoAposta(Chave::DiadeSorte), 250);
    EXPECT_EQ(PrecoAposta(Chave::GloboGenerico), std::nullopt);
    EXPECT_EQ(PrecoAposta(Chave::MegaSenaDesdobramento), std::nullopt);

    struct Row {
        const char* ajustes;
        Chave chave;
        int centavos;
    };
    // A price may be whole or have decimals: 7 gives 700 and 3.25 gives 325. The name must match
    // in full, so MEGA_SENAX=9 leaves Mega-Sena at 600, and so does an entry without a price. What
    // cannot be used falls back to the table's price for that game.
    const Row rows[] = {
        {"MEGA_SENA=6.50", Chave::MegaSena, 650},
        {"QUINA=3.25,MEGA_SENA=7", Chave::MegaSena, 700},
        {"QUINA=3.25,MEGA_SENA=7", Chave::Quina, 325},
        {"QUINA=3,MEGA_SENA=7.5", Chave::Quina, 300},
        {"MEGA_SENA=7.5", Chave::Quina, 300},            // another game's price
        {"MEGA_SENA=abc", Chave::MegaSena, 600},         // a price that does not read: the table's
        {"MEGA_SENA=6.505", Chave::MegaSena, 600},       // a third decimal is no price
        {"MEGA_SENA", Chave::MegaSena, 600},
        {"MEGA_SENAX=9", Chave::MegaSena, 600},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ajustes);
        EXPECT_EQ(PrecoAposta(r.chave, r.ajustes), r.centavos);
    }
}

TEST(Catalogo, EachGameKindsNamesColourAndOperator) {
    struct Row {
        Chave chave;
        const char* nome;
        const char* id;
        unsigned cor;
        const char* operador;  // none for the app's own games
        const char* servico;
        // The operator's bet sizes, separate from the sizes the app draws: Mega-Sena reaches 20
        // here, while its modes above stop at 15.
        TamanhoAposta aposta;
    };
    const Row rows[] = {
        {Chave::MegaSena, "Mega-Sena", "MegaSena", 0x1A7F57, "MEGA_SENA", "megasena", {6, 20, 6}},
        {Chave::Quina, "Quina", "Quina", 0x4B2C9F, "QUINA", "quina", {5, 15, 5}},
        {Chave::LotoFacil, "LotoFácil", "LotoFacil", 0xB0208F, "LOTOFACIL", "lotofacil", {15, 20, 15}},
        {Chave::LotoMania, "LotoMania", "LotoMania", 0xF78100, "LOTOMANIA", "lotomania", {50, 50, 50}},
        {Chave::DiadeSorte, "Dia de Sorte", "DiadeSorte", 0xCB9B2B, "DIA_DE_SORTE", "diadesorte", {7, 15, 7}},
        {Chave::GloboGenerico, "Globo Genérico", "GloboGenerico", 0x2A70AD, nullptr, nullptr, {}},
        {Chave::MegaSenaDesdobramento, "Desdobramento", "MegaSenaDesdobramento", 0x1A7F57, nullptr, nullptr, {}},
    };
    for (const Row& r : rows) {
        const Modalidade& g = ModalidadeDe(r.chave);
        SCOPED_TRACE(r.id);
        EXPECT_EQ(g.Nome, r.nome);
        EXPECT_EQ(g.Id, r.id);
        EXPECT_EQ(g.Cor, Color::Hex(r.cor));
        // Presence must agree before anything is read through the optional; rows with a null
        // operador then skip the remaining checks.
        ASSERT_EQ(g.operador.has_value(), r.operador != nullptr);
        if (!r.operador) continue;
        EXPECT_EQ(g.operador->nome, r.operador);
        EXPECT_EQ(g.operador->servico, r.servico);
        EXPECT_EQ(g.operador->aposta.minimo, r.aposta.minimo);
        EXPECT_EQ(g.operador->aposta.maximo, r.aposta.maximo);
        EXPECT_EQ(g.operador->aposta.simples, r.aposta.simples);
    }
}

// The globes' pace and the names of their drawn-ball slots, which the counters, the screens'
// checks and the fairness audit find the drawn numbers by.
TEST(Catalogo, EveryGlobeHasItsPaceAndOneNamedSlotPerNumberItCanDraw) {
    struct Row {
        Chave chave;
        double pausa;
        // Slot 1, slot 3 and the last slot, each with its label.
        const char *primeira, *terceira, *ultima, *textoPrimeira, *textoUltima;
    };
    // Names are compared as spelled, Tree included, because slots are looked up by them. Slots
    // count from 1 while two of the games start at zero, so slot 80 of LotoMania is setenta9 and
    // slot 100 of the generic globe is noventa9.
    const Row rows[] = {
        {Chave::MegaSena, 0.5, "One", "Tree", "Fifteen", "OneText", "FifteenText"},
        {Chave::Quina, 0.3, "One", "Tree", "Fifteen", "OneText", "FifteenText"},
        {Chave::LotoFacil, 0.3, "N01", "N03", "N18", "T1", "T18"},
        {Chave::LotoMania, 0.3, "zero", "dois", "setenta9", "zeroText", "setenta9Text"},
        {Chave::GloboGenerico, 0.3, "zero", "dois", "noventa9", "zeroText", "noventa9Text"},
    };
    for (const Row& r : rows) {
        const ModoJogo& m = *ModoDe(r.chave, Modo::Globo);
        SCOPED_TRACE(m.Cena);
        EXPECT_EQ(m.PausaSpawn, r.pausa);
        const CasasGlobo c = CasasDe(m);
        // One slot per number of the largest size, for example 18 for LotoFacil. This must hold
        // before the fixed indexes 0 and 2 and back() are used.
        ASSERT_EQ(c.casas.size(), static_cast<std::size_t>(m.TamanhoMaximo));
        ASSERT_EQ(c.textos.size(), c.casas.size());
        EXPECT_EQ(c.casas[0], r.primeira);
        EXPECT_EQ(c.casas[2], r.terceira);
        EXPECT_EQ(c.casas.back(), r.ultima);
        EXPECT_EQ(c.textos[0], r.textoPrimeira);
        EXPECT_EQ(c.textos.back(), r.textoUltima);
        EXPECT_EQ(std::set<std::string>(c.casas.begin(), c.casas.end()).size(), c.casas.size()) << "a slot name twice";
    }
    for (const Modalidade& g : Modalidades())
        for (const ModoJogo& m : g.Modos)
            if (m.modo != Modo::Globo) {
                EXPECT_EQ(m.PausaSpawn, std::nullopt) << m.Cena;
                EXPECT_TRUE(CasasDe(m).casas.empty()) << m.Cena;
            }
}

// What `varenda --catalogue` prints: the catalogue itself, row for row, as one JSON document.
TEST(Catalogo, TheBinaryPrintsTheWholeCatalogueAsJson) {
    std::string texto;
    // popen runs the command through the shell, so the single quotes keep a path with spaces in
    // one piece. Only standard output comes back through the pipe.
    FILE* p = popen((std::string("'") + VARENDA_BINARY + "' --catalogue").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) texto.append(buf.data(), n);
    // Called after reading to the end: it closes the pipe, waits for the program and returns its
    // status.
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(texto, CatalogoJson());

    const nlohmann::json doc = nlohmann::json::parse(texto, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << texto;
    // On a const document operator[] cannot add a missing key, and the library requires the key to
    // exist. The is_null checks below therefore need the key printed with a null value, not left
    // out.
    const nlohmann::json& lista = doc["modalidades"];
    ASSERT_EQ(lista.size(), Modalidades().size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Modalidade& g = Modalidades()[i];
        const nlohmann::json& j = lista[i];
        SCOPED_TRACE(std::string(g.Id));
        EXPECT_EQ(j["Chave"], std::string(g.Id));  // each key is its game kind's run-together name
        EXPECT_EQ(j["Nome"], std::string(g.Nome));
        char cor[8];
        // The channels are fractions of 1. Rounding matters: 0x1A is 26, and 26 / 255 * 255 may
        // come out just under 26, which truncation would turn into 25, or 19 in hex.
        std::snprintf(cor, sizeof cor, "#%02X%02X%02X", static_cast<int>(std::lround(g.Cor.r * 255)),
                      static_cast<int>(std::lround(g.Cor.g * 255)), static_cast<int>(std::lround(g.Cor.b * 255)));
        EXPECT_EQ(j["Cor"], cor);
        EXPECT_EQ(j["MenorNumero"], g.MenorNumero);
        EXPECT_EQ(j["MaiorNumero"], g.MaiorNumero);
        EXPECT_EQ(j["BolasNoGlobo"].is_null(), !g.BolasNoGlobo);
        if (g.BolasNoGlobo) {
            EXPECT_EQ(j["BolasNoGlobo"]["maximo"], g.BolasNoGlobo->maximo);
        }
        EXPECT_EQ(j["CaminhoResultado"].is_null(), !g.CaminhoResultado);
        EXPECT_EQ(j["meses"].size(), g.meses.size());
        EXPECT_EQ(j["Operador"].is_null(), !g.operador);
        ASSERT_EQ(j["Modos"].size(), g.Modos.size());
        for (std::size_t k = 0; k < g.Modos.size(); ++k) {
            const ModoJogo& m = g.Modos[k];
            const nlohmann::json& jm = j["Modos"][k];
            EXPECT_EQ(jm["Cena"], std::string(m.Cena));
            EXPECT_EQ(jm["Arquivo"], std::string(m.Arquivo));
            EXPECT_EQ(jm["JogoNome"], std::string(m.JogoNome));
            EXPECT_EQ(jm["TamanhoMinimo"], m.TamanhoMinimo);
            EXPECT_EQ(jm["TamanhoInicial"], m.TamanhoInicial);
            EXPECT_EQ(jm["TamanhoMaximo"], m.TamanhoMaximo);
            EXPECT_EQ(jm["PausaSpawn"].is_null(), !m.PausaSpawn);
            if (m.PausaSpawn) {
                // An exact comparison, so 0.3 has to be printed with enough digits to read back as
                // the same double.
                EXPECT_EQ(jm["PausaSpawn"].get<double>(), *m.PausaSpawn);
            }
            EXPECT_EQ(jm["TextosCasas"].get<std::vector<std::string>>(), CasasDe(m).textos);
        }
    }
    // Index 4 is Dia de Sorte in table order and index 11 its last month. The two lines after it
    // check that the size control is printed by name and not as a number.
    EXPECT_EQ(lista[4]["meses"][11], "DEZ");
    EXPECT_EQ(lista[1]["Modos"][0]["ControleTamanho"], "Botoes");
    EXPECT_EQ(lista[5]["Modos"][0]["ControleTamanho"], "BolasEscolhidas");
}

}  // namespace
}  // namespace varenda::core
