// The browser host: a WebGL 2 canvas in the page. Each frame it draws the current screen the
// way the desktop window does (the 3D view, the widgets, the immediate-mode items and the ads,
// with Dear ImGui), feeds the page's mouse, touch and keys to them, plays sounds through the
// page's audio, shares through the browser's share function and opens addresses in a new tab.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CanvasFrame.h"
#include "Fonts.h"
#include "Mixer.h"
#include "platform/Host.h"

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

    /// How many layers lie over the screen (panels, an ad, the share sheet), each of which the
    /// back key closes before it reaches the screen; the page keeps a history entry for each.
    int OpenLayers(Engine& engine) const;
    /// Hands the page the shown widgets (buttons, labels, fields, sliders where they are drawn)
    /// when they changed, for the page's hidden copy that screen readers and the Tab key use.
    void MirrorWidgets(Engine& engine);

    void Draw(Engine& engine) override;
    void Present() override;
    /// The page's shape: a phone's screen is laid out whole, 720 wide and as tall as it is.
    float CanvasHeight() const override;
    /// How long the last Draw and Present took together (unit: millisecond), for frame statistics.
    double LastDrawMilliseconds() const { return drawMs_; }
    /// Whether the last frame gave the page a new picture (an unchanged one is not drawn again).
    bool LastPresented() const { return presented_; }
    void PlaySound(std::string_view clip, float volume) override;
    void OpenUrl(std::string_view url) override;
    /// The last drawn frame, 24-bit RGB with rows top to bottom, until the next Draw.
    std::optional<Image> CaptureScreen() override;
    /// Hands the request's files to the browser's share function, or downloads them where the
    /// browser cannot share files. The outcome arrives in a later frame: Shared, NotShared when
    /// the user closed the sheet, Unknown with the target "download" for a download. The browser
    /// never tells which app was picked, so a share's target is empty.
    void ShowShareSheet(ShareRequest request) override;

    /// One pointer event of the page (unit: CSS pixel of the canvas); a wheel turn carries its
    /// notches in `y`, positive away from the user.
    struct PointerEvent {
        enum class Kind { Move, Down, Up, Wheel } kind;
        float x, y;
    };
    void QueuePointer(PointerEvent e) { pointer_.push_back(e); }
    /// Text typed on the page (UTF-8), for the input field being edited.
    void QueueText(std::string_view utf8) { typing_.push_back({0, false, std::string(utf8)}); }
    /// A key going down or up (its DOM key code), in turn with the text typed.
    void QueueKey(int keyCode, bool down) { typing_.push_back({keyCode, down, {}}); }

private:
    WebHost() = default;
    bool Init(std::string& error);
    void RebuildFonts(float scale, float density);

    int context_ = 0;
    bool imguiReady_ = false;
    Fonts fonts_;
    std::unique_ptr<CanvasFrame> frame_;
    std::map<std::string, Clip, std::less<>> clips_;  // synthesised once, handed to the page

    // Input waiting for its frame: a press and its release never fall in one frame, so a tap
    // shorter than a frame still reaches the widgets as a press and then a release.
    std::deque<PointerEvent> pointer_;
    // Keys and text in the order typed: each frame takes text, or changes of distinct keys, so
    // a key pressed and released within one frame still counts as a press, and text typed after
    // a Backspace lands after the deletion.
    struct Typed {
        int keyCode;  // 0: text
        bool down;
        std::string text;
    };
    std::deque<Typed> typing_;
    int keyboardShown_ = -1;
    bool backPending_ = false;

    // Shares handed to the page, by the page's number, until it reports how they ended.
    std::map<int, ShareRequest> shares_;

    double drawStart_ = 0, drawMs_ = 0;
    bool presented_ = false;
    CanvasLayout layout_;
    std::string mirrored_;  // the widgets last handed to the page
};

}  // namespace varenda::frontend
