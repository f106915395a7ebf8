// The Mega-Sena wheeling screen: six rows of six balls, one row per game, that fill as the
// numbers are drawn, with start, restart and back buttons and an exit confirmation.
#include <string>

#include "core/Catalogo.h"
#include "platform/Audio.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"
#include "wheeling/MegaSenaDesdobramento.h"

namespace varenda::screens {
namespace {

using wheeling::MegaSenaDesdobramento;

constexpr float kCardX = 20;
constexpr float kCardW = kCanvasWidth - 2 * kCardX;
constexpr float kCardTop = 200;
constexpr float kCardH = 140;
constexpr float kCardGap = 10;
constexpr float kCaptionH = 36;
constexpr float kBall = 92;
constexpr float kBallGap = (kCardW - 6 * kBall) / 7;  // equal space around and between the balls
constexpr float kButtonsTop = 1124;
constexpr float kButtonH = 110;

void BuildDesdobramentoMegaSena(Scene& scene) {
    const core::Modalidade& jogo = core::ModalidadeDe(core::Chave::MegaSenaDesdobramento);
    const Color cor = jogo.Cor;
    screens::ui::Background(scene);
    GameObject& bar = screens::ui::TitleBar(scene, std::string(jogo.Modos.front().Titulo), cor);
    bar.FindChild("Titulo")->GetWidget().fontSize = 40;  // the long caption fits beside the back arrow
    screens::ui::BackButton(scene);
    screens::ui::ShareButton(scene);

    GameObject& holder = scene.Create("MegaSenaDesdobramento");
    auto& wheel = holder.AddComponent<MegaSenaDesdobramento>();
    wheel.Source = &scene.Create("Source").AddComponent<AudioSource>();
    wheel.SelectBall = SoundClip{"bola"};

    screens::ui::Label(scene, "Dica", nullptr, {30, 132, kCanvasWidth - 60, 56},
              "36 números diferentes em 6 jogos de 6", screens::theme::kHintSize, screens::theme::kTextMuted);

    // A taller screen spaces the six cards out and keeps the buttons at the bottom.
    const float extra = screens::ui::ExtraHeight(scene);
    const float cardTop = kCardTop + extra * 0.1f, cardGap = kCardGap + extra * 0.1f;
    const float buttonsTop = kButtonsTop + extra;
    for (int g = 0; g < MegaSenaDesdobramento::kJogos; ++g) {
        const std::string jogo = std::to_string(g + 1);
        GameObject& card = screens::ui::Panel(scene, "CartaoJogo" + jogo, nullptr,
                                     {kCardX, cardTop + g * (kCardH + cardGap), kCardW, kCardH}, screens::theme::kSurface);
        screens::ui::Label(scene, "LegendaJogo" + jogo, &card, {kBallGap, 4, 300, kCaptionH}, "Jogo " + jogo, screens::theme::kSmallSize,
                  screens::theme::kTextMuted, TextAlign::Left);
        for (int j = 0; j < MegaSenaDesdobramento::kNumerosPorJogo; ++j) {
            const int k = g * MegaSenaDesdobramento::kNumerosPorJogo + j + 1;
            const Rect place{kBallGap + j * (kBall + kBallGap), kCaptionH + 4, kBall, kBall};
            // An empty slot marks where the ball will appear.
            screens::ui::Image(scene, "Casa" + core::DoisDigitos(k), &card, place, screens::theme::kSurfaceRaised, WidgetShape::Circle);
            GameObject& ball = screens::ui::Image(scene, "Bolares" + core::DoisDigitos(k), &card, place, cor,
                                         WidgetShape::Circle);
            wheel.Bolares[k - 1] = &ball;
            wheel.n[k - 1] = &screens::ui::Label(scene, "n" + std::to_string(k), &ball, {0, 0, kBall, kBall}, "0",
                                        screens::theme::kHeadingSize, screens::theme::kText);
        }
    }

    wheel.BtnIniciar = &screens::ui::Button(scene, "BtnIniciar", nullptr, {160, buttonsTop, 400, kButtonH}, "Sortear",
                                   [&wheel] { wheel.Iniciar(); }, cor, screens::theme::kText, screens::theme::kHeadingSize);
    wheel.BtnReiniciar = &screens::ui::Button(scene, "BtnReiniciar", nullptr, {40, buttonsTop, 310, kButtonH}, "Novo Sorteio",
                                     [&wheel] { wheel.Reiniciar(); }, cor, screens::theme::kText,
                                     screens::theme::kHeadingSize);
    wheel.BtnSair = &screens::ui::Button(scene, "BtnSair", nullptr, {370, buttonsTop, 310, kButtonH}, "Sair",
                                [&wheel] { wheel.Voltar(); }, screens::theme::kNeutralButton, screens::theme::kText,
                                screens::theme::kHeadingSize);

    wheel.MenuSair = &screens::ui::Confirmation(scene, "MenuSair", "Deseja voltar ao menu?", "SairSim", "Sair",
                                       [&wheel] { wheel.SairSim(); }, "SairNao", "Ficar",
                                       [&wheel] { wheel.SairNao(); });
}

}  // namespace

VARENDA_SCREEN("DesdobramentoMegaSena", BuildDesdobramentoMegaSena);

}  // namespace varenda::screens
