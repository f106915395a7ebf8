// The desktop host: an SDL2 window with an OpenGL 3.3 core context. Each frame it draws the
// current screen from the engine's state (the 3D view, then the widgets with Dear ImGui), plays
// sounds, captures the screen and opens addresses in the browser.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CanvasFrame.h"
#include "DesktopShareSheet.h"
#include "Fonts.h"
#include "SoundDevice.h"
#include "platform/Host.h"

struct SDL_Window;

namespace varenda::frontend {

class WindowHost : public Host {
public:
    /// Opens the window; nothing, with the reason in `error`, when there is no display.
    static std::unique_ptr<WindowHost> Open(std::string& error);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Hands the window's events to ImGui and the engine (Escape and the back key are "Cancel").
    /// False once the user closed the window.
    bool PumpEvents(Engine& engine);

    void Draw(Engine& engine) override;
    void Present() override;
    void PlaySound(std::string_view clip, float volume) override;
    void OpenUrl(std::string_view url) override;
    /// The last drawn frame, whole window, 24-bit RGB with rows top to bottom. Valid from the end
    /// of Draw until the next Draw, so also after Present.
    std::optional<Image> CaptureScreen() override;
    /// Shows the in-app share sheet over the screen.
    void ShowShareSheet(ShareRequest request) override;
    bool PickShareTarget(std::string_view target) override;
    bool ShareSheetOpen() const override;
    /// The window's shape: a window resized taller lays the next screens out taller.
    float CanvasHeight() const override;

    bool HasSound() const { return sound_ && sound_->IsOpen(); }

private:
    WindowHost() = default;
    bool Init(std::string& error);
    /// The steps of Init: a real display reached through SDL; the window and its OpenGL 3.3
    /// context; Dear ImGui with the fonts at the window's scale; the canvas, the share sheet and
    /// the sound device.
    bool ReachDisplay(std::string& error);
    bool OpenWindow(std::string& error);
    void StartImGui();
    bool StartDrawing(std::string& error);
    void RebuildFonts(float scale, float density);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool imguiReady_ = false;
    Fonts fonts_;
    std::unique_ptr<CanvasFrame> frame_;
    std::unique_ptr<SoundDevice> sound_;  // opened once the window is there
    std::unique_ptr<DesktopShareSheet> shareSheet_;

    bool textInput_ = false;
    bool exposed_ = true;  // the window must be shown the picture again, having lost it
};


}  // namespace varenda::frontend
