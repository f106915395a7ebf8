// The app's look: colours and text sizes shared by every screen.
#pragma once

#include "platform/Math.h"

namespace varenda::theme {

// Surfaces.
inline constexpr Color kBackground = Color::Hex(0x0F1B2D);
inline constexpr Color kSurface = Color::Hex(0x1B2B44);
inline constexpr Color kSurfaceRaised = Color::Hex(0x263A5A);
inline constexpr Color kScrim = {0, 0, 0, 0.6f};
inline constexpr Color kText = Color::Hex(0xF4F6FA);
inline constexpr Color kTextMuted = Color::Hex(0xA9B6CC);
inline constexpr Color kAccent = Color::Hex(0xF2C230);
inline constexpr Color kDanger = Color::Hex(0xD64545);
inline constexpr Color kNeutralButton = Color::Hex(0x3A5078);

// Each lottery's customary colour.
inline constexpr Color kMegaSena = Color::Hex(0x209869);
inline constexpr Color kQuina = Color::Hex(0x4B2C9F);
inline constexpr Color kLotoFacil = Color::Hex(0xB0208F);
inline constexpr Color kLotoMania = Color::Hex(0xF78100);
inline constexpr Color kDiadeSorte = Color::Hex(0xCB9B2B);
inline constexpr Color kGloboGenerico = Color::Hex(0x2D7FC1);

// Text heights (unit: canvas pixel).
inline constexpr float kTitleSize = 64;
inline constexpr float kHeadingSize = 44;
inline constexpr float kButtonSize = 36;
inline constexpr float kBodySize = 30;
inline constexpr float kSmallSize = 24;

}  // namespace varenda::theme
