// Building the font atlas from the embedded TTF files.
#include "Fonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace varenda::frontend {
namespace embedded {
extern const unsigned char kInterRegular[];
extern const std::size_t kInterRegularSize;
extern const unsigned char kInterBold[];
extern const std::size_t kInterBoldSize;
extern const unsigned char kMaterialIcons[];
extern const std::size_t kMaterialIconsSize;
extern const unsigned char kNotoSymbols[];
extern const std::size_t kNotoSymbolsSize;
extern const unsigned char kNotoSymbolsMore[];
extern const std::size_t kNotoSymbolsMoreSize;
extern const unsigned char kNotoMath[];
extern const std::size_t kNotoMathSize;
extern const unsigned char kNotoSans[];
extern const std::size_t kNotoSansSize;
#ifdef IMGUI_USE_WCHAR32
extern const unsigned char kSymbola[];
extern const std::size_t kSymbolaSize;
#endif
}  // namespace embedded

namespace {

// Text heights the screens use (unit: canvas pixel); a size in between is drawn from the next
// larger one.
constexpr float kRegularSizes[] = {24, 32, 44};
constexpr float kBoldSizes[] = {32, 44, 64, 96};
// The largest bold size that carries the symbols of Noto's faces.
constexpr float kLargestSymbolSize = 44;

// Latin-1 carries every Portuguese letter; then dashes, quotes, "…" and "•", "€", arrows, the
// minus sign, shapes such as "▶" and "●", and check marks.
constexpr ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x2030, 0x203A, 0x20AC, 0x20AC, 0x2190, 0x2199,
                               0x2212, 0x2212, 0x25A0, 0x25CF, 0x2713, 0x2714, 0};

// Characters Inter lacks that the app's texts hold or a user may well type, drawn from Noto's
// faces: from Noto Sans Symbols 2, and Noto Sans Symbols for those it lacks (faces and notes), stars, hearts, card suits, notes, check and cross marks,
// weather, hands and the like of the Miscellaneous Symbols and Dingbats blocks (an emoji that has
// one of these for its base, such as "❤", "✔" or "☀", shows as that symbol; those only colour
// emoji faces draw, such as "✅" or "❌", show as the replacement character).
constexpr ImWchar kSymbolRanges[] = {0x25D0, 0x25FF, 0x2600, 0x2615, 0x2618, 0x2620, 0x2622, 0x2623, 0x2626, 0x2626,
                                     0x262A, 0x262A, 0x262E, 0x263F, 0x2640, 0x2642, 0x2648, 0x2653, 0x2660, 0x2672,
                                     0x267B, 0x267F, 0x2690, 0x269C, 0x26A0, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE,
                                     0x26C4, 0x26C5, 0x26D4, 0x26D4, 0x26EA, 0x26EA, 0x26F2, 0x26F5, 0x26FA, 0x26FA,
                                     0x26FD, 0x26FD, 0x2700, 0x2775, 0x2794, 0x27BF, 0x2B05, 0x2B07, 0x2B1B, 0x2B1C,
                                     0x2B50, 0x2B50, 0x2B55, 0x2B55, 0};
// From Noto Sans Math: every arrow, and the comparisons and operators a message may hold.
constexpr ImWchar kMathRanges[] = {0x2190, 0x21FF, 0x2200, 0x2200, 0x2206, 0x2206, 0x2211, 0x2211, 0x221A, 0x221A,
                                   0x221E, 0x221E, 0x2248, 0x2248, 0x2260, 0x2265, 0};
// From Noto Sans: the replacement character, drawn for any character no face here has (every
// emoji where characters are 16-bit) in place of a question mark, which would read as text.
constexpr ImWchar kReplacementRanges[] = {0xFFFD, 0xFFFD, 0};

#ifdef IMGUI_USE_WCHAR32
// Where characters are 32-bit (the web build, whose phones' keyboards offer emoji), the emoji a
// player writes in a message, from Symbola's monochrome faces: glowing and shooting stars, the
// clover, gift, cake, balloon and party, the trophy, hands (fists, wave, OK, thumbs, clapping),
// hearts, the flexed arm, "100", money, fire, every face of the Emoticons block, and the faces
// and hands of Unicode 9 (crossed fingers among them). The regular sizes only, which the text
// fields use: each glyph takes atlas room at every size it joins.
constexpr ImWchar kEmojiRanges[] = {0x1F31F, 0x1F320, 0x1F340, 0x1F340, 0x1F381, 0x1F382, 0x1F388, 0x1F38A,
                                    0x1F3C6, 0x1F3C6, 0x1F44A, 0x1F450, 0x1F493, 0x1F49F, 0x1F4AA, 0x1F4AA,
                                    0x1F4AF, 0x1F4B0, 0x1F4B8, 0x1F4B8, 0x1F525, 0x1F525, 0x1F600, 0x1F64F,
                                    0x1F910, 0x1F92F, 0};
#endif

// The icons buttons carry (Icons.cpp), from Material Icons: pairs of first and last code point.
constexpr ImWchar kIconRanges[] = {0xE01F, 0xE01F, 0xE042, 0xE044, 0xE0B6, 0xE0B6, 0xE158, 0xE158, 0xE3EC, 0xE3EC,
                                   0xE5C4, 0xE5C4, 0xE5CB, 0xE5CD, 0xE5D5, 0xE5D5, 0xE5DB, 0xE5DB, 0xE638, 0xE638,
                                   0xE80D, 0xE80D, 0xE863, 0xE863, 0xE889, 0xE889, 0xE8FD, 0xE8FD, 0xE925, 0xE925,
                                   0xEA23, 0xEA23, 0xEB40, 0xEB40, 0};

// The symbols join the sizes text is written in (every regular size, the smaller bold ones): the
// titles' large sizes would take much of the atlas for characters they never show.
ImFont* Add(ImFontAtlas& atlas, const unsigned char* data, std::size_t size, float pixels, bool symbols,
            bool emoji) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the bytes live in the binary
    // Large text needs no sub-pixel oversampling, and leaving it out keeps the atlas small.
    config.OversampleH = pixels < 30 ? 2 : 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    ImFont* font = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(data), static_cast<int>(size), pixels,
                                              &config, kRanges);
    // The icons join the font, a little larger than its letters are tall, centred on them.
    ImFontConfig icons = config;
    icons.MergeMode = true;
    icons.GlyphOffset.y = pixels * 0.2f;
    atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(embedded::kMaterialIcons),
                               static_cast<int>(embedded::kMaterialIconsSize), pixels * 1.15f, &icons, kIconRanges);
    if (symbols) {
        ImFontConfig merged = config;
        merged.MergeMode = true;
        const struct {
            const unsigned char* data;
            std::size_t size;
            const ImWchar* ranges;
        } faces[] = {{embedded::kNotoSymbols, embedded::kNotoSymbolsSize, kSymbolRanges},
                     {embedded::kNotoSymbolsMore, embedded::kNotoSymbolsMoreSize, kSymbolRanges},
                     {embedded::kNotoMath, embedded::kNotoMathSize, kMathRanges},
                     {embedded::kNotoSans, embedded::kNotoSansSize, kReplacementRanges}};
        for (const auto& face : faces)
            atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(face.data), static_cast<int>(face.size), pixels,
                                       &merged, face.ranges);
    }
#ifdef IMGUI_USE_WCHAR32
    if (emoji) {
        ImFontConfig merged = config;
        merged.MergeMode = true;
        merged.OversampleH = 1;  // drawn shapes, not letters: no sub-pixel placing needed
        atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(embedded::kSymbola),
                                   static_cast<int>(embedded::kSymbolaSize), pixels, &merged, kEmojiRanges);
    }
#else
    (void)emoji;  // 16-bit characters hold no emoji: they show as the replacement character
#endif
    return font;
}

}  // namespace

void Fonts::Build(float scale, float density) {
    density_ = density > 0 ? density : 1;
    scale_ = scale;
    // Past two and a half screen pixels per canvas pixel the atlas would outgrow what graphics
    // cards hold; text is then drawn a little enlarged.
    scale = std::min(scale * density_, kMaxScale);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    fonts_.clear();
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (float size : kRegularSizes) {
        float px = std::round(size * scale);
        fonts_.push_back(
            {FontWeight::Regular, px, Add(atlas, embedded::kInterRegular, embedded::kInterRegularSize, px, true, true)});
    }
    for (float size : kBoldSizes) {
        float px = std::round(size * scale);
        fonts_.push_back(
            {FontWeight::Bold, px,
             Add(atlas, embedded::kInterBold, embedded::kInterBoldSize, px, size <= kLargestSymbolSize, false)});
    }
    atlas.Build();
}

bool Fonts::NeedsRebuild(float scale, float density) const {
    return scale_ <= 0 || std::fabs(scale - scale_) > 0.05f * scale_ || std::fabs(density - density_) > 0.01f;
}

ImFont* Fonts::Pick(FontWeight weight, float pixels) const {
    pixels *= density_;  // the fonts are rasterised in screen pixels
    ImFont* best = nullptr;
    for (const Sized& f : fonts_) {
        if (f.weight != weight) continue;
        best = f.font;
        if (f.pixels >= pixels - 0.5f) break;
    }
    return best;
}

ImFont* Fonts::Largest() const { return fonts_.empty() ? nullptr : fonts_.back().font; }

}  // namespace varenda::frontend
