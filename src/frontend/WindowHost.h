// The desktop host: an SDL2 window with an OpenGL 3.3 core context. Each frame it draws the
// current screen from the engine's state (the 3D view, then the widgets with Dear ImGui), plays
// sounds, captures the screen and opens addresses in the browser.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AdPainter.h"
#include "DesktopShareSheet.h"
#include "Fonts.h"
#include "GuiPainter.h"
#include "Renderer3D.h"
#include "SoundDevice.h"
#include "WidgetPainter.h"
#include "platform/Host.h"

struct SDL_Window;
struct ImDrawList;
struct ImDrawCmd;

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

    bool HasSound() const { return sound_ && sound_->IsOpen(); }

private:
    WindowHost() = default;
    bool Init(std::string& error);
    void EnsureTargets(int width, int height);
    void ReleaseTargets();
    void RebuildFonts(float scale, float density);
    static void Draw3D(const ImDrawList* list, const ImDrawCmd* cmd);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool imguiReady_ = false;
    Fonts fonts_;
    std::unique_ptr<Renderer3D> renderer_ = std::make_unique<Renderer3D>();
    std::unique_ptr<WidgetPainter> painter_;
    std::unique_ptr<GuiPainter> guiPainter_ = std::make_unique<GuiPainter>(fonts_);
    std::unique_ptr<AdPainter> adPainter_ = std::make_unique<AdPainter>(fonts_);
    std::unique_ptr<SoundDevice> sound_;  // opened once the window is there
    std::unique_ptr<DesktopShareSheet> shareSheet_;

    // The frame is drawn off screen (multisampled where possible), resolved into `resolve*`,
    // and copied to the window by Present.
    int targetW_ = 0, targetH_ = 0;
    int samples_ = 4;
    std::uint32_t msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    std::uint32_t resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    bool frameDrawn_ = false;
    bool textInput_ = false;

    // The 3D view requested for this frame, drawn from inside ImGui's draw list.
    struct View3D {
        Engine* engine = nullptr;
        Renderer3D::PixelRect viewport, clip;
    } view3D_;
};

/// The app's private data folder from SDL (the same one as app::DefaultDataDir()).
std::string PreferredDataDir();

}  // namespace varenda::frontend
