// PNG pictures for the tests.
#include "support/Pictures.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace varenda::testing {

std::optional<Image> ReadPng(const std::string& path, bool* storedAsRgb) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    if (storedAsRgb) *storedAsRgb = png.format == PNG_FORMAT_RGB;
    png.format = PNG_FORMAT_RGB;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return std::nullopt;
    return image;
}

double DifferentShare(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    std::size_t differ = 0, pixels = a.rgb.size() / 3;
    for (std::size_t i = 0; i < pixels; ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]);
        if (d > 24) ++differ;
    }
    return pixels ? static_cast<double>(differ) / pixels : 0;
}

}  // namespace varenda::testing
