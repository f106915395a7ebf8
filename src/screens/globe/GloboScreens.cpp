// The globe screens: Mega-Sena, Quina, LotoFácil, LotoMania and the generic globe. Each drops its
// balls into the globe, closes it when full, lets the user spin it and release one ball at a
// time, and shows and saves the drawn numbers. The generic globe first shows a board on which
// the user picks its balls among 00 to 99.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "draw/globe/CargaBolas.h"
#include "draw/globe/Colors.h"
#include "draw/globe/ComputarBolasSorteadas.h"
#include "draw/globe/GloboController.h"
#include "draw/globe/SpawnBolas.h"
#include "draw/globe/SpawnGloboGenerico.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/ScreenRegistry.h"
#include "screens/Celebracao.h"
#include "screens/Ui.h"
#include "screens/globe/Globo.h"

namespace varenda::screens::globe {
namespace {

using core::Chave;

// Under the chosen size's pure red: red reads at 4.5 to 1 only on almost black.
constexpr Color kFundoDaEscolha = Color::Hex(0x05080F);

// Keeps the chip of the chosen LotoFácil size under that size's label.
class MarcaDaEscolha : public Component {
public:
    GameObject* Slider = nullptr;
    std::array<GameObject*, 4> Rotulos{};
    void Update() override {
        if (!Slider) return;
        const int indice = static_cast<int>(Slider->GetWidget().value) - 15;
        if (indice < 0 || indice > 3 || !Rotulos[static_cast<std::size_t>(indice)]) return;
        Rect& onde = gameObject().GetWidget().rect;
        const Rect rotulo = Rotulos[static_cast<std::size_t>(indice)]->GetWidget().rect;
        onde.x = rotulo.x + (rotulo.w - onde.w) / 2;
    }
};

// From the bottom of the canvas up: the rows of slots, the pick-count row, the control panel,
// and the 3D view above them down to the title bar.
constexpr Layout Empilhar(int colunas, float casa, int linhas) {
    constexpr float kFolga = 8;
    const float yCasas = kCanvasHeight - 10 - linhas * (casa + 6) + 6;
    const float yEscolha = yCasas - kFolga - screens::ui::kTouchSize;
    const float yControles = yEscolha - kFolga - kAlturaControles;
    return {{0, 120, kCanvasWidth, yControles - kFolga - 120}, yControles, yEscolha, yCasas, colunas, casa};
}
// Fifteen or eighteen slots: a tall 3D view and two rows of slots.
constexpr Layout kLayoutPadrao = Empilhar(8, 62, 2);
constexpr Layout kLayoutLotoFacil = Empilhar(9, 62, 2);
// Eighty slots: a shorter view and six rows of fourteen, each slot wide enough for two digits
// at the small size.
constexpr Layout kLayoutLotoMania = Empilhar(14, 46, 6);
// A hundred slots: eight rows of fourteen under a shorter view.
constexpr Layout kLayoutGenerico = Empilhar(14, 46, 8);

// On a taller canvas the bottom bands keep their places from the bottom and the 3D view above
// them takes the extra height.
Layout NaTela(const Scene& scene, Layout layout) {
    const float extra = screens::ui::ExtraHeight(scene);
    layout.vista.h += extra;
    layout.yControles += extra;
    layout.yEscolha += extra;
    layout.yCasas += extra;
    return layout;
}

// "Pular": shown while balls are still coming at their own pace; a press drops the rest fast.
class PularEnchimento : public Component {
public:
    PularEnchimento(draw::globe::SpawnadorBolas& spawn, GameObject& botao) : spawn_(spawn), botao_(botao) {}
    void Start() override { Update(); }
    void Update() override { botao_.SetActive(spawn_.Spawnando() && !spawn_.Acelerado()); }

private:
    draw::globe::SpawnadorBolas& spawn_;
    GameObject& botao_;
};

// The balls' rolling while they fall in: one roll at a time, as long as balls keep coming.
class SomDaCarga : public Component {
public:
    SomDaCarga(const draw::globe::CarregadorGlobo& carga, AudioSource& fonte) : carga_(carga), fonte_(fonte) {}
    void Update() override {
        const std::size_t entraram = carga_.ListaBolas.size();
        const double agora = engine().GetTime().time;
        if (entraram > ouvidas_ && !carga_.travado && agora >= proxima_) {
            fonte_.PlayOneShot(SoundClip{"rolar"}, 0.35f);
            proxima_ = agora + kIntervalo;
        }
        ouvidas_ = entraram;
    }

private:
    // The roll lasts 0.45 s; a new one starts as the last fades (unit: second).
    static constexpr double kIntervalo = 0.4;
    const draw::globe::CarregadorGlobo& carga_;
    AudioSource& fonte_;
    std::size_t ouvidas_ = 0;
    double proxima_ = 0;
};

// Beside the loader's count: once the lid is shut, how many balls are still in the drum (those
// loaded less those drawn), so the corner never claims a full globe after balls have left it.
class BolasNoTambor : public Component {
public:
    BolasNoTambor(const draw::globe::CarregadorGlobo& carga, const draw::globe::ContadorSorteados& contador,
                  GameObject& rotulo, GameObject& numero)
        : carga_(carga), contador_(contador), rotulo_(rotulo), numero_(numero) {}
    void Update() override {
        const bool cheio = carga_.travado;
        const int restam = std::max(0, static_cast<int>(carga_.ListaBolas.size()) -
                                           static_cast<int>(contador_.ListaSorteados.size()));
        rotulo_.SetText(cheio ? "Ainda no globo" : "");
        numero_.SetText(cheio ? std::to_string(restam) : "");
    }

private:
    const draw::globe::CarregadorGlobo& carga_;
    const draw::globe::ContadorSorteados& contador_;
    GameObject& rotulo_;
    GameObject& numero_;
};

void MontarBolasNoTambor(Scene& scene, const Globo& g, const draw::globe::ContadorSorteados& contador,
                         const Layout& layout) {
    const auto* carga = g.carga ? g.carga->GetComponent<draw::globe::CarregadorGlobo>() : nullptr;
    if (!carga) return;
    // Under the loader's count, in the same corner and the same form.
    GameObject& rotulo = screens::ui::Label(scene, "AindaNoGloboRotulo", nullptr, {14, layout.vista.y + 92, 196, 34}, "",
                                   screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Left);
    GameObject& numero = screens::ui::Label(scene, "AindaNoGlobo", nullptr, {14, layout.vista.y + 126, 54, 44}, "",
                                   screens::theme::kBodySize, screens::theme::kText, TextAlign::Right);
    scene.Create("BolasNoTambor").AddComponent<BolasNoTambor>(*carga, contador, rotulo, numero);
}

template <class Spawner, class Carga>
Spawner& Encher(Scene& scene, Globo& g, const Layout& layout) {
    auto& spawn = g.spawner->AddComponent<Spawner>();
    for (std::size_t i = 0; i < spawn.Bolas.size() && i < g.moldes.size(); ++i) spawn.Bolas[i] = g.moldes[i];
    // At the fast pace the balls drop from four points over the loader's volume, each a ball's
    // width and more from the others, and each ball still passes through the volume.
    const Vec3 centro = g.carga->transform.Position();
    const Vec3 acima{0, g.spawner->transform.Position().y - centro.y, 0};
    // The point nearest the spawner's own comes last, when its last ball is well down.
    for (Vec3 lado : {Vec3{-0.06f, 0, -0.06f}, Vec3{-0.06f, 0, 0.06f}, Vec3{0.06f, 0, -0.06f}, Vec3{0.06f, 0, 0.06f}})
        spawn.PontosRapidos.push_back(centro + acima + lado);
    auto& carga = g.carga->AddComponent<Carga>();
    carga.Tampa = g.tampa;
    carga.Controles = g.controles;
    carga.Contador = scene.Find("Contador");

    GameObject& pular = screens::ui::Button(scene, "Pular", nullptr, {160, layout.yControles + 30, 400, 110}, "Pular",
                                   [&spawn] { spawn.Acelerar(); }, screens::theme::kNeutralButton);
    // Each on the object of what it follows, so it goes with it.
    g.spawner->AddComponent<PularEnchimento>(spawn, pular);
    g.carga->AddComponent<SomDaCarga>(carga, g.carga->AddComponent<AudioSource>());
    return spawn;
}

// The pick-count row: "−" and "+" in the group botesAumentarDiminuir, N shown between them.
void EscolhaPorBotoes(Scene& scene, draw::globe::ContadorComBotoes& contador, const Layout& layout, Color cor) {
    const float y = layout.yEscolha;
    constexpr float kLado = screens::ui::kTouchSize;
    screens::ui::Label(scene, "NumerosRotulo", nullptr, {10, y, 150, kLado}, "Números:", screens::theme::kSmallSize, screens::theme::kTextMuted,
              TextAlign::Right);
    GameObject& grupo = screens::ui::Panel(scene, "botesAumentarDiminuir", nullptr, {168, y, 300, kLado}, Color::Clear());
    screens::ui::StepButton(scene, "DiminuirNumeros", &grupo, {0, 0, kLado, kLado}, false,
                   [&contador] { contador.DiminuirNumeros(); });
    screens::ui::StepButton(scene, "AumentarNumeros", &grupo, {300 - kLado, 0, kLado, kLado}, true,
                   [&contador] { contador.AumentarNumeros(); }, cor);
    contador.botesAumentarDiminuir = &grupo;
    contador.NBolasTx = &screens::ui::Label(scene, "NBolasTx", nullptr, {168 + kLado, y, 300 - 2 * kLado, kLado},
                                   std::to_string(contador.NBolas), screens::theme::kHeadingSize);
}

// The counter whose pick count has two buttons, with its drawn-count label, pick-count row and
// slots.
template <class Contador>
Contador& Contar(Scene& scene, Globo& g, Color cor, const Layout& layout, const char* rotuloSorteados) {
    auto& contador = g.contagem->AddComponent<Contador>();
    contador.Controles = g.controles;
    contador.JaSorteados = &MontarSorteados(scene, rotuloSorteados, layout);
    EscolhaPorBotoes(scene, contador, layout, cor);
    MontarCasas(scene, contador, cor, layout);
    MontarBolasNoTambor(scene, g, contador, layout);
    return contador;
}

/// The globe of a game kind under its catalogue title, in its colour.
Globo MontarGloboDe(Scene& scene, Chave chave, const Layout& layout) {
    return MontarGlobo(scene, chave, std::string(core::ModoDe(chave, core::Modo::Globo)->Titulo),
                       core::ModalidadeDe(chave).Cor, layout);
}

template <class Spawner, class Carga, class Contador>
Contador& MontarComBotoes(Scene& scene, Chave chave, const Layout& layout, const char* rotuloSorteados) {
    const Color cor = core::ModalidadeDe(chave).Cor;
    Globo g = MontarGloboDe(scene, chave, layout);
    Encher<Spawner, Carga>(scene, g, layout);
    return Contar<Contador>(scene, g, cor, layout, rotuloSorteados);
}

void MegaSenaGlobo(Scene& scene) {
    MontarComBotoes<draw::globe::SpawnBolas, draw::globe::CargaBolas, draw::globe::ComputarBolasSorteadas>(
        scene, Chave::MegaSena, NaTela(scene, kLayoutPadrao), "JaSorteados");
}

void QuinaGlobo(Scene& scene) {
    MontarComBotoes<draw::globe::SpawnBolasQuina, draw::globe::CargaBolasQuina, draw::globe::ComputarBolasSorteadasQuina>(
        scene, Chave::Quina, NaTela(scene, kLayoutPadrao), "SorteadosTx");
}

void LotoManiaGlobo(Scene& scene) {
    MontarComBotoes<draw::globe::SpawnBolasLotoMania, draw::globe::CargaBolasLotoMania, draw::globe::ComputarBolasSorteadasLotoMania>(
        scene, Chave::LotoMania, NaTela(scene, kLayoutLotoMania), "JaSorteados");
}

void LotoFacilGlobo(Scene& scene) {
    const Layout layout = NaTela(scene, kLayoutLotoFacil);
    const Color cor = core::ModalidadeDe(Chave::LotoFacil).Cor;
    Globo g = MontarGloboDe(scene, Chave::LotoFacil, layout);
    Encher<draw::globe::SpawnBolasLotoFacil, draw::globe::CargaBolasLotoFacil>(scene, g, layout);
    auto& contador = g.contagem->AddComponent<draw::globe::ComputarBolasLotoFacil>();
    contador.Controles = g.controles;
    contador.JaSorteados = &MontarSorteados(scene, "JaSorteados", layout);

    const float y = layout.yEscolha;
    constexpr float kLado = screens::ui::kTouchSize;
    screens::ui::Label(scene, "NumerosRotulo", nullptr, {10, y, 110, kLado}, "Números:", screens::theme::kSmallSize, screens::theme::kTextMuted,
              TextAlign::Right);
    GameObject& slider = screens::ui::Slider(scene, "NBolas", nullptr, {130, y, 170, kLado}, 15, 18, 15, screens::ui::SliderSteps::Whole, cor);
    contador.NBolas = &slider;
    GameObject& trava = screens::ui::Panel(scene, "TravaSlider", nullptr, {125, y, 180, kLado}, {0.06f, 0.1f, 0.18f, 0.55f});
    trava.SetActive(false);
    contador.TravaSlider = &trava;

    // The four sizes, the chosen one on a dark chip ringed in the game's colour: a choice, like
    // a selected tab, and dark enough under its red to read.
    constexpr float kPasso = 42, kEsquerda = 304, kMarca = 44;
    GameObject& marca = screens::ui::Panel(scene, "MarcaTamanho", nullptr, {kEsquerda, y + (kLado - kMarca) / 2, kPasso, kMarca},
                                  cor, WidgetShape::Rounded);
    screens::ui::Panel(scene, "MarcaTamanhoFundo", &marca, {3, 3, kPasso - 6, kMarca - 6}, kFundoDaEscolha,
              WidgetShape::Rounded);
    auto& cores = scene.Create("Colors").AddComponent<draw::globe::Colors>();
    cores.LotoFacilSlider = &slider;
    std::array<GameObject**, 4> rotulos{&cores.T15, &cores.T16, &cores.T17, &cores.T18};
    for (int i = 0; i < 4; ++i) {
        *rotulos[i] = &screens::ui::Label(scene, "SliderT" + std::to_string(15 + i), nullptr, {kEsquerda + kPasso * i, y, kPasso,
            kLado},
                                 std::to_string(15 + i), screens::theme::kSmallSize, cores.VerdeAgua);
    }
    auto& segue = marca.AddComponent<MarcaDaEscolha>();
    segue.Slider = &slider;
    segue.Rotulos = {cores.T15, cores.T16, cores.T17, cores.T18};
    MontarCasas(scene, contador, cor, layout);
    MontarBolasNoTambor(scene, g, contador, layout);
}

// "de N" beside the generic globe's ball count: N is what the board drops.
class TotalEscolhido : public Component {
public:
    GameObject* Rotulo = nullptr;
    void Update() override {
        if (Rotulo) Rotulo->SetText("de " + std::to_string(draw::globe::SpawnGloboGenerico::ComunicarBolas));
    }
};

// The number board over the globe: ten rows of ten numbers, 01 at the top left and 00 last, each
// a thumb's width; "Todos", "Nenhum", the count of chosen numbers and the confirm button.
void MontarQuadro(Scene& scene, draw::globe::SpawnGloboGenerico& spawn, Color cor) {
    constexpr float kLargura = kCanvasWidth - 20;
    // The board covers the whole screen below the title bar, the globe waiting behind it.
    GameObject& fundo = screens::ui::Panel(scene, "MenuSelecionarBolas", nullptr, {0, 120, kCanvasWidth, kCanvasHeight - 120},
                                  screens::theme::kBackground, WidgetShape::Rectangle);
    spawn.MenuSelecionarBolas = &fundo;
    GameObject& quadro = screens::ui::Panel(scene, "Quadro", &fundo, {10, 10, kLargura, 1016}, screens::theme::kSurface);
    screens::ui::Label(scene, "QuadroDica", &quadro, {0, 12, kLargura, 48}, "Escolha as bolas do seu globo", screens::theme::kBodySize);
    screens::ui::Label(scene, "EscolhidosRotulo", &quadro, {0, 62, kLargura / 2 + 50, 40}, "Escolhidos:", screens::theme::kSmallSize,
              screens::theme::kTextMuted, TextAlign::Right);
    spawn.Escolhidos = &screens::ui::Label(scene, "Escolhidos", &quadro, {kLargura / 2 + 62, 62, 200, 40}, "100",
                                  screens::theme::kSmallSize + 4, screens::theme::kAccent, TextAlign::Left);

    constexpr float kBotao = screens::ui::kKeySize, kPasso = kBotao + 4, kTopo = 110;
    constexpr float kMargem = (kLargura - 10 * kPasso + (kPasso - kBotao)) / 2;
    for (int i = 0; i < draw::globe::SpawnGloboGenerico::kNumeros; ++i) {
        const int numero = draw::globe::SpawnGloboGenerico::NumeroEm(i);
        const std::string doisDigitos = core::DoisDigitos(numero);
        const Rect onde{kMargem + (i % 10) * kPasso, kTopo + (i / 10) * kPasso, kBotao, kBotao};
        spawn.Btn[static_cast<std::size_t>(i)] =
            &screens::ui::Button(scene, "Btn" + doisDigitos, &quadro, onde, doisDigitos, [&spawn, numero] { spawn.Bt(numero); },
                        spawn.Selecionado, screens::theme::kDarkText, 28);
        Widget& tecla = spawn.Btn[static_cast<std::size_t>(i)]->GetWidget();
        tecla.markedFill = cor, tecla.markedWhen = spawn.Selecionado, tecla.markedInk = screens::theme::InkOn(cor);
    }
    const float yBotoes = kTopo + 10 * kPasso + 12;
    screens::ui::Button(scene, "TodosOsNumeros", &quadro, {12, yBotoes, kLargura / 2 - 18, screens::ui::kTouchSize}, "Todos",
               [&spawn] { spawn.TodosOsNumeros(); });
    screens::ui::Button(scene, "NenhumNumero", &quadro, {kLargura / 2 + 6, yBotoes, kLargura / 2 - 18, screens::ui::kTouchSize}, "Nenhum",
               [&spawn] { spawn.NenhumNumero(); });
    spawn.BtnAdicionar = &screens::ui::Button(scene, "AdicionarBolas", &quadro, {12, yBotoes + screens::ui::kTouchSize + 12,
        kLargura - 24, 100},
                                     "Colocar no globo", [&spawn] { spawn.AdicionarBolas(); }, cor);
}

// The generic globe's screen laid out for the balls chosen on its board: as many slots as can
// be drawn, in rows of their own size, and the 3D view taller by the rows it no longer needs, so
// that a globe of eight balls is not drawn in the layout of a hundred. The drum itself, and so
// its physics, is the same whatever the count; a hundred balls keep kLayoutGenerico exactly.
Layout LayoutDoGenerico(int bolas) {
    if (bolas <= 16) return Empilhar(8, 62, std::max(1, (bolas + 7) / 8));
    if (bolas <= 40) return Empilhar(10, 56, (bolas + 9) / 10);
    return Empilhar(kLayoutGenerico.colunas, kLayoutGenerico.casa, (bolas + 13) / 14);
}

class AjustarAoEscolhido : public Component {
public:
    const draw::globe::ContadorSorteados* Contador = nullptr;
    Celebracao* Festa = nullptr;

    void Update() override {
        const int bolas = draw::globe::SpawnGloboGenerico::ComunicarBolas;
        if (bolas <= 0 || bolas == aplicado_) return;
        aplicado_ = bolas;
        Aplicar(NaTela(scene(), LayoutDoGenerico(bolas)));
    }

private:
    void Mover(const char* nome, float y) {
        if (GameObject* o = scene().Find(nome)) o->GetWidget().rect.y = y;
    }
    void Aplicar(const Layout& l) {
        // A taller view shows the drum larger, as large as the tray's sides stay in the view,
        // the angle opening to show the rest.
        const Enquadramento quadro = Enquadrar(l.vista, true);
        Camera& camera = scene().camera;
        camera.fovDegrees = quadro.Angulo();
        camera.viewport = l.vista;
        Mover("Controles", l.yControles);
        Mover("Reset", l.yControles + 30);
        Mover("Pular", l.yControles + 30);
        for (const char* nome : {"NumerosRotulo", "botesAumentarDiminuir", "NBolasTx", "JaSorteadosRotulo", "JaSorteados"})
            Mover(nome, l.yEscolha);
        // The hint and the saved game keep their places by the drum.
        Mover("DicaFaixa", quadro.Y(0.74f));
        if (GameObject* salvo = scene().Find("JogoSalvo")) {
            Rect& r = salvo->GetWidget().rect;
            const float topo = std::max(l.vista.y + 92, quadro.Y(92 / kLayoutGenerico.vista.h));
            r = {r.x, topo, r.w, quadro.Y(0.735f) - topo};
            if (GameObject* texto = scene().Find("JogoSalvoTexto")) texto->GetWidget().rect.h = r.h - 8;
        }
        if (Festa) Festa->Area = l.vista;
        const float passoX = (kCanvasWidth - 20) / static_cast<float>(l.colunas);
        const float fonte = std::clamp(l.casa * 0.55f, screens::theme::kSmallSize, screens::theme::kBodySize);
        for (std::size_t k = 0; k < Contador->Casas.size(); ++k) {
            GameObject* casa = Contador->Casas[k];
            if (!casa) continue;
            const float x = 10 + static_cast<float>(k % static_cast<std::size_t>(l.colunas)) * passoX + (passoX - l.casa) / 2;
            const float y = l.yCasas + static_cast<float>(k / static_cast<std::size_t>(l.colunas)) * (l.casa + 6);
            casa->GetWidget().rect = {x, y, l.casa, l.casa};
            if (GameObject* texto = Contador->CasasTexto[k]) {
                texto->GetWidget().rect = {0, 0, l.casa, l.casa};
                texto->GetWidget().fontSize = fonte;
            }
        }
    }
    int aplicado_ = 0;
};

void GloboGenerico(Scene& scene) {
    const Layout layout = NaTela(scene, kLayoutGenerico);
    const Color cor = core::ModalidadeDe(Chave::GloboGenerico).Cor;
    Globo g = MontarGloboDe(scene, Chave::GloboGenerico, layout);
    // The templates in the board's order: 01 ... 99, then 00.
    std::rotate(g.moldes.begin(), g.moldes.begin() + 1, g.moldes.end());
    auto& spawn = Encher<draw::globe::SpawnGloboGenerico, draw::globe::CargaGloboDaSorteGenerico>(scene, g, layout);
    auto& contador = Contar<draw::globe::ComputarBolasSorteadasGenerico>(scene, g, cor, layout, "JaSorteados");
    auto& ajuste = scene.Create("AjustarAoEscolhido").AddComponent<AjustarAoEscolhido>();
    ajuste.Contador = &contador;
    for (const auto& o : scene.Objects())
        if (auto* festa = o->GetComponent<Celebracao>()) ajuste.Festa = festa;
    scene.Create("TotalEscolhido").AddComponent<TotalEscolhido>().Rotulo = scene.Find("ContadorTotal");
    MontarQuadro(scene, spawn, cor);
}

}  // namespace

VARENDA_SCREEN("GloboGenerico", GloboGenerico);
VARENDA_SCREEN("MegaSenaGlobo", MegaSenaGlobo);
VARENDA_SCREEN("QuinaGlobo", QuinaGlobo);
VARENDA_SCREEN("LotoFacilGlobo", LotoFacilGlobo);
VARENDA_SCREEN("LotoManiaGlobo", LotoManiaGlobo);

}  // namespace varenda::screens::globe
