// The browser host: a WebGL 2 canvas in the page. Each frame it draws the current screen the
// way the desktop window does (the 3D view, then the widgets with Dear ImGui), feeds the page's
// mouse, touch and keys to them, plays sounds through the page's audio and opens addresses in
// a new tab.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Fonts.h"
#include "Mixer.h"
#include "Renderer3D.h"
#include "WidgetPainter.h"
#include "platform/Host.h"

struct ImDrawList;
struct ImDrawCmd;

namespace varenda::frontend {

class WebHost : public Host {
public:
    /// Takes the page's canvas; nothing, with the reason in `error`, without WebGL 2.
    static std::unique_ptr<WebHost> Open(std::string& error);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Hands this frame's share of the page's input to ImGui and the engine.
    void PumpEvents(Engine& engine);
    /// The back key from the page (Escape, or the browser's back gesture).
    void QueueBack() { backPending_ = true; }

    void Draw(Engine& engine) override;
    void Present() override;
    /// How long the last Draw and Present took together (unit: millisecond), for frame statistics.
    double LastDrawMilliseconds() const { return drawMs_; }
    void PlaySound(std::string_view clip, float volume) override;
    void OpenUrl(std::string_view url) override;
    /// The last drawn frame, 24-bit RGB with rows top to bottom, until the next Draw.
    std::optional<Image> CaptureScreen() override;

    /// One pointer event of the page (unit: CSS pixel of the canvas).
    struct PointerEvent {
        enum class Kind { Move, Down, Up } kind;
        float x, y;
    };
    void QueuePointer(PointerEvent e) { pointer_.push_back(e); }
    /// Text typed on the page (UTF-8), for the input field being edited.
    void QueueText(std::string_view utf8) { text_ += utf8; }
    void SetKey(int keyCode, bool down);

private:
    WebHost() = default;
    bool Init(std::string& error);
    void EnsureTargets(int width, int height);
    void ReleaseTargets();
    void RebuildFonts(float scale, float density);
    static void Draw3D(const ImDrawList* list, const ImDrawCmd* cmd);

    int context_ = 0;
    bool imguiReady_ = false;
    Fonts fonts_;
    std::unique_ptr<Renderer3D> renderer_ = std::make_unique<Renderer3D>();
    std::unique_ptr<WidgetPainter> painter_;
    std::map<std::string, Clip, std::less<>> clips_;  // synthesised once, handed to the page

    // Input waiting for its frame: a press and its release never fall in one frame, so a tap
    // shorter than a frame still reaches the widgets as a press and then a release.
    std::deque<PointerEvent> pointer_;
    std::string text_;
    bool backPending_ = false;

    // The frame is drawn off screen (multisampled where possible), resolved into `resolve*`,
    // and copied to the canvas by Present, so a capture can read it after the page showed it.
    int targetW_ = 0, targetH_ = 0;
    int samples_ = 4;
    std::uint32_t msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    std::uint32_t resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    bool frameDrawn_ = false;
    double drawStart_ = 0, drawMs_ = 0;

    struct View3D {
        Engine* engine = nullptr;
        Renderer3D::PixelRect viewport, clip;
    } view3D_;
};

}  // namespace varenda::frontend
