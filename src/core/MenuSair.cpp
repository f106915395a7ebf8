// Back and exit confirmation of the automatic-draw screens.
#include "core/MenuSair.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::core {

void MenuSair::Start() {
    if (ExitMenu) ExitMenu->SetActive(false);
}

void MenuSair::Update() {
    if (engine().GetInput().CancelDown() && ExitMenu) ExitMenu->SetActive(true);
}

void MenuSair::Voltar() { engine().LoadScene("Menu"); }
void MenuSair::SairSim() { engine().LoadScene("SorteioAutomatico"); }

void MenuSair::SairNao() {
    if (ExitMenu) ExitMenu->SetActive(false);
}

}  // namespace varenda::core
