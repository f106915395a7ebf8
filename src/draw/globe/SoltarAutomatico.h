// Releases the globe's balls for the player: one ball a tap ("Próxima bola"), or every ball the
// draw still needs, one after another ("Soltar todas"), each through the same two valves a
// player works by hand, so the physics alone decides which ball comes out.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw::globe {

class ContadorSorteados;
class GloboController;

class SoltarAutomatico : public Component {
public:
    /// The globe whose valves are worked.
    GloboController* Globo = nullptr;
    /// The counter's volume; its counter is found when the screen starts.
    GameObject* Contagem = nullptr;
    /// What the spin, release and prepare buttons do (the controller's operations, with their
    /// sounds); when unset, the controller's own operations.
    std::function<void()> Girar, Soltar, Preparar;
    /// The "Soltar todas" button, whose caption turns to `LegendaParar` while it runs.
    GameObject* BotaoSoltarTodas = nullptr;
    std::string LegendaSoltarTodas = "Soltar todas";
    std::string LegendaParar = "Parar";

    /// Longest wait for a ball to reach the outer valve before the valve is opened anyway
    /// (unit: second).
    double EsperaDescida = 4;
    /// Longest wait for a released ball to be counted before the valve closes (unit: second).
    double EsperaContagem = 3;
    /// Pause after the valve closes, for the next ball to start down (unit: second).
    double PausaEntreBolas = 0.3;

    void Start() override;
    void Update() override;

    /// Lets one ball out: opens the outer valve once a ball waits there, closes it once the
    /// counter has the ball, which lets the next ball down. Nothing while a release runs.
    void ProximaBola();
    /// Releases ball after ball until the draw is complete; pressed while running, stops at once.
    void SoltarTodas();
    /// Stops the releases; the valves stay as they are.
    void Parar();

    /// A release is under way, and whether it goes on to the end of the draw.
    bool Soltando() const { return soltando_; }
    bool SoltandoTodas() const { return soltando_ && todas_; }
    /// Release cycles run, and how many of them let out other than exactly one ball.
    int Ciclos() const { return ciclos_; }
    int CiclosIrregulares() const { return irregulares_; }

private:
    Routine Soltura(bool todas);
    bool Completo() const;
    void Comecar(bool todas);

    ContadorSorteados* contador_ = nullptr;
    bool soltando_ = false;
    bool todas_ = false;
    int ciclos_ = 0;
    int irregulares_ = 0;
};

}  // namespace varenda::draw::globe
