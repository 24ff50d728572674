/*
 * Reads and writes pictures through GdkPixbuf and does the pixel work of trimming and joining
 * them. Pixels are four bytes with straight alpha, row after row without gaps, which is what lets
 * the library share or copy them as one block.
 */
#include "art/Image.h"

#include "engine/base/Fault.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>

namespace bake {

Image Image::load(const std::filesystem::path& file) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(GdkPixbuf) pixbuf = gdk_pixbuf_new_from_file(file.c_str(), &error);
    if (!pixbuf) engine::fail("{}", error->message);
    // The copy below takes four bytes a pixel, which a picture without alpha does not have.
    if (!gdk_pixbuf_get_has_alpha(pixbuf)) engine::fail("{} has no alpha", file.string());
    Image image(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
    std::memcpy(static_cast<void*>(image.pixels.data()), gdk_pixbuf_read_pixels(pixbuf),
                image.pixels.size() * sizeof(Pixel));
    return image;
}

void Image::save(const std::filesystem::path& file) const {
    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The pixbuf borrows the pixels and, having no release function, leaves them to the image.
    g_autoptr(GdkPixbuf) pixbuf =
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels.data()), GDK_COLORSPACE_RGB, true, 8, width,
                                 height, width * int(sizeof(Pixel)), nullptr, nullptr);
    g_autoptr(GError) error = nullptr;
    const bool saved = file.extension() == ".jpg"
                           ? gdk_pixbuf_save(pixbuf, file.c_str(), "jpeg", &error, "quality", "94", nullptr)
                           : gdk_pixbuf_save(pixbuf, file.c_str(), "png", &error, "compression", "2", nullptr);
    // Without a pixbuf, saving fails and sets no error, hence the second message.
    if (!saved) engine::fail("cannot write {}: {}", file.string(), error ? error->message : "it is empty");
}

PixelRect Image::inkRect() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).alpha == 0) continue;
            // Right and bottom lie one past the ink. Rows come in rising order, so bottom needs no
            // maximum.
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // A clear picture still gets one pixel, so the result is never empty.
    if (right == 0) return {0, 0, 1, 1};
    // Adds one pixel around the ink where the image has room: ink in columns 3 to 5 of 10 gives a
    // left of 2 and a width of 5.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width) - left, std::min(bottom + 1, height) - top};
}

Image Image::cropped(const PixelRect& rect) const {
    Image result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            result.at(x, y) = at(std::clamp(rect.x + x, 0, width - 1), std::clamp(rect.y + y, 0, height - 1));
    return result;
}

void Image::paste(const Image& source, int x, int y) {
    // Replaces what was there, alpha included, without blending. Rows are copied whole, so the
    // source has to fit within this image.
    for (int row = 0; row < source.height; ++row) std::copy_n(&source.at(0, row), source.width, &at(x, y + row));
}

}  // namespace bake
