// The globe's turn, valves and exit confirmation.
#include "draw/globe/GloboController.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda::draw::globe {
namespace {

constexpr float kJanelaDe = 88.0f;
constexpr float kJanelaAte = 90.5f;
constexpr int kVelocidadeMinima = 1;
constexpr int kVelocidadeMaxima = 5;

void Mostrar(GameObject* objeto, bool mostrar) {
    if (objeto) objeto->SetActive(mostrar);
}

}  // namespace

bool BolaNaSaida(const GloboController& globo) {
    if (!globo.Valvula || !globo.ValvulaInterna) return false;
    // The place of a ball that rests on the outer valve: halfway between the two valves, which
    // are one ball and a centimetre apart.
    const Vec3 fora = globo.Valvula->transform.Position();
    const Vec3 dentro = globo.ValvulaInterna->transform.Position();
    const Vec3 meio = (fora + dentro) * 0.5f;
    const float alcance = (dentro - fora).Length() * 0.4f;
    for (const auto& o : globo.scene().Objects()) {
        const std::string& nome = o->Name();
        if (nome.size() != 9 || !nome.ends_with("(Clone)") || !o->ActiveSelf()) continue;
        if ((o->transform.Position() - meio).Length() < alcance) return true;
    }
    return false;
}

float AnguloX(const Transform& globo) {
    float x = globo.EulerAngles().x;
    return std::round(x * 1000.0f) / 1000.0f;
}

void GirarUmQuadro(Transform& globo, int velocidade, bool& girar, float& rotacao) {
    rotacao = AnguloX(globo);
    if (girar) globo.Rotate({1, 0, 0}, static_cast<float>(velocidade));
    // The angle from before the turn: the frame that finds it in the window still turns.
    if (rotacao > kJanelaDe && rotacao < kJanelaAte) girar = false;
}

void GloboController::Update() {
    if (VelocidadeTxt) VelocidadeTxt->SetText(std::to_string(VelocidadeGlobo));
    if (engine().GetInput().CancelDown()) Mostrar(MenuSair, true);
    GirarUmQuadro(gameObject().transform, VelocidadeGlobo, girar, rotacao);
}

void GloboController::GirarGlobo() {
    Mostrar(ValvulaStart, false);
    girar = true;
}

void GloboController::PararGlobo() {}

void GloboController::SoltarBola() {
    Mostrar(Valvula, false);
    Mostrar(ValvulaInterna, true);
}

void GloboController::PrenderBola() {
    Mostrar(Valvula, true);
    Mostrar(ValvulaInterna, false);
}

void GloboController::AumentarVelocidade() {
    if (VelocidadeGlobo < kVelocidadeMaxima) ++VelocidadeGlobo;
}

void GloboController::DiminuirVelocidade() {
    if (VelocidadeGlobo > kVelocidadeMinima) --VelocidadeGlobo;
}

void GloboController::SairSim() { engine().LoadScene("GlobodaSorte"); }

void GloboController::SairNao() { Mostrar(MenuSair, false); }

}  // namespace varenda::draw::globe
