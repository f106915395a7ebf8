// Captions in their boxes: two-digit numbers never split, long captions wrap between words, text
// too big for its box is made smaller rather than cut, and digits are of one width.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8: how ImGui reads typed text

#include <string>
#include <vector>

#include "Fonts.h"
#include "WidgetPainter.h"

namespace varenda::frontend {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        fonts_.Build(1.0f);
    }
    void TearDown() override { ImGui::DestroyContext(); }

    std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> out;
        for (const auto& line : layout.lines) out.emplace_back(line.text);
        return out;
    }

    Fonts fonts_;
};

TEST_F(TextLayoutTest, ANumberOnANarrowKeyShrinksInsteadOfSplitting) {
    // A key of a number board, narrower than its caption at full size.
    TextLayout layout = LayOutText(fonts_, "04", 30, 80, 36, FontWeight::Bold);
    EXPECT_EQ(Lines(layout), std::vector<std::string>{"04"});
    EXPECT_LT(layout.size, 36);
    EXPECT_LE(layout.lines[0].width, 30.5f);
}

TEST_F(TextLayoutTest, LongCaptionsWrapBetweenWordsAndKeepTheirAccents) {
    TextLayout layout = LayOutText(fonts_, "Deseja sair do aplicativo?", 400, 200, 44, FontWeight::Bold);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"Deseja sair do", "aplicativo?"}));
    EXPECT_FLOAT_EQ(layout.size, 44);

    layout = LayOutText(fonts_, "Sorteio Automático", 600, 100, 36, FontWeight::Bold);
    EXPECT_EQ(Lines(layout), std::vector<std::string>{"Sorteio Automático"});
    // Every letter of the caption has its own glyph in the font, accents included.
    for (ImWchar c : {L'á', L'ç', L'ã', L'é', L'Ú', L'ô'}) EXPECT_NE(layout.font->FindGlyphNoFallback(c), nullptr) << c;
    // So do the signs that buttons use: minus, arrows, the play triangle, the check mark.
    for (ImWchar c : {L'\u2212', L'\u2190', L'\u25B6', L'\u2713', L'\u2026'})
        EXPECT_NE(layout.font->FindGlyphNoFallback(c), nullptr) << c;
}

TEST_F(TextLayoutTest, EveryDigitTakesTheSameWidthSoColumnsOfNumbersLineUp) {
    // "11" beside "08" in a list of prizes or draws: proportional digits would make the ones
    // narrower and the columns ragged.
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        for (float pixels : {24.0f, 36.0f, 64.0f}) {
            ImFont* font = fonts_.Pick(weight, pixels);
            ASSERT_NE(font, nullptr);
            const ImFontGlyph* zero = font->FindGlyphNoFallback(L'0');
            ASSERT_NE(zero, nullptr);
            for (ImWchar digit = L'1'; digit <= L'9'; ++digit) {
                const ImFontGlyph* glyph = font->FindGlyphNoFallback(digit);
                ASSERT_NE(glyph, nullptr) << static_cast<char>(digit);
                EXPECT_FLOAT_EQ(glyph->AdvanceX, zero->AdvanceX) << static_cast<char>(digit) << " at " << pixels;
            }
        }
    }
    EXPECT_FLOAT_EQ(LayOutText(fonts_, "11", 400, 100, 36, FontWeight::Bold).lines[0].width,
                    LayOutText(fonts_, "08", 400, 100, 36, FontWeight::Bold).lines[0].width);
}

TEST_F(TextLayoutTest, LineBreaksInTheTextAreKeptAndTooTallTextIsMadeSmaller) {
    TextLayout layout = LayOutText(fonts_, "Mega-Sena\nQuina\nLotoFácil", 600, 90, 44, FontWeight::Regular);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"Mega-Sena", "Quina", "LotoFácil"}));
    EXPECT_LE(3 * layout.size * TextLayout::kLineSpacing, 90.5f);
}

// Symbols the app writes or a user types come from the fallback faces, in the sizes text is
// written in; a character no face has (an emoji, which this build's 16-bit characters turn into
// the replacement character) shows as "�", never as a question mark that reads as text.
TEST_F(TextLayoutTest, SymbolsInterLacksAreDrawnAndTheRestShowAsTheReplacementCharacter) {
    ImGui::GetIO().Fonts->Build();
    const struct {
        FontWeight weight;
        float size;
    } fonts[] = {{FontWeight::Regular, 24}, {FontWeight::Regular, 30}, {FontWeight::Regular, 44},
                 {FontWeight::Bold, 30}, {FontWeight::Bold, 36}};
    for (const auto& f : fonts) {
        ImFont* font = fonts_.Pick(f.weight, f.size);
        ASSERT_NE(font, nullptr);
        SCOPED_TRACE(f.size);
        // ✓ ✗ ★ ☆ ♥ ❤ → ⇒ ☀ ☺ ♪ ⚽ ✔ ❓ ⭐ ≠ ≤ ∞ ⚠
        for (ImWchar c : {0x2713, 0x2717, 0x2605, 0x2606, 0x2665, 0x2764, 0x2192, 0x21D2, 0x2600, 0x263A, 0x266A,
                          0x26BD, 0x2714, 0x2753, 0x2B50, 0x2260, 0x2264, 0x221E, 0x26A0})
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
        EXPECT_EQ(font->FallbackChar, 0xFFFD);
        // What an emoji typed into a field becomes on its way in.
        unsigned int decoded = 0;
        const char* emoji = "\xF0\x9F\x98\x80";  // U+1F600
        ImTextCharFromUtf8(&decoded, emoji, emoji + 4);
        EXPECT_EQ(font->FindGlyph(static_cast<ImWchar>(decoded))->Codepoint, 0xFFFD);
    }
}

// The signs the screens write into their texts: each must be in both faces, or it would show as
// an empty box ("✗" beside a missed month, "−" on the count controls).
TEST_F(TextLayoutTest, EverySignTheScreensWriteIsInTheFonts) {
    const char32_t signs[] = {U'✓', U'✗', U'−', U'▶', U'◀', U'●', U'•', U'…', U'—', U'€', U'↗'};
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold})
        for (char32_t sign : signs)
            EXPECT_TRUE(fonts_.Pick(weight, 32)->FindGlyphNoFallback(static_cast<ImWchar>(sign)))
                << "U+" << std::hex << static_cast<unsigned>(sign) << " is missing";
}

}  // namespace
}  // namespace varenda::frontend
