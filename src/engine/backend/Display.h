#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class HandOverThread;

/// The window and its renderer. A hidden display draws off screen and needs no desktop.
class Display {
public:
    using Painter = std::function<void(Canvas&)>;

    Display(const std::string& title, PixelSize size, bool hidden);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Draws a screen of that many points into a picture for the window, as large as it fits between black bars.
    void record(Size screen, const Painter& paint, Picture& picture);
    /// Whether the picture was recorded for the window as large as it is now.
    bool fits(const Picture& picture) const;
    /// Shows a recorded picture. `meanwhile` runs while the renderer turns it into pixels, and may record the next one
    /// into it.
    void present(const Picture& picture, const std::function<void()>& meanwhile = {});
    /// Draws a screen of that many points into a bitmap of that many pixels instead.
    Bitmap render(Size screen, PixelSize size, const Painter& paint);
    /// What the window holds, once all that was drawn has reached it.
    Bitmap windowPixels();
    /// The screen point under a point of the window.
    Vec2 toScreen(Size screen, Vec2 windowPoint) const;

    void upload(Texture& texture);
    void ensureMipmaps(Texture& texture);
    /// Clears the window's picture and draws the picture into it.
    void draw(const Picture& picture);
    /// Hands everything drawn so far to the renderer, which goes on with it while the caller does other work. With
    /// OpenGL the hand-over itself, the renderer's work of setting up each triangle, is done on a thread of its own;
    /// whatever uses the renderer next waits for it.
    void handOver();
    /// The CPU time that handing over has cost on its own thread so far, in seconds.
    double handOverSeconds();

    /// For benchmarks that compare the engine with SDL alone. Nothing is still being handed over, and the window has
    /// all that was drawn.
    SDL_Renderer* renderer() {
        settle();
        closeFrame();
        return renderer_.get();
    }

private:
    /// What SDL does with everything queued, and OpenGL with what SDL gave it, until the renderer's threads take over.
    void flush();
    /// Waits for a hand-over on its own thread, and takes the renderer back.
    void settle();
    PixelSize outputSize() const;
    /// The pixels of the target, of that size.
    Bitmap readPixels(PixelSize size);
    void uploadTextures(const Picture& picture);
    /// Clears the target and draws the picture into it, upside down if asked.
    void drawRuns(const Picture& picture, bool upsideDown);
    /// Copies the frame drawn last into the window, the right way up.
    void closeFrame();
    void drawQuads(Texture* texture, std::span<const Vertex> vertices);
    void setClip(const Rect& pixels);
    std::shared_ptr<SDL_Texture> createTexture(PixelSize size, int access);

    /// Textures let go of while the renderer is handed over on its own thread wait here until it is done. Only the
    /// owner's thread, which lets go of them, touches it.
    struct Retired {
        bool handingOver = false;
        std::vector<SDL_Texture*> textures;
    };

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::vector<int> quadIndices_;
    /// The window's frame is drawn here upside down, and copied into the window the right way up when it is handed
    /// over: the renderer deals out the tiles of a frame to its threads row by row from the top of its memory, and
    /// the battle is crowded low on the screen, where a crowded tile dealt last would keep all the others waiting.
    bool drawsUpsideDown_ = false;  ///< Unless the renderer cannot draw into textures.
    std::shared_ptr<SDL_Texture> frame_;
    PixelSize frameSize_;
    bool frameOpen_ = false;      ///< Drawn, not yet copied into the window.
    float upsideDownHeight_ = 0;  ///< While drawing upside down, the target's height in pixels.
    std::vector<Vertex> turned_;
    void (*glFlush_)() = nullptr;
    void* glContext_ = nullptr;
    std::shared_ptr<Retired> retired_ = std::make_shared<Retired>();
    std::unique_ptr<HandOverThread> handOverThread_;  ///< Last, so that it is done before the renderer goes.
};

}  // namespace engine
