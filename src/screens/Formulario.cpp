// The feedback screen: name, e-mail and message fields, the send button and the notice that
// says whether the message went.
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"
#include "social/GFormularios.h"
#include "social/SendEMail.h"

namespace varenda::screens {
namespace {

using social::GFormularios;

constexpr float kMargem = 40;
constexpr float kLargura = kCanvasWidth - 2 * kMargem;

GameObject& Campo(Scene& scene, const char* nome, const char* legenda, float topo, float altura,
                  const char* dica, int maximo, screens::ui::FieldLines linhas) {
    screens::ui::Label(scene, std::string(nome) + "Legenda", nullptr, {kMargem, topo, kLargura, 44}, legenda, screens::theme::kBodySize,
              screens::theme::kText, TextAlign::Left);
    return screens::ui::InputField(scene, nome, nullptr, {kMargem, topo + 48, kLargura, altura}, dica, maximo, linhas);
}

void BuildFormulario(Scene& scene) {
    screens::ui::Background(scene);
    screens::ui::TitleBar(scene, "Fale Conosco", screens::theme::kSurface);
    screens::ui::BackButton(scene);

    GameObject& holder = scene.Create("GFormularios");
    auto& form = holder.AddComponent<GFormularios>();
    holder.AddComponent<social::SendEMail>();

    screens::ui::Label(scene, "Introducao", nullptr, {kMargem, 136, kLargura, 96},
              "Mande sua sugestão, dúvida ou elogio. Responderemos no e-mail informado.", screens::theme::kBodySize,
              screens::theme::kTextMuted);
    form.username = &Campo(scene, "username", "Nome", 244, screens::ui::kTouchSize, "Seu nome", 100, screens::ui::FieldLines::One);
    form.email = &Campo(scene, "email", "E-mail", 392, screens::ui::kTouchSize, "seu@email.com", 150, screens::ui::FieldLines::One);
    form.email->GetWidget().keyboard = Keyboard::Email;
    // A taller screen gives the message its extra height.
    const float extra = screens::ui::ExtraHeight(scene);
    form.observacoes =
        &Campo(scene, "observacoes", "Mensagem", 540, 380 + extra, "Escreva aqui sua mensagem", 4000,
                screens::ui::FieldLines::Several);
    screens::ui::Button(scene, "Send", nullptr, {kMargem, 990 + extra, kLargura, 104}, "Enviar", [&form] { form.Send(); },
               screens::theme::kMegaSena);
    form.aviso = &screens::ui::Label(scene, "Aviso", nullptr, {kMargem, 1110 + extra, kLargura, 110}, "", screens::theme::kBodySize,
                            GFormularios::kCorEnviando);
}

}  // namespace

VARENDA_SCREEN("GFormulario", BuildFormulario);

}  // namespace varenda::screens
