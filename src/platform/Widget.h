// What a widget is: its kind, rectangle, text, colours and value. The front end only draws it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace varenda {

enum class WidgetKind { Label, Button, Image, Slider, InputField, Panel };
enum class TextAlign { Left, Center, Right };
/// The on-screen keyboard of an input field: ordinary text (sentences capitalised) or an e-mail
/// address (no capitals, the @ at hand).
enum class Keyboard { Text, Email };
enum class WidgetShape { Rectangle, Rounded, Circle };
/// Backdrop widgets (a screen's background, with what lies under it) are drawn beneath the 3D
/// view; every other widget is drawn over it. A modal panel (with everything under it) is drawn
/// over every other widget of its screen, whatever the order they were made in, and while it is
/// shown the widgets beneath it do not answer the user (platform/Modal.h).
enum class WidgetLayer { Overlay, Backdrop, Modal };

/// A picture the front end draws itself: faint rings of lottery balls on a clear ground, a tile
/// that repeats without a seam (for a screen's scrolling background).
inline constexpr const char* kBallsPattern = "builtin:balls";

struct Widget {
    WidgetKind kind = WidgetKind::Panel;
    /// Rectangle relative to the nearest ancestor widget, or to the canvas (unit: canvas pixel).
    Rect rect;

    /// Label text, button caption, input-field text.
    std::string text;
    /// Label: the text colour. Button, image, panel, input field: the fill colour. Slider: its bar.
    Color color = Color::White();
    /// Caption colour of buttons and input fields; a label uses `color`.
    Color textColor = Color::Black();
    /// Text height (unit: canvas pixel). Usually 28 to 64.
    float fontSize = 32;
    TextAlign align = TextAlign::Center;
    WidgetShape shape = WidgetShape::Rectangle;
    /// A picture file drawn inside an image, stretched to its rectangle; empty for a flat fill.
    std::string picture;
    /// Where the picture starts inside the image, as a share of its size (unit: texture width
    /// and height); the picture repeats, so an offset that grows scrolls it.
    float textureOffsetX = 0;
    float textureOffsetY = 0;
    /// How many times the picture repeats across the image's width and down its height.
    float textureRepeatX = 1;
    float textureRepeatY = 1;
    WidgetLayer layer = WidgetLayer::Overlay;

    /// Panels: what the panel holds is cut at its edges (a scrolled list's window), and drawn
    /// moved up by `scrollY` (unit: canvas pixel), where a finger also finds it.
    bool clipsChildren = false;
    float scrollY = 0;

    /// Buttons: while the fill is `markedWhen` (the colour a number board marks a key with), the
    /// key is drawn in `markedFill` with its caption and a check mark in `markedInk`; the fill
    /// itself is left as it is.
    std::optional<Color> markedFill;
    Color markedInk = Color::White();
    Color markedWhen = Color::Green();

    /// Buttons, sliders and input fields answer the user only while interactable.
    bool interactable = true;

    /// Slider value and range; with `wholeNumbers` the value moves in steps of 1.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    /// Input fields: the grey hint shown while the text is empty, and the longest text (0: no limit).
    std::string placeholder;
    int maxLength = 0;
    bool multiline = false;
    /// Which on-screen keyboard a phone offers for the field.
    Keyboard keyboard = Keyboard::Text;

    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void(float)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onTextChanged;
};

}  // namespace varenda
