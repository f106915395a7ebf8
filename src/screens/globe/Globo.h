// The physical lottery globe as screen content: a see-through drum with an opening on top, its
// lid, an exit chute with two valves and a start plug, the spawner above, the loader's volume on
// the way in, the counter's volume below the exit and a tray for the drawn balls; and the
// globe's control panel and slots. The four lottery globe screens are built from these.
#pragma once

#include <string>
#include <vector>

#include "core/Catalogo.h"
#include "platform/Scene.h"

namespace varenda::draw::globe {
class ContadorSorteados;
class GloboController;
}  // namespace varenda::draw::globe

namespace varenda::screens::globe {

/// Ball radius (unit: meter).
inline constexpr float kRaioBola = 0.05f;
/// Inner radius of the drum at its middle (unit: meter).
inline constexpr float kRaioTambor = 0.5f;
/// Length of the drum along its axis (unit: meter).
inline constexpr float kComprimentoTambor = 0.36f;
/// The drum's turn about its own X axis when the screen starts (unit: degree): the exit points
/// straight down, and a spin at speed 1, 2, 3 or 4 turns one whole revolution back to it.
inline constexpr float kAnguloRepouso = 92.5f;
/// How far below the drum's axis the bottom of the exit chute reaches (unit: meter).
inline constexpr float kFimDaCalha = 0.8f;

/// The height of the control panel: three rows of thumb-sized buttons, the spin and speed, the
/// two valves, and the automatic releases (unit: canvas pixel).
inline constexpr float kAlturaControles = 304;

/// Where the screen's parts sit on the canvas.
struct Layout {
    /// The 3D view.
    Rect vista;
    /// Top of the control panel, of the pick-count row and of the slot grid (canvas pixels).
    float yControles;
    float yEscolha;
    float yCasas;
    /// Slots per row and the side of one slot (canvas pixels).
    int colunas;
    float casa;
};

/// How the 3D view shows the drum: from its axis, the camera's aim (`mira` below the axis, so
/// that the drum above and the tray below are each whole with a margin) in the middle of the
/// view, `escala` canvas pixels to the meter in the drum's middle plane. A view as tall as a
/// 16:9 screen gives it shows the drum and the short tray whole, about kAlturaMostrada tall
/// (the deeper tray of a hundred balls a little more); a taller view shows the drum larger, as
/// large as the tray's ends stay inside the canvas's sides.
struct Enquadramento {
    /// The height of the world a 16:9 view shows (unit: meter, in the drum's middle plane).
    static constexpr float kAlturaMostrada = 2.2849f;
    Rect vista;
    float escala;
    float mira;
    /// The camera's vertical field of view for it (unit: degree).
    float Angulo() const;
    /// Where on the canvas lies the height at `fracao` of a 16:9 view's picture of the drum
    /// aimed half a meter below its axis (0 its top, 1 its bottom), so that what is placed by
    /// the drum follows the drum.
    float Y(float fracao) const {
        return vista.y + vista.h / 2 + ((fracao - 0.5f) * kAlturaMostrada + 0.5f - mira) * escala;
    }
};
/// The framing of the drum in `vista`, over the tray of a hundred balls (`bandejaLonga`) or the
/// short one.
Enquadramento Enquadrar(Rect vista, bool bandejaLonga);

/// The parts of a built globe.
struct Globo {
    GameObject* globo = nullptr;
    draw::globe::GloboController* controlador = nullptr;
    GameObject* tampa = nullptr;
    GameObject* valvula = nullptr;
    GameObject* valvulaInterna = nullptr;
    GameObject* valvulaStart = nullptr;
    /// The spawner's object (above the opening), the loader's and the counter's volumes.
    GameObject* spawner = nullptr;
    GameObject* carga = nullptr;
    GameObject* contagem = nullptr;
    /// The ball templates "01", "02", ... (LotoMania "00" to "99"), under a hidden holder.
    std::vector<GameObject*> moldes;
    /// The control panel, hidden until the globe is loaded.
    GameObject* controles = nullptr;
};

/// Background, title bar, back button, the 3D globe with its controller and camera, the ball
/// templates of `chave` in `cor`, the control panel with its buttons and sounds, the ball
/// counter label `Contador` and the exit confirmation `MenuSair`.
Globo MontarGlobo(Scene& scene, core::Chave chave, const std::string& titulo, Color cor, const Layout& layout);

/// The counter's slots (named as the counter gives them), each a ball-coloured disc with its
/// label, hidden until filled; and the new-draw button `Reset` calling Resetar.
void MontarCasas(Scene& scene, draw::globe::ContadorSorteados& contador, Color cor, const Layout& layout);

/// The drawn-count label (`nome`) with its caption, at the right of the pick-count row.
GameObject& MontarSorteados(Scene& scene, const std::string& nome, const Layout& layout);

}  // namespace varenda::screens::globe
