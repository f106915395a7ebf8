// The states of every screen that the look checks visit.
#include "ScreenVisits.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/ScreenRegistry.h"

namespace varenda::testing {
namespace {

// The automatic draws: the strategy board with a key marked, then a whole draw, then the exit
// question.
std::vector<std::string> AutomaticDraw(bool months) {
    std::vector<std::string> steps{"press BtnEstrategia", "press ListaBotoes[2]"};
    if (months) steps.push_back("press ListaBtnMeses[2]");
    steps.insert(steps.end(), {"press BtnEstrategia", "press BtnIniciar", "wait 12", "back"});
    return steps;
}

// A globe filled (its control panel shown) and spun.
// A full globe spun, then its exit question asked, which must hold above everything beneath.
std::vector<std::string> FilledGlobe(const char* seconds) {
    return {std::string("wait ") + seconds, "press GirarGlobo", "back"};
}

}  // namespace

std::vector<ScreenVisit> AllScreenVisits() {
    const std::map<std::string, std::vector<std::string>> steps{
        {"Menu",
         {"press MenuHelp", "press MenuHelpClose", "press EasterEggBtn", "press EasterEggBtn", "press EasterEggBtn",
          "press EasterEggBtn", "press EasterEggBtn", "press EasterEggBtn", "press OkEasterEggBtn", "back"}},
        // The sub-menus' decorations as they turn and drift: the letter ring a quarter turn at a
        // time, the distant ball at its nearest after 5 s.
        {"GlobodaSorte", {"wait 3", "wait 3", "wait 3", "wait 3"}},
        {"SorteioAutomatico", {"wait 2.5", "wait 2.5", "wait 2.5"}},
        {"SorteioAutomaticoMega", AutomaticDraw(false)},
        {"SorteioAutomaticoQuina", AutomaticDraw(false)},
        {"SorteioAutomaticoLotoFacil", AutomaticDraw(false)},
        {"SorteioAutomaticoLotoMania", AutomaticDraw(false)},
        {"SorteioAutomaticoDiadeSorte", AutomaticDraw(true)},
        {"DesdobramentoMegaSena", {"press BtnIniciar", "wait 12", "back"}},
        // Ten Mega-Sena numbers, the wheel computing, then its tickets; then a LotoFácil wheel for
        // its rows of fifteen balls, and Dia de Sorte's board with its month.
        {"Fechamentos",
         {"press TeclaMegaSena[4]", "press TeclaMegaSena[8]", "press TeclaMegaSena[15]", "press TeclaMegaSena[16]",
          "press TeclaMegaSena[23]", "press TeclaMegaSena[29]", "press TeclaMegaSena[33]", "press TeclaMegaSena[42]",
          "press TeclaMegaSena[51]", "press TeclaMegaSena[60]", "press Calcular", "frames 2", "wait 4",
          "press PaginaSeguinte", "press Salvar", "press NovoFechamento", "press EscolherLotoFacil",
          "press TeclaLotoFacil[1]", "press TeclaLotoFacil[2]", "press TeclaLotoFacil[3]", "press TeclaLotoFacil[4]",
          "press TeclaLotoFacil[5]", "press TeclaLotoFacil[6]", "press TeclaLotoFacil[7]", "press TeclaLotoFacil[8]",
          "press TeclaLotoFacil[9]", "press TeclaLotoFacil[10]", "press TeclaLotoFacil[11]", "press TeclaLotoFacil[12]",
          "press TeclaLotoFacil[13]", "press TeclaLotoFacil[14]", "press TeclaLotoFacil[15]", "press TeclaLotoFacil[16]",
          "press TeclaLotoFacil[17]", "press GarantiaSeguinte", "press GarantiaSeguinte", "press GarantiaSeguinte",
          "press GarantiaSeguinte", "press GarantiaSeguinte", "press GarantiaSeguinte", "press GarantiaSeguinte",
          "press Calcular", "wait 4", "press NovoFechamento", "press EscolherDiadeSorte"}},
        {"Ultimos", {"press MostrarLotoManiaGenerico"}},
        // The results pages find no server here: their message panel shows the failure.
        {"MegaSenaResultado", {"wait-requests 5"}},
        {"QuinaResultado", {"wait-requests 5"}},
        {"LotoFacilResultado", {"wait-requests 5"}},
        {"DiadeSorteResultado", {"wait-requests 5"}},
        {"LotoManiaResultado", {"wait-requests 5", "press VerGlobo"}},
        {"MegaSenaDesdobramento", {"wait-requests 5"}},
        {"ResultadosLobby", {"press ResultadoMegaSena", "wait-requests 5"}},
        {"GFormulario", {"type username Maria", "type email maria@exemplo.com.br"}},
        // A Dia de Sorte ticket made on the board with its month, checked (no server here: the
        // failure and its retry button), then the copy list, then LotoMania's whole board.
        {"MeusBilhetes",
         {"press NovoBilhete", "press JogoDiadeSorte", "press Tecla01", "press Tecla05", "press Tecla09",
          "press Tecla13", "press Tecla17", "press Tecla21", "press Tecla31", "press MesMAR", "press SalvarBilhete",
          "wait-requests 5", "press CopiarJogo", "press FecharCopiar", "press NovoBilhete", "press JogoLotoMania",
          "press Tecla00", "press Tecla99"}},
        {"MegaSenaGlobo", FilledGlobe("34")},
        {"QuinaGlobo", FilledGlobe("43")},
        {"LotoFacilGlobo", {"wait 15", "slider NBolas 17", "press GirarGlobo", "back"}},
        {"LotoManiaGlobo", FilledGlobe("53")},
        {"GloboGenerico",
         {"press NenhumNumero", "press Btn07", "press Btn42", "press TodosOsNumeros", "press AdicionarBolas",
          "wait 53", "press GirarGlobo", "back"}},
    };
    std::vector<ScreenVisit> visits;
    for (const auto& [name, builder] : ScreenRegistry::All()) {
        auto it = steps.find(name);
        visits.push_back({name, it == steps.end() ? std::vector<std::string>{} : it->second});
    }
    return visits;
}

void Visit(const ScreenVisit& visit, const std::function<void(TestApp&, const std::string& where)>& look,
           float canvasHeight) {
    TestApp app(visit.screen, 1.0f / 60.0f, TestSettings(), canvasHeight);
    app.Frames(2);
    look(app, visit.screen + " as it loads");
    for (const std::string& step : visit.steps) {
        if (auto error = app.driver().RunLine(step)) {
            ADD_FAILURE() << visit.screen << ": " << step << ": " << *error;
            return;
        }
        look(app, visit.screen + " after " + step);
    }
}

void EachScreenAsItLoads(const std::function<void(TestApp&, const std::string& screen)>& look,
                         float canvasHeight) {
    for (const auto& [name, builder] : ScreenRegistry::All()) {
        TestApp app(name, 1.0f / 60.0f, TestSettings(), canvasHeight);
        app.Frames(1);
        look(app, name);
    }
}

void Findings::Add(const std::string& where, const std::string& what, const std::string& kind) {
    const std::string screen = where.substr(0, where.find(' '));
    first_.try_emplace(screen + "\n" + (kind.empty() ? what : kind), where + ": " + what);
}

std::string Findings::Text() const {
    std::string all;
    for (const auto& [key, line] : first_) all += line + "\n";
    return all;
}

}  // namespace varenda::testing
