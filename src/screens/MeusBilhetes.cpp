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

namespace varenda {
namespace {

using results::MeusBilhetes;

constexpr float kMargin = 20;
constexpr float kCardW = kCanvasWidth - 2 * kMargin;
constexpr float kBandH = 36;
constexpr float kRow = ui::kTouchSize;
/// The editor's coloured bar, as low as its title allows, leaving room for two rows of games.
constexpr float kEditorBarH = 64;
constexpr Color kRedPanel = Color::Hex(0x2A0505);
constexpr Color kYellowPanel = Color::Hex(0xFFF1A8);
constexpr Color kExamplePanel = Color::Hex(0xFFC861);

/// The colour of the ticket lottery at `i` of `JogosDeBilhete()`.
Color GameColor(std::size_t i) { return core::ModalidadeDe(core::JogosDeBilhete()[i]).Cor; }

/// A card with a caption band; the component sets its height and place.
GameObject& Card(Scene& scene, const std::string& id, const std::string& caption, GameObject*& legend) {
    GameObject& card = ui::Panel(scene, "Bloco" + id, nullptr, {kMargin, 530, kCardW, 100}, theme::kSurface);
    GameObject& band = ui::Panel(scene, "Faixa" + id, &card, {0, 0, kCardW, kBandH}, theme::kSurfaceRaised);
    legend = &ui::Label(scene, "Legenda" + id, &band, {14, 0, kCardW - 28, kBandH}, caption, theme::kSmallSize,
                        theme::kText, TextAlign::Left);
    card.SetActive(false);
    return card;
}

void BuildList(Scene& scene, MeusBilhetes& page, MeusBilhetes::Tela& t) {
    t.BilheteAnterior = &ui::Button(scene, "BilheteAnterior", nullptr, {kMargin, 130, kRow, kRow}, "◀",
                                    [&page] { page.BilheteAnterior(); });
    t.BilheteTitulo = &ui::Label(scene, "BilheteTitulo", nullptr, {kMargin + kRow + 10, 130, kCardW - 2 * kRow - 20, kRow},
                                 "", theme::kSmallSize);
    t.BilheteSeguinte = &ui::Button(scene, "BilheteSeguinte", nullptr, {kCanvasWidth - kMargin - kRow, 130, kRow, kRow},
                                    "▶", [&page] { page.BilheteSeguinte(); });

    ui::Button(scene, "NovoBilhete", nullptr, {20, 228, 120, kRow}, "Novo", [&page] { page.NovoBilhete(); },
               theme::kAccent, std::nullopt, theme::kBodySize);
    t.EditarBilhete = &ui::Button(scene, "EditarBilhete", nullptr, {150, 228, 140, kRow}, "Editar",
                                  [&page] { page.EditarBilhete(); }, theme::kNeutralButton, std::nullopt, theme::kBodySize);
    t.ExcluirBilhete = &ui::Button(scene, "ExcluirBilhete", nullptr, {300, 228, 150, kRow}, "Excluir",
                                   [&page] { page.ExcluirBilhete(); }, theme::kNeutralButton, std::nullopt,
                                   theme::kBodySize);
    ui::Button(scene, "CopiarJogo", nullptr, {460, 228, 240, kRow}, "Copiar jogo", [&page] { page.CopiarJogo(); },
               theme::kNeutralButton, std::nullopt, theme::kBodySize);

    GameObject& row = ui::Panel(scene, "LinhaConcurso", nullptr, {0, 326, kCanvasWidth, kRow}, Color::Clear(),
                                WidgetShape::Rectangle);
    t.LinhaConcurso = &row;
    ui::Button(scene, "ConcursoAnterior", &row, {kMargin, 0, kRow, kRow}, "◀", [&page] { page.ConcursoAnterior(); });
    GameObject& field = ui::InputField(scene, "Concurso", &row, {kMargin + kRow + 10, 0, 180, kRow}, "Concurso", 7);
    field.GetWidget().align = TextAlign::Center;
    field.GetWidget().onTextChanged.push_back([&page](const std::string& text) { page.Digitado(text); });
    t.Concurso = &field;
    ui::Button(scene, "ConcursoSeguinte", &row, {kMargin + kRow + 200, 0, kRow, kRow}, "▶",
               [&page] { page.ConcursoSeguinte(); });
    const float infoX = kMargin + 2 * kRow + 210;
    t.ConcursoInfo = &ui::Label(scene, "ConcursoInfo", &row, {infoX, 0, kCanvasWidth - kMargin - infoX, kRow}, "",
                                theme::kSmallSize, theme::kTextMuted, TextAlign::Left);

    GameObject& panel = ui::Image(scene, "MensagemImg", nullptr, {kMargin, 424, kCardW, 96}, theme::kSurfaceRaised,
                                  WidgetShape::Rounded);
    t.MensagemImg = &panel;
    t.mensagem = &ui::Label(scene, "mensagem", &panel, {12, 6, kCardW - 24, 42}, "", theme::kSmallSize);
    t.MotivoErro = &ui::Label(scene, "MotivoErro", &panel, {12, 48, kCardW - 24, 42}, "", theme::kSmallSize);
    t.TentarNovamente = &ui::Button(scene, "TentarNovamente", nullptr, {160, 530, 400, kRow}, "Tentar novamente",
                                    [&page] { page.TentarNovamente(); }, theme::kAccent);
    t.TentarNovamente->SetActive(false);

    // While there is no ticket, a hint on the screen's ground takes the place of the check.
    t.Vazio = &ui::Panel(scene, "Vazio", nullptr, {0, 420, kCanvasWidth, 400}, theme::kBackground, WidgetShape::Rectangle);
    ui::Label(scene, "VazioTexto", t.Vazio, {40, 20, kCanvasWidth - 80, 360},
                         "Nenhum bilhete guardado.\n\nToque em \"Novo\" para registrar o bilhete que você comprou, "
                         "ou em \"Copiar jogo\" para usar um jogo que o Varenda sorteou.",
                         theme::kBodySize, theme::kTextMuted);
    t.AvisoArquivo = &ui::Label(scene, "AvisoArquivo", nullptr, {kMargin, scene.CanvasHeight() - 54, kCardW, 50}, "",
                                theme::kSmallSize, theme::kAccent);
    t.AvisoArquivo->SetActive(false);

    // The draw.
    GameObject& draw = Card(scene, "Sorteio", "Sorteio", t.LegendaSorteio);
    t.BlocoSorteio = &draw;
    for (int i = 0; i < results::kMaisSorteados; ++i) {
        const std::string k = std::to_string(i + 1);
        // Each number sits on its ball, so the two show and hide together.
        t.CasaN[i] = &ui::Image(scene, "CasaN" + k, &draw, {10, 42, 56, 56}, theme::kMegaSena, WidgetShape::Circle);
        t.N[i] = &ui::Label(scene, "N" + k, t.CasaN[i], {0, 0, 56, 56}, "", theme::kBodySize);
    }
    t.RotuloMes = &ui::Label(scene, "RotuloMes", &draw, {10, 104, 220, 44}, "Mês de Sorte:", theme::kSmallSize,
                             theme::kTextMuted, TextAlign::Left);
    t.CasaMes = &ui::Image(scene, "CasaMes", &draw, {230, 106, 110, 40}, theme::kAccent, WidgetShape::Rounded);
    t.Mes = &ui::Label(scene, "Mes", t.CasaMes, {0, 0, 110, 40}, "", theme::kBodySize, theme::kDarkText);

    // The ticket.
    GameObject& ticket = Card(scene, "Bilhete", "Seu bilhete", t.LegendaBilhete);
    t.BlocoBilhete = &ticket;
    for (int i = 0; i < results::kMaisNumerosBilhete; ++i) {
        const std::string k = std::to_string(i + 1);
        t.CasaNumero[i] = &ui::Image(scene, "CasaNumero" + k, &ticket, {12, 46, 64, 42}, theme::kSurfaceRaised,
                                     WidgetShape::Rounded);
        t.Numero[i] = &ui::Label(scene, "Numero" + k, t.CasaNumero[i], {0, 0, 64, 42}, "", theme::kSmallSize);
    }

    // The prizes.
    GameObject* legend = nullptr;
    GameObject& prizes = Card(scene, "Premios", "Prêmios", legend);
    t.BlocoPremios = &prizes;
    for (int i = 0; i < results::kMaisFaixas; ++i) {
        const std::string k = std::to_string(i + 1);
        t.FaixaDescricao[i] = &ui::Label(scene, "Faixa" + k + "Descricao", &prizes, {10, 42, 170, 40}, "",
                                         theme::kSmallSize, theme::kText, TextAlign::Left);
        t.FaixaQuantidade[i] = &ui::Label(scene, "Faixa" + k + "Quantidade", &prizes, {180, 42, 240, 40}, "",
                                          theme::kSmallSize, theme::kTextMuted, TextAlign::Left);
        t.FaixaValor[i] = &ui::Label(scene, "Faixa" + k + "Valor", &prizes, {420, 42, 250, 40}, "", theme::kSmallSize,
                                     theme::kText, TextAlign::Right);
    }
    t.RotuloTotal = &ui::Label(scene, "RotuloTotal", &prizes, {10, 88, 200, 52}, "Total", theme::kBodySize, theme::kText,
                               TextAlign::Left);
    t.TotalPremio = &ui::Label(scene, "TotalPremio", &prizes, {210, 88, 460, 52}, "", theme::kButtonSize, theme::kAccent,
                               TextAlign::Right);
    t.TotalConcursos = &ui::Label(scene, "TotalConcursos", &prizes, {10, 140, kCardW - 20, 40}, "", theme::kSmallSize,
                                  theme::kText, TextAlign::Left);
    t.TotalConcursos->SetActive(false);
}

void BuildEditor(Scene& scene, MeusBilhetes& page, MeusBilhetes::Tela& t) {
    GameObject& editor = ui::ModalPanel(scene, "Editor");
    editor.SetColor(theme::kBackground);
    t.Editor = &editor;
    t.EditorBarra = &ui::Panel(scene, "EditorBarra", &editor, {0, 0, kCanvasWidth, kEditorBarH}, theme::kMegaSena,
                               WidgetShape::Rectangle);
    t.EditorTitulo = &ui::Label(scene, "EditorTitulo", t.EditorBarra, {40, 0, kCanvasWidth - 80, kEditorBarH},
                                "Novo bilhete", theme::kHeadingSize);

    // The games in two rows, three and two, so that every name fits its chip at the small size.
    constexpr float kGameW = (kCardW - 2 * 6) / 3;
    for (std::size_t i = 0; i < 5; ++i) {
        const core::Chave jogo = core::JogosDeBilhete()[i];
        const core::Modalidade& m = core::ModalidadeDe(jogo);
        const float x = kMargin + static_cast<float>(i % 3) * (kGameW + 6) + (i >= 3 ? (kGameW + 6) / 2 : 0);
        const float y = kEditorBarH + 8 + static_cast<float>(i / 3) * (kRow + 6);
        t.Jogos[i] = &ui::Button(scene, "Jogo" + std::string(m.Id), &editor, {x, y, kGameW, kRow},
                                 std::string(m.Nome),
                                 [&page, jogo] { page.EscolherJogo(jogo); }, theme::kNeutralButton, std::nullopt,
                                 theme::kSmallSize);
    }
    for (int v = 0; v < 100; ++v) {
        const std::string number = core::DoisDigitos(v);
        t.Teclas[static_cast<std::size_t>(v)] =
            &ui::Button(scene, "Tecla" + number, &editor, {0, 266, ui::kKeySize, ui::kKeySize}, number,
                        [&page, v] { page.Tecla(v); }, Color::White(), theme::kDarkText, theme::kBodySize);
    }
    // The months sit on a panel of their own, placed under the board of Dia de Sorte's 31 numbers.
    GameObject& months = ui::Panel(scene, "PainelMeses", &editor, {0, 516, kCanvasWidth, 200}, theme::kBackground,
                                   WidgetShape::Rectangle);
    months.SetActive(false);
    t.PainelMeses = &months;
    ui::Label(scene, "RotuloMeses", &months, {kMargin, 4, kCardW, 40}, "Mês de Sorte", theme::kSmallSize,
              theme::kTextMuted);
    const auto& monthNames = core::ModalidadeDe(core::Chave::DiadeSorte).meses;
    const float step = std::floor((kCardW + 10) / 6);
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        const int index = static_cast<int>(i);
        t.Meses[i] = &ui::Button(scene, "Mes" + std::string(monthNames[i]), &months,
                                 {kMargin + (i % 6) * step, 48 + (i / 6) * (ui::kKeySize + 8), step - 10, ui::kKeySize},
                                 std::string(monthNames[i]), [&page, index] { page.EscolherMes(index); }, Color::White(),
                                 theme::kDarkText, theme::kSmallSize);
    }

    // Under the board: the count and its limits, the contest, the consecutive contests, and the
    // two ways out.
    t.EditorAviso = &ui::Label(scene, "EditorAviso", &editor, {kMargin, 986, kCardW - 170, 48}, "", theme::kSmallSize,
                               theme::kText, TextAlign::Left);
    ui::Button(scene, "LimparNumeros", &editor, {kCanvasWidth - kMargin - 150, 966, 150, kRow}, "Limpar",
               [&page] { page.LimparNumeros(); }, theme::kNeutralButton, std::nullopt, theme::kBodySize);
    // The editor's last row and its buttons stay at the bottom of a taller screen.
    const float extra = ui::ExtraHeight(scene);
    GameObject& row = ui::Panel(scene, "LinhaEditor", &editor, {0, 1062 + extra, kCanvasWidth, kRow}, Color::Clear(),
                                WidgetShape::Rectangle);
    t.LinhaEditor = &row;
    ui::Label(scene, "RotuloConcursoBilhete", &row, {kMargin, 0, 130, kRow}, "Concurso", theme::kSmallSize,
              theme::kTextMuted, TextAlign::Left);
    GameObject& field = ui::InputField(scene, "ConcursoBilhete", &row, {kMargin + 130, 0, 170, kRow}, "último", 7);
    field.GetWidget().align = TextAlign::Center;
    field.GetWidget().onTextChanged.push_back([&page](const std::string& text) { page.DigitadoBilhete(text); });
    t.ConcursoBilhete = &field;
    ui::Label(scene, "RotuloConcursos", &row, {330, 0, 110, kRow}, "Seguidos", theme::kSmallSize, theme::kTextMuted,
              TextAlign::Right);
    ui::StepButton(scene, "MenosConcursos", &row, {450, 0, kRow, kRow}, false, [&page] { page.MenosConcursos(); });
    t.ConcursosTx = &ui::Label(scene, "ConcursosTx", &row, {450 + kRow, 0, 74, kRow}, "1", theme::kButtonSize);
    ui::StepButton(scene, "MaisConcursos", &row, {450 + kRow + 74, 0, kRow, kRow}, true,
                   [&page] { page.MaisConcursos(); }, theme::kAccent);

    ui::Button(scene, "CancelarBilhete", &editor, {kMargin, 1160 + extra, (kCardW - 20) / 2, kRow}, "Cancelar",
               [&page] { page.CancelarBilhete(); }, theme::kNeutralButton);
    ui::Button(scene, "SalvarBilhete", &editor, {kMargin + (kCardW + 20) / 2, 1160 + extra, (kCardW - 20) / 2, kRow},
               "Salvar",
               [&page] { page.SalvarBilhete(); }, theme::kAccent);
}

void BuildCopy(Scene& scene, MeusBilhetes& page, MeusBilhetes::Tela& t) {
    GameObject& panel = ui::ModalPanel(scene, "PainelCopiar");
    panel.SetColor(theme::kBackground);
    t.PainelCopiar = &panel;
    GameObject& bar = ui::Panel(scene, "CopiarBarra", &panel, {0, 0, kCanvasWidth, 120}, theme::kSurface,
                                WidgetShape::Rectangle);
    ui::Label(scene, "CopiarTitulo", &bar, {40, 0, kCanvasWidth - 80, 120}, "Copiar um jogo salvo", theme::kHeadingSize);
    ui::Label(scene, "CopiarDica", &panel, {kMargin, 128, kCardW, 44}, "Um toque guarda o jogo como bilhete",
              theme::kSmallSize, theme::kTextMuted);
    // "CopiarMegaSenaAuto", "CopiarMegaSenaGlobo", …, then "CopiarDesdobramento1" to 6.
    std::vector<std::string> names;
    for (const auto& [chave, modo] : results::ModosDeCopia())
        names.push_back("Copiar" + std::string(core::ModalidadeDe(chave).Id) +
                        (modo == core::Modo::Globo ? "Globo" : "Auto"));
    for (int j = 1; names.size() < results::kFontesDeCopia; ++j) names.push_back("CopiarDesdobramento" + std::to_string(j));
    constexpr float kW = (kCardW - 10) / 2, kH = 100;
    for (int i = 0; i < results::kFontesDeCopia; ++i) {
        const float x = kMargin + (i % 2) * (kW + 10), y = 180 + (i / 2) * (kH + 8);
        t.Copiar[static_cast<std::size_t>(i)] = &ui::Button(scene, names[static_cast<std::size_t>(i)], &panel, {x, y, kW, kH}, "",
                                                           [&page, i] { page.Copiar(i); }, theme::kSurfaceRaised,
                                                           theme::kText, theme::kSmallSize);
    }
    ui::Button(scene, "FecharCopiar", &panel, {kCanvasWidth - kMargin - kW, 180 + 7 * (kH + 8), kW, kH}, "Fechar",
               [&page] { page.FecharCopiar(); }, theme::kNeutralButton);
}

void BuildMeusBilhetes(Scene& scene) {
    ui::Background(scene);
    ui::TitleBar(scene, "Meus Bilhetes", theme::kSurface);
    ui::BackButton(scene);
    // Closed wheels make tickets too: one tap from here to "Fechamentos".
    Engine& engine = scene.GetEngine();
    ui::TitleBarButton(scene, "Fechamentos", nullptr, ui::Corner::Right, "\u25A6",
                       [&engine] { engine.LoadScene("Fechamentos"); });
    GameObject& holder = scene.Create("MeusBilhetes");
    auto& page = holder.AddComponent<MeusBilhetes>();
    MeusBilhetes::Cores& c = page.cores;
    for (std::size_t i = 0; i < 5; ++i) c.jogo[i] = GameColor(i);
    c.texto = theme::kText;
    c.textoEscuro = theme::kDarkText;
    c.textoApagado = theme::kTextMuted;
    c.destaque = theme::kAccent;
    c.superficie = theme::kSurfaceRaised;
    c.botaoNeutro = theme::kNeutralButton;
    c.tecla = Color::White();
    c.painelErro = kRedPanel;
    c.textoErro = {1, 0, 0, 1};
    c.painelInfo = kYellowPanel;
    c.textoInfo = {0, 0, 1, 1};
    c.painelExemplo = kExamplePanel;
    c.painelEspera = theme::kSurfaceRaised;
    BuildList(scene, page, page.tela);
    BuildEditor(scene, page, page.tela);
    BuildCopy(scene, page, page.tela);
    page.tela.ConfirmarExclusao = &ui::Confirmation(scene, "ConfirmarExclusao", "Excluir este bilhete?", "ExcluirSim",
                                                    "Excluir", [&page] { page.ExcluirSim(); }, "ExcluirNao", "Manter",
                                                    [&page] { page.ExcluirNao(); });
}

}  // namespace

VARENDA_SCREEN("MeusBilhetes", BuildMeusBilhetes);

}  // namespace varenda
