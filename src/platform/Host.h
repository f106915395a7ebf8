// What the outside world gives the engine: drawing, sound, screen capture and the browser.
// The window supplies one; headless runs use HeadlessHost, which records what was asked of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/ShareSheet.h"

namespace varenda {

class Engine;

/// A 24-bit RGB picture, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

class Host {
public:
    virtual ~Host() = default;
    /// Draws the current scene; must call engine.RunOnGUI() once while drawing.
    virtual void Draw(Engine& engine) = 0;
    /// Shows what was drawn (after the end-of-frame routines have run).
    virtual void Present() {}
    /// Plays a clip once at `volume` (0 to 1), overlapping whatever already plays.
    virtual void PlaySound(std::string_view clip, float volume) = 0;
    /// Opens an external address in the browser or store app.
    virtual void OpenUrl(std::string_view url) = 0;
    /// The screen as last drawn; only meaningful after Draw in the same frame.
    virtual std::optional<Image> CaptureScreen() = 0;
    /// Shows the share sheet for `request`; returns at once, and the request's callback hears the
    /// outcome when the user has chosen. A host without a sheet answers NotShared at once.
    virtual void ShowShareSheet(ShareRequest request) { request.Finish(ShareResult::NotShared, ""); }
    /// Picks a target of the open share sheet by its identifier, as the user's tap would (for
    /// scripted runs); false when no sheet is open or it has no such target.
    virtual bool PickShareTarget(std::string_view /*target*/) { return false; }
    /// A share sheet of the host's own lies over the app, taking the user's taps, until answered.
    virtual bool ShareSheetOpen() const { return false; }
    /// The canvas height that fits the screen's shape now (unit: canvas pixel, from kCanvasHeight
    /// to kCanvasMaxHeight); each screen is laid out on the height it had when it was built.
    virtual float CanvasHeight() const { return kCanvasHeight; }
};

/// The host of headless runs: nothing is drawn; sounds, opened addresses and share requests are
/// recorded. A test may give it a picture to return as the captured screen.
class HeadlessHost : public Host {
public:
    struct PlayedSound {
        std::string clip;
        float volume;
    };

    void Draw(Engine& engine) override;
    void PlaySound(std::string_view clip, float volume) override;
    void OpenUrl(std::string_view url) override;
    std::optional<Image> CaptureScreen() override { return screen_; }
    /// Keeps the request open until a test answers it with AnswerShare or PickShareTarget.
    void ShowShareSheet(ShareRequest request) override { shares_.push_back(std::move(request)); }
    /// "cancel" answers NotShared; any other identifier answers Shared with that target.
    bool PickShareTarget(std::string_view target) override;
    /// The latest share request is still to be answered.
    bool ShareSheetOpen() const override { return !shares_.empty() && shares_.back().Open(); }
    /// The screen's shape a test lays the screens out for: 1280 (16:9) unless it sets another.
    float CanvasHeight() const override { return canvasHeight_; }
    void SetCanvasHeight(float height) { canvasHeight_ = height; }

    /// What CaptureScreen returns from now on (nothing: the capture fails).
    void SetScreen(std::optional<Image> screen) { screen_ = std::move(screen); }
    /// Answers the latest share request, as the user's choice on the sheet would.
    void AnswerShare(ShareResult result, const std::string& target);
    const std::vector<ShareRequest>& ShareRequests() const { return shares_; }

    const std::vector<PlayedSound>& Sounds() const { return sounds_; }
    const std::vector<std::string>& OpenedUrls() const { return urls_; }

private:
    std::vector<PlayedSound> sounds_;
    std::vector<std::string> urls_;
    std::vector<ShareRequest> shares_;
    std::optional<Image> screen_;
    float canvasHeight_ = kCanvasHeight;
};

}  // namespace varenda
