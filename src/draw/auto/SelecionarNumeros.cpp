// The number-board button toggle.
#include "draw/auto/SelecionarNumeros.h"

#include "platform/GameObject.h"

namespace varenda::draw {

void SelecionarNumeros::Awake() {
    // Set up when the screen is built, so the button answers from its first frame on.
    btn = &gameObject();
    btn->SetColor(Deselecionado);
    btn->GetWidget().onClick.push_back([this] { ClickButton(); });
}

void SelecionarNumeros::ClickButton() {
    selecionado = !selecionado;
    gameObject().SetColor(selecionado ? Selecionado : Deselecionado);
}

}  // namespace varenda::draw
