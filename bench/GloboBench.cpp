// How fast the physical globe runs headless: a whole Mega-Sena draw from the empty globe, a LotoMania fill of 100
// balls, and one physics step of a turning drum full of balls.
//
//   build/bench/varenda_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "draw/globe/ComputarBolasSorteadas.h"
#include "draw/globe/GloboController.h"
#include "platform/Driver.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace varenda {
namespace {

// A headless app on one screen, in a throwaway data folder.
struct App {
    explicit App(const std::string& tela)
        : pasta((std::filesystem::temp_directory_path() / ("varenda-bench-" + std::to_string(::getpid()))).string()),
          engine(host, Files(pasta, pasta), Settings::FromBuild()),
          driver(engine, [this] { engine.Frame(1.0f / 60); }) {
        engine.Start(tela);
    }
    ~App() {
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
    }
    template <class T>
    T& Component() {
        for (const auto& o : engine.CurrentScene().Objects())
            if (T* c = o->GetComponent<T>()) return *c;
        std::abort();
    }
    std::string pasta;
    HeadlessHost host;
    Engine engine;
    Driver driver;
};

// Spawn and fill (60 balls, 30 s), spin, and six releases.
void BM_SorteioMegaSena(benchmark::State& state) {
    for (auto _ : state) {
        App app("MegaSenaGlobo");
        app.driver.Wait(33);
        app.driver.Press("GirarGlobo");
        auto& globo = app.Component<globe::GloboController>();
        while (globo.girar) app.driver.Frames(1);
        app.driver.Wait(2);
        auto& contador = app.Component<globe::ContadorSorteados>();
        while (contador.ListaSorteados.size() < 6 && app.engine.GetTime().time < 120) {
            app.driver.Press("SoltarBola");
            app.driver.Wait(0.6);
            if (contador.ListaSorteados.size() < 6) app.driver.Press("PrenderBola");
            app.driver.Wait(1);
        }
        if (contador.ListaSorteados.size() < 6) state.SkipWithError("the draw did not complete");
        state.counters["simulado_s"] = app.engine.GetTime().time;
    }
}
BENCHMARK(BM_SorteioMegaSena)->Unit(benchmark::kMillisecond)->Iterations(3);

// All 100 LotoMania balls dropped and the lid closed (33 s of play).
void BM_EnchimentoLotoMania(benchmark::State& state) {
    for (auto _ : state) {
        App app("LotoManiaGlobo");
        app.driver.Wait(33);
        if (!app.engine.CurrentScene().Find("Tampa")->ActiveInHierarchy()) state.SkipWithError("not filled");
    }
}
BENCHMARK(BM_EnchimentoLotoMania)->Unit(benchmark::kMillisecond)->Iterations(3);

// One physics step of a full globe turning 3 degrees per step; the argument is the screen's
// ball count (60 Mega-Sena, 100 LotoMania).
void BM_PassoFisica(benchmark::State& state) {
    App app(state.range(0) == 100 ? "LotoManiaGlobo" : "MegaSenaGlobo");
    app.driver.Wait(state.range(0) == 100 ? 33 : 33);
    Scene& cena = app.engine.CurrentScene();
    Transform& globo = app.Component<globe::GloboController>().gameObject().transform;
    cena.Find("ValvulaStart")->SetActive(false);
    PhysicsWorld& mundo = *app.engine.Physics();
    long bolas = 0;
    for (const auto& o : cena.Objects()) bolas += o->Name().ends_with("(Clone)");
    for (auto _ : state) {
        globo.Rotate({1, 0, 0}, 3);
        mundo.Step(cena, 1.0f / 60);
    }
    state.counters["bolas"] = static_cast<double>(bolas);
    state.counters["corpos"] = static_cast<double>(physics::BodyCount(app.engine));
}
BENCHMARK(BM_PassoFisica)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace varenda

BENCHMARK_MAIN();
