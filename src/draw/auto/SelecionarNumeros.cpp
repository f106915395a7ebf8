// The number-board button toggle.
#include "draw/auto/SelecionarNumeros.h"

#include "platform/GameObject.h"

namespace varenda::draw {

void SelecionarNumeros::Start() {
    btn = &gameObject();
    btn->SetColor(Deselecionado);
    btn->GetWidget().onClick.push_back([this] { ClickButton(); });
}

void SelecionarNumeros::ClickButton() {
    selecionado = !selecionado;
    gameObject().SetColor(selecionado ? Selecionado : Deselecionado);
}

}  // namespace varenda::draw
