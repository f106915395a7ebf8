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
}  // namespace embedded

namespace {

// Text heights the screens use (unit: canvas pixel); a size in between is drawn from the next
// larger one.
constexpr float kRegularSizes[] = {24, 32, 44};
constexpr float kBoldSizes[] = {32, 44, 64, 96};

// Latin-1 carries every Portuguese letter; then dashes, quotes, "…" and "•", "€", arrows, the
// minus sign, shapes such as "▶" and "●", and the check and cross marks ("✓", "✗").
constexpr ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x2030, 0x203A, 0x20AC, 0x20AC, 0x2190, 0x2199,
                               0x2212, 0x2212, 0x25A0, 0x25CF, 0x2713, 0x2717, 0};

// The icons buttons carry (Icons.cpp), from Material Icons: pairs of first and last code point.
constexpr ImWchar kIconRanges[] = {0xE01F, 0xE01F, 0xE042, 0xE044, 0xE0B6, 0xE0B6, 0xE158, 0xE158, 0xE3EC, 0xE3EC,
                                   0xE5C4, 0xE5C4, 0xE5CB, 0xE5CD, 0xE5D5, 0xE5D5, 0xE5DB, 0xE5DB, 0xE638, 0xE638,
                                   0xE80D, 0xE80D, 0xE863, 0xE863, 0xE889, 0xE889, 0xE8FD, 0xE8FD, 0xE925, 0xE925,
                                   0xEA23, 0xEA23, 0xEB40, 0xEB40, 0};

ImFont* Add(ImFontAtlas& atlas, const unsigned char* data, std::size_t size, float pixels) {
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
        fonts_.push_back({FontWeight::Regular, px, Add(atlas, embedded::kInterRegular, embedded::kInterRegularSize, px)});
    }
    for (float size : kBoldSizes) {
        float px = std::round(size * scale);
        fonts_.push_back(
            {FontWeight::Bold, px, Add(atlas, embedded::kInterBold, embedded::kInterBoldSize, px)});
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
