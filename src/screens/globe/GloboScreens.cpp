// The four lottery globe screens: Mega-Sena, Quina, LotoFácil and LotoMania. Each drops its
// balls into the globe, closes it when full, lets the user spin it and release one ball at a
// time, and shows and saves the drawn numbers.
#include <array>

#include "draw/globe/CargaBolas.h"
#include "draw/globe/Colors.h"
#include "draw/globe/ComputarBolasSorteadas.h"
#include "draw/globe/GloboController.h"
#include "draw/globe/SpawnBolas.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"
#include "screens/globe/Globo.h"

namespace varenda::screens::globo {
namespace {

using core::Chave;

// Fifteen or eighteen slots: a tall 3D view and two rows of slots.
constexpr Layout kLayoutPadrao{{0, 120, kCanvasWidth, 740}, 868, 1048, 1128, 8, 62};
constexpr Layout kLayoutLotoFacil{{0, 120, kCanvasWidth, 740}, 868, 1048, 1128, 9, 62};
// Eighty slots: a shorter view and eight rows of ten.
constexpr Layout kLayoutLotoMania{{0, 120, kCanvasWidth, 560}, 688, 866, 944, 10, 34};

template <class Spawner, class Carga>
void Encher(Scene& scene, Globo& g) {
    auto& spawn = g.spawner->AddComponent<Spawner>();
    for (std::size_t i = 0; i < spawn.Bolas.size() && i < g.moldes.size(); ++i) spawn.Bolas[i] = g.moldes[i];
    auto& carga = g.carga->AddComponent<Carga>();
    carga.Tampa = g.tampa;
    carga.Controles = g.controles;
    carga.Contador = scene.Find("Contador");
}

// The pick-count row: "−" and "+" in the group botesAumentarDiminuir, N shown between them.
void EscolhaPorBotoes(Scene& scene, globe::ContadorComBotoes& contador, const Layout& layout) {
    const float y = layout.yEscolha;
    ui::Label(scene, "NumerosRotulo", nullptr, {10, y, 170, 70}, "Números:", theme::kSmallSize, theme::kTextMuted,
              TextAlign::Right);
    GameObject& grupo = ui::Panel(scene, "botesAumentarDiminuir", nullptr, {185, y, 270, 70}, Color::Clear());
    ui::Button(scene, "DiminuirNumeros", &grupo, {0, 0, 70, 70}, "−", [&contador] { contador.DiminuirNumeros(); });
    ui::Button(scene, "AumentarNumeros", &grupo, {200, 0, 70, 70}, "+", [&contador] { contador.AumentarNumeros(); });
    contador.botesAumentarDiminuir = &grupo;
    contador.NBolasTx = &ui::Label(scene, "NBolasTx", nullptr, {255, y, 130, 70}, std::to_string(contador.NBolas),
                                   theme::kHeadingSize);
}

template <class Spawner, class Carga, class Contador>
Contador& MontarComBotoes(Scene& scene, Chave chave, const char* titulo, Color cor, const Layout& layout,
                          const char* rotuloSorteados) {
    Globo g = MontarGlobo(scene, chave, titulo, cor, layout);
    Encher<Spawner, Carga>(scene, g);
    auto& contador = g.contagem->AddComponent<Contador>();
    contador.Controles = g.controles;
    contador.JaSorteados = &MontarSorteados(scene, rotuloSorteados, layout);
    EscolhaPorBotoes(scene, contador, layout);
    MontarCasas(scene, contador, cor, layout);
    return contador;
}

void MegaSenaGlobo(Scene& scene) {
    MontarComBotoes<globe::SpawnBolas, globe::CargaBolas, globe::ComputarBolasSorteadas>(
        scene, Chave::MegaSena, "Globo Mega-Sena", theme::kMegaSena, kLayoutPadrao, "JaSorteados");
}

void QuinaGlobo(Scene& scene) {
    MontarComBotoes<globe::SpawnBolasQuina, globe::CargaBolasQuina, globe::ComputarBolasSorteadasQuina>(
        scene, Chave::Quina, "Globo Quina", theme::kQuina, kLayoutPadrao, "SorteadosTx");
}

void LotoManiaGlobo(Scene& scene) {
    MontarComBotoes<globe::SpawnBolasLotoMania, globe::CargaBolasLotoMania, globe::ComputarBolasSorteadasLotoMania>(
        scene, Chave::LotoMania, "Globo LotoMania", theme::kLotoMania, kLayoutLotoMania, "JaSorteados");
}

void LotoFacilGlobo(Scene& scene) {
    const Layout& layout = kLayoutLotoFacil;
    const Color cor = theme::kLotoFacil;
    Globo g = MontarGlobo(scene, Chave::LotoFacil, "Globo LotoFácil", cor, layout);
    Encher<globe::SpawnBolasLotoFacil, globe::CargaBolasLotoFacil>(scene, g);
    auto& contador = g.contagem->AddComponent<globe::ComputarBolasLotoFacil>();
    contador.Controles = g.controles;
    contador.JaSorteados = &MontarSorteados(scene, "JaSorteados", layout);

    const float y = layout.yEscolha;
    ui::Label(scene, "NumerosRotulo", nullptr, {10, y, 130, 70}, "Números:", theme::kSmallSize, theme::kTextMuted,
              TextAlign::Right);
    GameObject& slider = ui::Slider(scene, "NBolas", nullptr, {150, y, 180, 70}, 15, 18, 15, true, cor);
    contador.NBolas = &slider;
    GameObject& trava = ui::Panel(scene, "TravaSlider", nullptr, {145, y, 190, 70}, {0.06f, 0.1f, 0.18f, 0.55f});
    trava.SetActive(false);
    contador.TravaSlider = &trava;

    auto& cores = scene.Create("Colors").AddComponent<globe::Colors>();
    cores.LotoFacilSlider = &slider;
    std::array<GameObject**, 4> rotulos{&cores.T15, &cores.T16, &cores.T17, &cores.T18};
    for (int i = 0; i < 4; ++i) {
        *rotulos[i] = &ui::Label(scene, "SliderT" + std::to_string(15 + i), nullptr, {335.0f + 34 * i, y, 34, 70},
                                 std::to_string(15 + i), theme::kSmallSize, cores.VerdeAgua);
    }
    MontarCasas(scene, contador, cor, layout);
}

}  // namespace

VARENDA_SCREEN("MegaSenaGlobo", MegaSenaGlobo);
VARENDA_SCREEN("QuinaGlobo", QuinaGlobo);
VARENDA_SCREEN("LotoFacilGlobo", LotoFacilGlobo);
VARENDA_SCREEN("LotoManiaGlobo", LotoManiaGlobo);

}  // namespace varenda::screens::globo
