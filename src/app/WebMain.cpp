// The app in the browser: the page's frame loop on the real clock, the data folder on the
// browser's storage, the page's input, and driver scripts named by the page's address, run
// one frame per page frame with their result and screenshots handed to the page.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "WebHost.h"
#include "WebPage.h"
#include "app/App.h"
#include "platform/Driver.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace varenda::app {
namespace {

// Mounted on the browser's storage and filled from it by pre.js before main runs.
constexpr const char* kDataFolder = "/data";
constexpr const char* kCacheFolder = "/cache";
// Where a driver script is put by the page, and where its screenshots and dumps are written.
constexpr const char* kDriverFolder = "/driver";

/// A driver script taken one step at a time: the page must get control back between frames,
/// so a step that runs frames runs one of them per page frame.
class PageScript {
public:
    PageScript(std::istream& in) {
        for (std::string line; std::getline(in, line);) lines_.push_back(line);
    }

    /// Runs the steps due in this page frame. False once the script has ended.
    bool Step(Engine& engine, Driver& driver, const std::function<void()>& runFrame) {
        if (framesLeft_ > 0) {
            --framesLeft_;
            runFrame();
            return true;
        }
        if (waitUntil_ && engine.GetTime().time + 1e-6 < *waitUntil_) {
            runFrame();
            return true;
        }
        waitUntil_.reset();
        if (requestsUntil_) {
            // The page's own requests move only while the page has control: one frame each time.
            if (engine.GetHttp().InFlight() > 0) {
                if (emscripten_get_now() / 1000 < *requestsUntil_) {
                    runFrame();
                    return true;
                }
                const std::size_t n = engine.GetHttp().InFlight();
                Finish(1, "script line " + std::to_string(requestsLine_) + ": " + lines_[requestsLine_ - 1] + "\n  " +
                              std::to_string(n) + (n == 1 ? " HTTP request" : " HTTP requests") + " still in flight");
                return false;
            }
            requestsUntil_.reset();
            runFrame();  // as the driver does: routines resumed by the last answer take their next step
            return true;
        }
        while (next_ < lines_.size() && !engine.QuitRequested()) {
            const std::string& line = lines_[next_++];
            std::istringstream words(line);
            std::string verb, name;
            words >> verb >> name;
            char* end = nullptr;
            const double value = std::strtod(name.c_str(), &end);
            if ((verb == "frames" || verb == "wait" || verb == "wait-requests") && !name.empty() && *end == '\0' &&
                value >= 0) {
                if (verb == "frames") framesLeft_ = static_cast<long>(value);
                else if (verb == "wait") waitUntil_ = engine.GetTime().time + value;
                else {
                    requestsUntil_ = emscripten_get_now() / 1000 + value, requestsLine_ = next_;
                    // As the driver does: a screen loaded by the previous step sends its requests
                    // in the first frame it runs.
                    runFrame();
                }
                return true;
            }
            std::optional<std::string> error;
            if ((verb == "screenshot" || verb == "dump") && !SafeName(name))
                error = "the page keeps " + verb + " files by plain name, not " + name;
            else error = driver.RunLine(line);
            const int number = static_cast<int>(next_);
            varenda_page_report_step(number, line.data(), static_cast<int>(line.size()));
            if (error) {
                std::string text = "script line " + std::to_string(number) + ": " + line + "\n  " + *error;
                Finish(1, text);
                return false;
            }
            if (verb == "screenshot" || verb == "dump") ReportFile(name, verb == "screenshot");
            if (verb == "load" || verb == "press" || verb == "back" || verb == "slider" || verb == "type" ||
                verb == "gui-press" || verb == "ad-tap" || verb == "ad-close")
                return true;
        }
        Finish(0, {});
        return false;
    }

    bool Finished() const { return finished_; }
    void Finish(int code, const std::string& error) {
        if (finished_) return;
        finished_ = true;
        if (!error.empty()) std::cerr << error << "\n";
        varenda_page_report_result(code, error.data(), static_cast<int>(error.size()));
    }

private:
    static bool SafeName(const std::string& name) {
        return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
    }
    // Hands a written screenshot (PNG) or dump (JSON) to the page, which keeps it by name.
    static void ReportFile(const std::string& name, bool picture) {
        // A screen's dump or picture runs to megabytes, far beyond a saved game's size.
        constexpr std::size_t kMaxReportBytes = 64 << 20;
        std::optional<std::string> bytes = Files::Read(name, kMaxReportBytes);
        if (!bytes) return;
        varenda_page_report_file(name.data(), static_cast<int>(name.size()),
                                 reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()),
                                 picture ? 1 : 0);
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    long framesLeft_ = 0;
    std::optional<double> waitUntil_;
    std::optional<double> requestsUntil_;  // page clock (unit: second)
    std::size_t requestsLine_ = 0;
    bool finished_ = false;
};

/// The page's own origin ("https://host:port"), where `serve-web` serves the results documents
/// and forwards the form.
std::string PageOrigin() {
    const char* origin = emscripten_run_script_string("location.origin");
    return origin ? origin : "";
}

/// The build's settings, where an address left empty (the results server) or given as a path
/// (the form) is on the page's own origin, so one server can give the page all it fetches.
Settings PageSettings() {
    Settings settings = Settings::FromBuild();
    const std::string origin = PageOrigin();
    for (std::string* address : {&settings.resultsServer, &settings.formEndpoint})
        if (address->empty() || address->front() == '/') *address = origin + *address;
    return settings;
}

/// Everything the page's frame loop needs; lives until the page goes.
struct PageApp {
    std::unique_ptr<frontend::WebHost> host;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<PageScript> script;
    std::function<void()> runFrame;
    double lastFrame = 0;
};

PageApp* app = nullptr;

/// The frame time of the page's clock, held between a floor and a ceiling so that a page
/// brought back from the background never takes one huge step.
float FrameSeconds() {
    const double now = emscripten_get_now() / 1000.0;
    const double step = app->lastFrame == 0 ? 1.0 / 60 : now - app->lastFrame;
    app->lastFrame = now;
    return static_cast<float>(std::clamp(step, 1.0 / 1000, 0.1));
}

void Tick() {
    if (app->engine->QuitRequested()) {
        if (app->script) app->script->Finish(0, {});
        emscripten_cancel_main_loop();
        varenda_page_closed();
        return;
    }
    const double begin = emscripten_get_now();
    const long framesBefore = app->engine->GetTime().frameCount;
    if (app->script && !app->script->Finished()) app->script->Step(*app->engine, *app->driver, app->runFrame);
    else app->runFrame();
    varenda_page_layers(app->host->OpenLayers(*app->engine));
    // A widget that changed changed the picture: an unchanged frame leaves the copy as it is.
    if (!app->engine->QuitRequested() && app->host->LastPresented()) app->host->MirrorWidgets(*app->engine);
    // The work of this page frame, for the page's frame statistics (the benchmark reads them).
    if (app->engine->GetTime().frameCount != framesBefore)
        varenda_page_frame_done(app->engine->GetTime().time, emscripten_get_now() - begin,
                                app->host->LastDrawMilliseconds(), app->host->LastPresented() ? 1 : 0);
}

// The pointer position of an event, in CSS pixels of the canvas.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    using Kind = frontend::WebHost::PointerEvent::Kind;
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::Down : type == EMSCRIPTEN_EVENT_MOUSEUP ? Kind::Up : Kind::Move;
    static_cast<frontend::WebHost*>(self)->QueuePointer({kind, static_cast<float>(e->targetX), static_cast<float>(e->targetY)});
    return EM_TRUE;
}

// One finger is the pointer: the first that goes down, until it lifts.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    using Kind = frontend::WebHost::PointerEvent::Kind;
    static long finger = -1;
    auto* host = static_cast<frontend::WebHost*>(self);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const float x = static_cast<float>(t.targetX), y = static_cast<float>(t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && finger < 0) {
            finger = t.identifier;
            host->QueuePointer({Kind::Move, x, y});
            host->QueuePointer({Kind::Down, x, y});
        } else if (t.identifier == finger && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            host->QueuePointer({Kind::Move, x, y});
        } else if (t.identifier == finger) {
            // A cancelled touch (the browser took the gesture) is lifted off the canvas, so it
            // never counts as a release on a button.
            if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) host->QueuePointer({Kind::Move, -1, -1});
            else host->QueuePointer({Kind::Move, x, y});
            host->QueuePointer({Kind::Up, x, y});
            finger = -1;
        }
    }
    return EM_TRUE;  // no page scroll or zoom, and no mouse events made up from the touch
}

// The wheel over the canvas scrolls what lies under the pointer: its delta in notches, whatever
// unit the browser reports it in (pixels, lines or pages).
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
    using Kind = frontend::WebHost::PointerEvent::Kind;
    const double perNotch = e->deltaMode == DOM_DELTA_PIXEL ? 100 : e->deltaMode == DOM_DELTA_LINE ? 3 : 1;
    const float notches = static_cast<float>(-e->deltaY / perNotch);
    if (notches != 0) static_cast<frontend::WebHost*>(self)->QueuePointer({Kind::Wheel, 0, notches});
    return EM_TRUE;  // the page itself does not scroll
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* host = static_cast<frontend::WebHost*>(self);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && std::string_view(e->key) == "Escape") {
        if (!e->repeat) host->QueueBack();
        return EM_TRUE;
    }
    // 229: a key the phone's keyboard is composing with; what it types arrives as text.
    if (e->keyCode != 229)
        host->QueueKey(static_cast<int>(e->keyCode), type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_FALSE;  // the characters reach the app through the page's text field
}

void ListenToThePage(frontend::WebHost& host) {
    const char* canvas = "#canvas";
    emscripten_set_mousedown_callback(canvas, &host, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, &host, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas, &host, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(canvas, &host, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, &host, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, &host, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, &host, EM_TRUE, OnTouch);
    emscripten_set_wheel_callback(canvas, &host, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, OnKey);
}

}  // namespace

int RunWindow(const Options& options) {
    std::ifstream scriptFile;
    if (!options.script.empty()) {
        scriptFile.open(options.script);
        if (!scriptFile) {
            std::string error = "cannot read the script " + options.script;
            varenda_page_report_result(2, error.data(), static_cast<int>(error.size()));
            return 2;
        }
    }
    std::string error;
    std::unique_ptr<frontend::WebHost> host = frontend::WebHost::Open(error);
    if (!host) {
        varenda_page_failed(error.data(), static_cast<int>(error.size()));
        varenda_page_report_result(3, error.data(), static_cast<int>(error.size()));
        return 3;
    }

    app = new PageApp();
    app->host = std::move(host);
    Files::SetWriteListener([](const std::string&) { frontend::page::FlushData(); });
    RunSetup setup{options.dataDir.empty() ? kDataFolder : options.dataDir, kCacheFolder, PageSettings()};
    // The app's log reaches the page's console only when the address asks for it (?debug).
    LogEcho echo;
    if (emscripten_run_script_int("new URLSearchParams(location.search).has('debug') ? 1 : 0"))
        echo = [](std::string_view line) { std::cout << line << '\n'; };
    app->engine = StartApp(*app->host, setup, options, std::move(echo));
    app->runFrame = [] {
        if (app->engine->QuitRequested()) return;
        app->host->PumpEvents(*app->engine);
        app->engine->Frame(FrameSeconds());
    };
    if (scriptFile.is_open()) {
        app->script = std::make_unique<PageScript>(scriptFile);
        app->driver = std::make_unique<Driver>(*app->engine, app->runFrame);
        app->driver->SetCapture([] { return app->host->CaptureScreen(); });
        ::mkdir(kDriverFolder, 0755);
        ::chdir(kDriverFolder);
    }
    ListenToThePage(*app->host);
    emscripten_set_main_loop(Tick, 0, 1);
    return 0;
}

}  // namespace varenda::app

extern "C" {

/// The back key from the page (the browser's back gesture).
EMSCRIPTEN_KEEPALIVE void varenda_back() {
    if (varenda::app::app) varenda::app::app->host->QueueBack();
}

/// A button of the page's hidden copy of the widgets pressed (Enter, or a screen reader's tap).
EMSCRIPTEN_KEEPALIVE void varenda_press(const char* name) {
    if (varenda::app::app && name) varenda::app::app->engine->GetInput().Click(name);
}

/// Text typed into the page's text field, as UTF-8.
EMSCRIPTEN_KEEPALIVE void varenda_type_text(const char* utf8) {
    if (varenda::app::app && utf8) varenda::app::app->host->QueueText(utf8);
}

/// A key press typed by the phone's keyboard without a key event of its own (a Backspace the
/// keyboard sends as an edit of the text): the key goes down, then up, a frame later.
EMSCRIPTEN_KEEPALIVE void varenda_press_key(int keyCode) {
    if (!varenda::app::app) return;
    varenda::app::app->host->QueueKey(keyCode, true);
    varenda::app::app->host->QueueKey(keyCode, false);
}

}
