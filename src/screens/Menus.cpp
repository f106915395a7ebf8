// The main menu and its two sub-menus: one clear button per mode, in each lottery's colour.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/ADMOB3.h"
#include "ads/AdMobManager.h"
#include "ads/Admob.h"
#include "core/Catalogo.h"
#include "core/MenuManager.h"
#include "extras/BackGroudRunner.h"
#include "extras/BackGroundMovie.h"
#include "extras/EasterEgg.h"
#include "extras/HelpMenu.h"
#include "extras/Helice.h"
#include "extras/PlanetMegaSena.h"
#include "extras/Rotator.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"

namespace varenda::screens {
namespace {

using core::MenuManager;

// The share of a taller canvas's extra height that the main menu's head moves down.
constexpr float kHeadShare = 0.12f;
// The share a sub-menu's buttons take (moving down, taller, further apart): 0.1 + 5 × 0.06 + 4 × 0.04.
constexpr float kSubMenuShare = 0.56f;

struct Entry {
    const char* name;     // the operation the button calls
    std::string caption;
    void (MenuManager::*operation)();
    Color color;
};

/// Turns the main menu's lottery ball slowly about its own upright axis, one whole turn as the
/// menu opens, then leaves it facing the player: a menu left open draws only the background's
/// slow drift (a step of a pixel now and then), not a turning ball every frame.
class GiroDecorativo : public Component {
public:
    /// (unit: degree per second)
    static constexpr float kSpeed = 40;
    void Update() override {
        if (turned_ >= 360) return;
        const float step = std::min(kSpeed * engine().GetTime().deltaTime, 360 - turned_);
        gameObject().transform.Rotate({0, 1, 0}, step);
        turned_ += step;
    }

private:
    float turned_ = 0;  // (unit: degree)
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
    ball.render = RenderDesc{MeshKind::Sphere, {1.2f, 1.2f, 1.2f}, Color::Hex(0xF7F4EA), "7", screens::theme::kMegaSena};
    ball.transform.localRotation = Quat::Euler(-8, 0, 0);
    ball.AddComponent<GiroDecorativo>();
}

MenuManager& AddManager(Scene& scene) {
    GameObject& holder = scene.Create("MenuManager");
    return holder.AddComponent<MenuManager>();
}

// A taller canvas gives each button and gap a share of its extra height.
void AddButtons(Scene& scene, MenuManager& menu, const std::vector<Entry>& entries, float top, float height,
                float gap) {
    float y = top;
    for (const Entry& e : entries) {
        auto op = e.operation;
        screens::ui::Button(scene, e.name, nullptr, {60, y, kCanvasWidth - 120, height}, e.caption, [&menu, op] { (menu.*op)(); },
                   e.color);
        y += height + gap;
    }
}

// The footer sits just above the bottom band that the menus keep free for their banner.
void AddFooter(Scene& scene) {
    screens::ui::Label(scene, "Rodape", nullptr, {0, scene.CanvasHeight() - kBannerHeight - 48, kCanvasWidth, 40},
              "Jogue com responsabilidade. Boa sorte!", screens::theme::kSmallSize, screens::theme::kTextMuted);
}

/// The menus' background: the plain colour, and over it faint lottery balls drifting slowly
/// sideways.
void AddMenuBackground(Scene& scene) {
    screens::ui::Background(scene);
    GameObject& balls = screens::ui::Image(scene, "FundoBolas", nullptr, scene.CanvasArea(), {1, 1, 1, 0.06f});
    Widget& w = balls.GetWidget();
    w.layer = WidgetLayer::Backdrop;
    w.picture = kBallsPattern;
    // The 256-pixel tile at its own size on the canvas.
    w.textureRepeatX = kCanvasWidth / 256;
    w.textureRepeatY = scene.CanvasHeight() / 256;
    balls.AddComponent<extras::BackGroudRunner>();
}

/// The help button, and the help panel with the version and the three links.
void AddHelp(Scene& scene) {
    GameObject& holder = scene.Create("HelpMenu");
    auto& help = holder.AddComponent<extras::HelpMenu>();
    screens::ui::TitleBarButton(scene, "MenuHelp", nullptr, screens::ui::Corner::Right, "?", [&help] { help.MenuHelp(); });

    GameObject& scrim = screens::ui::ModalPanel(scene, "menuHelp");
    GameObject& card = screens::ui::Panel(scene, "AjudaCartao", &scrim, {50, 200 + screens::ui::ExtraHeight(scene) / 2, 620, 890},
                                 screens::theme::kSurfaceRaised);
    screens::ui::Label(scene, "AjudaTitulo", &card, {0, 24, 620, 70}, "Ajuda", screens::theme::kHeadingSize, screens::theme::kAccent);
    // What the panel says scrolls between the title and the version; the links stay in sight.
    GameObject& corpo = screens::ui::ScrollBox(scene, "AjudaRolagem", &card, {0, 100, 620, 230});
    screens::ui::Label(scene, "AjudaTexto", &corpo, {40, 0, 540, 230},
              "Gire o Globo da Sorte e solte as bolas, ou deixe o Sorteio Automático escolher por você. "
              "Seus últimos jogos ficam salvos no aparelho e podem ser conferidos com os resultados oficiais.",
              screens::theme::kBodySize, screens::theme::kText);
    screens::ui::Label(scene, "AjudaResultados", &corpo, {40, 240, 540, 200},
              "Em Resultados, confira seus jogos com o último sorteio de cada loteria e guarde seus "
              "bilhetes para saber quanto ganharam.",
              screens::theme::kBodySize, screens::theme::kText);
    screens::ui::Label(scene, "AjudaRolar", &corpo, {40, 450, 540, 160},
              "Textos e listas longos rolam: arraste com o dedo ou gire a roda do mouse.",
              screens::theme::kBodySize, screens::theme::kText);
    help.versionTx = &screens::ui::Label(scene, "versionTx", &card, {0, 340, 620, 44}, "", screens::theme::kSmallSize,
                                         screens::theme::kTextMuted);
    screens::ui::Button(scene, "RateUs", &card, {60, 410, 500, 96}, "Avalie o Varenda", [&help] { help.RateUs(); },
               screens::theme::kMegaSena);
    screens::ui::Button(scene, "Facebook", &card, {60, 526, 500, 96}, "Facebook", [&help] { help.Facebook(); },
               Color::Hex(0x1877F2));
    screens::ui::Button(scene, "Instagran", &card, {60, 642, 500, 96}, "Instagram", [&help] { help.Instagran(); },
               screens::theme::kLotoFacil);
    screens::ui::Button(scene, "MenuHelpClose", &card, {160, 774, 300, screens::ui::kTouchSize}, "Fechar",
               [&help] { help.MenuHelpClose(); },
               screens::theme::kNeutralButton);
    help.menuHelp = &scrim;
}

/// The logo, which counts taps, and the hidden message that the sixth tap shows. Where this
/// build has the ball mini-game, the message leads to it.
extras::EasterEgg& AddLogo(Scene& scene) {
    GameObject& holder = scene.Create("EasterEgg");
    auto& egg = holder.AddComponent<extras::EasterEgg>();
    const float down = screens::ui::ExtraHeight(scene) * kHeadShare;
    GameObject& tap = screens::ui::Button(scene, "EasterEggBtn", nullptr, {160, 182 + down, 400, 96}, "",
                                 [&egg] { egg.EasterEggBtn(); }, Color::Clear());
    egg.LogoVarenda = &screens::ui::Label(scene, "LogoVarenda", &tap, {-160, 0, kCanvasWidth, 96}, "Varenda", 84);
    return egg;
}

void AddHiddenMessage(Scene& scene, extras::EasterEgg& egg) {
    GameObject& scrim = screens::ui::ModalPanel(scene, "EasterEggMsg");
    const bool miniGame = ScreenRegistry::Find("JogoDaBola") != nullptr;
    const float height = miniGame ? 560 : 460;
    GameObject& card = screens::ui::Panel(scene, "EasterEggCartao", &scrim, {60, 380 + screens::ui::ExtraHeight(scene) / 2, 600, height},
                                 screens::theme::kSurfaceRaised);
    screens::ui::Label(scene, "EasterEggTitulo", &card, {0, 30, 600, 70}, "Você achou!", screens::theme::kHeadingSize, screens::theme::kAccent);
    screens::ui::Label(scene, "EasterEggTexto", &card, {40, 110, 520, 200},
              "Seis toques no nome e a sorte sorriu: esta é a mensagem secreta do Varenda. Boa sorte nos seus jogos!",
              screens::theme::kBodySize);
    Engine& engine = scene.GetEngine();
    if (miniGame)
        screens::ui::Button(scene, "JogoDaBola", &card, {40, 336, 520, screens::ui::kTouchSize}, "Jogar a bolinha",
                   [&engine] { engine.LoadScene("JogoDaBola"); }, screens::theme::kMegaSena);
    screens::ui::Button(scene, "OkEasterEggBtn", &card, {150, height - 114, 300, screens::ui::kTouchSize}, "OK",
               [&egg] { egg.OkEasterEggBtn(); }, screens::theme::kNeutralButton);
    egg.EasterEggMsg = &scrim;
}

void BuildMenu(Scene& scene) {
    AddMenuBackground(scene);
    MenuManager& menu = AddManager(scene);
    // A taller screen moves the ball, the name and its subtitle down a little and gives the rest
    // to the buttons, taller and further apart, so the menu fills the screen to its footer.
    const float extra = screens::ui::ExtraHeight(scene);
    const float down = extra * kHeadShare;
    AddDecorativeBall(scene, {280, 28 + down, 160, 160});
    extras::EasterEgg& egg = AddLogo(scene);
    screens::ui::Label(scene, "Subtitulo", nullptr, {0, 274 + down, kCanvasWidth, 44}, "Sorteios das Loterias",
              screens::theme::kBodySize, screens::theme::kTextMuted);
    AddButtons(scene, menu,
               {
                   {"GlobodaSorte", "Globo da Sorte", &MenuManager::GlobodaSorte, screens::theme::kMegaSena},
                   {"SorteioAutomatico", "Sorteio Automático", &MenuManager::SorteioAutomatico, screens::theme::kQuina},
                   {"MegaSenaDesdobramento", "Desdobramento Mega-Sena", &MenuManager::MegaSenaDesdobramento,
                    screens::theme::kLotoFacil},
                   {"Fechamentos", "Fechamentos", &MenuManager::Fechamentos, screens::theme::kMegaSena},
                   {"UltimosJogos", "Últimos Jogos", &MenuManager::UltimosJogos, screens::theme::kLotoMania},
                   {"Resultados", "Resultados Oficiais", &MenuManager::Resultados, screens::theme::kDiadeSorte},
                   {"MeusBilhetes", "Meus Bilhetes", &MenuManager::MeusBilhetes, screens::theme::kGloboGenerico},
                   {"EnviarMensagem", "Enviar Mensagem", &MenuManager::EnviarMensagem, screens::theme::kNeutralButton},
               },
               334 + extra * 0.2f, 88 + extra * 0.06f, 8 + extra * 0.04f);
    AddFooter(scene);
    scene.Create("ADMOB3").AddComponent<ads::ADMOB3>();
    AddHelp(scene);
    AddHiddenMessage(scene, egg);
    menu.MenuSair = &screens::ui::Confirmation(scene, "MenuSair", "Deseja sair do aplicativo?", "SairSim", "Sair",
                                      [&menu] { menu.SairSim(); }, "SairNao", "Ficar", [&menu] { menu.SairNao(); });
}

// The strip under a sub-menu's buttons where its decoration turns, in a 3D view of its own; on a
// taller canvas it moves down with the buttons and takes the rest of the height to the footer.
Rect DecorationArea(const Scene& scene) {
    const float extra = screens::ui::ExtraHeight(scene);
    return {60, 996 + extra * kSubMenuShare, 600, 130 + extra * (1 - kSubMenuShare)};
}

void DecorationView(Scene& scene, Vec3 cameraAt, float fovDegrees) {
    scene.camera.enabled = true;
    scene.camera.position = cameraAt;
    scene.camera.target = {0, 0, 0};
    // `fovDegrees` is for the strip's 16:9 height: a taller strip shows more around the
    // decoration, at its size.
    const Rect area = DecorationArea(scene);
    constexpr float kRadians = 3.14159265f / 180;
    scene.camera.fovDegrees =
        2 * std::atan(std::tan(fovDegrees / 2 * kRadians) * area.h / (area.h - screens::ui::ExtraHeight(scene) * (1 - kSubMenuShare))) /
        kRadians;
    scene.camera.background = Color::Clear();
    scene.camera.viewport = area;
}

/// The Mega-Sena planet: a green globe turning slowly inside a faster ring of its letters.
void AddPlanetMegaSena(Scene& scene) {
    // Wide enough for the ring's front letters, which come nearest the camera and lowest.
    DecorationView(scene, {0, 0.7f, 4.0f}, 29);
    auto& planet = scene.Create("PlanetMegaSena").AddComponent<extras::PlanetMegaSena>();
    GameObject& globe = scene.Create("Planet");
    globe.render = RenderDesc{MeshKind::Sphere, {1.3f, 1.3f, 1.3f}, screens::theme::kMegaSena, "60", Color::White()};
    planet.Planet = &globe;

    // The ring leans a little toward the viewer; the letters turn within it.
    GameObject& ring = scene.Create("Anel");
    ring.transform.localRotation = Quat::Euler(10, 0, -6);
    GameObject& letters = scene.Create("Letras", &ring);
    planet.Letras = &letters;
    const std::string word = "MEGA-SENA";
    constexpr float kRadius = 1.35f;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Round the ring the other way from its turn, so the front letters read left to right.
        const float degrees = -static_cast<float>(i) * 360.0f / word.size();
        GameObject& letter = scene.Create(std::string("Letra") + word[i], &letters);
        const float radians = degrees * kPi / 180;
        letter.transform.localPosition = {kRadius * std::sin(radians), 0, kRadius * std::cos(radians)};
        letter.transform.localRotation = Quat::AngleAxis(degrees, {0, 1, 0});
        letter.render = RenderDesc{MeshKind::Box, {0.4f, 0.4f, 0.05f}, screens::theme::kText, std::string(1, word[i]),
                                   screens::theme::kMegaSena};
    }
}

/// A tumbling lottery ball, a pinwheel in the wind of luck, and far behind them a large dim
/// ball drifting to and fro.
void AddTumblingBallAndPinwheel(Scene& scene) {
    // Wide enough for the pinwheel's blades, the tallest thing in the strip, as they turn.
    const Vec3 camera{0, 0, 6};
    DecorationView(scene, camera, 24);
    // Its drift runs along its own (1, 1, 1): turned so that this points at the camera, the
    // ball comes nearer and goes back on the line of sight, so it keeps its place in the strip
    // and only grows and shrinks, whole in the strip all along (at its nearest, 87 m nearer,
    // 16 degrees across of the strip's 24). The drift's rounding over many cycles sends it
    // farther off, not nearer: the camera aims far down the same line, which sets its far
    // limit of sight beyond where hours of drifting take the ball.
    scene.camera.target = {0, 0, -60};
    GameObject& far = scene.Create("BolaDistante");
    far.render = RenderDesc{MeshKind::Sphere, {60, 60, 60}, Color::Hex(0x2D7FC1, 0.22f), "", Color::White()};
    far.transform.localPosition = camera + Vec3{0, 0, -300};
    far.transform.localRotation = Quat::AngleAxis(std::acos(1 / std::sqrt(3.0f)) * 180 / kPi, {1, -1, 0});
    far.AddComponent<extras::BackGroundMovie>();

    GameObject& ball = scene.Create("BolaGirando");
    ball.render = RenderDesc{MeshKind::Sphere, {1.3f, 1.3f, 1.3f}, Color::Hex(0xF7F4EA), "25", screens::theme::kQuina};
    ball.transform.localPosition = {-1.7f, 0, 0};
    ball.AddComponent<extras::Rotator>();

    // The pinwheel's own upright axis points at the viewer, so its turn about it shows.
    GameObject& stand = scene.Create("CataVento");
    stand.transform.localPosition = {1.7f, 0, 0};
    stand.transform.localRotation = Quat::AngleAxis(90, {1, 0, 0});
    GameObject& hub = scene.Create("Helice", &stand);
    hub.AddComponent<extras::Helice>();
    hub.render = RenderDesc{MeshKind::Sphere, {0.26f, 0.26f, 0.26f}, screens::theme::kAccent, "", Color::White()};
    const Color colors[] = {screens::theme::kMegaSena, screens::theme::kQuina, screens::theme::kLotoFacil, screens::theme::kLotoMania};
    for (int i = 0; i < 4; ++i) {
        GameObject& blade = scene.Create("Pa" + std::to_string(i + 1), &hub);
        const float degrees = 90.0f * i;
        const float radians = degrees * kPi / 180;
        blade.transform.localPosition = {0.6f * std::cos(radians), 0, -0.6f * std::sin(radians)};
        blade.transform.localRotation = Quat::AngleAxis(degrees, {0, 1, 0}) * Quat::AngleAxis(25, {1, 0, 0});
        blade.render = RenderDesc{MeshKind::Box, {1.0f, 0.04f, 0.34f}, colors[i], "", Color::White()};
    }
}

/// A sub-menu button to one game kind's screen of `modo`: the name and operation the menu gives
/// it, the caption and colour the catalogue gives the game.
struct GameEntry {
    const char* name;
    void (MenuManager::*operation)();
    core::Chave chave;
};

std::vector<Entry> GameEntries(std::initializer_list<GameEntry> games, core::Modo modo) {
    std::vector<Entry> entries;
    for (const GameEntry& g : games) {
        const core::Modalidade& m = core::ModalidadeDe(g.chave);
        std::string caption(m.Nome);
        // A game of the player's own numbers says which numbers it holds.
        if (const core::ModoJogo* jogo = core::ModoDe(g.chave, modo);
            jogo && jogo->Controle == core::ControleTamanho::BolasEscolhidas)
            caption += " (" + core::DoisDigitos(m.MenorNumero) + " a " + core::DoisDigitos(m.MaiorNumero) + ")";
        entries.push_back({g.name, std::move(caption), g.operation, m.Cor});
    }
    return entries;
}

void BuildSubMenu(Scene& scene, const char* title, const char* hint, const std::vector<Entry>& entries,
                  void (*decoration)(Scene&)) {
    AddMenuBackground(scene);
    MenuManager& menu = AddManager(scene);
    screens::ui::TitleBar(scene, title, screens::theme::kSurface);
    screens::ui::BackButton(scene);
    screens::ui::Label(scene, "Dica", nullptr, {40, 150, kCanvasWidth - 80, 60}, hint, screens::theme::kBodySize, screens::theme::kTextMuted);
    // Five buttons: their share of a taller canvas is kSubMenuShare in all.
    const float extra = screens::ui::ExtraHeight(scene);
    AddButtons(scene, menu, entries, 236 + extra * 0.1f, 116 + extra * 0.06f, 16 + extra * 0.04f);
    decoration(scene);
    AddFooter(scene);
}

void BuildGlobodaSorte(Scene& scene) {
    BuildSubMenu(scene, "Globo da Sorte", "Escolha a loteria e gire o globo",
                 GameEntries({{"MegaSenaGlobo", &MenuManager::MegaSenaGlobo, core::Chave::MegaSena},
                              {"QuinaGlobo", &MenuManager::QuinaGlobo, core::Chave::Quina},
                              {"LotoFacilGlobo", &MenuManager::LotoFacilGlobo, core::Chave::LotoFacil},
                              {"LotoManiaGlobo", &MenuManager::LotoManiaGlobo, core::Chave::LotoMania},
                              {"GloboGenerico", &MenuManager::GloboGenerico, core::Chave::GloboGenerico}},
                             core::Modo::Globo),
                 AddPlanetMegaSena);
    // A standard banner at the bottom, requested as the screen opens.
    auto& anuncios = scene.Create("AdMobManager").AddComponent<ads::AdMobManager>(scene.GetEngine().GetSettings());
    scene.Create("PedirBanner").AddComponent<screens::ui::AoIniciar>([&anuncios] { anuncios.Banner(); });
}

void BuildSorteioAutomatico(Scene& scene) {
    BuildSubMenu(scene, "Sorteio Automático", "Escolha a loteria para sortear",
                 GameEntries({{"MegaSenaAutomatico", &MenuManager::MegaSenaAutomatico, core::Chave::MegaSena},
                              {"QuinaAutomatico", &MenuManager::QuinaAutomatico, core::Chave::Quina},
                              {"LotoFacilAutomatico", &MenuManager::LotoFacilAutomatico, core::Chave::LotoFacil},
                              {"LotoManiaAuto", &MenuManager::LotoManiaAuto, core::Chave::LotoMania},
                              {"DiadeSorteAutomatico", &MenuManager::DiadeSorteAutomatico, core::Chave::DiadeSorte}},
                             core::Modo::Automatico),
                 AddTumblingBallAndPinwheel);
    // A banner, and a video the player may watch to support the app; it grants nothing.
    auto& admob = scene.Create("Admob").AddComponent<ads::Admob>();
    screens::ui::Button(scene, "ShowRewardBasedVideo", nullptr,
               {60, 898 + screens::ui::ExtraHeight(scene) * kSubMenuShare, kCanvasWidth - 120, screens::ui::kTouchSize},
               "▶  Apoie o Varenda: assista a um vídeo", [&admob] { admob.ShowRewardBasedVideo(); },
               screens::theme::kSurfaceRaised, screens::theme::kText, screens::theme::kSmallSize);
}

}  // namespace

VARENDA_SCREEN("Menu", BuildMenu);
VARENDA_SCREEN("GlobodaSorte", BuildGlobodaSorte);
VARENDA_SCREEN("SorteioAutomatico", BuildSorteioAutomatico);

}  // namespace varenda::screens
