// The feedback form: sends the user's name, e-mail address and message to the makers' web
// form, and tells the user whether it arrived.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda {
class GameObject;
}

namespace varenda::social {

class GFormularios : public Component {
public:
    /// The web form's keys of the name, the e-mail address and the message, in the order sent.
    static constexpr const char* kNomeKey = "entry.1357550019";
    static constexpr const char* kEmailKey = "entry.567814741";
    static constexpr const char* kObservacoesKey = "entry.1120115848";

    static constexpr const char* kEnviando = "Enviando sua mensagem...";
    static constexpr const char* kEnviada = "Mensagem enviada. Obrigado!";
    static constexpr const char* kNaoEnviada =
        "A mensagem não foi enviada. Verifique sua conexão e toque em Enviar de novo.";
    static constexpr Color kCorEnviando = Color::Hex(0xA9B6CC);
    static constexpr Color kCorEnviada = Color::Hex(0x3DDC84);
    static constexpr Color kCorNaoEnviada = Color::Hex(0xFF6B6B);

    GameObject* username = nullptr;
    GameObject* email = nullptr;
    /// The message; may be empty.
    GameObject* observacoes = nullptr;
    /// Tells the user how the last send went; empty until a send.
    GameObject* aviso = nullptr;

    void Start() override;
    /// The back input leads to the main menu.
    void Update() override;

    /// Bound to the send button. Sends nothing while the name or the e-mail is the empty
    /// string (a text of blanks passes); otherwise posts the three texts and empties the fields
    /// at once.
    void Send();
    /// Posts the three texts as a URL-encoded form to the form's endpoint and waits for the
    /// answer. On success the user is told so; on a failure (no answer, status 400 or above) the
    /// user is told the message was not sent, and the texts go back into the fields unless the
    /// user has typed anew.
    Routine Post(std::string nome, std::string email, std::string observacoes);

private:
    void Avisar(const char* texto, Color cor);

    // The last message sent.
    std::string Nome;
    std::string Email;
    std::string Observacoes;
    /// The form's response endpoint; the request goes to it unchanged.
    std::string BASE_URL;
};

}  // namespace varenda::social
