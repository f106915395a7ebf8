// The last-games screen: one card per mode with its caption and its numbers in rows, on two
// pages (the lotteries; LotoMania and the generic globe), and a button to each results screen.
#include <cmath>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "core/Catalogo.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"
#include "viewer/UltimosJogos.h"

namespace varenda::screens {
namespace {

using viewer::UltimosJogos;

// Under the title bar, the two tabs; the pages; at the bottom, the buttons to the results.
constexpr float kTabsTop = 128;
constexpr float kPageTop = kTabsTop + screens::ui::kTouchSize + 10;
constexpr float kPageHeight = 760;
constexpr float kResultsTop = 1024;
constexpr float kCardX = 20;
constexpr float kCardW = kCanvasWidth - 2 * kCardX;
constexpr float kBandH = 30;
constexpr float kPad = 8;
constexpr float kCardGap = 8;

/// "QA" + 3 → "QA03" when `digits` is 2, "TMSD3" when it is 1.
std::string LabelName(const char* prefix, int k, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%0*d", prefix, digits, k);
    return buf;
}

/// How a card lays out its numbers.
struct Grid {
    int columns;
    float rowHeight;
    float fontSize;
    /// Columns come in runs of this many with a wider gap between runs (0: one run).
    int run = 0;
};

constexpr float kRunGap = 24;

/// A card at `y` on `page`: a band in the game's colour holding its caption, then `labels.size()`
/// number labels in rows, named by `name(k)` for k from 1. Returns the card, whose height is set.
GameObject& Card(Scene& scene, GameObject& page, const std::string& id, float y, const std::string& caption,
                 Color color, const Grid& grid, std::span<GameObject*> labels,
                 const std::function<std::string(int)>& name) {
    const int count = static_cast<int>(labels.size());
    const int rows = (count + grid.columns - 1) / grid.columns;
    const float height = kBandH + 4 + rows * grid.rowHeight + kPad;
    GameObject& card = screens::ui::Panel(scene, "Bloco" + id, &page, {kCardX, y, kCardW, height}, screens::theme::kSurface);
    GameObject& band = screens::ui::Panel(scene, "Faixa" + id, &card, {0, 0, kCardW, kBandH}, color);
    screens::ui::Label(scene, "Legenda" + id, &band, {14, -3, kCardW - 28, kBandH + 6}, caption, screens::theme::kSmallSize,
              screens::theme::InkOn(color), TextAlign::Left);

    const int runs = grid.run > 0 ? grid.columns / grid.run : 1;
    // Whole-pixel cells, the row centred in the card.
    const float inner = kCardW - 2 * kPad - (runs - 1) * kRunGap;
    const float cellW = std::floor(inner / grid.columns);
    const float left = kPad + std::floor((inner - cellW * grid.columns) / 2);
    for (int i = 0; i < count; ++i) {
        const int row = i / grid.columns, column = i % grid.columns;
        const int runIndex = grid.run > 0 ? column / grid.run : 0;
        const Rect cell{left + column * cellW + runIndex * kRunGap, kBandH + 4 + row * grid.rowHeight, cellW,
                        grid.rowHeight};
        // A faint chip marks every cell, so an empty place (the generic globe's) still reads as one.
        screens::ui::Panel(scene, "Casa" + name(i + 1), &card, {cell.x + 3, cell.y + 3, cell.w - 6, cell.h - 6},
                  screens::theme::kSurfaceRaised);
        labels[i] = &screens::ui::Label(scene, name(i + 1), &card, cell, "0", grid.fontSize, screens::theme::kText);
    }
    return card;
}

/// A mode's card caption: "Mega-Sena — Automático", or the screen's title where the game kind
/// has one mode only ("Dia de Sorte").
std::string Caption(core::Chave chave, core::Modo modo) {
    const core::Modalidade& m = core::ModalidadeDe(chave);
    if (m.Modos.size() == 1) return std::string(m.Modos.front().Titulo);
    return std::string(m.Nome) + (modo == core::Modo::Globo ? " — Globo" : " — Automático");
}

/// The colour of a game kind's cards.
Color Cor(core::Chave chave) { return core::ModalidadeDe(chave).Cor; }

float Bottom(const GameObject& card) { return card.GetWidget().rect.y + card.GetWidget().rect.h + kCardGap; }

using enum core::Chave;
constexpr core::Modo Auto = core::Modo::Automatico, Globo = core::Modo::Globo,
                     Desdobramento = core::Modo::Desdobramento;

void BuildLoterias(Scene& scene, GameObject& page, UltimosJogos& u) {
    const Grid row15{15, 36, screens::theme::kBodySize};
    const Grid row18{18, 36, screens::theme::kSmallSize};
    auto named = [](const char* prefix, int digits) {
        return [prefix, digits](int k) { return LabelName(prefix, k, digits); };
    };
    float y = 0;
    y = Bottom(Card(scene, page, "MegaAuto", y, Caption(MegaSena, Auto), Cor(MegaSena), row15, u.MA, named("MA", 2)));
    y = Bottom(Card(scene, page, "MegaGlobo", y, Caption(MegaSena, Globo), Cor(MegaSena), row15, u.MG, named("MG", 2)));
    y = Bottom(Card(scene, page, "QuinaAuto", y, Caption(Quina, Auto), Cor(Quina), row15, u.QA, named("QA", 2)));
    y = Bottom(Card(scene, page, "QuinaGlobo", y, Caption(Quina, Globo), Cor(Quina), row15, u.QG, named("QG", 2)));
    y = Bottom(Card(scene, page, "LotoFacilAuto", y, Caption(LotoFacil, Auto), Cor(LotoFacil), row18, u.LFG,
                    named("LFG", 2)));
    y = Bottom(Card(scene, page, "LotoFacilGlobo", y, Caption(LotoFacil, Globo), Cor(LotoFacil), row18, u.LFGG,
                    named("LFGG", 2)));

    GameObject& dia = Card(scene, page, "DiadeSorte", y, Caption(DiadeSorte, Auto), Cor(DiadeSorte), row15, u.DDS,
                           named("DDS", 2));
    const Color ink = screens::theme::InkOn(Cor(DiadeSorte));
    // On the card, a little taller than the band, so that the small size fits whole.
    screens::ui::Label(scene, "RotuloMes", &dia, {kCardW - 320, 0, 200, kBandH + 3}, "Mês da Sorte:", screens::theme::kSmallSize, ink,
              TextAlign::Right);
    u.Mes = &screens::ui::Label(scene, "Mes", &dia, {kCardW - 110, 0, 96, kBandH + 3}, "", screens::theme::kSmallSize, ink,
                       TextAlign::Left);
    y = Bottom(dia);

    // Two games of six to a row, in the order they were drawn.
    Card(scene, page, "MegaDesdobramento", y, Caption(MegaSenaDesdobramento, Desdobramento),
         Cor(MegaSenaDesdobramento),
         {12, 36, screens::theme::kBodySize, 6}, u.TMSD, named("TMSD", 1));
}

void BuildLotoManiaGenerico(Scene& scene, GameObject& page, UltimosJogos& u) {
    // A row as tall as a line of the small size, so that no number shrinks below it.
    const float rowHeight = std::ceil(screens::theme::kSmallSize * 1.15f);
    const Grid tens{10, rowHeight, screens::theme::kSmallSize};
    float y = 0;
    y = Bottom(Card(scene, page, "LotoManiaGlobo", y, Caption(LotoMania, Globo), Cor(LotoMania), tens, u.TLMG,
                    [](int k) { return LabelName("TLMG", k, 1); }));
    y = Bottom(Card(scene, page, "LotoManiaAuto", y, Caption(LotoMania, Auto), Cor(LotoMania), tens, u.TLMA,
                    [](int k) { return LabelName("TLMA", k, 1); }));
    // The generic globe's hundred places in tens, as its board lays them out; the page scrolls
    // where they reach below it.
    const Grid generic{10, rowHeight, screens::theme::kSmallSize};
    // The 100th number has the label GG00.
    Card(scene, page, "GloboGenerico", y, Caption(GloboGenerico, Globo), Cor(GloboGenerico), generic, u.GG,
         [](int k) { return k == 100 ? std::string("GG00") : LabelName("GG", k, 1); });
    // Its labels show the stored texts, and nothing until a game is read.
    for (GameObject* label : u.GG) label->SetText("");
}

// A place the saved game fills shows its number on a raised chip; a place it does not fill keeps
// the text it is given ("0") but draws as an empty cell, dimmed, so it never reads as a number.
class CasasDosJogos : public Component {
public:
    UltimosJogos* Jogos = nullptr;
    std::vector<std::pair<GameObject*, GameObject*>> casas;  // chip and label

    void Update() override {
        for (auto [casa, rotulo] : casas) {
            const bool cheia = Jogos->TemNumero(*rotulo);
            casa->SetColor(cheia ? screens::theme::kSurfaceRaised : Color::Clear());
            rotulo->SetColor(cheia ? screens::theme::kText : screens::theme::kTextMuted);
        }
    }
};

/// A button to a results screen, captioned with its game's name, in its colour.
struct ResultButton {
    const char* name;
    void (UltimosJogos::*operation)();
    core::Chave chave;
};

void BuildUltimos(Scene& scene) {
    screens::ui::Background(scene);
    screens::ui::TitleBar(scene, "Últimos Jogos", screens::theme::kSurface);
    screens::ui::BackButton(scene);
    screens::ui::ShareButton(scene);

    GameObject& holder = scene.Create("UltimosJogos");
    auto& u = holder.AddComponent<UltimosJogos>();

    // Two pages of cards, switched by two tabs under the title bar; a taller screen gives them
    // its extra height.
    const float pageHeight = kPageHeight + screens::ui::ExtraHeight(scene);
    // Each page scrolls where its cards reach below it.
    GameObject& loterias = screens::ui::ScrollBox(scene, "PaginaLoterias", nullptr, {0, kPageTop, kCanvasWidth, pageHeight});
    GameObject& outros =
        screens::ui::ScrollBox(scene, "PaginaLotoManiaGenerico", nullptr, {0, kPageTop, kCanvasWidth, pageHeight});
    BuildLoterias(scene, loterias, u);
    BuildLotoManiaGenerico(scene, outros, u);
    outros.SetActive(false);

    auto& casas = holder.AddComponent<CasasDosJogos>();
    casas.Jogos = &u;
    for (const auto& o : scene.Objects())
        if (o->Name().starts_with("Casa"))
            if (GameObject* rotulo = scene.Find(o->Name().substr(4))) casas.casas.emplace_back(o.get(), rotulo);

    GameObject* tabLoterias =
        &screens::ui::Button(scene, "MostrarLoterias", nullptr, {kCardX, kTabsTop, 334, screens::ui::kTouchSize}, "Loterias", nullptr,
                    screens::theme::kAccent, std::nullopt, screens::theme::kSmallSize);
    GameObject* tabOutros = &screens::ui::Button(scene, "MostrarLotoManiaGenerico", nullptr,
                                        {kCanvasWidth - kCardX - 334, kTabsTop, 334, screens::ui::kTouchSize},
                                        "LotoMania e Genérico", nullptr, screens::theme::kNeutralButton, std::nullopt,
                                        screens::theme::kSmallSize);
    // The handlers keep the tab and page objects, which live as long as the screen.
    GameObject* pages[] = {&loterias, &outros};
    GameObject* tabs[] = {tabLoterias, tabOutros};
    auto select = [pages, tabs](int which) {
        for (int i = 0; i < 2; ++i) {
            pages[i]->SetActive(i == which);
            tabs[i]->GetWidget().color = i == which ? screens::theme::kAccent : screens::theme::kNeutralButton;
            tabs[i]->GetWidget().textColor = screens::theme::InkOn(tabs[i]->GetWidget().color);
        }
    };
    tabLoterias->GetWidget().onClick.push_back([select] { select(0); });
    tabOutros->GetWidget().onClick.push_back([select] { select(1); });
    select(0);

    // The results band stays at the bottom of a taller screen.
    const float resultsTop = kResultsTop + screens::ui::ExtraHeight(scene);
    screens::ui::Label(scene, "ConferirResultados", nullptr, {0, resultsTop - 38, kCanvasWidth, 32},
              "Conferir com o resultado oficial",
              screens::theme::kSmallSize, screens::theme::kTextMuted);
    const ResultButton buttons[] = {
        {"ResultadosMegaSena", &UltimosJogos::ResultadosMegaSena, MegaSena},
        {"ResultadosQuina", &UltimosJogos::ResultadosQuina, Quina},
        {"ResultadoLotoFacil", &UltimosJogos::ResultadoLotoFacil, LotoFacil},
        {"ResultadoDiadeSorte", &UltimosJogos::ResultadoDiadeSorte, DiadeSorte},
        {"ResultadoLotoMania", &UltimosJogos::ResultadoLotoMania, LotoMania},
        {"ResultadomegaSenaDesdobramento", &UltimosJogos::ResultadomegaSenaDesdobramento, MegaSenaDesdobramento},
    };
    constexpr float kButtonW = 220, kButtonH = screens::ui::kTouchSize, kGap = 10;
    for (int i = 0; i < 6; ++i) {
        const ResultButton& b = buttons[i];
        const Rect rect{kCardX + (i % 3) * (kButtonW + kGap), resultsTop + (i / 3) * (kButtonH + kGap), kButtonW,
                        kButtonH};
        auto op = b.operation;
        screens::ui::Button(scene, b.name, nullptr, rect, std::string(core::ModalidadeDe(b.chave).Nome), [&u, op] { (u.*op)(); },
                   Cor(b.chave), std::nullopt, 28);
    }
}

}  // namespace

VARENDA_SCREEN("Ultimos", BuildUltimos);

}  // namespace varenda::screens
