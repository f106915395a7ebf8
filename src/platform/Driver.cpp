// The scripted driver.
#include "platform/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"
#include "platform/ScriptStep.h"
#include "platform/WidgetOrder.h"

namespace varenda {
namespace {

// A coordinate as a script writes it: "360", "12.5".
std::string Plain(float value) {
    // Stream output keeps at most six significant digits and drops trailing zeros, so 360 reads
    // "360", where std::to_string would give "360.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}

// The expected text of `expect-text` and `expect-log`: inside double quotes exactly as written, else as it stands.
std::string ExpectedText(const std::string& rest) {
    // Quotes let a script expect blanks at either end, or an empty text written as "". The size
    // check keeps a lone quote, which is both front and back, from counting as a quoted text.
    // Nothing inside the quotes is unescaped.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') return rest.substr(1, rest.size() - 2);
    return rest;
}

// These words are the "kind" values in the JSON that DumpJson builds, so renaming one changes what
// readers of a dump see. The switch has no default, which lets a compiler that checks enumerations
// point out a kind added without a name.
const char* KindName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Label: return "label";
        case WidgetKind::Button: return "button";
        case WidgetKind::Image: return "image";
        case WidgetKind::Slider: return "slider";
        case WidgetKind::InputField: return "input";
        case WidgetKind::Panel: return "panel";
    }
    return "?";
}

// A finger on `o` would land on what lies over it (an ad over the screen, the share sheet, a
// modal panel): the step is refused, saying what covers it.
std::optional<std::string> Covered(Engine& engine, const GameObject& o, const char* what,
                                   const std::string& name) {
    const std::string widget = std::string(what) + " " + Quoted(name);
    // The ad is asked about before the share sheet, the same order in which Back closes them, so
    // the message names the thing that the next `back` would remove.
    if (engine.GetAds().CoversScreen()) return "an ad covers the screen; " + widget + " is under it";
    if (engine.GetHost().ShareSheetOpen()) return "the share sheet covers the screen; " + widget + " is under it";
    // A null panel means nothing lies over the object and the step may go on.
    const GameObject* panel = CoveringModal(o);
    if (!panel) return std::nullopt;
    return widget + " is covered by the modal panel " + Quoted(panel->Name()) + "; a tap there lands on the panel";
}

}  // namespace

// Time passes in a script only through `runFrame`: a step hands its input to the engine and then
// calls it, so the effect has had a frame to happen before the next step looks. An empty function
// would throw at the first step that runs a frame.
Driver::Driver(Engine& engine, std::function<void()> runFrame) : engine_(engine), runFrame_(std::move(runFrame)) {}

// The search goes to the current scene on every call. A frame may change the scene, so the steps
// here finish with the pointer before they run one instead of keeping it.
GameObject* Driver::Find(const std::string& name) const { return engine_.CurrentScene().Find(name); }

std::optional<std::string> Driver::Load(const std::string& screen) {
    // Checking the registry first turns a misspelt screen name into an error of the step, before
    // the engine is asked to load anything.
    if (!ScreenRegistry::Find(screen)) return "no screen named " + Quoted(screen) + " in this build";
    engine_.LoadScene(screen);
    runFrame_();
    return std::nullopt;
}

// The checks run from "does not exist" to "is covered", each with its own message, and each relies
// on the one before: the widget is read only once the object is known to have one. A refused press
// runs no frame, so the screen stays as it was for a look at the failure.
std::optional<std::string> Driver::Press(const std::string& button) {
    GameObject* o = Find(button);
    if (!o) return "no object named " + Quoted(button) + " on " + Quoted(engine_.CurrentSceneName());
    if (!o->HasWidget() || o->GetWidget().kind != WidgetKind::Button) return Quoted(button) + " is not a button";
    if (!o->ActiveInHierarchy()) return "button " + Quoted(button) + " is hidden";
    if (!o->GetWidget().interactable) return "button " + Quoted(button) + " is not interactable";
    if (auto covered = Covered(engine_, *o, "button", button)) return covered;
    engine_.GetInput().Click(button);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::Back() {
    // The back key closes an ad or the share sheet over the screen first, as on a phone.
    if (engine_.GetAds().CoversScreen()) engine_.GetAds().Close();
    else if (engine_.GetHost().ShareSheetOpen()) engine_.GetHost().PickShareTarget("cancel");
    else engine_.GetInput().PressCancel();
    // AdService::Close only queues the action for the start of the next frame, so the ad still
    // covers the screen until this call.
    runFrame_();
    return std::nullopt;
}

// A request to quit ends the run early, even before the first frame; a count of zero or less runs
// none.
void Driver::Frames(long count) {
    for (long i = 0; i < count && !engine_.QuitRequested(); ++i) runFrame_();
}

// Waits in the engine's own time, not the clock on the wall, so the number of frames depends on
// the frame time: 0.5 s at 0.1 s a frame takes five.
std::optional<std::string> Driver::Wait(double seconds) {
    // The end is fixed once, from the time at entry. The 1e-6 in the loop below absorbs rounding:
    // if five steps of 0.1 add up to a hair under 0.5, no sixth frame runs.
    const double until = engine_.GetTime().time + seconds;
    // A frame time too small for the wait would run it practically forever.
    for (long frames = 0; engine_.GetTime().time + 1e-6 < until && !engine_.QuitRequested(); ++frames) {
        // The loop condition is tested first, so a wait that is over after exactly
        // kMaxScriptFrames frames still succeeds; only one that needs another frame fails.
        if (frames >= static_cast<long>(kMaxScriptFrames))
            return "waiting " + std::to_string(seconds) + " s takes more than " +
                   std::to_string(static_cast<long>(kMaxScriptFrames)) + " frames at this frame time";
        runFrame_();
    }
    return std::nullopt;
}

std::optional<std::string> Driver::WaitText(const std::string& name, const std::string& text, double seconds) {
    const double until = engine_.GetTime().time + seconds;
    for (long frames = 0;; ++frames) {
        // ExpectText answers nothing when the text matches. Asking before any frame runs means a
        // text already there passes at once, and a wait of 0 s is a single check.
        if (!ExpectText(name, text)) return std::nullopt;
        // Running out of time, a quit and the frame limit all end the same way, with the mismatch
        // reported below.
        if (engine_.GetTime().time + 1e-6 >= until || engine_.QuitRequested() || frames >= static_cast<long>(kMaxScriptFrames))
            break;
        runFrame_();
    }
    // No frame has run since the check that failed in the loop, so this one fails too and `found`
    // holds a message to dereference.
    auto found = ExpectText(name, text);
    std::ostringstream waited;
    waited << "waited " << seconds << " s: " << *found;
    return waited.str();
}

// Measured on the steady clock, unlike Wait: answers arrive in real time, however much engine time
// a frame stands for.
std::optional<std::string> Driver::WaitRequests(double seconds) {
    using Clock = std::chrono::steady_clock;
    // The seconds may have a fraction, and a conversion from floating-point to the clock's whole
    // ticks has to be asked for with duration_cast.
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Http& http = engine_.GetHttp();
    // A screen loaded by the previous step starts its components, and sends its requests, in
    // the first frame it runs.
    runFrame_();
    // The count is asked for again after every frame, so a request that one of these frames sends,
    // such as a follow-up to an answer, is waited for as well, under the same deadline.
    while (http.InFlight() > 0 && !engine_.QuitRequested()) {
        if (Clock::now() >= deadline) {
            std::ostringstream text;
            // Read once, so that the number and the choice between "request" and "requests" agree.
            std::size_t n = http.InFlight();
            text << n << (n == 1 ? " HTTP request still" : " HTTP requests still") << " in flight after " << seconds
                 << " s";
            return text.str();
        }
        // Sleep until the network has news (or a short while), then let a frame take it in.
        http.WaitForActivity(10);
        runFrame_();
    }
    // One frame more: what components copy to their widgets once per frame now shows the answer.
    runFrame_();
    return std::nullopt;
}

// `value` is in the slider's own units, between its minValue and maxValue, not a fraction of the
// track; Tap converts a position to the same units before it calls SetSlider.
std::optional<std::string> Driver::Slider(const std::string& name, float value) {
    GameObject* o = Find(name);
    if (!o || !o->HasWidget() || o->GetWidget().kind != WidgetKind::Slider) return "no slider named " + Quoted(name);
    if (!o->ActiveInHierarchy()) return "slider " + Quoted(name) + " is hidden";
    if (!o->GetWidget().interactable) return "slider " + Quoted(name) + " is disabled";
    if (auto covered = Covered(engine_, *o, "slider", name)) return covered;
    engine_.GetInput().SetSlider(name, value);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::Type(const std::string& name, const std::string& text) {
    GameObject* o = Find(name);
    // The order matters: GetWidget is reached only when the object exists and has a widget. The
    // three cases share one message, as for a slider.
    if (!o || !o->HasWidget() || o->GetWidget().kind != WidgetKind::InputField)
        return "no input field named " + Quoted(name);
    if (!o->ActiveInHierarchy()) return "input field " + Quoted(name) + " is hidden";
    if (auto covered = Covered(engine_, *o, "input field", name)) return covered;
    engine_.GetInput().Type(name, text);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::GuiPress(const std::string& caption) {
    const GuiItem* item = engine_.GetGui().Find(caption);
    // A repeat button takes a single press too; an item of another kind with the same caption is
    // refused.
    if (!item || (item->kind != GuiItemKind::Button && item->kind != GuiItemKind::RepeatButton))
        return "no button " + Quoted(caption) + " drawn on " + Quoted(engine_.CurrentSceneName());
    engine_.GetGui().Click(caption);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::GuiHold(const std::string& caption, long frames) {
    const GuiItem* item = engine_.GetGui().Find(caption);
    if (!item || item->kind != GuiItemKind::RepeatButton)
        return "no repeat button " + Quoted(caption) + " drawn on " + Quoted(engine_.CurrentSceneName());
    // The hold is registered before the frames run, and for the same count, so holding for 30
    // frames runs 30 frames with the button down, or fewer if the program quits.
    engine_.GetGui().Hold(caption, frames);
    Frames(frames);
    return std::nullopt;
}

std::optional<std::string> Driver::ExpectGui(const std::string& text) const {
    if (engine_.GetGui().Find(text)) return std::nullopt;
    return "expected " + Quoted(text) + " drawn on " + Quoted(engine_.CurrentSceneName()) + ", not drawn";
}

// Offers the tap to what lies on top first: an ad over the screen, then a banner, then the
// widgets. The first that takes it ends the step, so a button under an ad is not pressed. Each way
// out runs one frame, except a point off the canvas, which is an error.
std::optional<std::string> Driver::Tap(float x, float y) {
    // The canvas is as tall as the screen it was built for.
    const float height = engine_.CurrentScene().CanvasHeight();
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused
    // too. The right and bottom edges are already outside: x equal to kCanvasWidth is off the
    // canvas.
    if (!(x >= 0 && y >= 0 && x < kCanvasWidth && y < height))
        return "tap " + Plain(x) + " " + Plain(y) + " is off the canvas (" + Plain(kCanvasWidth) + " by " +
               Plain(height) + ")";
    AdService& ads = engine_.GetAds();
    const std::vector<AdService::Shown> shown = ads.OnScreen();
    // OnScreen lists banners first and the ad over the screen last, which is why back() is the
    // cover; the empty check guards that call.
    if (ads.CoversScreen() && !shown.empty()) {
        const Rect cover = shown.back().rect;
        // The close button wins where the two areas overlap. A tap elsewhere on the ad does
        // nothing, but still costs a frame and goes no further.
        if (AdCloseArea(cover).Contains(x, y)) ads.Close();
        else if (AdActionArea(cover).Contains(x, y)) ads.Tap();
        runFrame_();
        return std::nullopt;
    }
    for (const AdService::Shown& ad : shown)
        if (ad.format == AdFormat::Banner && ad.rect.Contains(x, y)) {
            ads.Tap();
            runFrame_();
            return std::nullopt;
        }
    // The input gets the point even where no widget lies; a press on a button or slider is sent in
    // addition to it.
    engine_.GetInput().Tap(x, y);
    const GameObject* target = PressTarget(OrderWidgets(engine_.CurrentScene()), x, y);
    // A target that is not interactable still absorbs the tap: nothing beneath it is tried.
    if (target && target->GetWidget().interactable) {
        const Widget& w = target->GetWidget();
        if (w.kind == WidgetKind::Button) {
            engine_.GetInput().Click(target->Name());
        } else if (w.kind == WidgetKind::Slider) {
            // The track runs between the knob's centre at either end, as the window draws it.
            const Rect r = target->CanvasRect();
            const float knob = std::min(r.h / 2, 22.0f);
            // For a slider at x 100, 300 wide and 60 tall, `knob` is 22 and the track runs from
            // 122 to 378; a tap at 250 gives 128 / 256 = 0.5, which on a range of 0 to 10 sets 5.
            // Taps beyond the track clamp to an end, and the lower bound of 1 avoids dividing by
            // zero on a slider no wider than its knob.
            const float along = std::clamp((x - (r.x + knob)) / std::max(1.0f, r.w - 2 * knob), 0.0f, 1.0f);
            engine_.GetInput().SetSlider(target->Name(), w.minValue + along * (w.maxValue - w.minValue));
        }
    }
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::Drag(float x1, float y1, float x2, float y2, double seconds) {
    const float height = engine_.CurrentScene().CanvasHeight();
    // Both ends are checked before any input is sent. The canvas is a rectangle, so every point on
    // the straight line between them is then on it as well.
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
        if (!(x >= 0 && y >= 0 && x < kCanvasWidth && y < height))
            return "drag " + Plain(x) + " " + Plain(y) + " is off the canvas (" + Plain(kCanvasWidth) + " by " +
                   Plain(height) + ")";
    // The frames it takes at the frame time the run goes at.
    const double frame = engine_.GetTime().deltaTime > 0 ? engine_.GetTime().deltaTime : 1.0 / 60;
    // At 1/60 s a frame, 0.5 s gives 30 moves. A drag of 0 s still makes one, since the release is
    // sent with the last move. The press has a frame of its own before them, so 30 moves take 31
    // frames.
    const long moves = std::max(1L, std::lround(seconds / frame));
    // Decided once for the whole gesture, so a press that was sent also gets its moves and its
    // release. Under an ad the same frames run, but the input hears nothing.
    const bool overAd = engine_.GetAds().CoversScreen() && !engine_.GetAds().OnScreen().empty();
    Input& input = engine_.GetInput();
    if (!overAd) input.Tap(x1, y1);
    runFrame_();
    float lastY = y1;
    for (long i = 1; i <= moves; ++i) {
        // Counting from 1 to `moves` makes the last fraction exactly 1, so the finger ends at the
        // second point without a separate step.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        const float x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
        if (!overAd) {
            // The third argument is the vertical movement since the previous frame, not since the
            // press: from y 600 to 300 in 30 moves it is -10 each time.
            input.Drag(x, y, y - lastY);
            // The release goes in before the last frame runs, so that frame sees both the final
            // move and the finger lifted.
            if (i == moves) input.Release();
        }
        lastY = y;
        runFrame_();
    }
    return std::nullopt;
}

std::optional<std::string> Driver::Wheel(float x, float y, float notches) {
    const float height = engine_.CurrentScene().CanvasHeight();
    if (!(x >= 0 && y >= 0 && x < kCanvasWidth && y < height))
        return "wheel " + Plain(x) + " " + Plain(y) + " is off the canvas (" + Plain(kCanvasWidth) + " by " +
               Plain(height) + ")";
    engine_.GetInput().Wheel(x, y, notches);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::AdTap() {
    // Banners count here, unlike in AdClose: AdService::Tap presses the ad over the screen or,
    // without one, the last banner shown.
    if (engine_.GetAds().OnScreen().empty()) return std::string("no ad is shown");
    engine_.GetAds().Tap();
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::AdClose() {
    // Only an ad over the screen can be closed, so a banner on its own is an error.
    if (!engine_.GetAds().CoversScreen()) return std::string("no ad covers the screen");
    engine_.GetAds().Close();
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::ExpectAd(const std::string& kind) const {
    std::string shown;
    // One ad of the wanted kind is enough, whatever else is shown. The names passed on the way are
    // collected for the message, as in "banner, interstitial".
    for (const AdService::Shown& ad : engine_.GetAds().OnScreen()) {
        const char* name = ad.format == AdFormat::Banner ? "banner"
                           : ad.format == AdFormat::Interstitial ? "interstitial" : "rewarded";
        if (kind == name) return std::nullopt;
        shown += shown.empty() ? name : std::string(", ") + name;
    }
    // "none" matches no ad's name, so it comes through the loop and passes only when nothing was
    // listed.
    if (kind == "none" && shown.empty()) return std::nullopt;
    return "expected ad " + Quoted(kind) + ", shown: " + (shown.empty() ? "none" : shown);
}

std::optional<std::string> Driver::SharePick(const std::string& target) {
    // One false stands for both causes, hence the message that names the two. No frame runs unless
    // the pick was accepted.
    if (!engine_.GetHost().PickShareTarget(target))
        return "no share sheet is open, or it has no target " + Quoted(target);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::ExpectScreen(const std::string& screen) const {
    if (engine_.CurrentSceneName() == screen) return std::nullopt;
    return "expected screen " + Quoted(screen) + ", found " + Quoted(engine_.CurrentSceneName());
}

// Compares exactly, blanks and case included, and runs no frame, which lets WaitText call it over
// and over between frames.
std::optional<std::string> Driver::ExpectText(const std::string& name, const std::string& text) const {
    GameObject* o = Find(name);
    if (!o || !o->HasWidget()) return "expected text " + Quoted(text) + " on " + Quoted(name) + ", found no such widget";
    if (o->Text() == text) return std::nullopt;
    return "expected text " + Quoted(text) + " on " + Quoted(name) + ", found " + Quoted(o->Text());
}

std::optional<std::string> Driver::ExpectShown(const std::string& name, bool shown) const {
    GameObject* o = Find(name);
    const char* want = shown ? "shown" : "hidden";
    // A missing object fails `expect-hidden` as well as `expect-shown`, so a misspelt name cannot
    // pass as hidden.
    if (!o) return "expected " + Quoted(name) + " " + want + ", found no such object";
    if (o->ActiveInHierarchy() == shown) return std::nullopt;
    return "expected " + Quoted(name) + " " + want + ", found it " + (shown ? "hidden" : "shown");
}

std::optional<std::string> Driver::ExpectLog(const std::string& line) const {
    if (engine_.GetLog().Contains(line)) return std::nullopt;
    // The last line written is added as a hint to how far the program got; the empty check is
    // needed because back() on an empty list is undefined.
    std::string last = engine_.GetLog().Lines().empty() ? "(none)" : Quoted(engine_.GetLog().Lines().back());
    return "expected log line " + Quoted(line) + ", not written; last line: " + last;
}

std::string Driver::DumpJson() const {
    using nlohmann::ordered_json;
    // An ordered_json keeps keys in the order they are added, where the library's plain json sorts
    // them; "screen" therefore comes before "objects" in the text.
    ordered_json doc;
    doc["screen"] = engine_.CurrentSceneName();
    ordered_json objects = ordered_json::array();
    for (const auto& o : engine_.CurrentScene().Objects()) {
        // Objects without a name are left out, as a script step could not address them.
        if (o->Name().empty()) continue;
        ordered_json entry;
        entry["name"] = o->Name();
        entry["shown"] = o->ActiveInHierarchy();
        if (o->HasWidget()) {
            const Widget& w = o->GetWidget();
            entry["kind"] = KindName(w.kind);
            entry["text"] = w.text;
            entry["color"] = {w.color.r, w.color.g, w.color.b, w.color.a};
            // "value" appears for sliders only and "scrollY" for clipping widgets only, while an
            // object without a widget has just "name" and "shown"; a reader has to treat the other
            // keys as optional.
            if (w.kind == WidgetKind::Slider) entry["value"] = w.value;
            entry["interactable"] = w.interactable;
            const Rect r = o->CanvasRect();  // where a tap lands on it (unit: canvas pixel)
            entry["rect"] = {r.x, r.y, r.w, r.h};
            // A scrolled window: how far what it holds is scrolled (unit: canvas pixel).
            if (w.clipsChildren) entry["scrollY"] = w.scrollY;
        }
        objects.push_back(std::move(entry));
    }
    doc["objects"] = std::move(objects);
    // An indent of 1 puts each entry on its own line, so two dumps can be compared line by line.
    return doc.dump(1);
}

std::optional<std::string> Driver::Dump(const std::string& path) const {
    // Binary mode keeps '\n' a single byte on Windows too, so the same state gives the same file
    // on each platform.
    std::ofstream out(path, std::ios::binary);
    out << DumpJson() << '\n';
    // A file that failed to open leaves the stream in a failed state and the output above does
    // nothing, so this one check covers opening as well as writing.
    if (!out) return "could not write " + Quoted(path);
    return std::nullopt;
}

std::optional<std::string> Driver::Screenshot(const std::string& path) {
    // Without a capture function there is no picture to take; this is asked before calling it, as
    // an empty std::function throws when called.
    if (!capture_) return "screenshots need the window (run without --headless)";
    std::optional<Image> image = capture_();
    if (!image) return "the screen could not be captured";
    if (!WritePng(path, *image)) return "could not write " + Quoted(path);
    return std::nullopt;
}

// Parses one line, then hands the parsed fields to the method for its verb. The answer is empty on
// success and otherwise the error text, which RunScript prints under the line. A new step needs a
// branch here as well as support in ParseScriptLine.
std::optional<std::string> Driver::RunLine(const std::string& line) {
    ScriptStep step;
    if (std::optional<std::string> error = ParseScriptLine(line, step)) return error;
    const std::string& verb = step.verb;
    // A line that parses without a verb holds no step: it succeeds and runs no frame.
    if (verb.empty()) return std::nullopt;
    if (verb == "load") return Load(step.name);
    if (verb == "press") return Press(step.name);
    if (verb == "back") return Back();
    if (verb == "frames") {
        Frames(static_cast<long>(step.number));
        return std::nullopt;
    }
    if (verb == "wait") return Wait(step.number);
    if (verb == "slider") return Slider(step.name, static_cast<float>(step.number));
    // The text is typed as it stands in the line, quotes included; only the expected texts further
    // down go through ExpectedText.
    if (verb == "type") return Type(step.name, step.rest);
    // Captions may hold blanks: they run to the end of the line.
    if (verb == "gui-press") return GuiPress(step.argument);
    if (verb == "gui-hold") return GuiHold(step.rest, static_cast<long>(step.number));
    if (verb == "tap") return Tap(static_cast<float>(step.number), static_cast<float>(step.secondNumber));
    if (verb == "drag") {
        // The order is x1, y1, x2, y2, seconds. Indexing a vector is unchecked, so this relies on
        // ParseScriptLine having filled all five; `wheel` relies on three in the same way.
        const std::vector<double>& v = step.values;
        return Drag(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]),
                    v[4]);
    }
    if (verb == "wheel")
        return Wheel(static_cast<float>(step.values[0]), static_cast<float>(step.values[1]),
                     static_cast<float>(step.values[2]));
    if (verb == "ad-tap") return AdTap();
    if (verb == "ad-close") return AdClose();
    if (verb == "expect-ad") return ExpectAd(step.name);
    if (verb == "expect-gui") return ExpectGui(step.argument);
    if (verb == "expect-screen") return ExpectScreen(step.name);
    if (verb == "wait-requests") return WaitRequests(step.number);
    if (verb == "share-pick") return SharePick(step.name);
    if (verb == "expect-text") return ExpectText(step.name, ExpectedText(step.rest));
    if (verb == "wait-text") return WaitText(step.name, ExpectedText(step.text), step.number);
    if (verb == "expect-shown") return ExpectShown(step.name, true);
    if (verb == "expect-hidden") return ExpectShown(step.name, false);
    if (verb == "expect-log") return ExpectLog(ExpectedText(step.argument));
    if (verb == "dump") return Dump(step.name);
    if (verb == "screenshot") return Screenshot(step.name);
    return "unknown step " + Quoted(verb);
}

// Runs the steps in order and stops at the first that fails, since later ones would act on a
// screen the script did not expect. Returns 0 when no step failed and 1 otherwise, with the reason
// written to `errors`.
int Driver::RunScript(std::istream& script, std::ostream& errors) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Counted before anything else, blank lines included, so the number in a message is the
        // one an editor shows.
        ++number;
        // A program that has quit ends the script with success; the steps left are not run.
        if (engine_.QuitRequested()) break;
        // A line is plain text of a sensible length: a NUL would cut what the checks see short
        // of what the line holds.
        std::optional<std::string> error;
        // Tested before the line is parsed, and the message gives only its number, so an enormous
        // line is not echoed.
        if (line.size() > kMaxScriptLineBytes) {
            errors << "script line " << number << ": longer than " << kMaxScriptLineBytes << " bytes\n";
            return 1;
        }
        if (std::size_t nul = line.find('\0'); nul != std::string::npos) {
            line[nul] = ' ';
            // Only the part before the NUL is shown. Columns count from 1, so a NUL at index 4 is
            // reported at column 5.
            errors << "script line " << number << ": " << Trim(line.substr(0, nul)) << "\n  a NUL character at column "
                   << nul + 1 << "\n";
            return 1;
        }
        if ((error = RunLine(line))) {
            errors << "script line " << number << ": " << Trim(line) << "\n  " << *error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace varenda
