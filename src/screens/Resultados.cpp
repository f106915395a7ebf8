// The six results screens and the results lobby. Each results screen shows, from the top: the
// contest, its date and the drawn numbers as balls in the game's colour; the message panel; then
// each saved game with its numbers, its hits and their count.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Catalogo.h"
#include "platform/Engine.h"
#include "platform/ScreenRegistry.h"
#include "platform/Scroller.h"
#include "results/ObterResultado.h"
#include "results/ResultadosJson.h"
#include "results/ResultadosLobby.h"
#include "screens/Ui.h"

namespace varenda::screens {
namespace {

using results::ResultadosJogosJson;

constexpr float kMargin = 20;
constexpr float kCardW = kCanvasWidth - 2 * kMargin;
constexpr float kPad = 10;
constexpr float kBandH = 36;
constexpr float kGap = 10;
constexpr Color kHitChip = Color::Hex(0x34507A);
/// A saved number that was drawn, and the band under a game that won: a green deep enough for
/// the light text.
constexpr Color kHitMark = Color::Hex(0x1E7B4A);
/// The failure's text where the message panel's own red is not behind it.
constexpr Color kErrorInk = Color::Hex(0xFF8A80);
/// The two pictures of the message panel: a deep red for a failure (its pure red text reads
/// only on a ground that dark), a soft yellow for news.
constexpr Color kRedPicture = Color::Hex(0x2A0505);
constexpr Color kYellowPicture = Color::Hex(0xFFF1A8);

/// How a block of number cells is laid out.
struct Cells {
    int columns;
    float height;    // of one row (unit: canvas pixel)
    float fontSize;
    Color chip;
    WidgetShape shape = WidgetShape::Rounded;
    Color text = screens::theme::kText;
    /// Saved numbers: each cell has a hit mark, "Marca" + its label's name, a green fill with a
    /// check that the page shows when the number was drawn.
    bool marks = false;
};

/// The hit mark of one cell over `chip`: the check left of the number in a wide cell, under it
/// in a narrow one (whose number then sits in the upper part).
void HitMark(Scene& scene, GameObject& parent, const std::string& name, Rect chip) {
    GameObject& mark = screens::ui::Image(scene, "Marca" + name, &parent, chip, kHitMark, WidgetShape::Rounded);
    const bool wide = chip.w >= 56;
    const Rect check = wide ? Rect{0, 0, 22, chip.h} : Rect{0, chip.h - 26, chip.w, 24};
    screens::ui::Label(scene, "Visto" + name, &mark, check, "✓", screens::theme::kSmallSize, screens::theme::kText);
    mark.SetActive(false);
}

/// `count` cells in rows at `y` inside `parent`, each a chip holding a label named prefix + k.
/// Returns the height used.
float NumberCells(Scene& scene, GameObject& parent, const std::string& prefix, int count, float y,
                  const Cells& cells, const std::string& initial = "") {
    const float inner = kCardW - 2 * kPad;
    const float w = std::floor(inner / cells.columns);
    const float side = std::min(w, cells.height);
    const float left = kPad + std::floor((inner - w * cells.columns) / 2);
    const int rows = (count + cells.columns - 1) / cells.columns;
    for (int i = 0; i < count; ++i) {
        const float x = left + (i % cells.columns) * w, top = y + (i / cells.columns) * cells.height;
        const std::string name = prefix + std::to_string(i + 1);
        // Balls are round and centred in their cell; other chips fill it.
        Rect chip = cells.shape == WidgetShape::Circle
                        ? Rect{x + (w - side) / 2 + 2, top + (cells.height - side) / 2 + 2, side - 4, side - 4}
                        : Rect{x + 2, top + 2, w - 4, cells.height - 4};
        screens::ui::Image(scene, "Casa" + name, &parent, chip, cells.chip, cells.shape);
        Rect label{x, top, w, cells.height};
        if (cells.marks) {
            HitMark(scene, parent, name, chip);
            // The number keeps clear of the check beside it.
            label = {x + 16, top, w - 16, cells.height};
        }
        screens::ui::Label(scene, name, &parent, label, initial, cells.fontSize, cells.text);
    }
    return rows * cells.height;
}

/// A card with a band in `color` holding `caption`; its height is set once its content is known.
GameObject& Card(Scene& scene, GameObject* parent, const std::string& id, float y, const std::string& caption,
                 Color color) {
    GameObject& card = screens::ui::Panel(scene, "Bloco" + id, parent, {kMargin, y, kCardW, 0}, screens::theme::kSurface);
    GameObject& band = screens::ui::Panel(scene, "Faixa" + id, &card, {0, 0, kCardW, kBandH}, color);
    screens::ui::Label(scene, "Legenda" + id, &band, {14, 0, kCardW - 28, kBandH}, caption, screens::theme::kSmallSize,
              screens::theme::InkOn(color), TextAlign::Left);
    return card;
}

float Close(GameObject& card, float contentBottom) {
    Rect& r = card.GetWidget().rect;
    r.h = contentBottom + kPad;
    return r.y + r.h + kGap;
}

/// Whether the draw card shows the drawn month beside the balls (Dia de Sorte).
enum class MonthCard { Without, With };

/// Title, back button, the draw card with `balls` drawn-number balls (plus a month on Dia de
/// Sorte) and the message panel. Returns where the saved games start.
float DrawHeader(Scene& scene, const core::Modalidade& m, const std::string& title, Color color, int ballColumns,
                 MonthCard monthCard, std::function<void()> retry) {
    const bool month = monthCard == MonthCard::With;
    screens::ui::Background(scene);
    screens::ui::TitleBar(scene, title, color);
    screens::ui::BackButton(scene);
    screens::ui::ShareButton(scene);

    GameObject& card = Card(scene, nullptr, "Sorteio", 132, "Resultado oficial", color);
    screens::ui::Label(scene, "Jogo", &card, {kPad, kBandH + 4, kCardW - 2 * kPad, 36}, "", screens::theme::kBodySize, screens::theme::kText,
              TextAlign::Left);
    screens::ui::Label(scene, "Concurso", &card, {kPad, kBandH + 40, kCardW / 2 - kPad, 32}, "Concurso: ", screens::theme::kSmallSize,
              screens::theme::kTextMuted, TextAlign::Left);
    screens::ui::Label(scene, "DataConcurso", &card, {kCardW / 2, kBandH + 40, kCardW / 2 - kPad, 32}, "Data concurso: ",
              screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Right);
    float y = kBandH + 80;
    if (month) {
        screens::ui::Label(scene, "RotuloMes", &card, {kPad, y, 200, 44}, "Mês da Sorte:", screens::theme::kSmallSize, screens::theme::kTextMuted,
                  TextAlign::Left);
        screens::ui::Image(scene, "CasaMes", &card, {210, y + 2, 110, 40}, screens::theme::kAccent, WidgetShape::Rounded);
        screens::ui::Label(scene, "Mes", &card, {210, y, 110, 44}, "", screens::theme::kBodySize, screens::theme::kDarkText);
        y += 50;
    }
    const float ballH = ballColumns >= 10 ? 56 : 64;
    y += NumberCells(scene, card, "N", *m.NumerosResultado, y,
                     {ballColumns, ballH, screens::theme::kBodySize, color, WidgetShape::Circle, screens::theme::InkOn(color)});
    y = Close(card, y);
    const float cardH = card.GetWidget().rect.h;

    // A sample document says so over the band that would call it official.
    GameObject& notice = screens::ui::Panel(scene, "AvisoExemplo", &card, {0, 0, kCardW, kBandH}, screens::theme::kAccent);
    screens::ui::Label(scene, "TextoAvisoExemplo", &notice, {8, 0, kCardW - 16, kBandH},
              "Resultado de exemplo — sem conexão com o serviço oficial", screens::theme::kSmallSize, screens::theme::kDarkText);
    notice.SetActive(false);

    // While no draw can be shown, the draw's place says why and offers another try.
    // (It leaves the card's rounded foot showing.)
    const float errorH = cardH - kBandH - kPad;
    GameObject& error = screens::ui::Panel(scene, "PainelErro", &card, {0, kBandH, kCardW, errorH}, screens::theme::kSurface,
                                  WidgetShape::Rectangle);
    screens::ui::Label(scene, "MotivoErro", &error, {kPad, 2, kCardW - 2 * kPad, errorH - screens::ui::kTouchSize - 10}, "",
              screens::theme::kSmallSize, screens::theme::kText);
    screens::ui::Button(scene, "TentarNovamente", &error,
               {(kCardW - 440) / 2, errorH - screens::ui::kTouchSize - 4, 440, screens::ui::kTouchSize}, "Tentar novamente",
               std::move(retry), screens::theme::kAccent, std::nullopt, screens::theme::kButtonSize);
    error.SetActive(false);

    // The message panel: its image takes the picture of ImgRed or ImgYellow, which stay hidden.
    GameObject& panel = screens::ui::Image(scene, "MensagemImg", nullptr, {kMargin, y, kCardW, 64}, screens::theme::kSurfaceRaised,
                                  WidgetShape::Rounded);
    screens::ui::Label(scene, "mensagem", &panel, {12, 0, kCardW - 24, 64}, "Buscando o resultado oficial…", screens::theme::kSmallSize,
              screens::theme::kText);
    screens::ui::Image(scene, "ImgRed", nullptr, {0, 0, 1, 1}, kRedPicture, WidgetShape::Rounded).SetActive(false);
    screens::ui::Image(scene, "ImgYellow", nullptr, {0, 0, 1, 1}, kYellowPicture, WidgetShape::Rounded).SetActive(false);
    return y + 64 + kGap;
}

/// One saved game: its numbers, then its hits and their count.
struct GameCard {
    std::string id, caption;
    const char* numbersPrefix;
    int numbers;
    Cells numberCells;
    const char* hitsPrefix;
    int hits;
    Cells hitCells;
    const char* countName;
    const char* monthLabel = nullptr;  // Dia de Sorte: the saved month's label
};

float SavedGame(Scene& scene, GameObject* parent, float y, const GameCard& g, Color color) {
    GameObject& card = Card(scene, parent, g.id, y, g.caption, color);
    float top = kBandH + 6;
    if (g.monthLabel) {
        screens::ui::Label(scene, "RotuloMeuMes", &card, {kPad, top, 200, 40}, "Mês:", screens::theme::kSmallSize, screens::theme::kTextMuted,
                  TextAlign::Left);
        screens::ui::Image(scene, "CasaMeuMes", &card, {210, top + 2, 110, 36}, screens::theme::kSurfaceRaised, WidgetShape::Rounded);
        HitMark(scene, card, g.monthLabel, {210, top + 2, 110, 36});
        screens::ui::Label(scene, g.monthLabel, &card, {226, top, 94, 40}, "", screens::theme::kBodySize);
        top += 44;
    }
    top += NumberCells(scene, card, g.numbersPrefix, g.numbers, top, g.numberCells) + 6;
    screens::ui::Label(scene, "Rotulo" + std::string(g.hitsPrefix), &card, {kPad, top, 420, 36}, "Acertos, na ordem do sorteio:",
              screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Left);
    screens::ui::Label(scene, "RotuloTotal" + g.id, &card, {kCardW - 260, top, 180, 32}, "Total:", screens::theme::kSmallSize,
              screens::theme::kTextMuted, TextAlign::Right);
    // As tall as its row allows: a count that shows at its full size.
    screens::ui::Label(scene, g.countName, &card, {kCardW - 76, top - 5, 66, 42}, "0", screens::theme::kButtonSize, screens::theme::kAccent,
              TextAlign::Center);
    top += 36;
    top += NumberCells(scene, card, g.hitsPrefix, g.hits, top, g.hitCells) + 4;
    // What the game won: its tiers and money, on green when it won.
    screens::ui::Image(scene, "FundoPremio" + g.id, &card, {kPad, top, kCardW - 2 * kPad, 60}, kHitMark, WidgetShape::Rounded)
        .SetActive(false);
    screens::ui::Label(scene, "Premio" + g.id, &card, {kPad + 10, top, kCardW - 2 * kPad - 20, 60}, "", screens::theme::kSmallSize,
              screens::theme::kText, TextAlign::Left);
    top += 60;
    return Close(card, top);
}

/// "Resultado Mega-Sena": the page's title.
std::string Title(const core::Modalidade& mod) { return "Resultado " + std::string(mod.Nome); }

/// Mega-Sena, Quina and LotoFácil: the automatic game, then the globe game.
template <class Page>
void BuildTwoGames(Scene& scene) {
    auto& page = scene.Create("Resultados").AddComponent<Page>();
    const results::MembroResultados& m = page.Membro();
    const core::Modalidade& mod = core::ModalidadeDe(m.chave);
    const Color color = mod.Cor;
    float y = DrawHeader(scene, mod, Title(mod), color, std::min(*mod.NumerosResultado, 8), MonthCard::Without,
                         [&page] { page.TentarNovamente(); });
    // Two rows of saved numbers, wide enough for each number's check mark.
    const Cells numbers{(m.rotulosJogo + 1) / 2, 40, screens::theme::kSmallSize, screens::theme::kSurfaceRaised, WidgetShape::Rounded,
                        screens::theme::kText, true};
    const int hitColumns = std::min(m.rotulosAcerto, 15);
    const Cells hits{hitColumns, 40, screens::theme::kSmallSize, kHitChip};
    y = SavedGame(scene, nullptr, y, {"Auto", "Seu jogo automático", m.prefixoAuto, m.rotulosJogo, numbers,
                                      "AcertoAuto", m.rotulosAcerto, hits, m.contaAuto}, color);
    SavedGame(scene, nullptr, y, {"Globo", "Seu jogo do globo", m.prefixoGlobo, m.rotulosJogo, numbers, "AcertoGlobo",
                                  m.rotulosAcerto, hits, m.contaGlobo}, color);
}

void BuildMegaSena(Scene& scene) { BuildTwoGames<results::ResultadosMegaSenaJson>(scene); }
void BuildQuina(Scene& scene) { BuildTwoGames<results::ResultadosQuinaJson>(scene); }
void BuildLotoFacil(Scene& scene) { BuildTwoGames<results::ResultadosLotoFacilJson>(scene); }

void BuildDiadeSorte(Scene& scene) {
    auto& page = scene.Create("Resultados").AddComponent<results::ResultadosDiadeSortelJson>();
    const results::MembroResultados& m = page.Membro();
    const core::Modalidade& mod = core::ModalidadeDe(m.chave);
    float y = DrawHeader(scene, mod, Title(mod), mod.Cor, 7, MonthCard::With,
                         [&page] { page.TentarNovamente(); });
    SavedGame(scene, nullptr, y,
              {"Auto", "Seu jogo automático (os sete primeiros números)", m.prefixoAuto, m.rotulosJogo,
               {7, 48, screens::theme::kBodySize, screens::theme::kSurfaceRaised, WidgetShape::Rounded, screens::theme::kText, true},
               "AcertoAuto", m.rotulosAcerto,
               {8, 48, screens::theme::kBodySize, kHitChip}, m.contaAuto, "MeuJogoMes"},
              mod.Cor);
}

// LotoMania: 20 drawn numbers, games of up to 80; the globe game on a panel of its own over the
// automatic one, opened by a button and closed by Back.
void BuildLotoMania(Scene& scene) {
    auto& page = scene.Create("Resultados").AddComponent<results::ResultadosLotoManiaJson>();
    const results::MembroResultados& m = page.Membro();
    const core::Modalidade& mod = core::ModalidadeDe(m.chave);
    float y = DrawHeader(scene, mod, Title(mod), mod.Cor, 10, MonthCard::Without,
                         [&page] { page.TentarNovamente(); });
    const Cells numbers{10, 34, screens::theme::kSmallSize, screens::theme::kSurfaceRaised, WidgetShape::Rounded, screens::theme::kText, true};
    const Cells hits{10, 34, screens::theme::kSmallSize, kHitChip};
    const float top = y;
    y = SavedGame(scene, nullptr, y, {"Auto", "Seu jogo automático", m.prefixoAuto, m.rotulosJogo, numbers,
                                      "AcertoAuto", m.rotulosAcerto, hits, m.contaAuto}, mod.Cor);
    screens::ui::Button(scene, "VerGlobo", nullptr, {kMargin, y, kCardW, screens::ui::kTouchSize}, "Ver o jogo do globo",
               [&page] { page.VerGlobo(); }, mod.Cor, std::nullopt, screens::theme::kButtonSize);

    // The panel covers the automatic game and the button; it starts hidden (the page hides it).
    GameObject& panel = screens::ui::Panel(scene, "PainelGlobo", nullptr, {0, top - kGap, kCanvasWidth, scene.CanvasHeight() - top + kGap},
                                  screens::theme::kBackground, WidgetShape::Rectangle);
    float inner = SavedGame(scene, &panel, kGap, {"Globo", "Seu jogo do globo", m.prefixoGlobo, m.rotulosJogo, numbers,
                                                  "AcertoGlobo", m.rotulosAcerto, hits, m.contaGlobo},
                            mod.Cor);
    screens::ui::Label(scene, "FecharGlobo", &panel, {kMargin, inner, kCardW, 40}, "Voltar fecha o jogo do globo",
              screens::theme::kSmallSize, screens::theme::kTextMuted);
}

// The wheeling: six games of six in rows, each with its six hit places beside it.
void BuildDesdobramento(Scene& scene) {
    auto& page = scene.Create("Resultados").AddComponent<results::ResultadosMegaSenaDesdobramentoJson>();
    const core::Modalidade& mod = core::ModalidadeDe(core::Chave::MegaSenaDesdobramento);
    float y = DrawHeader(scene, mod, Title(mod), mod.Cor, 6, MonthCard::Without,
                         [&page] { page.TentarNovamente(); });
    GameObject& card = Card(scene, nullptr, "Jogos", y, "Seus seis jogos e os acertos de cada um", mod.Cor);
    constexpr int kGames = results::ResultadosMegaSenaDesdobramentoJson::kJogos;
    constexpr int kSize = results::ResultadosMegaSenaDesdobramentoJson::kNumeros;
    // Each game: its numbers (a drawn one green with a check under it) and hits in one row, and
    // what it won on the line below.
    constexpr float kRowH = 60, kPrizeH = 34, kCaptionW = 96, kCell = 46, kHalf = 8;
    float top = kBandH + 8;
    screens::ui::Label(scene, "RotuloNumeros", &card, {kCaptionW, top, kSize * kCell, 34}, "Números", screens::theme::kSmallSize,
              screens::theme::kTextMuted);
    screens::ui::Label(scene, "RotuloAcertos", &card, {kCaptionW + kSize * kCell + kHalf * 2, top, kSize * kCell, 34},
              "Acertos", screens::theme::kSmallSize, screens::theme::kTextMuted);
    top += 36;
    for (int g = 0; g < kGames; ++g) {
        const float rowY = top + g * (kRowH + kPrizeH);
        const std::string game = std::to_string(g + 1);
        screens::ui::Label(scene, "RotuloJogo" + game, &card, {kPad, rowY, kCaptionW - kPad, kRowH}, "Jogo " + game,
                  screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Left);
        for (int i = 0; i < kSize; ++i) {
            const std::string k = std::to_string(g * kSize + i + 1);
            const float x = kCaptionW + i * kCell;
            const float hx = kCaptionW + kSize * kCell + kHalf * 2 + i * kCell;
            const Rect chip{x + 2, rowY + 2, kCell - 4, kRowH - 4};
            screens::ui::Image(scene, "CasaMeuJogo" + k, &card, chip, screens::theme::kSurfaceRaised, WidgetShape::Rounded);
            HitMark(scene, card, "MeuJogo" + k, chip);
            screens::ui::Label(scene, "MeuJogo" + k, &card, {x, rowY, kCell, 36}, "", screens::theme::kSmallSize);
            screens::ui::Image(scene, "CasaAcertoAuto" + k, &card, {hx + 2, rowY + 2, kCell - 4, kRowH - 4}, kHitChip,
                      WidgetShape::Rounded);
            screens::ui::Label(scene, "AcertoAuto" + k, &card, {hx, rowY, kCell, kRowH}, "", screens::theme::kSmallSize);
        }
        const Rect prize{kPad, rowY + kRowH + 1, kCardW - 2 * kPad, kPrizeH - 2};
        screens::ui::Image(scene, "FundoPremioJogo" + game, &card, prize, kHitMark, WidgetShape::Rounded).SetActive(false);
        screens::ui::Label(scene, "PremioJogo" + game, &card, {prize.x + 10, prize.y, prize.w - 20, prize.h}, "",
                  screens::theme::kSmallSize, screens::theme::kText, TextAlign::Left);
    }
    Close(card, top + kGames * (kRowH + kPrizeH));
}

// The height a line of the small size takes as a label draws it (its size and line spacing).
constexpr float kLinhaDoTexto = screens::theme::kSmallSize * 1.15f;

// Shows a long text a window of lines at a time, which a finger drags and the wheel turns by
// pixels, coasting on after a flick, and which buttons move smoothly by ten lines. The text itself
// stays whole in its label (`texto`), which the page never cuts; the window (`janela`) holds
// the lines in sight and one more, moved up inside its frame (`recorte`, which cuts it) by how
// far into its first line the text is scrolled.
class TextoRolavel : public Component {
public:
    /// Until its first download completes, the window keeps its hint.
    const results::ObterResultado* obter = nullptr;
    GameObject* fonte = nullptr;
    GameObject* recorte = nullptr;
    GameObject* janela = nullptr;
    GameObject* posicao = nullptr;
    /// The lines the frame shows whole.
    int linhasVisiveis = 16;
    int primeira = 0;

    void Mover(int linhas) { rolagem_.Glide(static_cast<float>(linhas) * kLinhaDoTexto); }
    void Update() override {
        if (!obter->TextFromWWW()) return;
        const std::string& text = fonte->Text();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
            lines.push_back(text.substr(start, at - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        if (text != ultimo_) rolagem_.Reset(), ultimo_ = text;
        const int total = static_cast<int>(lines.size());
        const float frame = recorte->GetWidget().rect.h;
        rolagem_.SetLimit(static_cast<float>(total) * kLinhaDoTexto - frame);
        // Beneath the error panel, the text lets the finger alone.
        const bool answers = !(obter->PainelErro && obter->PainelErro->ActiveInHierarchy());
        // A finger anywhere on the box, its margins too, moves the text.
        const Rect area = recorte->Parent() ? recorte->Parent()->CanvasRect() : recorte->CanvasRect();
        rolagem_.Follow(engine().GetInput(), area, engine().GetTime().deltaTime, answers);
        // A hair over a whole line counts as that line, so that a step of ten lines lands on one.
        primeira = std::clamp(static_cast<int>(std::floor(rolagem_.Offset() / kLinhaDoTexto + 1e-3f)), 0,
                              std::max(0, total - 1));
        recorte->GetWidget().scrollY = std::max(0.0f, rolagem_.Offset() - static_cast<float>(primeira) * kLinhaDoTexto);
        const int shownLines = linhasVisiveis + 1;
        std::string shown;
        for (int i = primeira; i < std::min(total, primeira + shownLines); ++i) {
            if (!shown.empty()) shown += '\n';
            shown += lines[static_cast<std::size_t>(i)];
        }
        // Labels centre their text: a window padded to its full height reads from the top.
        for (int i = std::min(total, primeira + shownLines) - primeira; i < shownLines; ++i) shown += '\n';
        janela->SetText(shown);
        const int last = std::min(total, primeira + linhasVisiveis);
        posicao->SetText(rolagem_.Limit() > 0 ? "Linhas " + std::to_string(primeira + 1) + "–" + std::to_string(last) +
                                                    " de " + std::to_string(total)
                                              : "");
    }

private:
    Scroller rolagem_;
    std::string ultimo_;
};

void BuildLobby(Scene& scene) {
    screens::ui::Background(scene);
    screens::ui::TitleBar(scene, "Resultados", screens::theme::kSurface);
    screens::ui::BackButton(scene);
    GameObject& holder = scene.Create("ResultadosLobby");
    auto& lobby = holder.AddComponent<results::ResultadosLobby>();

    screens::ui::Label(scene, "Escolha", nullptr, {0, 136, kCanvasWidth, 40}, "Confira seus jogos com o último sorteio",
              screens::theme::kSmallSize, screens::theme::kTextMuted);
    // Each button is captioned with its game's name, in its colour.
    struct Entry {
        const char* name;
        void (results::ResultadosLobby::*operation)();
        core::Chave chave;
    };
    const Entry entries[] = {
        {"ResultadosMegaSena", &results::ResultadosLobby::ResultadosMegaSena, core::Chave::MegaSena},
        {"ResultadosQuina", &results::ResultadosLobby::ResultadosQuina, core::Chave::Quina},
        {"ResultadosLotoFacil", &results::ResultadosLobby::ResultadosLotoFacil, core::Chave::LotoFacil},
        {"ResultadoDiadeSorte", &results::ResultadosLobby::ResultadoDiadeSorte, core::Chave::DiadeSorte},
        {"ResultadoLotoMania", &results::ResultadosLobby::ResultadoLotoMania, core::Chave::LotoMania},
        {"ResultadoMegaSenaDesdobramento", &results::ResultadosLobby::ResultadoMegaSenaDesdobramento,
         core::Chave::MegaSenaDesdobramento},
    };
    constexpr float kButtonW = (kCardW - kGap) / 2, kButtonH = 92;
    for (int i = 0; i < 6; ++i) {
        const Entry& e = entries[i];
        const Rect rect{kMargin + (i % 2) * (kButtonW + kGap), 186 + (i / 2) * (kButtonH + kGap), kButtonW, kButtonH};
        auto op = e.operation;
        const core::Modalidade& game = core::ModalidadeDe(e.chave);
        screens::ui::Button(scene, e.name, nullptr, rect, std::string(game.Nome), [&lobby, op] { (lobby.*op)(); }, game.Cor,
                   std::nullopt, screens::theme::kButtonSize);
    }

    // One row under the games: the player's own tickets, checked with the money won, and the
    // plain-text result, fetched on demand and shown whole, a window of lines at a time.
    const float top = 186 + 3 * (kButtonH + kGap);
    screens::ui::Button(scene, "MeusBilhetes", nullptr, {kMargin, top, kButtonW, screens::ui::kTouchSize}, "Meus Bilhetes",
               [&lobby] { lobby.MeusBilhetes(); }, screens::theme::kGloboGenerico, std::nullopt, screens::theme::kButtonSize);
    auto& obter = holder.AddComponent<results::ObterResultado>();
    screens::ui::Button(scene, "ResultadoMegaSena", nullptr, {kMargin + kButtonW + kGap, top, kButtonW, screens::ui::kTouchSize},
               "Resultado em texto", [&obter] { obter.ResultadoMegaSena(); }, screens::theme::kAccent, std::nullopt,
               screens::theme::kButtonSize);
    const float boxTop = top + screens::ui::kTouchSize + 12;
    GameObject& box = screens::ui::Panel(scene, "CaixaTexto", nullptr,
                                {kMargin, boxTop, kCardW, scene.CanvasHeight() - boxTop - screens::ui::kTouchSize - 16},
                                screens::theme::kSurface);
    const Rect boxRect = box.GetWidget().rect;
    GameObject& texto = screens::ui::Label(scene, "texto", &box, {0, 0, 1, 1}, "", screens::theme::kSmallSize);
    texto.SetActive(false);
    obter.texto = &texto;
    auto& rolagem = holder.AddComponent<TextoRolavel>();
    rolagem.obter = &obter;
    rolagem.fonte = &texto;
    // The frame holds as many whole lines as fit; the window, one more to show as it scrolls.
    const Rect frame{14, 10, boxRect.w - 28, boxRect.h - 20};
    rolagem.linhasVisiveis = std::max(1, static_cast<int>(frame.h / kLinhaDoTexto));
    GameObject& recorte = screens::ui::Panel(scene, "TextoRecorte", &box, frame, Color::Clear(), WidgetShape::Rectangle);
    recorte.GetWidget().clipsChildren = true;
    rolagem.recorte = &recorte;
    rolagem.janela = &screens::ui::Label(scene, "TextoJanela", &recorte,
                                         {0, 0, frame.w, (rolagem.linhasVisiveis + 1) * kLinhaDoTexto + 1},
                                         "Toque em \"Resultado em texto\" para ver o resultado do servidor.",
                                         screens::theme::kSmallSize, screens::theme::kText, TextAlign::Left);
    // A download that fails says so over the text, with its reason and another try.
    GameObject& error = screens::ui::Panel(scene, "PainelErro", &box, {0, 0, boxRect.w, 250}, screens::theme::kSurfaceRaised);
    obter.PainelErro = &error;
    obter.ErroTexto = &screens::ui::Label(scene, "ErroTexto", &error, {14, 8, boxRect.w - 28, 40}, "", screens::theme::kSmallSize,
                                 kErrorInk);
    obter.MotivoErro = &screens::ui::Label(scene, "MotivoErro", &error, {14, 50, boxRect.w - 28, 84}, "", screens::theme::kSmallSize,
                                  screens::theme::kText);
    screens::ui::Button(scene, "TentarNovamente", &error, {(boxRect.w - 440) / 2, 146, 440, screens::ui::kTouchSize}, "Tentar novamente",
               [&obter] { obter.TentarNovamente(); }, screens::theme::kAccent, std::nullopt, screens::theme::kButtonSize);
    error.SetActive(false);
    const float by = boxRect.y + boxRect.h + 10;
    rolagem.posicao = &screens::ui::Label(scene, "TextoPosicao", nullptr, {kMargin + 170, by, kCardW - 340, screens::ui::kTouchSize}, "",
                                 screens::theme::kSmallSize, screens::theme::kTextMuted);
    screens::ui::Button(scene, "TextoSubir", nullptr, {kMargin, by, 160, screens::ui::kTouchSize}, "Subir",
               [&rolagem] { rolagem.Mover(-10); });
    screens::ui::Button(scene, "TextoDescer", nullptr, {kMargin + kCardW - 160, by, 160, screens::ui::kTouchSize}, "Descer",
               [&rolagem] { rolagem.Mover(10); });
}

}  // namespace

VARENDA_SCREEN("MegaSenaResultado", BuildMegaSena);
VARENDA_SCREEN("QuinaResultado", BuildQuina);
VARENDA_SCREEN("LotoFacilResultado", BuildLotoFacil);
VARENDA_SCREEN("DiadeSorteResultado", BuildDiadeSorte);
VARENDA_SCREEN("LotoManiaResultado", BuildLotoMania);
VARENDA_SCREEN("MegaSenaDesdobramento", BuildDesdobramento);
VARENDA_SCREEN("ResultadosLobby", BuildLobby);

}  // namespace varenda::screens
