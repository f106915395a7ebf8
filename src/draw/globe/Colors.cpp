// The LotoFácil size labels' colours.
#include "draw/globe/Colors.h"

#include <array>

#include "platform/GameObject.h"

namespace varenda::draw::globe {

void Colors::Update() {
    if (!LotoFacilSlider) return;
    const float valor = LotoFacilSlider->GetWidget().value;
    const std::array<GameObject*, 4> rotulos{T15, T16, T17, T18};
    for (int tamanho = 15; tamanho <= 18; ++tamanho) {
        // The comparison is exact: a slider value of 16 turns T16 red and the other three labels
        // VerdeAgua, while 16.5 or 14 matches no size and leaves the colours as they were.
        if (valor != static_cast<float>(tamanho)) continue;
        for (int i = 0; i < 4; ++i)
            if (rotulos[i]) rotulos[i]->SetColor(15 + i == tamanho ? Color::Red() : VerdeAgua);
        return;
    }
}

}  // namespace varenda::draw::globe
