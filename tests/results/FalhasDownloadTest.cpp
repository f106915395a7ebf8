// Every results page, and the lobby's plain text, against real local servers that answer wrong
// in each way a phone meets: the page shows the connection error and its reason within the
// request limits, "TentarNovamente" then shows the draw once the server is mended, and Back
// leaves the page at every stage.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "results/FalhaDownload.h"
#include "support/TestApp.h"
#include "support/WebServer.h"

namespace varenda {
namespace {

using testing::FaultServer;
using testing::TestApp;
using Fault = FaultServer::Fault;

const std::string kErro = "Erro de conexão com o servidor ! ";
const std::string kInfo = "Por favor, verifique o concurso do seu bilhete...";
const std::string kBuscando = "Buscando o resultado oficial…";

const std::string kDocumento =
    R"({"Jogo":"SORTEIO","Concurso":"2800","Data":"20/12/2026","Mes":"SET","n1":"01","n2":"02","n3":"03"})";
// Two lines, so that half of it stops inside the first.
const std::string kTexto = "Mega-Sena, concurso 2800: 05 12 23 34 45 56\nQuina, concurso 6600: 01 09 33 47 80\n";

/// Limits short enough for a test; the app's are 10 s, 30 s and 10 s.
HttpLimits Limites() {
    HttpLimits l;
    l.connectSeconds = 1;
    l.totalSeconds = 2;
    l.stallSeconds = 1;
    return l;
}

struct Pagina {
    const char* screen;
    const char* button;  // on the lobby
    bool text = false;   // the lobby's own plain text
};
void PrintTo(const Pagina& p, std::ostream* os) { *os << p.screen; }

struct Falha {
    const char* what;
    Fault fault;
    std::string document, text;  // the body served to the pages, and to the lobby's text
    const char* contentType;
    std::string reason;
    bool forText = true;
};

const Falha kFalhas[] = {
    {"a JSON array", Fault::Answer, "[" + kDocumento + "]", "", "application/json",
     "A resposta do servidor não é um resultado válido.",
     // The plain text is shown as it comes: an array is text like any other.
     false},
    {"invalid UTF-8", Fault::Answer, R"({"Jogo":"MEGA )" "\xC3\x28" R"(","Concurso":"2800"})",
     "Mega-Sena \xFF\xFE 2800\n", "application/json", "A resposta do servidor não é um texto válido."},
    {"HTML with status 200", Fault::Answer, "<!DOCTYPE html><html><body>Bem-vindo à rede</body></html>",
     "<!DOCTYPE html><html><body>Bem-vindo à rede</body></html>\n", "text/html",
     "O servidor enviou uma página da web, não o resultado."},
    {"a body cut short without a length", Fault::CutShort, kDocumento, kTexto, "application/json",
     "A resposta do servidor chegou incompleta."},
    {"one byte a second", Fault::Trickle, kDocumento, kTexto, "application/json", ""},
    {"accepts and never answers", Fault::Silent, "", "", "application/json", ""},
};

class FalhasDownload : public ::testing::TestWithParam<Pagina> {};

// Opens the page from the lobby; returns false (with a failure) when it did not open.
bool Abrir(TestApp& app, const Pagina& p) {
    app.Press(p.button);
    app.Frames(1);
    if (p.text) return true;
    EXPECT_EQ(app.scene().Name(), p.screen);
    return app.scene().Name() == p.screen;
}

void Voltar(TestApp& app, const std::string& where) {
    app.Back();
    app.Frames(1);
    EXPECT_EQ(app.scene().Name(), "ResultadosLobby") << where;
    EXPECT_EQ(app.engine().GetHttp().InFlight(), 0u) << where;
}

TEST_P(FalhasDownload, EachFaultShowsTheErrorAndTryingAgainShowsTheDraw) {
    const Pagina& p = GetParam();
    const HttpLimits limits = Limites();
    for (const Falha& f : kFalhas) {
        if (p.text && !f.forText) continue;
        SCOPED_TRACE(std::string(p.screen) + ", " + f.what);
        FaultServer server;
        server.Set(f.fault, p.text ? f.text : f.document, p.text ? "text/plain" : f.contentType);
        Settings settings = Settings::FromBuild();
        settings.resultsServer = server.Url();
        settings.http = limits;
        TestApp app("ResultadosLobby", 1.0f / 60, settings);
        app.Frames(1);

        // Back while the answer is awaited.
        if (!p.text) {
            ASSERT_TRUE(Abrir(app, p));
            app.Frames(3);
            // (A wrong answer that comes at once may already show its failure.)
            if (f.fault == Fault::Trickle || f.fault == Fault::Silent) { EXPECT_EQ(app.Text("mensagem"), kBuscando); }
            Voltar(app, "while waiting");
        }

        // The failure, within the limits, with its reason and a way to try again.
        ASSERT_TRUE(Abrir(app, p));
        const auto error = app.driver().WaitRequests(limits.totalSeconds + 3);
        ASSERT_FALSE(error) << *error;
        app.Frames(1);
        EXPECT_EQ(app.Text(p.text ? "ErroTexto" : "mensagem"), kErro);
        EXPECT_TRUE(app.Shown("PainelErro"));
        EXPECT_TRUE(app.Shown("TentarNovamente"));
        const std::string reason = app.Text("MotivoErro");
        if (!f.reason.empty()) EXPECT_EQ(reason, f.reason);
        else EXPECT_FALSE(reason.empty());
        if (!p.text) {
            EXPECT_EQ(app.Find("mensagem").GetWidget().color, (Color{1, 0, 0, 1}));
            EXPECT_EQ(app.Text("Concurso"), "Concurso: ");
            EXPECT_EQ(app.Text("N1"), "");
        } else {
            EXPECT_EQ(app.Text("texto"), "");
        }

        // Back from the failure, then the page again and, once the server is mended, another try.
        if (!p.text) {
            Voltar(app, "after the failure");
            ASSERT_TRUE(Abrir(app, p));
            ASSERT_FALSE(app.driver().WaitRequests(limits.totalSeconds + 3));
            app.Frames(1);
            ASSERT_TRUE(app.Shown("TentarNovamente"));
        }
        server.Set(Fault::Answer, p.text ? kTexto : kDocumento, p.text ? "text/plain" : "application/json");
        app.Press("TentarNovamente");
        app.Frames(1);
        EXPECT_FALSE(app.Shown("PainelErro"));
        ASSERT_FALSE(app.driver().WaitRequests(limits.totalSeconds + 3));
        app.Frames(1);
        EXPECT_FALSE(app.Shown("PainelErro"));
        if (p.text) {
            EXPECT_EQ(app.Text("texto"), kTexto);
        } else {
            EXPECT_EQ(app.Text("mensagem"), kInfo);
            EXPECT_EQ(app.Find("mensagem").GetWidget().color, (Color{0, 0, 1, 1}));
            EXPECT_EQ(app.Text("Concurso"), "Concurso: 2800");
            EXPECT_EQ(app.Text("N1"), "01");
            Voltar(app, "after the draw was shown");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TodasAsPaginas, FalhasDownload,
    ::testing::Values(Pagina{"MegaSenaResultado", "ResultadosMegaSena"}, Pagina{"QuinaResultado", "ResultadosQuina"},
                      Pagina{"LotoFacilResultado", "ResultadosLotoFacil"},
                      Pagina{"DiadeSorteResultado", "ResultadoDiadeSorte"},
                      Pagina{"LotoManiaResultado", "ResultadoLotoMania"},
                      Pagina{"MegaSenaDesdobramento", "ResultadoMegaSenaDesdobramento"},
                      Pagina{"ResultadoEmTexto", "ResultadoMegaSena", true}),
    [](const ::testing::TestParamInfo<Pagina>& info) { return std::string(info.param.screen); });

// What the pages take from an answer that arrived whole, byte by byte.
TEST(ExaminarResposta, TellsADocumentFromEveryKindOfWrongAnswer) {
    using results::DefeitoResposta;
    struct Case {
        const char* what;
        std::string body;
        DefeitoResposta documento, texto;
    } cases[] = {
        {"a document", kDocumento, DefeitoResposta::Nenhum, DefeitoResposta::Cortada},
        {"a document and a line break, accents", R"({"Jogo":"Mês de Sorte é ótimo"})" "\n", DefeitoResposta::Nenhum,
         DefeitoResposta::Nenhum},
        {"the text", kTexto, DefeitoResposta::NaoJson, DefeitoResposta::Nenhum},
        {"empty", "", DefeitoResposta::Vazia, DefeitoResposta::Nenhum},
        {"an array", "[1,2]\n", DefeitoResposta::NaoObjeto, DefeitoResposta::Nenhum},
        {"a string", "\"05\"", DefeitoResposta::NaoObjeto, DefeitoResposta::Cortada},
        {"cut inside a string", R"({"Jogo":"MEGA)", DefeitoResposta::Cortada, DefeitoResposta::Cortada},
        {"cut after a member", R"({"n1":"05",)", DefeitoResposta::Cortada, DefeitoResposta::Cortada},
        {"cut inside a number", R"({"n1":1)", DefeitoResposta::Cortada, DefeitoResposta::Cortada},
        {"garbage after the object", kDocumento + "x", DefeitoResposta::NaoJson, DefeitoResposta::Cortada},
        {"a web page", "<!DOCTYPE html><html></html>\n", DefeitoResposta::Html, DefeitoResposta::Html},
        {"a web page after white space, in capitals", "\r\n  <HTML><BODY>x</BODY></HTML>\n", DefeitoResposta::Html,
         DefeitoResposta::Html},
        {"text that merely mentions a tag", "Mega-Sena <b>2800</b>\n", DefeitoResposta::NaoJson, DefeitoResposta::Nenhum},
        {"a stray byte", "Mega\xFF\n", DefeitoResposta::NaoUtf8, DefeitoResposta::NaoUtf8},
        {"an overlong slash", "\xC0\xAF\n", DefeitoResposta::NaoUtf8, DefeitoResposta::NaoUtf8},
        {"a surrogate", "\xED\xA0\x80\n", DefeitoResposta::NaoUtf8, DefeitoResposta::NaoUtf8},
        {"past U+10FFFF", "\xF4\x90\x80\x80\n", DefeitoResposta::NaoUtf8, DefeitoResposta::NaoUtf8},
        {"a sequence cut at the end", "Mês\xC3", DefeitoResposta::NaoUtf8, DefeitoResposta::NaoUtf8},
        {"the largest character", "\"\xF4\x8F\xBF\xBF\"\n", DefeitoResposta::NaoObjeto, DefeitoResposta::Nenhum},
        {"a NUL", std::string("{\"a\":1}\0\n", 9), DefeitoResposta::NaoJson, DefeitoResposta::Nenhum},
        {"nested past the limit", std::string(100, '[') + std::string(100, ']'), DefeitoResposta::NaoJson,
         DefeitoResposta::Cortada},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(results::ExaminarDocumento(c.body), c.documento) << c.what;
        EXPECT_EQ(results::ExaminarTexto(c.body), c.texto) << c.what;
    }
}

}  // namespace
}  // namespace varenda
