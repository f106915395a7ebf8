// The main menu and its two sub-menus: one clear button per mode, in each lottery's colour.
#include <vector>

#include "ads/ADMOB3.h"
#include "ads/AdMobManager.h"
#include "ads/Admob.h"
#include "core/MenuManager.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"

namespace varenda {
namespace {

using core::MenuManager;

struct Entry {
    const char* name;     // the operation the button calls
    const char* caption;
    void (MenuManager::*operation)();
    Color color;
};

/// Turns the main menu's lottery ball slowly about its own upright axis.
class GiroDecorativo : public Component {
public:
    /// (unit: degree per second)
    static constexpr float kSpeed = 40;
    void Update() override { gameObject().transform.Rotate({0, 1, 0}, kSpeed * engine().GetTime().deltaTime); }
};

/// A numbered lottery ball turning above the app's name, in a small 3D view of its own.
void AddDecorativeBall(Scene& scene, Rect area) {
    scene.camera.enabled = true;
    scene.camera.position = {0, 0, 3.2f};
    scene.camera.target = {0, 0, 0};
    scene.camera.fovDegrees = 30;
    scene.camera.background = Color::Clear();  // the screen's background shows around the ball
    scene.camera.viewport = area;
    GameObject& ball = scene.Create("BolaDecorativa");
    ball.render = RenderDesc{MeshKind::Sphere, {1.2f, 1.2f, 1.2f}, Color::Hex(0xF7F4EA), "7", theme::kMegaSena};
    ball.transform.localRotation = Quat::Euler(-8, 0, 0);
    ball.AddComponent<GiroDecorativo>();
}

MenuManager& AddManager(Scene& scene) {
    GameObject& holder = scene.Create("MenuManager");
    return holder.AddComponent<MenuManager>();
}

void AddButtons(Scene& scene, MenuManager& menu, const std::vector<Entry>& entries, float top, float height,
                float gap) {
    float y = top;
    for (const Entry& e : entries) {
        auto op = e.operation;
        ui::Button(scene, e.name, nullptr, {60, y, kCanvasWidth - 120, height}, e.caption, [&menu, op] { (menu.*op)(); },
                   e.color);
        y += height + gap;
    }
}

// The footer sits just above the bottom band that the menus keep free for their banner.
void AddFooter(Scene& scene) {
    ui::Label(scene, "Rodape", nullptr, {0, kCanvasHeight - kBannerHeight - 48, kCanvasWidth, 40},
              "Jogue com responsabilidade. Boa sorte!", theme::kSmallSize, theme::kTextMuted);
}

void BuildMenu(Scene& scene) {
    ui::Background(scene);
    MenuManager& menu = AddManager(scene);
    AddDecorativeBall(scene, {280, 28, 160, 160});
    ui::Label(scene, "NomeApp", nullptr, {0, 182, kCanvasWidth, 96}, "Varenda", 84, theme::kAccent);
    ui::Label(scene, "Subtitulo", nullptr, {0, 274, kCanvasWidth, 44}, "Sorteios das Loterias", theme::kBodySize,
              theme::kTextMuted);
    AddButtons(scene, menu,
               {
                   {"GlobodaSorte", "Globo da Sorte", &MenuManager::GlobodaSorte, theme::kMegaSena},
                   {"SorteioAutomatico", "Sorteio Automático", &MenuManager::SorteioAutomatico, theme::kQuina},
                   {"MegaSenaDesdobramento", "Desdobramento Mega-Sena", &MenuManager::MegaSenaDesdobramento,
                    theme::kLotoFacil},
                   {"UltimosJogos", "Últimos Jogos", &MenuManager::UltimosJogos, theme::kLotoMania},
                   {"Resultados", "Resultados Oficiais", &MenuManager::Resultados, theme::kDiadeSorte},
                   {"EnviarMensagem", "Enviar Mensagem", &MenuManager::EnviarMensagem, theme::kNeutralButton},
               },
               338, 108, 18);
    AddFooter(scene);
    scene.Create("ADMOB3").AddComponent<ads::ADMOB3>();
    menu.MenuSair = &ui::Confirmation(scene, "MenuSair", "Deseja sair do aplicativo?", "SairSim", "Sair",
                                      [&menu] { menu.SairSim(); }, "SairNao", "Ficar", [&menu] { menu.SairNao(); });
}

void BuildSubMenu(Scene& scene, const char* title, const char* hint, const std::vector<Entry>& entries) {
    ui::Background(scene);
    MenuManager& menu = AddManager(scene);
    ui::TitleBar(scene, title, theme::kSurface);
    ui::BackButton(scene);
    ui::Label(scene, "Dica", nullptr, {40, 150, kCanvasWidth - 80, 60}, hint, theme::kBodySize, theme::kTextMuted);
    AddButtons(scene, menu, entries, 230, 138, 22);
    AddFooter(scene);
}

void BuildGlobodaSorte(Scene& scene) {
    BuildSubMenu(scene, "Globo da Sorte", "Escolha a loteria e gire o globo",
                 {
                     {"MegaSenaGlobo", "Mega-Sena", &MenuManager::MegaSenaGlobo, theme::kMegaSena},
                     {"QuinaGlobo", "Quina", &MenuManager::QuinaGlobo, theme::kQuina},
                     {"LotoFacilGlobo", "LotoFácil", &MenuManager::LotoFacilGlobo, theme::kLotoFacil},
                     {"LotoManiaGlobo", "LotoMania", &MenuManager::LotoManiaGlobo, theme::kLotoMania},
                     {"GloboGenerico", "Globo Genérico (00 a 99)", &MenuManager::GloboGenerico, theme::kGloboGenerico},
                 });
    // A standard banner at the bottom, requested as the screen opens.
    auto& anuncios = scene.Create("AdMobManager").AddComponent<ads::AdMobManager>(scene.GetEngine().GetSettings());
    scene.Create("PedirBanner").AddComponent<ui::AoIniciar>([&anuncios] { anuncios.Banner(); });
}

void BuildSorteioAutomatico(Scene& scene) {
    BuildSubMenu(scene, "Sorteio Automático", "Escolha a loteria para sortear",
                 {
                     {"MegaSenaAutomatico", "Mega-Sena", &MenuManager::MegaSenaAutomatico, theme::kMegaSena},
                     {"QuinaAutomatico", "Quina", &MenuManager::QuinaAutomatico, theme::kQuina},
                     {"LotoFacilAutomatico", "LotoFácil", &MenuManager::LotoFacilAutomatico, theme::kLotoFacil},
                     {"LotoManiaAuto", "LotoMania", &MenuManager::LotoManiaAuto, theme::kLotoMania},
                     {"DiadeSorteAutomatico", "Dia de Sorte", &MenuManager::DiadeSorteAutomatico, theme::kDiadeSorte},
                 });
    // A banner, and a video the player may watch to support the app; it grants nothing.
    auto& admob = scene.Create("Admob").AddComponent<ads::Admob>();
    ui::Button(scene, "ShowRewardBasedVideo", nullptr, {60, 1040, kCanvasWidth - 120, 64},
               "▶  Apoie o Varenda: assista a um vídeo", [&admob] { admob.ShowRewardBasedVideo(); },
               theme::kSurfaceRaised, theme::kText, theme::kSmallSize);
}

}  // namespace

VARENDA_SCREEN("Menu", BuildMenu);
VARENDA_SCREEN("GlobodaSorte", BuildGlobodaSorte);
VARENDA_SCREEN("SorteioAutomatico", BuildSorteioAutomatico);

}  // namespace varenda
