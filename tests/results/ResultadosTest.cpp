// The results pages against a real nginx on the loopback address: each page shows the draw, the
// saved games, the hits in the order of the draw and their counts; every way a download can go
// wrong leaves the page as the user should see it; Back returns to whichever screen opened it.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "core/MenuManager.h"
#include "platform/Driver.h"
#include "platform/Scroller.h"
#include "results/ResultadosJson.h"
#include "support/TestApp.h"
#include "support/WebServer.h"

namespace varenda {
namespace {

using testing::Nginx;
using testing::TempFolder;
using testing::TestApp;

const std::string kErro = "Erro de conexão com o servidor ! ";
const std::string kInfo = "Por favor, verifique o concurso do seu bilhete...";

const std::string kMegaSenaDoc =
    R"({"Jogo":"MEGA SENA","Concurso":"2800","Data":"20/12/2026","n1":"05","n2":"12","n3":"23","n4":"34","n5":"45","n6":"56"})";

/// nginx serving a folder of result documents, and apps that ask it.
class ResultsServer {
public:
    ResultsServer() { std::filesystem::create_directories(root_.Path() + "/Loterias"); }
    void Put(const std::string& path, const std::string& text) {
        std::ofstream(root_.Path() + path, std::ios::binary) << text;
    }
    /// Starts nginx (once) and gives its address.
    std::string Url() {
        if (!server_) server_ = std::make_unique<Nginx>(root_.Path());
        EXPECT_TRUE(server_->Running()) << server_->Error();
        return server_->Url();
    }

private:
    TempFolder root_;
    std::unique_ptr<Nginx> server_;
};

Settings WithServer(const std::string& url) {
    Settings s = Settings::FromBuild();
    s.resultsServer = url;
    return s;
}

/// Opens `screen` on an app asking `url`, with the saved files given, and waits for the answer.
std::unique_ptr<TestApp> Open(const std::string& url, const std::string& screen,
                              const std::map<std::string, std::string>& saved = {}) {
    auto app = std::make_unique<TestApp>("Menu", 1.0f / 60, WithServer(url));
    app->Frames(1);
    for (const auto& [file, text] : saved) app->WriteData(file, text);
    app->Load(screen);
    if (auto e = app->driver().WaitRequests(10)) ADD_FAILURE() << *e;
    app->Frames(1);
    return app;
}

void ExpectTexts(TestApp& app, const std::map<std::string, std::string>& texts, const std::string& what) {
    for (const auto& [name, text] : texts) EXPECT_EQ(app.Text(name), text) << what << ": label " << name;
}

std::string Saved(const std::string& name, std::initializer_list<const char*> numbers, const char* mes = nullptr) {
    std::string s = "{\"JogoNome\":\"" + name + "\"";
    int k = 0;
    for (const char* n : numbers) s += ",\"n" + std::to_string(++k) + "\":\"" + n + "\"";
    if (mes) s += ",\"Mes\":\"" + std::string(mes) + "\"";
    return s + "}";
}

// Every page, with its own document and saved games: the draw, the games, the hits, the counts.
TEST(Resultados, EachPageShowsTheDrawTheGamesAndTheirHits) {
    ResultsServer server;
    server.Put("/Loterias/MegaSena.json", kMegaSenaDoc);
    server.Put("/Loterias/Quina.json",
               R"({"Jogo":"QUINA","Concurso":"6600","Data":"19/12/2026","n1":"80","n2":"01","n3":"33","n4":"47","n5":"09"})");
    server.Put("/Loterias/LotoFacil.json",
               R"({"Jogo":"LOTOFACIL","Concurso":"3300","Data":"19/12/2026","n1":"01","n2":"02","n3":"03","n4":"04","n5":"05",)"
               R"("n6":"06","n7":"07","n8":"08","n9":"09","n10":"10","n11":"11","n12":"12","n13":"13","n14":"14","n15":"15"})");
    server.Put("/Loterias/DiadeSorte.json",
               R"({"Jogo":"DIA DE SORTE","Concurso":"1000","Data":"18/12/2026","Mes":"SET","n1":"03","n2":"09","n3":"14",)"
               R"("n4":"19","n5":"22","n6":"27","n7":"31"})");
    std::string mania = R"({"Jogo":"LOTOMANIA","Concurso":"2700","Data":"17/12/2026")";
    for (int k = 1; k <= 20; ++k) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", (k - 1) * 5);
        mania += ",\"n" + std::to_string(k) + "\":\"" + buf + "\"";
    }
    server.Put("/Loterias/LotoMania.json", mania + "}");  // 00, 05, 10, …, 95

    std::string desdobramento = "{\"JogoNome\":\"MEGA SENA DESDOBRAMENTO\"";
    for (int k = 1; k <= 36; ++k) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", k);
        desdobramento += ",\"n" + std::to_string(k) + "\":\"" + buf + "\"";
    }
    desdobramento += "}";
    std::string maniaAuto = "{\"JogoNome\":\"LOTO MANIA\"";
    for (int k = 1; k <= 50; ++k) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", k - 1);  // 00 … 49
        maniaAuto += ",\"n" + std::to_string(k) + "\":\"" + buf + "\"";
    }
    maniaAuto += "}";

    struct Case {
        const char* screen;
        std::map<std::string, std::string> saved;
        std::map<std::string, std::string> texts;
        std::vector<std::string> log;
    } cases[] = {
        {"MegaSenaResultado",
         {{"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"56", "11", "05", "40", "45", "59"})},
          {"/LoteriaMegaSenaGlobo.json", Saved("MEGA SENA", {"01", "12", "23", "34", "50", "51", "56"})}},
         {{"Jogo", "MEGA SENA"}, {"Concurso", "Concurso: 2800"}, {"DataConcurso", "Data concurso: 20/12/2026"},
          {"N1", "05"}, {"N6", "56"}, {"MeuJogoA1", "56"}, {"MeuJogoA6", "59"}, {"MeuJogoA7", ""}, {"MeuJogoG7", "56"},
          {"AcertoAuto1", "05"}, {"AcertoAuto2", "45"}, {"AcertoAuto3", "56"}, {"AcertoAuto4", ""},
          {"AcertoGlobo1", "12"}, {"AcertoGlobo4", "56"}, {"AcertosAutoTX", "3"}, {"AcertosGloboTx", "4"},
          {"mensagem", kInfo}},
         {"Você acertou A: 05", "Você acertou A: 56", "Você acertou G: 12"}},
        {"QuinaResultado",
         {{"/LoteriaQuinaAuto.json", Saved("QUINA", {"01", "02", "09", "33", "70", "80"})}},
         {{"Concurso", "Concurso: 6600"}, {"N1", "80"}, {"N5", "09"}, {"MeuJogoA6", "80"}, {"AcertoAuto1", "80"},
          {"AcertoAuto2", "01"}, {"AcertoAuto3", "33"}, {"AcertoAuto4", "09"}, {"AcertosAutoTx", "4"},
          {"AcertosGloboTx", "0"}, {"MeuJogoG1", ""}},
         {"Arquivo LoteriaQuinaGlobo nao encontrado"}},
        {"LotoFacilResultado",
         {{"/LoteriaLotoFacilGlobo.json", Saved("LOTO FACIL", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                                               "11", "12", "13", "14", "15"})}},
         {{"N15", "15"}, {"MeuJogoG15", "15"}, {"AcertoGlobo1", "01"}, {"AcertoGlobo15", "15"},
          {"AcertosGloboTx", "15"}, {"AcertosAutoTx", "0"}},
         {"Arquivo LoteriaLotoFacilAuto.json nao encontrado"}},
        {"DiadeSorteResultado",
         {{"/LoteriaLotoDiadeSorte.json", Saved("DIA DE SORTE", {"01", "03", "05", "07", "09", "11", "13", "31"}, "SET")}},
         {{"Mes", "SET"}, {"N7", "31"}, {"MeuJogoMes", "SET"}, {"MeuJogo1", "01"}, {"MeuJogo7", "13"},
          // The month leads the hits; the eighth saved number, not shown, still counts.
          {"AcertoAuto1", "SET"}, {"AcertoAuto2", "03"}, {"AcertoAuto3", "09"}, {"AcertoAuto4", "31"},
          {"AcertoAuto5", ""}, {"SorteadosTx", "4"}},
         {"Você acertou A: SET"}},
        {"LotoManiaResultado",
         {{"/LoteriaLotoManiaAuto.json", maniaAuto},
          {"/LoterialotoManiaGlobo.json", Saved("Loto Mania", {"00", "95", "96"})}},
         {{"N1", "00"}, {"N20", "95"}, {"MeuJogoA1", "00"}, {"MeuJogoA50", "49"}, {"MeuJogoA51", ""},
          {"AcertoAuto1", "00"}, {"AcertoAuto10", "45"}, {"AcertoAuto11", ""}, {"SorteadosAutoTx", "10"},
          {"AcertoGlobo1", "00"}, {"AcertoGlobo2", "95"}, {"SorteadosGloboTx", "2"}, {"MeuJogoG3", "96"}},
         {}},
        {"MegaSenaDesdobramento",
         {{"/LoteriaMegaSenaDesdobramento.json", desdobramento}},
         // Drawn 05 12 23 34 45 56 against games 01-06, 07-12, …, 31-36: games 1, 2, 4 and 6 hit.
         {{"MeuJogo1", "01"}, {"MeuJogo36", "36"}, {"AcertoAuto1", "05"}, {"AcertoAuto2", ""}, {"AcertoAuto7", "12"},
          {"AcertoAuto13", ""}, {"AcertoAuto19", "23"}, {"AcertoAuto25", ""}, {"AcertoAuto31", "34"}},
         {"Você acertou J1: 05", "Você acertou J4: 23", "Você acertou J6: 34"}},
    };
    const std::string url = server.Url();
    for (const Case& c : cases) {
        auto app = Open(url, c.screen, c.saved);
        ExpectTexts(*app, c.texts, c.screen);
        for (const std::string& line : c.log) EXPECT_TRUE(app->LogHas(line)) << c.screen << ": " << line;
        EXPECT_EQ(app->Text("mensagem"), kInfo) << c.screen;
        EXPECT_EQ(app->Find("mensagem").GetWidget().color, (Color{0, 0, 1, 1})) << c.screen;
    }
}

// One page against every way a download goes: what the user then sees.
TEST(Resultados, DownloadFaultsLeaveThePageAsTheUserShouldSeeIt) {
    const auto saved = std::map<std::string, std::string>{
        {"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"05", "12", "23", "34", "45", "56"})}};
    TempFolder certs;
    Nginx::Tls tls;
    ASSERT_TRUE(testing::MakeSelfSignedCertificate(certs.Path(), tls));

    enum class Seen { ErrorMessage, Checked };
    struct Case {
        const char* what;
        std::string document;  // empty: none on the server
        Seen seen;
        std::map<std::string, std::string> texts;
        const char* logHas = "";
    } cases[] = {
        {"not found (404)", "", Seen::ErrorMessage,
         {{"N1", ""}, {"AcertosAutoTX", "0"}, {"MotivoErro", "O resultado não foi encontrado no servidor (erro 404)."}},
         "ERROR: HTTP status 404"},
        // An answer that is no document is a failure the player is told about, not silence.
        {"not JSON", "<html>erro</html>", Seen::ErrorMessage,
         {{"N1", ""}, {"Concurso", "Concurso: "}, {"MotivoErro", "O servidor enviou uma página da web, não o resultado."}},
         "ERROR: the answer is a web page"},
        {"an array", "[" + kMegaSenaDoc + "]", Seen::ErrorMessage,
         {{"N1", ""}, {"AcertosAutoTX", "0"}, {"MotivoErro", "A resposta do servidor não é um resultado válido."}},
         "ERROR: the answer is not a JSON object"},
        {"a number", "2800", Seen::ErrorMessage, {{"N1", ""}}, "ERROR: the answer is not a JSON object"},
        {"nothing but white space", " \n", Seen::ErrorMessage, {{"MotivoErro", "O servidor enviou uma resposta vazia."}},
         "ERROR: the answer is empty"},
        {"not JSON, not a page", "Concurso 2800", Seen::ErrorMessage,
         {{"MotivoErro", "A resposta do servidor não é um resultado válido."}}, "ERROR: the answer is not JSON"},
        {"cut short", kMegaSenaDoc.substr(0, 40), Seen::ErrorMessage,
         {{"MotivoErro", "A resposta do servidor chegou incompleta."}}, "ERROR: the answer was cut short"},
        {"numbers as JSON numbers",
         R"({"Jogo":"MEGA SENA","Concurso":2800,"Data":"20/12/2026","n1":5,"n2":12,"n3":23.0,"n4":34,"n5":45,"n6":56})",
         // Shown as plain decimals, and never a hit, not even 12 against a saved "12".
         Seen::Checked, {{"Concurso", "Concurso: 2800"}, {"N1", "5"}, {"N2", "12"}, {"N3", "23"}, {"AcertosAutoTX", "0"}, {"AcertoAuto1", ""}}},
        {"no Data, nulls", R"({"Jogo":null,"Concurso":"2800","n1":"05","n2":null})", Seen::Checked,
         {{"Jogo", ""}, {"DataConcurso", "Data concurso: "}, {"N1", "05"}, {"N2", ""}, {"AcertosAutoTX", "1"}}},
        // Members nested deeper than the prize reader takes: the draw and the hits all the same.
        {"deeply nested extra members",
         R"({"Jogo":"MEGA SENA","Concurso":"2800","n1":"05","n2":"12","x":[[[[[[1]]]]]]})",
         Seen::Checked, {{"N2", "12"}, {"AcertosAutoTX", "2"}, {"PremioAuto", ""}}},
        {"extra members",
         R"({"listaRateioPremio":[{"faixa":1,"numeroDeGanhadores":0}],"Jogo":"MEGA SENA","Concurso":"2800","Data":"20/12/2026",)"
         R"("n1":"05","n2":"12","n3":"23","n4":"34","n5":"45","n6":"56","acumulado":true})",
         Seen::Checked, {{"N6", "56"}, {"AcertosAutoTX", "6"}, {"AcertoAuto6", "56"}}},
    };
    for (const Case& c : cases) {
        ResultsServer server;
        if (!c.document.empty()) server.Put("/Loterias/MegaSena.json", c.document);
        auto app = Open(server.Url(), "MegaSenaResultado", saved);
        ExpectTexts(*app, c.texts, c.what);
        EXPECT_EQ(app->Text("MeuJogoA6"), "56") << c.what << ": the saved game stays on show";
        switch (c.seen) {
            case Seen::ErrorMessage:
                EXPECT_EQ(app->Text("mensagem"), kErro) << c.what;
                EXPECT_TRUE(app->Shown("TentarNovamente")) << c.what;
                if (*c.logHas) { EXPECT_TRUE(app->LogHas(c.logHas)) << c.what; }
                break;
            case Seen::Checked:
                EXPECT_EQ(app->Text("mensagem"), kInfo) << c.what;
                EXPECT_FALSE(app->Shown("PainelErro")) << c.what;
                break;
        }
    }

    // The failures of the connection itself: the red message and an "ERROR: " line.
    testing::RecordingServer failing(500, "{}");
    TempFolder root;
    std::filesystem::create_directories(root.Path() + "/Loterias");
    std::ofstream(root.Path() + "/Loterias/MegaSena.json") << kMegaSenaDoc;
    Nginx secure(root.Path(), &tls);
    ASSERT_TRUE(secure.Running()) << secure.Error();
    struct Failure {
        const char* what;
        std::string url;
        const char* logHas;
    } failures[] = {
        {"nothing listening", "http://127.0.0.1:" + std::to_string(testing::FreePort()), "ERROR: "},
        {"status 500", failing.Url(), "ERROR: HTTP status 500"},
        {"certificate that does not verify", secure.Url(), "certificate"},
    };
    for (const Failure& f : failures) {
        auto app = Open(f.url, "MegaSenaResultado", saved);
        EXPECT_EQ(app->Text("mensagem"), kErro) << f.what;
        EXPECT_EQ(app->Find("mensagem").GetWidget().color, (Color{1, 0, 0, 1})) << f.what;
        EXPECT_EQ(app->Find("MensagemImg").GetWidget().color, app->Find("ImgRed").GetWidget().color) << f.what;
        EXPECT_EQ(app->Text("MeuJogoA1"), "05") << f.what;
        EXPECT_EQ(app->Text("N1"), "") << f.what;
        EXPECT_EQ(app->Text("AcertosAutoTX"), "0") << f.what;
        bool logged = false;
        for (const auto& line : app->engine().GetLog().Lines())
            if (line.rfind("ERROR: ", 0) == 0 && line.find(f.logHas) != std::string::npos) logged = true;
        EXPECT_TRUE(logged) << f.what;
    }
}

// A large answer is logged by its first 200 characters (never cut inside an accented one) and
// its size; a short one whole, as before. The page reads the whole document either way.
TEST(Resultados, TheLogKeepsTheStartOfALargeAnswerAndItsSize) {
    std::string padding;
    while (padding.size() < 100000) padding += "ção ";
    const std::string large = kMegaSenaDoc.substr(0, kMegaSenaDoc.size() - 1) + R"(,"Cidades":")" + padding + "\"}";
    ResultsServer server;
    server.Put("/Loterias/MegaSena.json", large);
    auto app = Open(server.Url(), "MegaSenaResultado");
    EXPECT_EQ(app->Text("N6"), "56");
    EXPECT_EQ(app->Text("mensagem"), kInfo);
    std::string logged;
    for (const auto& line : app->engine().GetLog().Lines())
        if (line.rfind("WWW Ok!: ", 0) == 0) logged = line;
    const std::string suffix = "… (" + std::to_string(large.size()) + " bytes)";
    ASSERT_GT(logged.size(), suffix.size());
    EXPECT_EQ(logged.substr(logged.size() - suffix.size()), suffix);
    const std::string excerpt = logged.substr(9, logged.size() - 9 - suffix.size());
    EXPECT_EQ(large.rfind(excerpt, 0), 0u) << "the excerpt is the answer's start";
    std::size_t characters = 0;
    for (unsigned char c : excerpt) characters += (c & 0xC0) != 0x80;
    EXPECT_EQ(characters, 200u);
    EXPECT_NE(static_cast<unsigned char>(large[excerpt.size()]) & 0xC0, 0x80) << "cut inside a character";
}

// A server that takes the connection and never answers: until the request's limits end the
// wait (the table of faults sees that), the page waits and stays responsive; Back leaves, and
// nothing arrives afterwards.
TEST(Resultados, AServerThatNeverAnswersKeepsThePageResponsive) {
    testing::SilentServer silent;
    TestApp app("ResultadosLobby", 1.0f / 60, WithServer(silent.Url()));
    app.Frames(1);
    app.Press("ResultadosMegaSena");
    app.Frames(1);
    ASSERT_EQ(app.scene().Name(), "MegaSenaResultado");
    EXPECT_TRUE(app.driver().WaitRequests(0.3));
    app.Wait(5);
    EXPECT_EQ(app.Text("mensagem"), "Buscando o resultado oficial…");
    app.Back();
    app.Frames(1);
    EXPECT_EQ(app.scene().Name(), "ResultadosLobby");
    EXPECT_EQ(app.engine().GetHttp().InFlight(), 0u);
    app.Wait(1);
    for (const auto& line : app.engine().GetLog().Lines()) {
        EXPECT_NE(line.rfind("ERROR: ", 0), 0u) << line;
        EXPECT_NE(line.rfind("WWW Ok!: ", 0), 0u) << line;
    }
}

// The checks of the edge cases that a page must get right.
TEST(Resultados, HitsCountExactlyWhatWasDrawn) {
    struct Case {
        const char* what;
        const char* screen;
        const char* path;
        std::string document;
        std::map<std::string, std::string> saved;
        std::map<std::string, std::string> texts;
    } cases[] = {
        {"a drawn number repeated counts twice", "MegaSenaResultado", "/Loterias/MegaSena.json",
         R"({"n1":"05","n2":"05","n3":"23","n4":"34","n5":"45","n6":"56"})",
         {{"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"05", "06", "07", "08", "09", "10"})}},
         {{"AcertoAuto1", "05"}, {"AcertoAuto2", "05"}, {"AcertoAuto3", ""}, {"AcertosAutoTX", "2"}}},
        {"07 never matches 7", "MegaSenaResultado", "/Loterias/MegaSena.json",
         R"({"n1":"7","n2":"05 ","n3":"23","n4":"34","n5":"45","n6":"56"})",
         {{"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"07", "05", "01", "02", "03", "04"})}},
         {{"AcertosAutoTX", "0"}}},
        {"a document without numbers gives a short game no hits", "MegaSenaResultado", "/Loterias/MegaSena.json",
         R"({"Jogo":"MEGA SENA"})",
         {{"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"01", "02", "03", "04", "05", "06"})}},
         {{"AcertosAutoTX", "0"}, {"AcertoAuto1", ""}}},
        // A LotoFácil bet of 18 numbers is checked with all 18.
        {"LotoFácil's 16th to 18th numbers count", "LotoFacilResultado", "/Loterias/LotoFacil.json",
         R"({"n1":"16","n2":"17","n3":"18","n4":"01"})",
         {{"/LoteriaLotoFacilAuto.json", Saved("LOTO FACIL", {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                                              "10", "11", "12", "13", "14", "15", "16", "17", "18"})}},
         {{"AcertosAutoTx", "4"}, {"AcertoAuto1", "16"}, {"AcertoAuto4", "01"}, {"MeuJogoA15", "15"}, {"MeuJogoA18", "18"}}},
        {"a month written in full never matches", "DiadeSorteResultado", "/Loterias/DiadeSorte.json",
         R"({"Mes":"Setembro","n1":"01"})",
         {{"/LoteriaLotoDiadeSorte.json", Saved("DIA DE SORTE", {"01", "02", "03", "04", "05", "06", "07"}, "SET")}},
         {{"Mes", "Setembro"}, {"AcertoAuto1", "01"}, {"SorteadosTx", "1"}}},
        {"a month in lower case never matches", "DiadeSorteResultado", "/Loterias/DiadeSorte.json",
         R"({"Mes":"set","n1":"02"})",
         {{"/LoteriaLotoDiadeSorte.json", Saved("DIA DE SORTE", {"01", "02", "03", "04", "05", "06", "07"}, "SET")}},
         {{"AcertoAuto1", "02"}, {"SorteadosTx", "1"}}},
        {"wheeling hits never spill into the next game", "MegaSenaDesdobramento", "/Loterias/MegaSena.json",
         R"({"n1":"01","n2":"01","n3":"02","n4":"03","n5":"04","n6":"05","n7":"06"})",
         {{"/LoteriaMegaSenaDesdobramento.json",
           R"({"n1":"01","n2":"02","n3":"03","n4":"04","n5":"05","n6":"06","n7":"40","n8":"41","n9":"42","n10":"43","n11":"44","n12":"01"})"}},
         // n7 is no key of a Mega-Sena document: six drawn entries, 01 twice. Game 1 fills its six
         // labels; game 2 (which holds 01) starts at its own first label.
         {{"AcertoAuto1", "01"}, {"AcertoAuto2", "01"}, {"AcertoAuto6", "05"}, {"AcertoAuto7", "01"},
          {"AcertoAuto8", "01"}, {"AcertoAuto9", ""}, {"MeuJogo12", "01"}, {"MeuJogo13", ""}}},
        {"a drawn number in games 2 and 5 is a hit in each", "MegaSenaDesdobramento", "/Loterias/MegaSena.json",
         R"({"n1":"60"})",
         {{"/LoteriaMegaSenaDesdobramento.json", R"({"n9":"60","n27":"60"})"}},
         {{"AcertoAuto7", "60"}, {"AcertoAuto25", "60"}, {"AcertoAuto1", ""}, {"AcertoAuto13", ""}}},
    };
    for (const Case& c : cases) {
        ResultsServer server;
        server.Put(c.path, c.document);
        auto app = Open(server.Url(), c.screen, c.saved);
        ExpectTexts(*app, c.texts, c.what);
    }
}

TEST(Resultados, LotoManiaGlobePanelClosesBeforeBackLeaves) {
    ResultsServer server;
    server.Put("/Loterias/LotoMania.json", R"({"n1":"00"})");
    auto app = Open(server.Url(), "LotoManiaResultado",
                    {{"/LoterialotoManiaGlobo.json", Saved("Loto Mania", {"00", "01"})}});
    core::MenuManager::NomeCena = "Ultimos";
    EXPECT_FALSE(app->Shown("PainelGlobo"));
    // The globe game's labels are kept up to date behind the closed panel.
    EXPECT_EQ(app->Text("MeuJogoG1"), "00");
    EXPECT_EQ(app->Text("SorteadosGloboTx"), "1");
    app->Press("VerGlobo");
    EXPECT_TRUE(app->Shown("PainelGlobo"));
    app->Back();
    app->Frames(1);
    EXPECT_FALSE(app->Shown("PainelGlobo"));
    EXPECT_EQ(app->scene().Name(), "LotoManiaResultado");
    app->Back();
    app->Frames(1);
    EXPECT_EQ(app->scene().Name(), "Ultimos");
}

// Back from a results screen returns to the screen that opened it; Back on the lobby is the menu.
TEST(Resultados, BackReturnsToWhicheverScreenOpenedTheResults) {
    ResultsServer server;
    server.Put("/Loterias/Quina.json", R"({"n1":"01"})");
    TestApp app("Menu", 1.0f / 60, WithServer(server.Url()));
    app.Frames(1);
    struct Case {
        const char* from;
        const char* button;
        const char* screen;
    } cases[] = {
        {"Ultimos", "ResultadosQuina", "QuinaResultado"},
        {"ResultadosLobby", "ResultadosQuina", "QuinaResultado"},
        {"Ultimos", "ResultadoLotoMania", "LotoManiaResultado"},
        {"ResultadosLobby", "ResultadoMegaSenaDesdobramento", "MegaSenaDesdobramento"},
        {"ResultadosLobby", "ResultadoDiadeSorte", "DiadeSorteResultado"},
        {"Ultimos", "ResultadomegaSenaDesdobramento", "MegaSenaDesdobramento"},
        {"ResultadosLobby", "ResultadosLotoFacil", "LotoFacilResultado"},
        {"Ultimos", "ResultadosMegaSena", "MegaSenaResultado"},
    };
    for (const Case& c : cases) {
        app.Load(c.from);
        app.Frames(1);
        app.Press(c.button);
        app.Frames(1);
        EXPECT_EQ(app.scene().Name(), c.screen) << c.from << " → " << c.button;
        app.Frames(5);
        app.Back();
        app.Frames(1);
        EXPECT_EQ(app.scene().Name(), c.from) << c.screen;
    }
    // The lobby always leads to the menu, whatever came before.
    app.Load("Ultimos");
    app.Load("ResultadosLobby");
    app.Frames(1);
    app.Back();
    app.Frames(1);
    EXPECT_EQ(app.scene().Name(), "Menu");
    app.Press("Resultados");
    app.Frames(1);
    EXPECT_EQ(app.scene().Name(), "ResultadosLobby");
}

// The plain-text result: shown whole on each press, emptied by an empty document, kept on failure.
TEST(Resultados, PlainTextResultIsShownWhole) {
    ResultsServer server;
    const std::string text = "Mega-Sena 2800: 05 12 23 34 45 56\n\n  Quina 6600: 01 09 33 47 80  \n";
    server.Put("/Results.txt", text);
    TestApp app("ResultadosLobby", 1.0f / 60, WithServer(server.Url()));
    app.Frames(1);
    EXPECT_EQ(app.Text("texto"), "");
    app.Press("ResultadoMegaSena");
    ASSERT_FALSE(app.driver().WaitRequests(10));
    EXPECT_EQ(app.Text("texto"), text);

    server.Put("/Results.txt", "");
    app.Press("ResultadoMegaSena");
    ASSERT_FALSE(app.driver().WaitRequests(10));
    EXPECT_EQ(app.Text("texto"), "");

    server.Put("/Results.txt", text);
    app.Press("ResultadoMegaSena");
    ASSERT_FALSE(app.driver().WaitRequests(10));
    TestApp offline("ResultadosLobby", 1.0f / 60, WithServer("http://127.0.0.1:" + std::to_string(testing::FreePort())));
    offline.Frames(1);
    offline.Find("texto").SetText("antes");
    offline.Press("ResultadoMegaSena");
    ASSERT_FALSE(offline.driver().WaitRequests(10));
    EXPECT_EQ(offline.Text("texto"), "antes");
    EXPECT_TRUE(offline.LogHas("Ooops, something went wrong..."));
}

// A long text is shown a window of lines at a time, never cut.
TEST(Resultados, LongPlainTextScrolls) {
    ResultsServer server;
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "linha " + std::to_string(i) + "\n";
    server.Put("/Results.txt", text);
    TestApp app("ResultadosLobby", 1.0f / 60, WithServer(server.Url()));
    app.Frames(1);
    app.Press("ResultadoMegaSena");
    ASSERT_FALSE(app.driver().WaitRequests(10));
    app.Frames(1);
    EXPECT_EQ(app.Text("TextoJanela").substr(0, 8), "linha 1\n");
    app.Press("TextoDescer");
    app.Wait(1);
    EXPECT_EQ(app.Text("TextoJanela").substr(0, 9), "linha 11\n");
    for (int i = 0; i < 5; ++i) app.Press("TextoDescer");
    app.Wait(1);
    EXPECT_EQ(app.Text("TextoJanela").substr(app.Text("TextoJanela").size() - 8), "linha 40");
    EXPECT_EQ(app.Text("texto"), text);
}

// The same text follows a finger dragged over it pixel by pixel, coasts on after a flick and
// comes to rest at the end, and turns with the wheel; the buttons still move it ten lines,
// smoothly; a tap that does not move presses, a drag that begins on a button does not.
TEST(Resultados, LongPlainTextFollowsTheFingerAndTheWheelAndCoasts) {
    ResultsServer server;
    std::string text;
    for (int i = 1; i <= 200; ++i) text += "linha " + std::to_string(i) + "\n";
    server.Put("/Results.txt", text);
    TestApp app("ResultadosLobby", 1.0f / 60, WithServer(server.Url()));
    app.Frames(1);
    app.Press("ResultadoMegaSena");
    ASSERT_FALSE(app.driver().WaitRequests(10));
    app.Frames(1);
    // The number of the first line in the window, and how far the text is scrolled in pixels:
    // its whole lines above, and how far into the first the frame has moved it.
    auto first = [&app] { return std::stoi(app.Text("TextoJanela").substr(6)); };
    const float line = app.Find("TextoJanela").GetWidget().fontSize * 1.15f;
    auto scrolled = [&] { return (first() - 1) * line + app.Find("TextoRecorte").GetWidget().scrollY; };
    ASSERT_EQ(first(), 1);
    const Rect frame = app.Find("TextoRecorte").CanvasRect();
    const float limit = 200 * line - frame.h;
    const float x = frame.x + frame.w / 2, y = frame.y + frame.h * 0.8f;
    Driver& driver = app.driver();

    // 50 pixels up, slowly: the text moves 50 pixels, a line and a half, not whole lines.
    ASSERT_FALSE(driver.Drag(x, y, x, y - 50, 1));
    EXPECT_NEAR(scrolled(), 50, 0.01);
    EXPECT_EQ(first(), 2);
    app.Wait(2);
    const float slow = scrolled();
    EXPECT_LT(slow, 50 + 30) << "a slow finger throws it only a little";

    // A flick of 120 pixels in a tenth of a second moves on well past the finger, slows, stops.
    ASSERT_FALSE(driver.Drag(x, y, x, y - 120, 0.1));
    const float lifted = scrolled();
    EXPECT_NEAR(lifted, slow + 120, 0.01);
    app.Frames(20);
    const float coasting = scrolled();
    EXPECT_GT(coasting, lifted + 3 * line);
    app.Wait(3);
    const float rest = scrolled();
    EXPECT_GT(rest, coasting);
    app.Wait(1);
    EXPECT_EQ(scrolled(), rest);

    // A notch of the wheel towards the user throws it down a few lines, away from them back up.
    ASSERT_FALSE(driver.Wheel(x, y, -1));
    app.Wait(2);
    const float notch = scrolled() - rest;
    EXPECT_NEAR(notch, Scroller::kNotchSpeed / Scroller::kFriction, 3);
    ASSERT_FALSE(driver.Wheel(x, y, 1));
    app.Wait(2);
    EXPECT_NEAR(scrolled(), rest, 3);
    const float settled = scrolled();
    // Over the buttons above the box, the wheel leaves the text alone.
    ASSERT_FALSE(driver.Wheel(x, frame.y - 60, -3));
    app.Wait(2);
    EXPECT_EQ(scrolled(), settled);

    // "Subir", tapped, glides ten lines up: part of the way in its first frame, then exactly.
    const Rect subir = app.Find("TextoSubir").CanvasRect();
    ASSERT_FALSE(driver.Tap(subir.x + subir.w / 2, subir.y + subir.h / 2));
    EXPECT_LT(scrolled(), settled);
    EXPECT_GT(scrolled(), settled - 10 * line);
    app.Wait(1);
    EXPECT_NEAR(scrolled(), settled - 10 * line, 0.01);
    // A drag that begins on "Descer" moves nothing: neither the text (it began off it) nor the
    // button, which a drag never presses.
    const Rect descer = app.Find("TextoDescer").CanvasRect();
    ASSERT_FALSE(driver.Drag(descer.x + descer.w / 2, descer.y + descer.h / 2, descer.x + descer.w / 2,
                             descer.y - 200, 0.1));
    app.Wait(2);
    EXPECT_NEAR(scrolled(), settled - 10 * line, 0.01);

    // Flicked hard down the text, it stops at its last line; dragged down past the start, at
    // the first.
    for (int i = 0; i < 6; ++i) ASSERT_FALSE(driver.Drag(x, frame.y + frame.h - 5, x, frame.y + 5, 0.05));
    app.Wait(5);
    EXPECT_NEAR(scrolled(), limit, 0.01);
    EXPECT_EQ(app.Text("TextoJanela").substr(app.Text("TextoJanela").size() - 9), "linha 200");
    EXPECT_EQ(app.Text("TextoPosicao").substr(app.Text("TextoPosicao").size() - 6), "de 200");
    for (int i = 0; i < 20; ++i) ASSERT_FALSE(driver.Drag(x, frame.y + 5, x, frame.y + frame.h - 5, 0.05));
    app.Wait(5);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(first(), 1);
}

}  // namespace
}  // namespace varenda

namespace varenda {
namespace {

// Numbers "a" … "b" in two digits.
std::vector<std::string> Faixa(int a, int b) {
    std::vector<std::string> r;
    for (int v = a; v <= b; ++v) r.push_back((v < 10 ? "0" : "") + std::to_string(v));
    return r;
}

std::string SavedOf(const std::string& name, const std::vector<std::string>& numbers, const char* mes = nullptr) {
    std::string s = "{\"JogoNome\":\"" + name + "\"";
    for (std::size_t k = 0; k < numbers.size(); ++k) s += ",\"n" + std::to_string(k + 1) + "\":\"" + numbers[k] + "\"";
    if (mes) s += ",\"Mes\":\"" + std::string(mes) + "\"";
    return s + "}";
}

// A document in the feed's shape: the numbers ascending, then the members the feed adds.
std::string Documento(const std::vector<std::string>& drawn, const std::string& extra, const char* mes = nullptr) {
    std::string s = R"({"Jogo":"SORTEIO","Concurso":"3300","Data":"19/12/2026")";
    if (mes) s += ",\"Mes\":\"" + std::string(mes) + "\"";
    for (std::size_t k = 0; k < drawn.size(); ++k) s += ",\"n" + std::to_string(k + 1) + "\":\"" + drawn[k] + "\"";
    return s + extra + "}";
}

const std::string kPremiosLotoFacil =
    R"(,"Premios":[{"Faixa":1,"Descricao":"15 acertos","Ganhadores":2,"Valor":"1071934.17"},)"
    R"({"Faixa":2,"Descricao":"14 acertos","Ganhadores":301,"Valor":"1753.42"},)"
    R"({"Faixa":3,"Descricao":"13 acertos","Ganhadores":9813,"Valor":"30.0"},)"
    R"({"Faixa":4,"Descricao":"12 acertos","Ganhadores":120000,"Valor":"12.0"},)"
    R"({"Faixa":5,"Descricao":"11 acertos","Ganhadores":600000,"Valor":"6.0"}])";

// A LotoFácil game saved with 16 to 18 numbers is checked with all of them: the count, the
// marks on every number, and the prizes of every 15-number bet it holds. The money is worked
// out here by hand: a bet of n numbers with h hits holds C(h,t)·C(n−h,15−t) bets of t hits.
TEST(Resultados, LotoFacilBetsOfSixteenToEighteenAreCheckedWithAllTheirNumbers) {
    const std::vector<std::string> drawn = Faixa(1, 15);
    struct Case {
        const char* what;
        std::vector<std::string> saved;
        const char* count;
        const char* prize;
    } cases[] = {
        // 16 numbers holding all 15 drawn: 1 bet of 15 hits and C(15,14)·C(1,1) = 15 of 14:
        // 1.071.934,17 + 15 × 1.753,42 = 1.098.235,47.
        {"16 numbers, 15 hits", Faixa(1, 16), "15", "Premiado: 15 acertos, 15× 14 acertos — R$ 1.098.235,47"},
        // 17 numbers, 13 hits (01 to 13, and 21 to 24): C(13,13)·C(4,2) = 6 of 13 hits,
        // C(13,12)·C(4,3) = 52 of 12, C(13,11)·C(4,4) = 78 of 11: 6 × 30 + 52 × 12 + 78 × 6 = 1.272.
        {"17 numbers, 13 hits", [] { auto v = Faixa(1, 13); for (auto& n : Faixa(21, 24)) v.push_back(n); return v; }(),
         "13", "Premiado: 6× 13 acertos, 52× 12 acertos, 78× 11 acertos — R$ 1.272,00"},
        // 18 numbers, 10 hits: no bet of 15 reaches 11.
        {"18 numbers, 10 hits", [] { auto v = Faixa(6, 15); for (auto& n : Faixa(16, 23)) v.push_back(n); return v; }(),
         "10", "Não premiado"},
    };
    for (const Case& c : cases) {
        ResultsServer server;
        server.Put("/Loterias/LotoFacil.json", Documento(drawn, kPremiosLotoFacil));
        auto app = Open(server.Url(), "LotoFacilResultado", {{"/LoteriaLotoFacilAuto.json", SavedOf("LOTO FACIL", c.saved)}});
        EXPECT_EQ(app->Text("AcertosAutoTx"), c.count) << c.what;
        EXPECT_EQ(app->Text("PremioAuto"), c.prize) << c.what;
        EXPECT_EQ(app->Shown("FundoPremioAuto"), std::string(c.prize) != "Não premiado") << c.what;
        const int hits = std::stoi(c.count);
        for (std::size_t i = 0; i < c.saved.size(); ++i) {
            const std::string label = "MeuJogoA" + std::to_string(i + 1);
            EXPECT_EQ(app->Text(label), c.saved[i]) << c.what;
            const bool drawnNumber = std::stoi(c.saved[i]) <= 15;
            EXPECT_EQ(app->Shown("Marca" + label), drawnNumber) << c.what << ": " << label;
        }
        // The hit labels hold every hit: a 15-number draw gives at most 15.
        EXPECT_NE(app->Text("AcertoAuto" + std::to_string(hits)), "") << c.what;
        if (hits < 15) { EXPECT_EQ(app->Text("AcertoAuto" + std::to_string(hits + 1)), "") << c.what; }
    }
}

// "na ordem do sorteio": the hits come in the order the balls were drawn when the document
// gives it, and in the document's listed order when it does not (or gives an order that is not
// of the same numbers).
TEST(Resultados, HitsComeInTheOrderDrawn) {
    const auto drawn = std::vector<std::string>{"05", "12", "23", "34", "45", "56"};
    const auto saved = std::map<std::string, std::string>{
        {"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"56", "05", "34", "01", "02", "03"})},
        {"/LoteriaMegaSenaDesdobramento.json", SavedOf("", Faixa(1, 36))}};
    struct Case {
        const char* what;
        std::string extra;
        std::vector<std::string> hits;
    } cases[] = {
        {"in the order drawn", R"(,"OrdemSorteio":["34","05","56","12","45","23"])", {"34", "05", "56"}},
        {"no order given", "", {"05", "34", "56"}},
        {"an order of other numbers", R"(,"OrdemSorteio":["34","05","57","12","45","23"])", {"05", "34", "56"}},
        {"an order that leaves one out", R"(,"OrdemSorteio":["34","05","56","12","45"])", {"05", "34", "56"}},
    };
    for (const Case& c : cases) {
        ResultsServer server;
        server.Put("/Loterias/MegaSena.json", Documento(drawn, c.extra));
        auto app = Open(server.Url(), "MegaSenaResultado", saved);
        for (std::size_t i = 0; i < c.hits.size(); ++i)
            EXPECT_EQ(app->Text("AcertoAuto" + std::to_string(i + 1)), c.hits[i]) << c.what;
        EXPECT_EQ(app->Text("N1"), "05") << c.what << ": the drawn numbers stay as listed";
        EXPECT_EQ(app->Text("AcertosAutoTX"), "3") << c.what;
        // The wheeling page: game 1 (01 to 06) holds 05, game 6 (31 to 36) holds 34.
        auto wheel = Open(server.Url(), "MegaSenaDesdobramento", saved);
        EXPECT_EQ(wheel->Text("AcertoAuto1"), "05") << c.what;
        EXPECT_EQ(wheel->Text("AcertoAuto31"), "34") << c.what;
    }
}

// Under each saved game: what it won, from the prize engine and the document's prizes, and its
// drawn numbers marked.
TEST(Resultados, EachSavedGameSaysWhatItWon) {
    const std::string megaPremios =
        R"(,"Premios":[{"Faixa":1,"Descricao":"6 acertos","Ganhadores":0,"Valor":"0.0"},)"
        R"({"Faixa":2,"Descricao":"5 acertos","Ganhadores":41,"Valor":"52767.96"},)"
        R"({"Faixa":3,"Descricao":"4 acertos","Ganhadores":3112,"Valor":"1071.93"}])";
    const std::string diaPremios =
        R"(,"Premios":[{"Faixa":1,"Descricao":"7 acertos","Ganhadores":0,"Valor":"0.0"},)"
        R"({"Faixa":2,"Descricao":"6 acertos","Ganhadores":3,"Valor":"4011.2"},)"
        R"({"Faixa":3,"Descricao":"5 acertos","Ganhadores":90,"Valor":"150.0"},)"
        R"({"Faixa":4,"Descricao":"4 acertos","Ganhadores":2000,"Valor":"5.0"},)"
        R"({"Faixa":5,"Descricao":"Mês de Sorte","Ganhadores":60000,"Valor":"2.5"}])";
    const std::string maniaPremios =
        R"(,"Premios":[{"Faixa":1,"Descricao":"20 acertos","Ganhadores":0,"Valor":"0.0"},)"
        R"({"Faixa":7,"Descricao":"0 acertos","Ganhadores":1,"Valor":"89212.67"}])";
    const std::vector<std::string> mega{"05", "12", "23", "34", "45", "56"};
    std::vector<std::string> wheel = Faixa(1, 36);
    wheel[0] = "05", wheel[1] = "12", wheel[2] = "23", wheel[3] = "34", wheel[4] = "45";  // game 1: five hits
    wheel[12] = "56";                                                                      // game 3: one

    struct Case {
        const char* what;
        const char* screen;
        const char* path;
        std::string document;
        std::map<std::string, std::string> saved;
        std::map<std::string, std::string> texts;
        std::vector<std::string> marked, unmarked;
    } cases[] = {
        {"a 7-number Mega-Sena game with 4 hits holds C(4,4)·C(3,2) = 3 prizes of 4", "MegaSenaResultado",
         "/Loterias/MegaSena.json", Documento(mega, megaPremios),
         {{"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"05", "12", "23", "34", "40", "41", "42"})},
          {"/LoteriaMegaSenaGlobo.json", Saved("MEGA SENA", {"01", "02", "03", "04", "06", "07"})}},
         {{"PremioAuto", "Premiado: 3× 4 acertos — R$ 3.215,79"}, {"PremioGlobo", "Não premiado"}},
         {"MarcaMeuJogoA1", "MarcaMeuJogoA4"}, {"MarcaMeuJogoA5", "MarcaMeuJogoG1", "MarcaMeuJogoA8"}},
        {"a document without prizes tells the tier, not a sum", "MegaSenaResultado", "/Loterias/MegaSena.json",
         Documento(mega, ""), {{"/LoteriaMegaSenaAuto.json", Saved("MEGA SENA", {"05", "12", "23", "34", "40", "41"})}},
         {{"PremioAuto", "Premiado: 4 acertos — prêmio a definir"}, {"PremioGlobo", ""}}, {"MarcaMeuJogoA2"}, {}},
        {"Dia de Sorte: four numbers and the month", "DiadeSorteResultado", "/Loterias/DiadeSorte.json",
         Documento({"03", "09", "14", "19", "22", "27", "31"}, diaPremios, "SET"),
         {{"/LoteriaLotoDiadeSorte.json", Saved("DIA DE SORTE", {"03", "09", "14", "19", "01", "02", "04"}, "SET")}},
         {{"PremioAuto", "Premiado: 4 acertos, Mês de Sorte — R$ 7,50"}, {"SorteadosTx", "5"}},
         {"MarcaMeuJogoMes", "MarcaMeuJogo1", "MarcaMeuJogo4"}, {"MarcaMeuJogo5"}},
        {"LotoMania: no hit at all is a prize; a globe game of 80 numbers is no bet", "LotoManiaResultado",
         "/Loterias/LotoMania.json", Documento(Faixa(50, 69), maniaPremios),
         {{"/LoteriaLotoManiaAuto.json", SavedOf("LOTO MANIA", Faixa(0, 49))},
          {"/LoterialotoManiaGlobo.json", SavedOf("LOTO MANIA", Faixa(0, 79))}},
         {{"PremioAuto", "Premiado: 0 acertos — R$ 89.212,67"},
          {"PremioGlobo", "Uma aposta tem 50 números; este jogo tem 80: sem prêmio a conferir."}},
         {"MarcaMeuJogoG51"}, {"MarcaMeuJogoA1", "MarcaMeuJogoA50", "MarcaMeuJogoG1"}},
        {"the wheeling: each game on its own", "MegaSenaDesdobramento", "/Loterias/MegaSena.json",
         Documento(mega, megaPremios), {{"/LoteriaMegaSenaDesdobramento.json", SavedOf("", wheel)}},
         {{"PremioJogo1", "Premiado: 5 acertos — R$ 52.767,96"}, {"PremioJogo2", "Não premiado"},
          {"PremioJogo3", "Não premiado"}},
         {"MarcaMeuJogo1", "MarcaMeuJogo5", "MarcaMeuJogo13"}, {"MarcaMeuJogo6", "MarcaMeuJogo14", "MarcaMeuJogo36"}},
    };
    for (const Case& c : cases) {
        ResultsServer server;
        server.Put(c.path, c.document);
        auto app = Open(server.Url(), c.screen, c.saved);
        ExpectTexts(*app, c.texts, c.what);
        // (Marked behind LotoMania's closed globe panel too.)
        for (const std::string& m : c.marked) EXPECT_TRUE(app->Find(m).ActiveSelf()) << c.what << ": " << m;
        for (const std::string& m : c.unmarked) EXPECT_FALSE(app->Find(m).ActiveSelf()) << c.what << ": " << m;
    }
}

// The project's own sample documents are never taken for a real draw, on any page.
TEST(Resultados, SampleDocumentsAreMarkedOnEveryPage) {
    const std::string aviso = "Resultado de exemplo — sem conexão com o serviço oficial";
    for (const char* screen : {"MegaSenaResultado", "QuinaResultado", "LotoFacilResultado", "DiadeSorteResultado",
                               "LotoManiaResultado", "MegaSenaDesdobramento"}) {
        for (bool exemplo : {true, false}) {
            ResultsServer server;
            const std::string doc = Documento({"01", "02"}, exemplo ? R"(,"Exemplo":true)" : "");
            for (const char* file : {"MegaSena", "Quina", "LotoFacil", "DiadeSorte", "LotoMania"})
                server.Put("/Loterias/" + std::string(file) + ".json", doc);
            auto app = Open(server.Url(), screen);
            EXPECT_EQ(app->Shown("AvisoExemplo"), exemplo) << screen;
            EXPECT_EQ(app->Text("TextoAvisoExemplo"), aviso) << screen;
            EXPECT_EQ(app->Text("Concurso"), "Concurso: 3300") << screen;
        }
    }
}

}  // namespace
}  // namespace varenda
