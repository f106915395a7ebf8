// What the player sees when a game cannot be saved: a notice over the screen with the reason,
// kept while the save is tried again in later frames and gone once it succeeds; the game saved
// before stays as it was. And where the games go when the environment names no folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/JogoSalvo.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using testing::TempFolder;
using testing::TestApp;

const std::string kArquivo = "/LoteriaMegaSenaAuto.json";
const std::string kJogoAntigo = R"({"JogoNome":"MEGA SENA","n1":"01","n2":"02","n3":"03","n4":"04","n5":"05","n6":"06"})";

void SortearMegaSena(TestApp& app) {
    app.Load("SorteioAutomaticoMega");
    app.Frames(1);
    app.Press("BtnIniciar");
    app.Wait(3);
}

std::string Aviso(TestApp& app) { return app.Exists(core::kAvisoSalvar) && app.Shown(core::kAvisoSalvar) ? app.Text(core::kAvisoSalvarTexto) : ""; }

// Each fault in the data folder: the notice with its reason while it lasts, the old game kept,
// and, once the fault is mended, the game saved by the retry and the notice gone.
TEST(SalvarFalha, EachFaultShowsItsReasonUntilTheRetrySucceeds) {
    struct Caso {
        const char* what;
        bool rootCannotSee;
        bool oldGame;  // the fault leaves room for a game saved before
        std::function<void(const std::string&)> fault, mend;
        const char* reason;
    };
    const Caso casos[] = {
        {"a folder at the file's name", false, false,
         [](const std::string& d) { std::filesystem::create_directories(d + kArquivo + "/dentro"); },
         [](const std::string& d) { std::filesystem::remove_all(d + kArquivo); },
         "há uma pasta no lugar do arquivo do jogo"},
        {"a folder where the file is written first", false, true,
         [](const std::string& d) { std::filesystem::create_directories(d + kArquivo + ".tmp/dentro"); },
         [](const std::string& d) { std::filesystem::remove_all(d + kArquivo + ".tmp"); },
         "há uma pasta no lugar do arquivo do jogo"},
        {"a folder the player may not write", true, true,
         [](const std::string& d) { ::chmod(d.c_str(), 0500); },
         [](const std::string& d) { ::chmod(d.c_str(), 0700); },
         "sem permissão para gravar na pasta de dados"},
    };
    for (const Caso& c : casos) {
        if (c.rootCannotSee && ::geteuid() == 0) {
            std::cout << "[ SKIPPED  ] " << c.what << ": root writes where it is not allowed\n";
            continue;
        }
        TestApp app;
        if (c.oldGame) app.WriteData(kArquivo, kJogoAntigo);
        c.fault(app.DataPath());
        SortearMegaSena(app);
        EXPECT_EQ(Aviso(app), std::string("Não foi possível salvar o jogo: ") + c.reason) << c.what;
        if (c.oldGame) { EXPECT_EQ(app.ReadData(kArquivo).value_or(""), kJogoAntigo) << c.what; }
        // The draw goes on under the notice: its buttons still answer.
        EXPECT_TRUE(app.Shown("BtnReiniciar")) << c.what;
        app.Frames(30);
        EXPECT_NE(Aviso(app), "") << c.what << ": the notice stays while the save fails";

        c.mend(app.DataPath());
        app.Frames(1);
        EXPECT_EQ(Aviso(app), "") << c.what << ": the notice goes once the save succeeds";
        std::optional<std::string> salvo = app.ReadData(kArquivo);
        ASSERT_TRUE(salvo) << c.what;
        EXPECT_NE(*salvo, kJogoAntigo) << c.what;
        EXPECT_EQ(salvo->rfind(R"({"JogoNome":"MEGA SENA","n1":")", 0), 0u) << c.what;
    }
}

TEST(SalvarFalha, TheWheelingScreenShowsTheNoticeToo) {
    TestApp app;
    std::filesystem::create_directories(app.DataPath() + "/LoteriaMegaSenaDesdobramento.json/x");
    app.Load("DesdobramentoMegaSena");
    app.Frames(1);
    app.Press("BtnIniciar");
    app.Wait(12);
    EXPECT_EQ(Aviso(app), "Não foi possível salvar o jogo: há uma pasta no lugar do arquivo do jogo");
    // The notice belongs to the screen: the next screen starts without it.
    app.Load("Menu");
    app.Frames(1);
    EXPECT_FALSE(app.Exists(core::kAvisoSalvar));
}

// The real binary with the environment a player may have: where its games go, or why it will
// not start.
TEST(SalvarFalha, TheEnvironmentNamesTheFolderOrTheAppSaysWhyNot) {
    TempFolder home, work;
    const std::string file = work.Path() + "/um-arquivo";
    std::ofstream(file) << "x";
    const std::string script = work.Path() + "/jogo.script";
    std::ofstream(script) << "press SorteioAutomatico\npress MegaSenaAutomatico\npress BtnIniciar\nwait 3\n"
                             "dump " << work.Path() << "/tela.json\n";
    struct Caso {
        const char* what;
        std::string environment;  // for env(1)
        int code;
        const char* says;          // in standard error
        std::string savedIn;      // the folder the game is saved in; empty when none
        const char* notice;       // on the screen after the draw
    };
    const Caso casos[] = {
        {"XDG_DATA_HOME names a file", "HOME='" + home.Path() + "' XDG_DATA_HOME='" + file + "'", 0, "", "",
         "Não foi possível salvar o jogo: o caminho da pasta de dados passa por um arquivo"},
        {"XDG_DATA_HOME empty", "HOME='" + home.Path() + "' XDG_DATA_HOME=", 0, "", home.Path() + "/.local/share/varenda",
         nullptr},
        {"no HOME and no XDG_DATA_HOME", "-u HOME -u XDG_DATA_HOME", 1,
         "varenda: no folder for the saved games: neither XDG_DATA_HOME nor HOME names one", "", nullptr},
    };
    for (const Caso& c : casos) {
        std::filesystem::remove(work.Path() + "/tela.json");
        const std::string command = "env -u XDG_CACHE_HOME " + c.environment + " '" VARENDA_BINARY "' --headless --script '" +
                                    script + "' 2>'" + work.Path() + "/err' </dev/null";
        int status = std::system(command.c_str());
        std::ifstream in(work.Path() + "/err");
        std::stringstream errors;
        errors << in.rdbuf();
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.code) << c.what << ": " << errors.str();
        EXPECT_NE(errors.str().find(c.says), std::string::npos) << c.what << ": " << errors.str();
        if (!c.savedIn.empty()) { EXPECT_TRUE(std::filesystem::is_regular_file(c.savedIn + kArquivo)) << c.what; }
        std::ifstream dump(work.Path() + "/tela.json");
        std::stringstream tela;
        tela << dump.rdbuf();
        if (c.notice) EXPECT_NE(tela.str().find(c.notice), std::string::npos) << c.what << ": " << tela.str().substr(0, 300);
        else EXPECT_EQ(tela.str().find("Não foi possível salvar"), std::string::npos) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists("varenda")) << "nothing is saved into the current folder";
}

}  // namespace
}  // namespace varenda
