// The globe's automatic releases.
#include "draw/globe/SoltarAutomatico.h"

#include <string>

#include "draw/globe/ComputarBolasSorteadas.h"
#include "draw/globe/GloboController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::draw::globe {
namespace {

constexpr const char* kRotina = "Soltura";

bool Mostrado(const GameObject* o) { return o && o->ActiveSelf(); }

}  // namespace

void SoltarAutomatico::Start() {
    if (Contagem) contador_ = Contagem->GetComponent<ContadorSorteados>();
    if (!Globo) return;
    if (!Girar) Girar = [g = Globo] { g->GirarGlobo(); };
    if (!Soltar) Soltar = [g = Globo] { g->SoltarBola(); };
    if (!Preparar) Preparar = [g = Globo] { g->PrenderBola(); };
}

void SoltarAutomatico::Update() {
    if (BotaoSoltarTodas) BotaoSoltarTodas->SetText(SoltandoTodas() ? LegendaParar : LegendaSoltarTodas);
}

bool SoltarAutomatico::Completo() const { return !contador_ || contador_->Completo(); }

void SoltarAutomatico::ProximaBola() {
    if (!soltando_) Comecar(false);
}

void SoltarAutomatico::SoltarTodas() {
    if (SoltandoTodas()) {
        Parar();
        return;
    }
    // A single release under way goes on as part of the whole run.
    Parar();
    Comecar(true);
}

void SoltarAutomatico::Parar() {
    StopRoutines(kRotina);
    soltando_ = false;
    todas_ = false;
}

void SoltarAutomatico::Comecar(bool todas) {
    if (!Globo || Completo()) return;
    soltando_ = true;
    todas_ = todas;
    StartRoutine(kRotina, Soltura(todas));
}

Routine SoltarAutomatico::Soltura(bool todas) {
    // Each wait below looks again in every frame (a wait of a moment resumes in the next frame).
    constexpr double kQuadro = 0.001;
    const Time& tempo = engine().GetTime();
    do {
        // The first spin opens the exit: nothing comes out of a globe still plugged.
        if (Mostrado(Globo->ValvulaStart)) Girar();
        // The balls leave a resting globe, as a player waits for the drum to stop.
        while (Globo->girar) co_await WaitSeconds{kQuadro};
        // The valve opens once a ball waits on it (or, should none come, after a while anyway,
        // as a player would try).
        if (Mostrado(Globo->ValvulaInterna) || !Mostrado(Globo->Valvula)) Preparar();
        const double descida = tempo.time + EsperaDescida;
        while (!BolaNaSaida(*Globo) && tempo.time < descida && !Completo()) co_await WaitSeconds{kQuadro};
        if (Completo()) break;
        const std::size_t antes = contador_->ListaSorteados.size();
        Soltar();
        const double contagem = tempo.time + EsperaContagem;
        while (contador_->ListaSorteados.size() == antes && tempo.time < contagem) co_await WaitSeconds{kQuadro};
        const std::size_t saiu = contador_->ListaSorteados.size() - antes;
        ++ciclos_;
        if (saiu != 1) ++irregulares_;
        engine().GetLog().Write("Soltura automática: " + std::to_string(saiu) + (saiu == 1 ? " bola" : " bolas"));
        // Closing the outer valve opens the inner one: the next ball rolls down to the exit.
        Preparar();
        if (!Completo()) co_await WaitSeconds{PausaEntreBolas};
    } while (todas && !Completo());
    soltando_ = false;
    todas_ = false;
}

}  // namespace varenda::draw::globe
