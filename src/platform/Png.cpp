// PNG encoding of captured screens.
#include <png.h>

#include <cstdio>
#include <memory>

#include <cstring>

#include "platform/Driver.h"
#include "platform/Png.h"

namespace varenda {

std::optional<std::string> EncodePng(const Image& image) {
    // The width is cast first so that the whole product is computed as std::size_t. A 720 by 1280
    // picture must hold exactly 2,764,800 bytes, since libpng reads the rows by the given width
    // and height alone.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        return std::nullopt;
    png_image png;
    // The simplified libpng API requires a zeroed struct, its opaque pointer included, before the
    // version and the format are set.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // First the size, then the bytes.
    png_alloc_size_t size = 0;
    // With a null buffer libpng only counts the bytes. The row stride of 0 says that rows follow
    // one another without padding.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgb.data(), 0, nullptr)) return std::nullopt;
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), 0, nullptr)) return std::nullopt;
    // The second call writes back how many bytes it used, so the string ends where the PNG does.
    bytes.resize(size);
    return bytes;
}

bool WritePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        return false;
    // The deleter closes the file on every return below; it does not run for a null pointer.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // With no error handler given, a failing libpng call below jumps back here, and this branch
    // frees the structs and reports false. `info` is set before the jump point and not changed
    // after it.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.rgb.data() + static_cast<std::size_t>(y) * image.width * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The deleter drops the result of fclose, so buffered bytes are flushed here, where a failed
    // write can still be reported.
    return std::fflush(file.get()) == 0;
}

}  // namespace varenda
