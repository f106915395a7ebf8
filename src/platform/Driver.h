// Drives the app as a user would: load screens, press buttons, move sliders, type, press back,
// let time pass, read widgets and check them. Serves the tests and `varenda --script FILE`.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/Host.h"

namespace varenda {

class Engine;
class GameObject;

class Driver {
public:
    /// `runFrame` runs one frame of the engine (fixed time headless, the real clock in the window).
    Driver(Engine& engine, std::function<void()> runFrame);

    /// Captures the screen for `screenshot`; without one, screenshots are refused.
    void SetCapture(std::function<std::optional<Image>()> capture) { capture_ = std::move(capture); }

    // Each step returns an error text, or nothing when it passed. Input steps run one frame, in
    // whose input phase they take effect.
    std::optional<std::string> Load(const std::string& screen);
    std::optional<std::string> Press(const std::string& button);
    std::optional<std::string> Back();
    void Frames(long count);
    /// Runs frames until `seconds` have passed; refuses a wait that needs more frames than
    /// one `frames` step may run.
    std::optional<std::string> Wait(double seconds);
    /// Runs frames until no HTTP request of the screen is in flight, for at most `seconds` of
    /// real time (a real server answers in real time, while headless frames are simulated),
    /// then one frame more, so that per-frame displays show the answers; an error when requests
    /// are still in flight then.
    std::optional<std::string> WaitRequests(double seconds = 10);
    /// Runs frames until the widget `name` shows `text`, for at most `seconds` of app time.
    std::optional<std::string> WaitText(const std::string& name, const std::string& text, double seconds);
    std::optional<std::string> Slider(const std::string& name, float value);
    std::optional<std::string> Type(const std::string& name, const std::string& text);
    /// Clicks the immediate-mode button with this caption drawn in the last pass; runs a frame.
    std::optional<std::string> GuiPress(const std::string& caption);
    /// Holds the immediate-mode repeat button with this caption for `frames` frames.
    std::optional<std::string> GuiHold(const std::string& caption, long frames);
    /// An immediate-mode item with exactly this text was drawn in the last pass.
    std::optional<std::string> ExpectGui(const std::string& text) const;
    /// Presses what a finger at canvas point (x, y) would press: the close or action button of
    /// an ad over the screen (which takes every press), a banner, or else the widget there, the
    /// modal layer first (a button is clicked, a slider takes the value under the finger); every
    /// press on the screen is also a tap for the components that follow the pointer. Runs a frame.
    std::optional<std::string> Tap(float x, float y);
    /// A finger pressed at canvas point (x1, y1) and moved in a straight line to (x2, y2) over
    /// `seconds`, a move each frame, then lifted in the frame of its last move: it scrolls what
    /// it began over and presses no button (a drag is no tap). The press is a tap for the
    /// components that follow the pointer, as in the window. An ad over the screen takes it whole.
    std::optional<std::string> Drag(float x1, float y1, float x2, float y2, double seconds);
    /// The mouse wheel turned `notches` (positive away from the user) with the pointer at (x, y);
    /// runs a frame.
    std::optional<std::string> Wheel(float x, float y, float notches);
    /// Presses the button of the ad over the screen, or else of the banner shown.
    std::optional<std::string> AdTap();
    /// Closes the ad over the screen.
    std::optional<std::string> AdClose();
    /// What ads show: "banner", "interstitial" or "rewarded" is on the screen, or "none" is.
    std::optional<std::string> ExpectAd(const std::string& kind) const;
    /// Picks a target of the open share sheet by its identifier, as the user's tap would.
    std::optional<std::string> SharePick(const std::string& target);
    std::optional<std::string> ExpectScreen(const std::string& screen) const;
    std::optional<std::string> ExpectText(const std::string& name, const std::string& text) const;
    std::optional<std::string> ExpectShown(const std::string& name, bool shown) const;
    std::optional<std::string> ExpectLog(const std::string& line) const;
    std::optional<std::string> Dump(const std::string& path) const;
    std::optional<std::string> Screenshot(const std::string& path);

    /// The current screen as JSON: its name and every named object with its state.
    std::string DumpJson() const;

    /// Runs a script, one step per line ("#" starts a comment). Stops at the first failing step,
    /// printing it to `errors`, or when the app quits. Returns the process exit code.
    int RunScript(std::istream& script, std::ostream& errors);
    /// Runs one script line; nothing when it passed. In `expect-text` and `expect-log`, a text in double quotes
    /// is taken exactly, spaces included (`expect-text N1 ""`).
    std::optional<std::string> RunLine(const std::string& line);

private:
    GameObject* Find(const std::string& name) const;

    Engine& engine_;
    std::function<void()> runFrame_;
    std::function<std::optional<Image>()> capture_;
};

/// Writes an RGB image as a PNG file; false if it cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace varenda
