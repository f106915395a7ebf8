// The app's look: colours and text sizes shared by every screen.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/Catalogo.h"
#include "platform/Math.h"

namespace varenda::screens::theme {

// Surfaces.
inline constexpr Color kBackground = Color::Hex(0x0F1B2D);
inline constexpr Color kSurface = Color::Hex(0x1B2B44);
inline constexpr Color kSurfaceRaised = Color::Hex(0x263A5A);
inline constexpr Color kScrim = {0, 0, 0, 0.6f};
inline constexpr Color kText = Color::Hex(0xF4F6FA);
/// The text on light fills (white keys, gold and orange buttons).
inline constexpr Color kDarkText = Color::Hex(0x101820);
inline constexpr Color kTextMuted = Color::Hex(0xA9B6CC);
inline constexpr Color kAccent = Color::Hex(0xF2C230);
inline constexpr Color kDanger = Color::Hex(0xC43C3C);
inline constexpr Color kNeutralButton = Color::Hex(0x3A5078);

// Each game's colour, as the catalogue gives it, for the screens that borrow one beyond the
// game's own screens. The orange and the gold are light: they carry dark text (see InkOn).
inline const Color kMegaSena = core::ModalidadeDe(core::Chave::MegaSena).Cor;
inline const Color kQuina = core::ModalidadeDe(core::Chave::Quina).Cor;
inline const Color kLotoFacil = core::ModalidadeDe(core::Chave::LotoFacil).Cor;
inline const Color kLotoMania = core::ModalidadeDe(core::Chave::LotoMania).Cor;
inline const Color kDiadeSorte = core::ModalidadeDe(core::Chave::DiadeSorte).Cor;
inline const Color kGloboGenerico = core::ModalidadeDe(core::Chave::GloboGenerico).Cor;

/// The least contrast of a text with what lies under it: 4.5 to 1, and 3 to 1 for text of
/// kLargeText and more drawn bold.
inline constexpr float kMinContrast = 4.5f;
inline constexpr float kMinContrastLarge = 3.0f;
/// (unit: canvas pixel)
inline constexpr float kLargeText = 24;

/// How bright a colour looks, from 0 (black) to 1 (white): the sRGB channels made linear and
/// weighed as the eye weighs them. Channels beyond 0 to 1 count as drawn, saturated.
inline float Luminance(Color c) {
    auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

/// The contrast ratio of two opaque colours: 1 (the same) to 21 (black and white).
inline float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// The text colour that reads best on `fill`: the light text or the dark one.
inline Color InkOn(Color fill) { return Contrast(kText, fill) >= Contrast(kDarkText, fill) ? kText : kDarkText; }

// Text heights (unit: canvas pixel).
inline constexpr float kTitleSize = 64;
inline constexpr float kHeadingSize = 44;
inline constexpr float kButtonSize = 36;
inline constexpr float kBodySize = 30;
/// The least any text is drawn at, so that it reads a thumb's distance from the eye.
inline constexpr float kSmallSize = 28;
/// What to do next on a screen: a step above the body.
inline constexpr float kHintSize = 30;

}  // namespace varenda::screens::theme
