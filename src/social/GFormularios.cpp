// The feedback form.
#include "social/GFormularios.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Http.h"

namespace varenda::social {

void GFormularios::Start() {
    BASE_URL = engine().GetSettings().formEndpoint;
    if (aviso) aviso->SetText("");
}

void GFormularios::Update() {
    if (engine().GetInput().CancelDown()) engine().LoadScene("Menu");
}

void GFormularios::Send() {
    if (!username || !email || !observacoes) return;
    if (username->Text().empty() || email->Text().empty()) return;
    Nome = username->Text();
    Email = email->Text();
    Observacoes = observacoes->Text();
    StartRoutine("Post", Post(Nome, Email, Observacoes));
    username->SetText("");
    email->SetText("");
    observacoes->SetText("");
}

Routine GFormularios::Post(std::string nome, std::string email, std::string observacoes) {
    HttpRequest request = engine().GetHttp().Post(
        BASE_URL, {{kNomeKey, nome}, {kEmailKey, email}, {kObservacoesKey, observacoes}});
    Avisar(kEnviando, kCorEnviando);
    // Loading another screen cancels the request and ends this routine with its screen.
    co_await request.Finished();

    if (request.Response().Ok()) {
        Avisar(kEnviada, kCorEnviada);
        co_return;
    }
    engine().GetLog().Write("Feedback form not sent: " + request.Response().error);
    Avisar(kNaoEnviada, kCorNaoEnviada);
    // The message is given back, so the user can send it again, unless new text is there.
    if (this->username->Text().empty() && this->email->Text().empty() && this->observacoes->Text().empty()) {
        this->username->SetText(std::move(nome));
        this->email->SetText(std::move(email));
        this->observacoes->SetText(std::move(observacoes));
    }
}

void GFormularios::Avisar(const char* texto, Color cor) {
    if (!aviso) return;
    aviso->SetText(texto);
    aviso->SetColor(cor);
}

}  // namespace varenda::social
