// "Meus Bilhetes": from the top, the ticket shown and the buttons that add, edit, delete or copy
// one; the contest checked, with arrows and a field; the message panel; then the draw, the
// ticket with its hits marked, and the prizes it won. The editor and the list of saved games to
// copy open over it.
#include <cmath>
#include <string>

#include "core/Bilhetes.h"
#include "core/Catalogo.h"
#include "platform/Engine.h"
#include "platform/ScreenRegistry.h"
#include "results/MeusBilhetes.h"
#include "screens/Ui.h"

namespace varenda::screens {
namespace {

using results::MeusBilhetes;

// Builds the widgets of the ticket screen and joins them to one `MeusBilhetes` component, which
// does the work behind them. `BuildMeusBilhetes` creates that component and gives it its colours,
// then hands it to the builders of the main page, the editor and the copy panel. Each builder
// stores in the shared `tela` the widgets that must change later. Taps and typed text come back
// through lambdas that hold the component by reference, so it has to live as long as the widgets
// can call it. Many widgets are made in a provisional place, hidden or empty, and wait there for
// the component.
constexpr float kMargin = 20;
// The width between the two margins: 680 on a canvas 720 wide. The row of ticket buttons below
// uses plain numbers for the same span (20 to 700), so a change of margin does not move it.
constexpr float kCardW = kCanvasWidth - 2 * kMargin;
// The contents of the cards start at 42 or 46, written as plain numbers, which leaves at least 6
// clear under this band. A taller band needs those numbers raised too.
constexpr float kBandH = 36;
// Both the height of a row and the side of its square arrows. The rows of the main page start at
// 130, 228 and 326 and the message panel at 424, steps of 98, so a touch size above 98 would make
// them overlap.
constexpr float kRow = screens::ui::kTouchSize;
/// The editor's coloured bar, as low as its title allows, leaving room for two rows of games.
constexpr float kEditorBarH = 64;
constexpr Color kRedPanel = Color::Hex(0x2A0505);
constexpr Color kYellowPanel = Color::Hex(0xFFF1A8);
constexpr Color kExamplePanel = Color::Hex(0xFFC861);

/// The colour of the ticket lottery at `i` of `JogosDeBilhete()`.
Color GameColor(std::size_t i) { return core::ModalidadeDe(core::JogosDeBilhete()[i]).Cor; }

/// A card with a caption band; the component sets its height and place.
GameObject& Card(Scene& scene, const std::string& id, const std::string& caption, GameObject*& legend) {
    // With no parent, the card is placed on the canvas; the band and its label are placed from the
    // corner of their own parent, so they follow when the card moves.
    GameObject& card = screens::ui::Panel(scene, "Bloco" + id, nullptr, {kMargin, 530, kCardW, 100}, screens::theme::kSurface);
    GameObject& band = screens::ui::Panel(scene, "Faixa" + id, &card, {0, 0, kCardW, kBandH}, screens::theme::kSurfaceRaised);
    // The label goes back through the reference, so that a caller can keep it and change the
    // caption later.
    legend = &screens::ui::Label(scene, "Legenda" + id, &band, {14, 0, kCardW - 28, kBandH}, caption, screens::theme::kSmallSize,
                        screens::theme::kText, TextAlign::Left);
    // Hidden from the start: its labels are still empty and its cells lie in a pile.
    card.SetActive(false);
    return card;
}

// Lays the main page from top to bottom at fixed heights. Widgets whose text, state or place can
// change are kept in `t`; "Novo" and "Copiar jogo" are not, as they need no more than their
// callback.
void BuildList(Scene& scene, MeusBilhetes& page, MeusBilhetes::Tela& t) {
    t.BilheteAnterior = &screens::ui::Button(scene, "BilheteAnterior", nullptr, {kMargin, 130, kRow, kRow}, "◀",
                                    [&page] { page.BilheteAnterior(); });
    // The title fills the space between the arrows with 10 clear on each side. With a canvas of
    // 720 and a touch size of 88 it runs from 118 to 602, and the right arrow starts at 612.
    t.BilheteTitulo = &screens::ui::Label(scene, "BilheteTitulo", nullptr, {kMargin + kRow + 10, 130, kCardW - 2 * kRow - 20, kRow},
                                 "", screens::theme::kSmallSize);
    t.BilheteSeguinte = &screens::ui::Button(scene, "BilheteSeguinte", nullptr, {kCanvasWidth - kMargin - kRow, 130, kRow, kRow},
                                    "▶", [&page] { page.BilheteSeguinte(); });

    screens::ui::Button(scene, "NovoBilhete", nullptr, {20, 228, 120, kRow}, "Novo", [&page] { page.NovoBilhete(); },
               screens::theme::kAccent, std::nullopt, screens::theme::kBodySize);
    t.EditarBilhete = &screens::ui::Button(scene, "EditarBilhete", nullptr, {150, 228, 140, kRow}, "Editar",
                                  [&page] { page.EditarBilhete(); }, screens::theme::kNeutralButton, std::nullopt, screens::theme::kBodySize);
    // This tap calls `ExcluirBilhete`; the call that confirms, `ExcluirSim`, is bound to the
    // button of the confirmation built at the end of the screen.
    t.ExcluirBilhete = &screens::ui::Button(scene, "ExcluirBilhete", nullptr, {300, 228, 150, kRow}, "Excluir",
                                   [&page] { page.ExcluirBilhete(); }, screens::theme::kNeutralButton, std::nullopt,
                                   screens::theme::kBodySize);
    screens::ui::Button(scene, "CopiarJogo", nullptr, {460, 228, 240, kRow}, "Copiar jogo", [&page] { page.CopiarJogo(); },
               screens::theme::kNeutralButton, std::nullopt, screens::theme::kBodySize);

    // A clear panel that groups the arrows, the field and the info, so that one pointer shows,
    // hides or moves them together. It starts at x 0, so its children's x is also their x on the
    // canvas.
    GameObject& row = screens::ui::Panel(scene, "LinhaConcurso", nullptr, {0, 326, kCanvasWidth, kRow}, Color::Clear(),
                                WidgetShape::Rectangle);
    t.LinhaConcurso = &row;
    screens::ui::Button(scene, "ConcursoAnterior", &row, {kMargin, 0, kRow, kRow}, "◀", [&page] { page.ConcursoAnterior(); });
    GameObject& field = screens::ui::InputField(scene, "Concurso", &row, {kMargin + kRow + 10, 0, 180, kRow}, "Concurso", 7);
    field.GetWidget().align = TextAlign::Center;
    // Added to the list of listeners rather than assigned, which would drop any the field already
    // has.
    field.GetWidget().onTextChanged.push_back([&page](const std::string& text) { page.Digitado(text); });
    t.Concurso = &field;
    screens::ui::Button(scene, "ConcursoSeguinte", &row, {kMargin + kRow + 200, 0, kRow, kRow}, "▶",
               [&page] { page.ConcursoSeguinte(); });
    // The second arrow ends at `kMargin + 2 * kRow + 200`, and 10 more is the gap. The 200 itself
    // is the field's 180 with 10 on each side, so a wider field means changing the arrow's x and
    // this sum as well.
    const float infoX = kMargin + 2 * kRow + 210;
    t.ConcursoInfo = &screens::ui::Label(scene, "ConcursoInfo", &row, {infoX, 0, kCanvasWidth - kMargin - infoX, kRow}, "",
                                screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Left);

    // Holds two lines of 42, at 6 and 48. They end at 90, which leaves 6 below as above.
    GameObject& panel = screens::ui::Image(scene, "MensagemImg", nullptr, {kMargin, 424, kCardW, 96}, screens::theme::kSurfaceRaised,
                                  WidgetShape::Rounded);
    t.MensagemImg = &panel;
    t.mensagem = &screens::ui::Label(scene, "mensagem", &panel, {12, 6, kCardW - 24, 42}, "", screens::theme::kSmallSize);
    t.MotivoErro = &screens::ui::Label(scene, "MotivoErro", &panel, {12, 48, kCardW - 24, 42}, "", screens::theme::kSmallSize);
    // Sits 10 under the message panel, which ends at 424 + 96 = 520. The cards are created at this
    // same height, so the button starts hidden.
    t.TentarNovamente = &screens::ui::Button(scene, "TentarNovamente", nullptr, {160, 530, 400, kRow}, "Tentar novamente",
                                    [&page] { page.TentarNovamente(); }, screens::theme::kAccent);
    t.TentarNovamente->SetActive(false);

    // While there is no ticket, a hint on the screen's ground takes the place of the check.
    t.Vazio = &screens::ui::Panel(scene, "Vazio", nullptr, {0, 420, kCanvasWidth, 400}, screens::theme::kBackground, WidgetShape::Rectangle);
    screens::ui::Label(scene, "VazioTexto", t.Vazio, {40, 20, kCanvasWidth - 80, 360},
                         "Nenhum bilhete guardado.\n\nToque em \"Novo\" para registrar o bilhete que você comprou, "
                         "ou em \"Copiar jogo\" para usar um jogo que o Varenda sorteou.",
                         screens::theme::kBodySize, screens::theme::kTextMuted);
    // Measured from the bottom edge, so it stays there on a taller screen: 50 high, with 4 left
    // under it.
    t.AvisoArquivo = &screens::ui::Label(scene, "AvisoArquivo", nullptr, {kMargin, scene.CanvasHeight() - 54, kCardW, 50}, "",
                                screens::theme::kSmallSize, screens::theme::kAccent);
    t.AvisoArquivo->SetActive(false);

    // The draw.
    GameObject& draw = Card(scene, "Sorteio", "Sorteio", t.LegendaSorteio);
    t.BlocoSorteio = &draw;
    // The balls are all created on the same spot, as many as the largest draw needs, and have to
    // be laid out before the card is shown. Names count from 1 and the arrays from 0: "CasaN1" is
    // `CasaN[0]`.
    for (int i = 0; i < results::kMaisSorteados; ++i) {
        const std::string k = std::to_string(i + 1);
        // Each number sits on its ball, so the two show and hide together.
        t.CasaN[i] = &screens::ui::Image(scene, "CasaN" + k, &draw, {10, 42, 56, 56}, screens::theme::kMegaSena, WidgetShape::Circle);
        t.N[i] = &screens::ui::Label(scene, "N" + k, t.CasaN[i], {0, 0, 56, 56}, "", screens::theme::kBodySize);
    }
    // This caption is a sibling of the month's chip, not its child, so hiding the month takes both
    // `RotuloMes` and `CasaMes`; the month's own text goes with the chip.
    t.RotuloMes = &screens::ui::Label(scene, "RotuloMes", &draw, {10, 104, 220, 44}, "Mês de Sorte:", screens::theme::kSmallSize,
                             screens::theme::kTextMuted, TextAlign::Left);
    t.CasaMes = &screens::ui::Image(scene, "CasaMes", &draw, {230, 106, 110, 40}, screens::theme::kAccent, WidgetShape::Rounded);
    t.Mes = &screens::ui::Label(scene, "Mes", t.CasaMes, {0, 0, 110, 40}, "", screens::theme::kBodySize, screens::theme::kDarkText);

    // The ticket.
    GameObject& ticket = Card(scene, "Bilhete", "Seu bilhete", t.LegendaBilhete);
    t.BlocoBilhete = &ticket;
    // Built like the balls: one spot for every chip, and each number a child of its chip, so
    // moving or hiding the chip carries the number along.
    for (int i = 0; i < results::kMaisNumerosBilhete; ++i) {
        const std::string k = std::to_string(i + 1);
        t.CasaNumero[i] = &screens::ui::Image(scene, "CasaNumero" + k, &ticket, {12, 46, 64, 42}, screens::theme::kSurfaceRaised,
                                     WidgetShape::Rounded);
        t.Numero[i] = &screens::ui::Label(scene, "Numero" + k, t.CasaNumero[i], {0, 0, 64, 42}, "", screens::theme::kSmallSize);
    }

    // The prizes.
    GameObject* legend = nullptr;
    // The caption of this card stays fixed, so the label received in `legend` is not kept in `t`.
    GameObject& prizes = Card(scene, "Premios", "Prêmios", legend);
    t.BlocoPremios = &prizes;
    // Three columns for each prize tier: description from 10, quantity from 180, and value from
    // 420 to 670, aligned right. The rows all start at y 42 and need spreading before more than
    // one is shown.
    for (int i = 0; i < results::kMaisFaixas; ++i) {
        const std::string k = std::to_string(i + 1);
        t.FaixaDescricao[i] = &screens::ui::Label(scene, "Faixa" + k + "Descricao", &prizes, {10, 42, 170, 40}, "",
                                         screens::theme::kSmallSize, screens::theme::kText, TextAlign::Left);
        t.FaixaQuantidade[i] = &screens::ui::Label(scene, "Faixa" + k + "Quantidade", &prizes, {180, 42, 240, 40}, "",
                                          screens::theme::kSmallSize, screens::theme::kTextMuted, TextAlign::Left);
        t.FaixaValor[i] = &screens::ui::Label(scene, "Faixa" + k + "Valor", &prizes, {420, 42, 250, 40}, "", screens::theme::kSmallSize,
                                     screens::theme::kText, TextAlign::Right);
    }
    // Placed as if there were one tier, whose row ends at 82. The amount beside it ends at 210 +
    // 460 = 670, in line with the values of the tiers.
    t.RotuloTotal = &screens::ui::Label(scene, "RotuloTotal", &prizes, {10, 88, 200, 52}, "Total", screens::theme::kBodySize, screens::theme::kText,
                               TextAlign::Left);
    t.TotalPremio = &screens::ui::Label(scene, "TotalPremio", &prizes, {210, 88, 460, 52}, "", screens::theme::kButtonSize, screens::theme::kAccent,
                               TextAlign::Right);
    t.TotalConcursos = &screens::ui::Label(scene, "TotalConcursos", &prizes, {10, 140, kCardW - 20, 40}, "", screens::theme::kSmallSize,
                                  screens::theme::kText, TextAlign::Left);
    // Hidden on its own as well as with its card, so showing the card does not bring it up.
    t.TotalConcursos->SetActive(false);
}

// Makes a single editor for the five ticket games, with one set of keys and one panel of months,
// instead of a board for each game.
void BuildEditor(Scene& scene, MeusBilhetes& page, MeusBilhetes::Tela& t) {
    GameObject& editor = screens::ui::ModalPanel(scene, "Editor");
    editor.SetColor(screens::theme::kBackground);
    t.Editor = &editor;
    t.EditorBarra = &screens::ui::Panel(scene, "EditorBarra", &editor, {0, 0, kCanvasWidth, kEditorBarH}, screens::theme::kMegaSena,
                               WidgetShape::Rectangle);
    t.EditorTitulo = &screens::ui::Label(scene, "EditorTitulo", t.EditorBarra, {40, 0, kCanvasWidth - 80, kEditorBarH},
                                "Novo bilhete", screens::theme::kHeadingSize);

    // The games in two rows, three and two, so that every name fits its chip at the small size.
    constexpr float kGameW = (kCardW - 2 * 6) / 3;
    // Position `i` follows `JogosDeBilhete()`, as `cores.jogo` does, so the same index gives a
    // game's chip and its colour.
    for (std::size_t i = 0; i < 5; ++i) {
        // Captured by value below, because this local is gone by the time the chip is tapped.
        const core::Chave jogo = core::JogosDeBilhete()[i];
        const core::Modalidade& m = core::ModalidadeDe(jogo);
        // The last two chips move right by half a step, which centres them under the three above.
        // On a canvas of 720 a step is about 228.7, so they start near 134.3 and 363 and leave
        // equal room at both sides.
        const float x = kMargin + static_cast<float>(i % 3) * (kGameW + 6) + (i >= 3 ? (kGameW + 6) / 2 : 0);
        const float y = kEditorBarH + 8 + static_cast<float>(i / 3) * (kRow + 6);
        t.Jogos[i] = &screens::ui::Button(scene, "Jogo" + std::string(m.Id), &editor, {x, y, kGameW, kRow},
                                 std::string(m.Nome),
                                 [&page, jogo] { page.EscolherJogo(jogo); }, screens::theme::kNeutralButton, std::nullopt,
                                 screens::theme::kSmallSize);
    }
    // The index, the caption and the value sent to `Tecla` all come from `v`, so `Teclas[v]` is
    // the key of number `v`, zero included. The keys share one spot until they are laid out for a
    // game.
    for (int v = 0; v < 100; ++v) {
        const std::string number = core::DoisDigitos(v);
        t.Teclas[static_cast<std::size_t>(v)] =
            &screens::ui::Button(scene, "Tecla" + number, &editor, {0, 266, screens::ui::kKeySize, screens::ui::kKeySize}, number,
                        [&page, v] { page.Tecla(v); }, Color::White(), screens::theme::kDarkText, screens::theme::kBodySize);
    }
    // The months sit on a panel of their own, placed under the board of Dia de Sorte's 31 numbers.
    GameObject& months = screens::ui::Panel(scene, "PainelMeses", &editor, {0, 516, kCanvasWidth, 200}, screens::theme::kBackground,
                                   WidgetShape::Rectangle);
    months.SetActive(false);
    t.PainelMeses = &months;
    screens::ui::Label(scene, "RotuloMeses", &months, {kMargin, 4, kCardW, 40}, "Mês de Sorte", screens::theme::kSmallSize,
              screens::theme::kTextMuted);
    const auto& monthNames = core::ModalidadeDe(core::Chave::DiadeSorte).meses;
    // The 10 added stands for a gap after the sixth column, which needs none. With cards of 680
    // the step is 690 / 6 = 115, and six keys of 105 with five gaps of 10 fill the width exactly.
    const float step = std::floor((kCardW + 10) / 6);
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        // Months are sent to `EscolherMes` counted from 0, in the catalogue's order. Index 7 falls
        // in column 1 of the second row.
        const int index = static_cast<int>(i);
        t.Meses[i] = &screens::ui::Button(scene, "Mes" + std::string(monthNames[i]), &months,
                                 {kMargin + (i % 6) * step, 48 + (i / 6) * (screens::ui::kKeySize + 8), step - 10, screens::ui::kKeySize},
                                 std::string(monthNames[i]), [&page, index] { page.EscolherMes(index); }, Color::White(),
                                 screens::theme::kDarkText, screens::theme::kSmallSize);
    }

    // Under the board: the count and its limits, the contest, the consecutive contests, and the
    // two ways out.
    t.EditorAviso = &screens::ui::Label(scene, "EditorAviso", &editor, {kMargin, 986, kCardW - 170, 48}, "", screens::theme::kSmallSize,
                               screens::theme::kText, TextAlign::Left);
    // Starts 20 after the notice on its left ends: the notice is 170 narrower than the card, and
    // this button takes 150 of that.
    screens::ui::Button(scene, "LimparNumeros", &editor, {kCanvasWidth - kMargin - 150, 966, 150, kRow}, "Limpar",
               [&page] { page.LimparNumeros(); }, screens::theme::kNeutralButton, std::nullopt, screens::theme::kBodySize);
    // The editor's last row and its buttons stay at the bottom of a taller screen.
    const float extra = screens::ui::ExtraHeight(scene);
    // This row and the two buttons below it add the same `extra`, so they stay 98 apart at any
    // height, while the board above keeps its place.
    GameObject& row = screens::ui::Panel(scene, "LinhaEditor", &editor, {0, 1062 + extra, kCanvasWidth, kRow}, Color::Clear(),
                                WidgetShape::Rectangle);
    t.LinhaEditor = &row;
    screens::ui::Label(scene, "RotuloConcursoBilhete", &row, {kMargin, 0, 130, kRow}, "Concurso", screens::theme::kSmallSize,
              screens::theme::kTextMuted, TextAlign::Left);
    GameObject& field = screens::ui::InputField(scene, "ConcursoBilhete", &row, {kMargin + 130, 0, 170, kRow}, "último", 7);
    field.GetWidget().align = TextAlign::Center;
    field.GetWidget().onTextChanged.push_back([&page](const std::string& text) { page.DigitadoBilhete(text); });
    t.ConcursoBilhete = &field;
    screens::ui::Label(scene, "RotuloConcursos", &row, {330, 0, 110, kRow}, "Seguidos", screens::theme::kSmallSize, screens::theme::kTextMuted,
              TextAlign::Right);
    // The boolean tells the two step buttons apart: false here for fewer, true for more. With a
    // touch size of 88 the pair and the count between them run from 450 to 700. Nothing here
    // limits the count; the taps just go to the page.
    screens::ui::StepButton(scene, "MenosConcursos", &row, {450, 0, kRow, kRow}, false, [&page] { page.MenosConcursos(); });
    t.ConcursosTx = &screens::ui::Label(scene, "ConcursosTx", &row, {450 + kRow, 0, 74, kRow}, "1", screens::theme::kButtonSize);
    screens::ui::StepButton(scene, "MaisConcursos", &row, {450 + kRow + 74, 0, kRow, kRow}, true,
                   [&page] { page.MaisConcursos(); }, screens::theme::kAccent);

    screens::ui::Button(scene, "CancelarBilhete", &editor, {kMargin, 1160 + extra, (kCardW - 20) / 2, kRow}, "Cancelar",
               [&page] { page.CancelarBilhete(); }, screens::theme::kNeutralButton);
    // Its x is one half-button plus the gap of 20. With cards of 680, "Cancelar" covers 20 to 350
    // and this one 370 to 700.
    screens::ui::Button(scene, "SalvarBilhete", &editor, {kMargin + (kCardW + 20) / 2, 1160 + extra, (kCardW - 20) / 2, kRow},
               "Salvar",
               [&page] { page.SalvarBilhete(); }, screens::theme::kAccent);
}

// Makes one button for each source of games. A tap sends just the button's index, so the order of
// the sources is what tells `Copiar` which one was chosen.
void BuildCopy(Scene& scene, MeusBilhetes& page, MeusBilhetes::Tela& t) {
    GameObject& panel = screens::ui::ModalPanel(scene, "PainelCopiar");
    panel.SetColor(screens::theme::kBackground);
    t.PainelCopiar = &panel;
    GameObject& bar = screens::ui::Panel(scene, "CopiarBarra", &panel, {0, 0, kCanvasWidth, 120}, screens::theme::kSurface,
                                WidgetShape::Rectangle);
    screens::ui::Label(scene, "CopiarTitulo", &bar, {40, 0, kCanvasWidth - 80, 120}, "Copiar um jogo salvo", screens::theme::kHeadingSize);
    screens::ui::Label(scene, "CopiarDica", &panel, {kMargin, 128, kCardW, 44}, "Um toque guarda o jogo como bilhete",
              screens::theme::kSmallSize, screens::theme::kTextMuted);
    // "CopiarMegaSenaAuto", "CopiarMegaSenaGlobo", …, then "CopiarDesdobramento1" to 6.
    std::vector<std::string> names;
    // A mode other than `Globo` is named "Auto".
    for (const auto& [chave, modo] : results::ModosDeCopia())
        names.push_back("Copiar" + std::string(core::ModalidadeDe(chave).Id) +
                        (modo == core::Modo::Globo ? "Globo" : "Auto"));
    // Fills the list up to `kFontesDeCopia`, so the loop below finds a name for every index.
    for (int j = 1; names.size() < results::kFontesDeCopia; ++j) names.push_back("CopiarDesdobramento" + std::to_string(j));
    constexpr float kW = (kCardW - 10) / 2, kH = 100;
    // Two columns, filled row by row. With cards of 680 a button is 335 wide, and index 5 lands in
    // the right column of the third row, at x 365 and y 396. Captions start empty.
    for (int i = 0; i < results::kFontesDeCopia; ++i) {
        const float x = kMargin + (i % 2) * (kW + 10), y = 180 + (i / 2) * (kH + 8);
        t.Copiar[static_cast<std::size_t>(i)] = &screens::ui::Button(scene, names[static_cast<std::size_t>(i)], &panel, {x, y, kW, kH}, "",
                                                           [&page, i] { page.Copiar(i); }, screens::theme::kSurfaceRaised,
                                                           screens::theme::kText, screens::theme::kSmallSize);
    }
    // Takes the right half of the eighth row, where index 15 would fall, so more than 15 sources
    // would need this button moved down.
    screens::ui::Button(scene, "FecharCopiar", &panel, {kCanvasWidth - kMargin - kW, 180 + 7 * (kH + 8), kW, kH}, "Fechar",
               [&page] { page.FecharCopiar(); }, screens::theme::kNeutralButton);
}

// The component comes before the widgets, because their callbacks and the pointers in `tela`
// belong to it.
void BuildMeusBilhetes(Scene& scene) {
    screens::ui::Background(scene);
    screens::ui::TitleBar(scene, "Meus Bilhetes", screens::theme::kSurface);
    screens::ui::BackButton(scene);
    // Closed wheels make tickets too: one tap from here to "Fechamentos".
    Engine& engine = scene.GetEngine();
    // Goes straight to the engine, so the page is not told before the other screen loads.
    screens::ui::TitleBarButton(scene, "Fechamentos", nullptr, screens::ui::Corner::Right, "\u25A6",
                       [&engine] { engine.LoadScene("Fechamentos"); });
    GameObject& holder = scene.Create("MeusBilhetes");
    auto& page = holder.AddComponent<MeusBilhetes>();
    MeusBilhetes::Cores& c = page.cores;
    for (std::size_t i = 0; i < 5; ++i) c.jogo[i] = GameColor(i);
    c.texto = screens::theme::kText;
    c.textoEscuro = screens::theme::kDarkText;
    c.textoApagado = screens::theme::kTextMuted;
    c.destaque = screens::theme::kAccent;
    c.superficie = screens::theme::kSurfaceRaised;
    c.botaoNeutro = screens::theme::kNeutralButton;
    c.tecla = Color::White();
    // Each ground goes with its ink: dark red under pure red text, light yellow under pure blue.
    // Change them in pairs, or the message may become hard to read.
    c.painelErro = kRedPanel;
    c.textoErro = {1, 0, 0, 1};
    c.painelInfo = kYellowPanel;
    c.textoInfo = {0, 0, 1, 1};
    c.painelExemplo = kExamplePanel;
    c.painelEspera = screens::theme::kSurfaceRaised;
    // The three builders fill different members of the same `tela`, and the confirmation below
    // completes it. Page code that follows these pointers must not run before then.
    BuildList(scene, page, page.tela);
    BuildEditor(scene, page, page.tela);
    BuildCopy(scene, page, page.tela);
    page.tela.ConfirmarExclusao = &screens::ui::Confirmation(scene, "ConfirmarExclusao", "Excluir este bilhete?", "ExcluirSim",
                                                    "Excluir", [&page] { page.ExcluirSim(); }, "ExcluirNao", "Manter",
                                                    [&page] { page.ExcluirNao(); });
}

}  // namespace

// Everything above is in an unnamed namespace, so the screen is reached through this registration,
// under the name given here.
VARENDA_SCREEN("MeusBilhetes", BuildMeusBilhetes);

}  // namespace varenda::screens
