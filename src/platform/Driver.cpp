// The scripted driver.
#include "platform/Driver.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"

namespace varenda {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Where a "#" comment starts: at the start of a word and outside double quotes, so texts may
// hold "#1" and a quoted text may hold " #".
std::size_t CommentStart(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    }
    return std::string::npos;
}

// The expected text of `expect-text`: inside double quotes exactly as written, else as it stands.
std::string ExpectedText(const std::string& rest) {
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') return rest.substr(1, rest.size() - 2);
    return rest;
}

// Splits "verb NAME rest of line" into its three parts; rest keeps its inner spaces.
void Split(const std::string& line, std::string& verb, std::string& name, std::string& rest) {
    std::istringstream in(line);
    in >> verb >> name;
    std::getline(in, rest);
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
}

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

}  // namespace

Driver::Driver(Engine& engine, std::function<void()> runFrame) : engine_(engine), runFrame_(std::move(runFrame)) {}

GameObject* Driver::Find(const std::string& name) const { return engine_.CurrentScene().Find(name); }

std::optional<std::string> Driver::Load(const std::string& screen) {
    if (!ScreenRegistry::Find(screen)) return "no screen named " + Quoted(screen) + " in this build";
    engine_.LoadScene(screen);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::Press(const std::string& button) {
    GameObject* o = Find(button);
    if (!o) return "no object named " + Quoted(button) + " on " + Quoted(engine_.CurrentSceneName());
    if (!o->HasWidget() || o->GetWidget().kind != WidgetKind::Button) return Quoted(button) + " is not a button";
    if (!o->ActiveInHierarchy()) return "button " + Quoted(button) + " is hidden";
    if (!o->GetWidget().interactable) return "button " + Quoted(button) + " is not interactable";
    engine_.GetInput().Click(button);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::Back() {
    engine_.GetInput().PressCancel();
    runFrame_();
    return std::nullopt;
}

void Driver::Frames(long count) {
    for (long i = 0; i < count && !engine_.QuitRequested(); ++i) runFrame_();
}

void Driver::Wait(double seconds) {
    double until = engine_.GetTime().time + seconds;
    while (engine_.GetTime().time + 1e-6 < until && !engine_.QuitRequested()) runFrame_();
}

std::optional<std::string> Driver::WaitRequests(double seconds) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Http& http = engine_.GetHttp();
    while (http.InFlight() > 0 && !engine_.QuitRequested()) {
        if (Clock::now() >= deadline) {
            std::ostringstream text;
            std::size_t n = http.InFlight();
            text << n << (n == 1 ? " HTTP request still" : " HTTP requests still") << " in flight after " << seconds
                 << " s";
            return text.str();
        }
        // Sleep until the network has news (or a short while), then let a frame take it in.
        http.WaitForActivity(10);
        runFrame_();
    }
    // One more frame, so that routines resumed by the last answer have run their next step.
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::Slider(const std::string& name, float value) {
    GameObject* o = Find(name);
    if (!o || !o->HasWidget() || o->GetWidget().kind != WidgetKind::Slider) return "no slider named " + Quoted(name);
    if (!o->ActiveInHierarchy()) return "slider " + Quoted(name) + " is hidden";
    if (!o->GetWidget().interactable) return "slider " + Quoted(name) + " is disabled";
    engine_.GetInput().SetSlider(name, value);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::Type(const std::string& name, const std::string& text) {
    GameObject* o = Find(name);
    if (!o || !o->HasWidget() || o->GetWidget().kind != WidgetKind::InputField)
        return "no input field named " + Quoted(name);
    if (!o->ActiveInHierarchy()) return "input field " + Quoted(name) + " is hidden";
    engine_.GetInput().Type(name, text);
    runFrame_();
    return std::nullopt;
}

std::optional<std::string> Driver::ExpectScreen(const std::string& screen) const {
    if (engine_.CurrentSceneName() == screen) return std::nullopt;
    return "expected screen " + Quoted(screen) + ", found " + Quoted(engine_.CurrentSceneName());
}

std::optional<std::string> Driver::ExpectText(const std::string& name, const std::string& text) const {
    GameObject* o = Find(name);
    if (!o || !o->HasWidget()) return "expected text " + Quoted(text) + " on " + Quoted(name) + ", found no such widget";
    if (o->Text() == text) return std::nullopt;
    return "expected text " + Quoted(text) + " on " + Quoted(name) + ", found " + Quoted(o->Text());
}

std::optional<std::string> Driver::ExpectShown(const std::string& name, bool shown) const {
    GameObject* o = Find(name);
    const char* want = shown ? "shown" : "hidden";
    if (!o) return "expected " + Quoted(name) + " " + want + ", found no such object";
    if (o->ActiveInHierarchy() == shown) return std::nullopt;
    return "expected " + Quoted(name) + " " + want + ", found it " + (shown ? "hidden" : "shown");
}

std::optional<std::string> Driver::ExpectLog(const std::string& line) const {
    if (engine_.GetLog().Contains(line)) return std::nullopt;
    std::string last = engine_.GetLog().Lines().empty() ? "(none)" : Quoted(engine_.GetLog().Lines().back());
    return "expected log line " + Quoted(line) + ", not written; last line: " + last;
}

std::string Driver::DumpJson() const {
    using nlohmann::ordered_json;
    ordered_json doc;
    doc["screen"] = engine_.CurrentSceneName();
    ordered_json objects = ordered_json::array();
    for (const auto& o : engine_.CurrentScene().Objects()) {
        if (o->Name().empty()) continue;
        ordered_json entry;
        entry["name"] = o->Name();
        entry["shown"] = o->ActiveInHierarchy();
        if (o->HasWidget()) {
            const Widget& w = o->GetWidget();
            entry["kind"] = KindName(w.kind);
            entry["text"] = w.text;
            entry["color"] = {w.color.r, w.color.g, w.color.b, w.color.a};
            if (w.kind == WidgetKind::Slider) entry["value"] = w.value;
            entry["interactable"] = w.interactable;
            const Rect r = o->CanvasRect();  // where a tap lands on it (unit: canvas pixel)
            entry["rect"] = {r.x, r.y, r.w, r.h};
        }
        objects.push_back(std::move(entry));
    }
    doc["objects"] = std::move(objects);
    return doc.dump(1);
}

std::optional<std::string> Driver::Dump(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << DumpJson() << '\n';
    if (!out) return "could not write " + Quoted(path);
    return std::nullopt;
}

std::optional<std::string> Driver::Screenshot(const std::string& path) {
    if (!capture_) return "screenshots need the window (run without --headless)";
    std::optional<Image> image = capture_();
    if (!image) return "the screen could not be captured";
    if (!WritePng(path, *image)) return "could not write " + Quoted(path);
    return std::nullopt;
}

std::optional<std::string> Driver::RunLine(const std::string& raw) {
    std::string line = raw;
    if (std::size_t hash = CommentStart(line); hash != std::string::npos) line.resize(hash);
    line = Trim(line);
    if (line.empty()) return std::nullopt;

    std::string verb, name, rest;
    Split(line, verb, name, rest);
    auto number = [&](const std::string& text, double& out) {
        char* end = nullptr;
        out = std::strtod(text.c_str(), &end);
        return !text.empty() && end && *end == '\0' && std::isfinite(out);
    };

    if (verb == "load") return Load(name);
    if (verb == "press") return Press(name);
    if (verb == "back") return Back();
    if (verb == "frames" || verb == "wait") {
        double value = 0;
        if (!number(name, value) || value < 0) return verb + " needs a number, found " + Quoted(name);
        if (verb == "frames") Frames(static_cast<long>(value));
        else Wait(value);
        return std::nullopt;
    }
    if (verb == "slider") {
        double value = 0;
        if (!number(rest, value)) return "slider needs a value, found " + Quoted(rest);
        return Slider(name, static_cast<float>(value));
    }
    if (verb == "type") return Type(name, rest);
    if (verb == "expect-screen") return ExpectScreen(name);
    if (verb == "wait-requests") {
        double value = 10;
        if (!name.empty() && (!number(name, value) || value < 0))
            return "wait-requests needs a number of seconds, found " + Quoted(name);
        return WaitRequests(value);
    }
    if (verb == "expect-text") return ExpectText(name, ExpectedText(rest));
    if (verb == "expect-shown") return ExpectShown(name, true);
    if (verb == "expect-hidden") return ExpectShown(name, false);
    if (verb == "expect-log") return ExpectLog(Trim(line.substr(verb.size())));
    if (verb == "dump") return Dump(name);
    if (verb == "screenshot") return Screenshot(name);
    return "unknown step " + Quoted(verb);
}

int Driver::RunScript(std::istream& script, std::ostream& errors) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (engine_.QuitRequested()) break;
        if (auto error = RunLine(line)) {
            errors << "script line " << number << ": " << Trim(line) << "\n  " << *error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace varenda
