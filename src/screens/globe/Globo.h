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
