// Fetches the plain-text result "/Results.txt" from the results server on a button and shows it
// whole, as the server sent it.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace varenda {
class GameObject;
}

namespace varenda::results {

class ObterResultado : public Component {
public:
    /// Where the text is shown.
    GameObject* texto = nullptr;

    /// Takes the document's address from the build's results server.
    void Awake() override;
    /// Starts a download; each press starts one, and the one that completes last is shown.
    void ResultadoMegaSena();
    Routine GetTextFromWWW();

    const std::optional<std::string>& TextFromWWW() const { return textFromWWW; }

private:
    std::optional<std::string> textFromWWW;
    std::string url;
};

}  // namespace varenda::results
