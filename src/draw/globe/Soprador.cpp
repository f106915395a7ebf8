// The globe's air jets.
#include "draw/globe/Soprador.h"

#include <vector>

#include "draw/globe/GloboController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace varenda::draw::globe {

void Soprador::Update() {
    if (SoEnquantoGira && !SoEnquantoGira->girar) return;
    const std::vector<GameObject*> bolas = physics::Overlapping(gameObject());
    if (static_cast<int>(bolas.size()) < minimoBolas) return;
    Random& sorte = engine().GetRandom();
    const float lado = espalhamento * impulso;
    if (aoAcaso) {
        // A puff in this frame with the chance that gives one every `intervalo` on average.
        const float chance = engine().GetTime().deltaTime / intervalo;
        for (GameObject* bola : bolas) {
            if (sorte.Range(0.0f, 1.0f) >= chance) continue;
            const float forca = sorte.Range(0.5f, 1.0f) * impulso;
            const Vec3 antes = physics::LinearVelocity(*bola);
            Vec3 depois = antes + Vec3{sorte.Range(-lado, lado) * aoLongoDoEixo, forca, sorte.Range(-lado, lado)};
            // Air drives a ball up to about its own speed, never beyond: a ball that the drum or
            // another puff already carries fast is not thrown faster still.
            const float limite = 1.2f * impulso;
            if (depois.Length() > limite) depois = depois * (limite / depois.Length());
            physics::AddVelocity(*bola, depois - antes);
        }
        return;
    }
    const double agora = engine().GetTime().time;
    if (agora < proximo_) return;
    proximo_ = agora + intervalo;
    for (GameObject* bola : bolas)
        physics::AddVelocity(*bola, {sorte.Range(-lado, lado), impulso, sorte.Range(-lado, lado)});
}

}  // namespace varenda::draw::globe

namespace varenda::draw::globe {

void Ejetor::FixedUpdate() {
    if (SoEnquantoGira && !SoEnquantoGira->girar) return;
    if (SoComValvulaAberta && SoComValvulaAberta->ActiveSelf()) return;
    const Vec3 fora = gameObject().transform.Rotation().Rotate({0, -1, 0});
    for (GameObject* bola : physics::Overlapping(gameObject())) {
        const Vec3 v = physics::LinearVelocity(*bola);
        const float agora = v.x * fora.x + v.y * fora.y + v.z * fora.z;
        if (agora < velocidade) physics::AddVelocity(*bola, fora * (velocidade - agora));
    }
}

}  // namespace varenda::draw::globe

namespace varenda::draw::globe {

void MesmaVisibilidade::Update() {
    if (Modelo && Peca && Peca->ActiveSelf() != Modelo->ActiveSelf()) Peca->SetActive(Modelo->ActiveSelf());
}

}  // namespace varenda::draw::globe
