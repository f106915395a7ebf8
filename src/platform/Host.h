// What the outside world gives the engine: drawing, sound, screen capture and the browser.
// The window supplies one; headless runs use HeadlessHost, which records what was asked of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

/// The host of headless runs: nothing is drawn; sounds and opened addresses are recorded.
class HeadlessHost : public Host {
public:
    struct PlayedSound {
        std::string clip;
        float volume;
    };

    void Draw(Engine& engine) override;
    void PlaySound(std::string_view clip, float volume) override;
    void OpenUrl(std::string_view url) override;
    std::optional<Image> CaptureScreen() override { return std::nullopt; }

    const std::vector<PlayedSound>& Sounds() const { return sounds_; }
    const std::vector<std::string>& OpenedUrls() const { return urls_; }

private:
    std::vector<PlayedSound> sounds_;
    std::vector<std::string> urls_;
};

}  // namespace varenda
