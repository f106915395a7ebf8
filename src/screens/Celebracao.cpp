// The completed draw's celebration.
#include "screens/Celebracao.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/Ui.h"

namespace varenda::screens {
namespace {

// The lighting runs over the first 1.3 s: each number flares for 0.45 s, the next one a little
// after the one before.
constexpr float kAcender = 1.3f;
constexpr float kClarao = 0.45f;
constexpr float kLadoConfete = 14;

Color Clarear(Color c, float quanto) {
    return {c.r + (1 - c.r) * quanto, c.g + (1 - c.g) * quanto, c.b + (1 - c.b) * quanto, c.a};
}

}  // namespace

float Celebracao::Brilho(std::size_t indice, std::size_t quantos, float t) const {
    const float passo = quantos > 1 ? (kAcender - kClarao) / static_cast<float>(quantos - 1) : 0;
    const float desde = t - passo * static_cast<float>(indice);
    if (desde < 0 || desde > kClarao) return 0;
    return std::sin(desde / kClarao * kPi);
}

void Celebracao::Update() {
    if (!feita_ && Concluido && Concluido()) Comecar();
    if (!celebrando_) return;
    const Time& tempo = engine().GetTime();
    const float t = static_cast<float>(tempo.time - inicio_);
    if (t >= Duracao) {
        Terminar();
        return;
    }
    for (std::size_t i = 0; i < Numeros.size(); ++i)
        Numeros[i]->SetColor(Clarear(cores_[i], 0.65f * Brilho(i, Numeros.size(), t)));
    // The pieces fall and sway; each leaves as it reaches the bottom of the area, and the last
    // ones fade out at the end.
    const float dt = tempo.deltaTime;
    const float sumir = std::clamp((Duracao - t) / 0.3f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < Confetes.size() && i < pecas_.size(); ++i) {
        Peca& p = pecas_[i];
        p.vy += 420 * dt;
        p.y += p.vy * dt;
        p.x += (p.vx + 60 * std::sin(6 * t + p.fase)) * dt;
        p.x = std::clamp(p.x, Area.x, Area.x + Area.w - kLadoConfete);
        GameObject* peca = Confetes[i];
        const bool dentro = p.y >= Area.y && p.y + kLadoConfete <= Area.y + Area.h;
        peca->SetActive(dentro);
        Widget& w = peca->GetWidget();
        w.rect.x = p.x;
        w.rect.y = p.y;
        // The pieces turn as they fall: their width swings between full and a sliver.
        w.rect.w = kLadoConfete * (0.35f + 0.65f * std::fabs(std::cos(5 * t + p.fase)));
        w.color.a = sumir;
    }
}

void Celebracao::Comecar() {
    feita_ = true;
    celebrando_ = true;
    inicio_ = engine().GetTime().time;
    if (Fonte) Fonte->PlayOneShot(Fanfarra, 0.6f);
    // Only the numbers drawn light, their turns spread over the whole lighting time.
    std::erase_if(Numeros, [](GameObject* n) { return !n || !n->ActiveInHierarchy() || !n->HasWidget(); });
    cores_.clear();
    for (GameObject* n : Numeros) cores_.push_back(n->GetColor());
    // Pieces of their own randomness, so the draw's random numbers stay the draw's alone.
    auto sorte = [this](float de, float ate) {
        sorte_ ^= sorte_ << 13;
        sorte_ ^= sorte_ >> 17;
        sorte_ ^= sorte_ << 5;
        return de + (ate - de) * static_cast<float>(sorte_ & 0xFFFF) / 65535.0f;
    };
    pecas_.clear();
    for (std::size_t i = 0; i < Confetes.size(); ++i)
        pecas_.push_back({sorte(Area.x, Area.x + Area.w - kLadoConfete), sorte(Area.y - Area.h * 0.5f, Area.y),
                          sorte(-40, 40), sorte(60, 260), sorte(0, 6.28f)});
}

void Celebracao::Terminar() {
    celebrando_ = false;
    for (std::size_t i = 0; i < Numeros.size(); ++i) Numeros[i]->SetColor(cores_[i]);
    for (GameObject* peca : Confetes) peca->SetActive(false);
}

Celebracao& MontarCelebracao(Scene& scene, Rect area, const std::vector<Color>& cores, int quantos) {
    GameObject& dono = scene.Create("Celebracao");
    auto& festa = dono.AddComponent<Celebracao>();
    festa.Area = area;
    for (int i = 0; i < quantos; ++i) {
        const Color cor = cores.empty() ? screens::theme::kAccent : cores[static_cast<std::size_t>(i) % cores.size()];
        GameObject& peca = screens::ui::Image(scene, "Confete" + std::to_string(i + 1), nullptr,
                                     {area.x, area.y, kLadoConfete, kLadoConfete * 1.4f}, cor,
                                     i % 3 ? WidgetShape::Rectangle : WidgetShape::Circle);
        peca.SetActive(false);
        festa.Confetes.push_back(&peca);
    }
    festa.Fonte = &dono.AddComponent<AudioSource>();
    return festa;
}

}  // namespace varenda::screens
