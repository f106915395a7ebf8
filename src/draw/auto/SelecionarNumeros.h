// The toggle of one number-board button: a press marks it green, the next press clears it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw {

class SelecionarNumeros : public Component {
public:
    /// The button it sits on; taken when the screen starts.
    GameObject* btn = nullptr;
    /// Colour of a marked button. The draws recognise a mark by exactly this green.
    Color Selecionado = Color::Green();
    /// Colour of an unmarked button.
    Color Deselecionado = Color::White();
    /// The button is marked.
    bool selecionado = false;

    /// Paints the button unmarked and starts listening to its presses.
    void Awake() override;
    /// Flips the mark and repaints the button.
    void ClickButton();
};

}  // namespace varenda::draw
