// The texts a screen draws, laid out as the window lays them out: which ink, at what size, in
// which lines, and the colour under them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Fonts.h"
#include "WidgetPainter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda::testing {

/// A test with the window's fonts built, and no window.
class WithFonts : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    frontend::Fonts fonts_;
};

struct ShownText {
    const GameObject* object = nullptr;
    std::string text;
    Color ink;
    /// The size asked for and the size drawn, once made smaller to fit (unit: canvas pixel).
    float asked = 0;
    float drawn = 0;
    bool bold = false;
    /// Each drawn line's box on the canvas.
    std::vector<Rect> lines;
};

/// What to make of a label or button without text: nothing, or a two-digit number in its place,
/// for the many labels that stay empty until a number is drawn into them.
enum class EmptyText { Skip, Sample };

/// The text `o`'s widget draws (a label's text, a button's caption, an input field's text or
/// hint), or nothing when it draws none. A disabled button's caption is left out: it is faded
/// on purpose.
std::optional<ShownText> TextOf(const frontend::Fonts& fonts, const GameObject& o, EmptyText empty = EmptyText::Skip);

/// The colour the screen shows at canvas point (x, y) beneath `text`'s own glyphs: what the
/// widgets drawn before it (the backdrop, the 3D view's clear colour, the overlay) leave there,
/// and a button's or a field's own fill under its caption.
Color ColourUnder(const Scene& scene, const WidgetOrder& order, const GameObject& text, float x, float y);

/// The smallest box holding every line of `text`.
Rect Bounds(const ShownText& text);

}  // namespace varenda::testing
