/*
 * Decodes, measures and writes picture files through SDL and its image library. `load` yields
 * tightly packed, premultiplied pixels, while `measure` parses the headers itself and decodes
 * nothing. Both report a file they cannot read through `fail`.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "engine/base/Fault.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bytes 0x01 0x2c give 1 * 256 + 44 = 300. Past the end of the file the value is meaningless
// and the stream is left failed, which `measure` checks afterwards.
int readBigEndian(std::istream& stream, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(stream.get());
    return static_cast<int>(value);
}

PixelSize measurePng(std::istream& stream) {
    // The signature takes 8 bytes, and the length and type of the first chunk 4 each.
    constexpr int kSizeOffset = 16;
    stream.seekg(kSizeOffset);
    const int width = readBigEndian(stream, 4);
    return {width, readBigEndian(stream, 4)};
}

// Walks the segments from just behind the two start bytes, which `measure` has consumed, until a
// frame header gives the size.
PixelSize measureJpeg(std::istream& stream) {
    constexpr int kBaselineFrame = 0xffc0;
    constexpr int kProgressiveFrame = 0xffc2;
    while (stream) {
        const int marker = readBigEndian(stream, 2);
        const int length = readBigEndian(stream, 2);
        if (kBaselineFrame <= marker && marker <= kProgressiveFrame) {
            stream.ignore(1);  // The sample precision.
            // The file stores the height before the width, so it must be read first.
            const int height = readBigEndian(stream, 2);
            return {readBigEndian(stream, 2), height};
        }
        // A segment's length includes its own two bytes: 16 leaves 14 to skip.
        stream.ignore(std::max(0, length - 2));
    }
    return {};
}

}  // namespace

Bitmap Bitmap::load(const std::filesystem::path& file) {
    // A static initialiser runs once even when several threads decode their first picture
    // together.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A failed decode passes its null on, so the one check below covers both calls.
    const Surface straight(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                           SDL_FreeSurface);
    if (!straight) fail("malformed picture \"{}\": {}", file.string(), SDL_GetError());

    // Multiplying as `std::size_t` from the start avoids overflowing `int`, as 50000 by 50000
    // would.
    Bitmap bitmap{{straight->w, straight->h}, std::vector<std::uint32_t>(std::size_t{1} * straight->w * straight->h)};
    // The source rows may be padded, hence its own pitch; the result's rows are not.
    SDL_PremultiplyAlpha(straight->w, straight->h, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), straight->w * kBytesPerPixel);
    return bitmap;
}

PixelSize Bitmap::measure(const std::filesystem::path& file) {
    constexpr int kPngStart = 0x8950;
    constexpr int kJpegStart = 0xffd8;
    std::ifstream stream(file, std::ios::binary);
    const int start = readBigEndian(stream, 2);
    const PixelSize size = start == kPngStart    ? measurePng(stream)
                           : start == kJpegStart ? measureJpeg(stream)
                                                 : PixelSize{};
    // A missing file, an unknown format and a header cut short all end here.
    if (!stream || size.width <= 0 || size.height <= 0) fail("malformed picture \"{}\"", file.string());
    return size;
}

void Bitmap::save(const std::filesystem::path& file) const {
    auto* data = const_cast<std::uint32_t*>(pixels.data());  // SDL only reads it.
    // The format ignores the top byte, so the file gets no alpha and the premultiplied colours are
    // written as they stand. The surface borrows the pixels and does not free them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(data, size.width, size.height, 32,
                                                             size.width * kBytesPerPixel, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    const int status = file.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                                                  : IMG_SavePNG(surface.get(), file.c_str());
    if (status != 0) fail("cannot write \"{}\": {}", file.string(), SDL_GetError());
}

}  // namespace engine
