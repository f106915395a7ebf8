// How fast the physical globe runs headless: a whole Mega-Sena draw from the empty globe, a LotoMania fill of 100
// balls, and one physics step of a drum full of balls, resting or turning. Every case runs twice, with Bullet's
// defaults (tuning 0) and with the world's tuning (tuning 1), so one run shows the gain.
//
//   build/bench/varenda_bench
//   build/bench/varenda_bench --benchmark_filter=PassoFisica
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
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

// Every run drops the balls and draws the same numbers.
constexpr std::uint64_t kSemente = 20260601;

// 0: Bullet's defaults; 1: the world's tuning; 2 and 3: the tuning with one more saving that changes
// how the balls behave (4 solver passes; no rolling friction even on the tray), measured to weigh
// it; 4: the tuning without its two latest savings (Bullet's own contacts for trigger volumes, and
// the balls' own rolling friction in every contact).
physics::Tuning TuningDe(std::int64_t arg) {
    if (arg == 0) return physics::Tuning::Baseline();
    physics::Tuning t;
    if (arg == 2) t.solverIterations = 4;
    if (arg == 3) t.rollingFriction = false;
    if (arg == 4) {
        t.exactTriggers = false;
        t.dynamicRollingFriction = true;
    }
    return t;
}

// A headless app on one screen, in a throwaway data folder, its physics world tuned as asked.
struct App {
    App(const std::string& tela, std::int64_t tuning)
        : pasta((std::filesystem::temp_directory_path() / ("varenda-bench-" + std::to_string(::getpid()))).string()),
          engine(host, Files(pasta, pasta), Settings::FromBuild()),
          driver(engine, [this] { engine.Frame(1.0f / 60); }) {
        physics::SetTuning(engine, TuningDe(tuning));
        engine.GetRandom().Seed(kSemente);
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

// Simulated seconds per iteration, and how many times faster than real time they ran.
void Relatar(benchmark::State& state, double simulado, double parede) {
    state.counters["simulado_s"] = simulado / static_cast<double>(state.iterations());
    state.counters["x_tempo_real"] = simulado / parede;
}

// Spawn and fill (60 balls, 30 s), spin, and six releases.
void BM_SorteioMegaSena(benchmark::State& state) {
    double simulado = 0, parede = 0;
    for (auto _ : state) {
        auto inicio = std::chrono::steady_clock::now();
        App app("MegaSenaGlobo", state.range(0));
        app.driver.Wait(33);
        app.driver.Press("GirarGlobo");
        auto& globo = app.Component<draw::globe::GloboController>();
        while (globo.girar) app.driver.Frames(1);
        app.driver.Wait(2);
        auto& contador = app.Component<draw::globe::ContadorSorteados>();
        while (contador.ListaSorteados.size() < 6 && app.engine.GetTime().time < 120) {
            app.driver.Press("SoltarBola");
            app.driver.Wait(0.6);
            if (contador.ListaSorteados.size() < 6) app.driver.Press("PrenderBola");
            app.driver.Wait(1);
        }
        if (contador.ListaSorteados.size() < 6) state.SkipWithError("the draw did not complete");
        simulado += app.engine.GetTime().time;
        parede += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    Relatar(state, simulado, parede);
}
BENCHMARK(BM_SorteioMegaSena)->ArgName("tuning")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

// All 100 LotoMania balls dropped and the lid closed (33 s of play).
void BM_EnchimentoLotoMania(benchmark::State& state) {
    double simulado = 0, parede = 0;
    for (auto _ : state) {
        auto inicio = std::chrono::steady_clock::now();
        App app("LotoManiaGlobo", state.range(0));
        app.driver.Wait(33);
        if (!app.engine.CurrentScene().Find("Tampa")->ActiveInHierarchy()) state.SkipWithError("not filled");
        simulado += app.engine.GetTime().time;
        parede += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    Relatar(state, simulado, parede);
}
BENCHMARK(BM_EnchimentoLotoMania)->ArgName("tuning")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

// One physics step of a full globe, resting or turning `velocidade` degrees per step, with the
// screen's ball count (60 Mega-Sena, 100 LotoMania).
void BM_PassoFisica(benchmark::State& state) {
    const std::int64_t bolasNoGlobo = state.range(1), velocidade = state.range(2);
    App app(bolasNoGlobo == 100 ? "LotoManiaGlobo" : "MegaSenaGlobo", state.range(0));
    app.driver.Wait(33);
    Scene& cena = app.engine.CurrentScene();
    Transform& globo = app.Component<draw::globe::GloboController>().gameObject().transform;
    cena.Find("ValvulaStart")->SetActive(false);
    PhysicsWorld& mundo = *app.engine.Physics();
    long bolas = 0;
    for (const auto& o : cena.Objects()) bolas += o->Name().ends_with("(Clone)");
    for (auto _ : state) {
        if (velocidade > 0) globo.Rotate({1, 0, 0}, static_cast<float>(velocidade));
        mundo.Step(cena, 1.0f / 60);
    }
    state.counters["bolas"] = static_cast<double>(bolas);
    state.counters["corpos"] = static_cast<double>(physics::BodyCount(app.engine));
}
BENCHMARK(BM_PassoFisica)
    ->ArgNames({"tuning", "bolas", "velocidade"})
    ->ArgsProduct({{0, 1}, {60, 100}, {0, 3, 5}})
    ->Args({2, 100, 3})
    ->Args({3, 100, 3})
    ->Args({4, 100, 3})
    ->Args({4, 100, 5})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

}  // namespace
}  // namespace varenda

BENCHMARK_MAIN();
