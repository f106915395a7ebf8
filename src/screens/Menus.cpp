// The main menu and its two sub-menus: one clear button per mode, in each lottery's colour.
#include <vector>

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

void AddFooter(Scene& scene) {
    ui::Label(scene, "Rodape", nullptr, {0, 1210, kCanvasWidth, 40}, "Jogue com responsabilidade. Boa sorte!",
              theme::kSmallSize, theme::kTextMuted);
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
               350, 112, 20);
    AddFooter(scene);
    menu.MenuSair = &ui::Confirmation(scene, "MenuSair", "Deseja sair do aplicativo?", "SairSim", "Sair",
                                      [&menu] { menu.SairSim(); }, "SairNao", "Ficar", [&menu] { menu.SairNao(); });
}

void BuildSubMenu(Scene& scene, const char* title, const char* hint, const std::vector<Entry>& entries) {
    ui::Background(scene);
    MenuManager& menu = AddManager(scene);
    ui::TitleBar(scene, title, theme::kSurface);
    ui::BackButton(scene);
    ui::Label(scene, "Dica", nullptr, {40, 150, kCanvasWidth - 80, 60}, hint, theme::kBodySize, theme::kTextMuted);
    AddButtons(scene, menu, entries, 236, 150, 26);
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
}

}  // namespace

VARENDA_SCREEN("Menu", BuildMenu);
VARENDA_SCREEN("GlobodaSorte", BuildGlobodaSorte);
VARENDA_SCREEN("SorteioAutomatico", BuildSorteioAutomatico);

}  // namespace varenda
