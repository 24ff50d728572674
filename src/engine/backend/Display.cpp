#include "engine/backend/Display.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <string_view>
#include <utility>

#include "engine/backend/HandOverThread.h"
#include "engine/base/Fault.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr PixelSize kSmallestWindow{480, 320};

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The largest rectangle of the screen's shape in the middle of an area.
Rect letterbox(Size screen, PixelSize area) {
    const double scale = std::min(area.width / screen.width, area.height / screen.height);
    const Size fitted{std::round(screen.width * scale), std::round(screen.height * scale)};
    return {std::floor((area.width - fitted.width) / 2), std::floor((area.height - fitted.height) / 2), fitted.width,
            fitted.height};
}

void startVideo(bool hidden) {
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (!hidden && !driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (hidden)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    const char* display = SDL_getenv("DISPLAY");
    if (hidden || driverChosen || !display) fail("no display: {}", SDL_GetError());
    fail("no display: cannot reach DISPLAY \"{}\" ({})", display, SDL_GetError());
}

/// Left to itself, the allocator soon takes even whole pictures from its heap, where their memory stays with the
/// process long after they have been freed. A heap may keep some memory free at its top, though: the renderer takes
/// and frees megabytes a frame for its triangles, and given back to the system at once they would cost a page fault
/// for every page at every frame.
void keepPicturesOffTheHeap() {
    constexpr int kSmallestPictureBytes = 1 << 20;
    constexpr int kFreeBytesKept = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, kSmallestPictureBytes);
    mallopt(M_TRIM_THRESHOLD, kFreeBytesKept);
}

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool isOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

}  // namespace

Display::Display(const std::string& title, PixelSize size, bool hidden) {
    keepPicturesOffTheHeap();
    startVideo(hidden);
    const Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags | SDL_WINDOW_OPENGL),
                  [](SDL_Window* window) {
                      if (window) SDL_DestroyWindow(window);
                      SDL_QuitSubSystem(SDL_INIT_VIDEO);
                  });
    if (!window_) fail("cannot open a window on the display: {}", SDL_GetError());
    if (!hidden) SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);

    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | (hidden ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) fail("the display has no accelerated renderer: {}", SDL_GetError());
    // Each deleter holds what must outlive its object.
    renderer_.reset(renderer, [window = window_](SDL_Renderer* dying) { SDL_DestroyRenderer(dying); });
    SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());
    SDL_RendererInfo info;
    drawsUpsideDown_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    if (!isOpenGl(renderer)) return;
    glFlush_ = glFunction<void()>("glFlush");
    glContext_ = SDL_GL_GetCurrentContext();
    if (glContext_)
        handOverThread_ = std::make_unique<HandOverThread>(
            [this] {
                closeFrame();
                flush();
                SDL_GL_MakeCurrent(window_.get(), nullptr);  // For the thread that uses the renderer next.
            },
            [] { SDL_TLSCleanup(); });  // SDL keeps what a thread of its own would free as it ends.
}

Display::~Display() {
    settle();
}

PixelSize Display::outputSize() const {
    PixelSize output;
    // OpenGL's output is its drawable, which a picture may be recorded for while the renderer is handed over: the
    // renderer's own answer would read which target it draws into meanwhile.
    if (glContext_)
        SDL_GL_GetDrawableSize(window_.get(), &output.width, &output.height);
    else
        SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
    return output;
}

void Display::record(Size screen, const Painter& paint, Picture& picture) {
    const PixelSize output = outputSize();
    Canvas canvas(*this, picture, screen, output, letterbox(screen, output));
    paint(canvas);
    canvas.flush();
}

bool Display::fits(const Picture& picture) const {
    return picture.target() == outputSize();
}

void Display::present(const Picture& picture, const std::function<void()>& meanwhile) {
    draw(picture);
    if (meanwhile) {
        handOver();
        try {
            meanwhile();
        } catch (...) {
            settle();  // Whatever reports the fault may use the display.
            throw;
        }
    }
    settle();
    closeFrame();
    SDL_RenderPresent(renderer_.get());
}

Bitmap Display::render(Size screen, PixelSize size, const Painter& paint) {
    settle();
    closeFrame();
    Picture picture;
    Canvas canvas(*this, picture, screen, size, letterbox(screen, size));
    paint(canvas);
    canvas.flush();
    uploadTextures(picture);
    const auto target = createTexture(size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(renderer_.get(), target.get());
    drawRuns(picture, false);
    Bitmap bitmap = readPixels(size);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return bitmap;
}

Bitmap Display::windowPixels() {
    settle();
    closeFrame();
    return readPixels(outputSize());
}

Bitmap Display::readPixels(PixelSize size) {
    Bitmap bitmap{size, std::vector<std::uint32_t>(std::size_t{1} * size.width * size.height)};
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         size.width * kBytesPerPixel);
    return bitmap;
}

void Display::draw(const Picture& picture) {
    settle();
    closeFrame();
    uploadTextures(picture);
    const PixelSize size = outputSize();
    // A window of no size, as some desktops make a minimised one, has no frame to draw into.
    if (!drawsUpsideDown_ || size.width <= 0 || size.height <= 0) return drawRuns(picture, false);
    if (!frame_ || frameSize_ != size) {
        frame_ = createTexture(size, SDL_TEXTUREACCESS_TARGET);
        frameSize_ = size;
        SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    drawRuns(picture, true);
    frameOpen_ = true;
}

void Display::uploadTextures(const Picture& picture) {
    // A texture that changed in the middle of a frame would make the renderer finish all that came before it first.
    for (const Picture::Run& run : picture.runs())
        if (run.texture) upload(*run.texture);
}

void Display::drawRuns(const Picture& picture, bool upsideDown) {
    upsideDownHeight_ = upsideDown ? static_cast<float>(picture.target().height) : 0;
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    const Rect* clip = nullptr;
    for (const Picture::Run& run : picture.runs()) {
        if (!clip || run.clip != *clip) setClip(run.clip);
        clip = &run.clip;
        drawQuads(run.texture.get(), run.vertices);
    }
    upsideDownHeight_ = 0;
}

void Display::closeFrame() {
    if (!std::exchange(frameOpen_, false)) return;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderCopyEx(renderer_.get(), frame_.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

Vec2 Display::toScreen(Size screen, Vec2 point) const {
    PixelSize window;
    SDL_GetWindowSize(window_.get(), &window.width, &window.height);
    const Rect shown = letterbox(screen, window);
    return Vec2{point.x - shown.x, shown.top() - point.y} * (screen.height / shown.height);
}

std::shared_ptr<SDL_Texture> Display::createTexture(PixelSize size, int access) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, access, size.width, size.height);
    if (!texture) fail("cannot make a texture of {} x {}: {}", size.width, size.height, SDL_GetError());
    return {texture, [renderer = renderer_, retired = retired_](SDL_Texture* dying) {
                if (retired->handingOver)
                    retired->textures.push_back(dying);
                else
                    SDL_DestroyTexture(dying);
            }};
}

void Display::upload(Texture& texture) {
    settle();
    if (texture.uploaded_ && texture.patches_.empty()) return;
    if (!texture.uploaded_) {
        const Bitmap bitmap =
            texture.bitmap_.pixels.empty() ? Bitmap::load(texture.file_) : std::exchange(texture.bitmap_, {});
        texture.uploaded_ = createTexture(bitmap.size, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(texture.uploaded_.get(), nullptr, bitmap.pixels.data(), bitmap.size.width * kBytesPerPixel);
        SDL_SetTextureBlendMode(texture.uploaded_.get(), premultipliedBlending());
        SDL_SetTextureScaleMode(texture.uploaded_.get(), SDL_ScaleModeLinear);
    }
    for (const Texture::Patch& patch : std::exchange(texture.patches_, {})) {
        const SDL_Rect area{patch.x, patch.y, patch.pixels.size.width, patch.pixels.size.height};
        SDL_UpdateTexture(texture.uploaded_.get(), &area, patch.pixels.pixels.data(),
                          patch.pixels.size.width * kBytesPerPixel);
    }
}

/// SDL knows nothing of mipmaps, but lends its textures to OpenGL. Other renderers go without.
void Display::ensureMipmaps(Texture& texture) {
    constexpr int kDeepestLevel = 2;      // Deeper ones would blend the frames of a sheet into each other.
    constexpr float kSharpBias = -0.75F;  // Pictures at their own size keep the full level.
    if (std::exchange(texture.hasMipmaps_, true)) return;
    upload(texture);  // Settles.
    auto* generate = glFunction<void(GLenum)>("glGenerateMipmap");
    auto* setParameter = glFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!isOpenGl(renderer_.get()) || !generate || !setParameter) return;
    if (SDL_GL_BindTexture(texture.uploaded_.get(), nullptr, nullptr) != 0) return;
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestLevel);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpBias);
    generate(GL_TEXTURE_2D);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture.uploaded_.get());
}

void Display::drawQuads(Texture* texture, std::span<const Vertex> vertices) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    const int quads = static_cast<int>(vertices.size() / 4);
    for (int quad = static_cast<int>(quadIndices_.size() / 6); quad < quads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(4 * quad + corner);
    if (texture) {
        upload(*texture);
        if (!texture->smooth_) SDL_SetTextureScaleMode(texture->uploaded_.get(), SDL_ScaleModeNearest);
    }
    if (upsideDownHeight_ > 0) {
        turned_.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : turned_) vertex.y = upsideDownHeight_ - vertex.y;
        vertices = turned_;
    }
    SDL_RenderGeometry(renderer_.get(), texture ? texture->uploaded_.get() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), 4 * quads, quadIndices_.data(), 6 * quads);
}

void Display::handOver() {
    settle();
    if (!handOverThread_) {
        closeFrame();
        return flush();
    }
    // An OpenGL context is current on one thread at a time.
    SDL_GL_MakeCurrent(window_.get(), nullptr);
    retired_->handingOver = true;
    handOverThread_->start();
}

double Display::handOverSeconds() {
    return handOverThread_ ? handOverThread_->seconds() : 0;
}

/// SDL keeps what it is given until it must draw; OpenGL only starts to rasterise once it is flushed.
void Display::flush() {
    SDL_RenderFlush(renderer_.get());
    if (glFlush_) glFlush_();
}

void Display::settle() {
    if (!retired_->handingOver) return;
    handOverThread_->wait();
    retired_->handingOver = false;
    SDL_GL_MakeCurrent(window_.get(), glContext_);
    for (SDL_Texture* texture : std::exchange(retired_->textures, {})) SDL_DestroyTexture(texture);
}

void Display::setClip(const Rect& pixels) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    SDL_Rect clip{whole(pixels.x), whole(pixels.y), whole(pixels.width), whole(pixels.height)};
    // Turned once rounded, so that it holds the same rows either way up.
    if (upsideDownHeight_ > 0) clip.y = static_cast<int>(upsideDownHeight_) - clip.y - clip.h;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

}  // namespace engine
