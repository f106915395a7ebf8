// One frame of the app as both hosts draw it, once the platform has started an ImGui frame:
// the screen's widgets and 3D view, the immediate-mode items, the ads, and whatever the host
// lays over them, into an off-screen target (multisampled where possible) that is then copied
// to the window or canvas, and that a capture reads back after it was shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdPainter.h"
#include "CanvasLayout.h"
#include "GuiPainter.h"
#include "Renderer3D.h"
#include "WidgetPainter.h"
#include "platform/Host.h"

struct ImDrawList;
struct ImDrawCmd;

namespace varenda::frontend {

class Fonts;

class CanvasFrame {
public:
    /// `programFolder` is where pictures named by a relative path are found.
    CanvasFrame(Fonts& fonts, std::string programFolder);
    /// Frees the GL objects: the context must still exist.
    ~CanvasFrame();
    CanvasFrame(const CanvasFrame&) = delete;
    CanvasFrame& operator=(const CanvasFrame&) = delete;

    /// Builds the 3D shaders; false when this GL cannot.
    bool Init();
    /// Draws single-sampled from now on (a software rasteriser pays for every sample).
    void DisableMultisampling() { samples_ = 0; }

    /// What a frame draws: only the part of the picture that differs from the last frame (the
    /// widgets unchanged, only some 3D objects moved), or the whole of it every time.
    enum class Redraw { Changes, Everything };
    void SetRedraw(Redraw redraw) { redraw_ = redraw; }

    /// The size of the drawing in framebuffer pixels and how many of them make one window pixel.
    struct Size {
        int fbW, fbH;
        float scaleX, scaleY;
    };
    /// Draws the engine's frame inside the ImGui frame the host has begun, ending it: `overlay`
    /// adds the host's own items over everything else.
    void Draw(Engine& engine, const CanvasLayout& layout, Size size, const std::function<void()>& overlay);
    /// When the picture shown is to be copied to the window again: only when it changed, or also
    /// when the window lost what it showed (uncovered, resized).
    enum class Show { IfChanged, Always };
    /// Copies the last drawn frame to the default framebuffer; false, with nothing done, when
    /// it is the picture the window already shows and `show` allows leaving it.
    bool Present(Show show);
    /// The last drawn frame, 24-bit RGB with rows top to bottom, until the next Draw.
    std::optional<Image> Capture();

    WidgetPainter& Painter() { return painter_; }

private:
    void EnsureTargets(int width, int height);
    // The part of the framebuffer this frame must draw; empty when the last picture still holds.
    Renderer3D::PixelRect Damage(int fbW, int fbH, const std::optional<Color>& canvasFill);
    void ReleaseTargets();
    static void Draw3D(const ImDrawList* list, const ImDrawCmd* cmd);

    Fonts& fonts_;
    Renderer3D renderer_;
    WidgetPainter painter_;
    GuiPainter guiPainter_;
    AdPainter adPainter_;

    int targetW_ = 0, targetH_ = 0;
    int samples_ = 4;
    std::uint32_t msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    std::uint32_t resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    bool frameDrawn_ = false;
    bool unshown_ = false;  // drawn into since the last Present
    Redraw redraw_ = Redraw::Changes;
    // The widgets' drawing of the last frame and of this one, byte for byte.
    std::vector<std::uint8_t> lastWidgets_, widgets_;

    // The 3D view requested for this frame, drawn from inside ImGui's draw list.
    struct View3D {
        Engine* engine = nullptr;
        Renderer3D::PixelRect viewport, clip;
    } view3D_;
};

}  // namespace varenda::frontend
