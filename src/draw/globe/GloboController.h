// The globe itself: turns it at the chosen speed until it is back at its rest angle, opens and
// closes the two valves of its exit, and asks before leaving the screen.
#pragma once

#include "platform/Component.h"

namespace varenda {
class GameObject;
class Transform;
}  // namespace varenda

namespace varenda::draw::globe {

class GloboController : public Component {
public:
    /// The globe is turning.
    bool girar = false;
    /// The globe's X angle as read at the start of this frame's turn (unit: degree).
    float rotacao = 0;
    /// The outer valve of the exit; shown means closed.
    GameObject* Valvula = nullptr;
    /// The inner valve, nearer the drum; shown means closed.
    GameObject* ValvulaInterna = nullptr;
    /// The plug that keeps the exit shut until the first spin.
    GameObject* ValvulaStart = nullptr;
    /// The exit confirmation; its buttons call SairSim and SairNao.
    GameObject* MenuSair = nullptr;
    /// Degrees the globe turns per frame, 1 to 5. Usually 3.
    int VelocidadeGlobo = 3;
    /// Shows VelocidadeGlobo.
    GameObject* VelocidadeTxt = nullptr;

    void Update() override;

    /// Opens the exit for good (hides the start plug) and starts the turn.
    void GirarGlobo();
    /// Does nothing: the globe stops only at its rest angle.
    void PararGlobo();
    /// Outer valve open, inner valve closed: the ball between them falls out.
    void SoltarBola();
    /// Outer valve closed, inner valve open: the next ball rolls down to the outer valve.
    void PrenderBola();
    void AumentarVelocidade();
    void DiminuirVelocidade();
    /// Leaves for the globe games menu.
    void SairSim();
    /// Closes the exit confirmation.
    void SairNao();
};

/// Whether a ball lies between the globe's two valves, where the next release lets it out.
bool BolaNaSaida(const GloboController& globo);

/// The X angle of the globe's orientation, in degrees from 0 to 360, Z-X-Y convention: for a
/// globe turned only about its own X axis it folds at 90 (a turn of 100 reads 80). Read to a
/// thousandth of a degree, so the rounding of many small turns never moves a globe that rests
/// exactly at the edge of the stop window across it.
float AnguloX(const Transform& globo);

/// Steps 3 to 5 of the globe's frame: `rotacao` takes the X angle, a turning globe turns by
/// `velocidade` degrees about its own X axis, and a pre-turn angle strictly between 88 and 90.5
/// stops it.
void GirarUmQuadro(Transform& globo, int velocidade, bool& girar, float& rotacao);

}  // namespace varenda::draw::globe
