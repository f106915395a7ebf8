// The WebGL 2 page host.
#include "WebHost.h"

#include <backends/imgui_impl_opengl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <iostream>

#include "CanvasLayout.h"
#include "Gl.h"
#include "WebPage.h"
#include "WidgetPainter.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Modal.h"
#include "platform/Scene.h"

namespace varenda::frontend {
namespace {

constexpr const char* kCanvas = "#canvas";
// Clips are made at this rate; the page's audio resamples them to its own.
constexpr int kSampleRate = 48000;
// A shared file is a screen's picture: a few megabytes at most.
constexpr std::size_t kMaxShareBytes = 32 << 20;

bool AllowedAddress(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://", "mailto:"})
        if (url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

// DOM key codes of the keys that edit text in an input field.
constexpr int kKeyTab = 9, kKeyBackspace = 8, kKeyEnter = 13, kKeyDelete = 46, kKeyLeft = 37, kKeyRight = 39,
              kKeyUp = 38, kKeyDown = 40, kKeyHome = 36, kKeyEnd = 35;

}  // namespace

std::unique_ptr<WebHost> WebHost::Open(std::string& error) {
    std::unique_ptr<WebHost> host(new WebHost());
    if (!host->Init(error)) return nullptr;
    return host;
}

bool WebHost::Init(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = false;  // depth lives in the off-screen target
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.preserveDrawingBuffer = false;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0) {
        error = "this browser has no WebGL 2";
        return false;
    }
    emscripten_webgl_make_context_current(context_);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "varenda_web";
    const std::pair<ImGuiKey, int> keys[] = {
        {ImGuiKey_Tab, kKeyTab},       {ImGuiKey_LeftArrow, kKeyLeft}, {ImGuiKey_RightArrow, kKeyRight},
        {ImGuiKey_UpArrow, kKeyUp},    {ImGuiKey_DownArrow, kKeyDown}, {ImGuiKey_Home, kKeyHome},
        {ImGuiKey_End, kKeyEnd},       {ImGuiKey_Delete, kKeyDelete},  {ImGuiKey_Backspace, kKeyBackspace},
        {ImGuiKey_Enter, kKeyEnter}};
    for (auto [key, code] : keys) io.KeyMap[key] = code;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.WindowRounding = 0;
    ImGui_ImplOpenGL3_Init(gl::kImGuiShaderVersion);
    imguiReady_ = true;

    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    const float density = static_cast<float>(emscripten_get_device_pixel_ratio());
    fonts_.Build(CanvasLayout::Fit(static_cast<float>(w), static_cast<float>(h), CanvasHeight()).scale, density);
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    io.Fonts->ClearTexData();

    // Pictures named by a relative path come with the page's files.
    frame_ = std::make_unique<CanvasFrame>(fonts_, "/");
    // A software rasteriser pays for every sample: draw single-sampled there, as on the desktop.
    if (varenda_page_software_renderer()) frame_->DisableMultisampling();
    if (!frame_->Init()) {
        error = "the 3D shaders could not be built on this WebGL";
        return false;
    }
    return true;
}

WebHost::~WebHost() {
    if (context_ > 0) {
        frame_.reset();
        if (imguiReady_) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui::DestroyContext();
        }
        emscripten_webgl_destroy_context(context_);
    }
}

void WebHost::RebuildFonts(float scale, float density) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    fonts_.Build(scale, density);
    ImGui_ImplOpenGL3_CreateFontsTexture();
    ImGui::GetIO().Fonts->ClearTexData();
}

void WebHost::PumpEvents(Engine& engine) {
    ImGuiIO& io = ImGui::GetIO();
    if (std::exchange(backPending_, false)) {
        // While a field is edited the back key only closes the keyboard, keeping what was typed.
        // An ad over the screen is closed first, as on a phone.
        // As on a phone, the back key closes the layer on top first: the share sheet (the
        // browser's, which closes itself), an ad, then the topmost panel (help, a question).
        const std::vector<const GameObject*> modals = ShownModals(engine.CurrentScene());
        if (io.WantTextInput) frame_->Painter().StopEditing();
        else if (!shares_.empty()) {
        } else if (engine.GetAds().CoversScreen()) engine.GetAds().Close();
        else if (!modals.empty()) {
            // The screen owns its panels; the list only shows them read-only.
            const_cast<GameObject*>(modals.back())->SetActive(false);
        } else engine.GetInput().PressCancel();
    }
    // Shares the user has finished with are answered inside the frame, as every callback is.
    for (auto it = shares_.begin(); it != shares_.end();) {
        const page::ShareOutcome outcome = page::ShareOutcomeOf(it->first);
        if (outcome == page::ShareOutcome::Pending) {
            ++it;
            continue;
        }
        ShareRequest request = std::move(it->second);
        it = shares_.erase(it);
        if (outcome == page::ShareOutcome::Shared) request.Finish(ShareResult::Shared, "");
        else if (outcome == page::ShareOutcome::Cancelled) request.Finish(ShareResult::NotShared, "");
        else request.Finish(ShareResult::Unknown, "download");
    }
    // Moves apply at once; one change of the button per frame.
    bool buttonChanged = false;
    while (!pointer_.empty()) {
        const PointerEvent e = pointer_.front();
        if (e.kind == PointerEvent::Kind::Wheel) {
            io.MouseWheel += e.y;
            pointer_.pop_front();
            continue;
        }
        const bool isButton = e.kind != PointerEvent::Kind::Move;
        if (isButton && buttonChanged) break;
        pointer_.pop_front();
        io.MousePos = {e.x, e.y};
        if (isButton) {
            io.MouseDown[0] = e.kind == PointerEvent::Kind::Down;
            buttonChanged = true;
        }
    }
    std::string text;
    bool keysChanged[512] = {};
    bool anyKey = false;
    while (!typing_.empty()) {
        const Typed& t = typing_.front();
        if (t.keyCode == 0) {
            if (anyKey) break;
            text += t.text;
        } else if (t.keyCode > 0 && t.keyCode < 512) {
            if (!text.empty() || keysChanged[t.keyCode]) break;
            keysChanged[t.keyCode] = anyKey = true;
            io.KeysDown[t.keyCode] = t.down;
        }
        typing_.pop_front();
    }
    if (!text.empty()) io.AddInputCharactersUTF8(text.c_str());
}

void WebHost::Draw(Engine& engine) {
    drawStart_ = emscripten_get_now();
    // The canvas fills the page (its CSS size); its pixels follow the screen's density.
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double density = emscripten_get_device_pixel_ratio();
    const int winW = std::max(1, static_cast<int>(cssW)), winH = std::max(1, static_cast<int>(cssH));
    const int fbW = std::max(1, static_cast<int>(cssW * density + 0.5)), fbH = std::max(1, static_cast<int>(cssH * density + 0.5));
    int canvasW = 0, canvasH = 0;
    emscripten_get_canvas_element_size(kCanvas, &canvasW, &canvasH);
    if (canvasW != fbW || canvasH != fbH) emscripten_set_canvas_element_size(kCanvas, fbW, fbH);

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(cssW), static_cast<float>(cssH)};
    io.DisplayFramebufferScale = {static_cast<float>(fbW) / winW, static_cast<float>(fbH) / winH};
    io.DeltaTime = std::max(engine.GetTime().deltaTime, 1e-4f);
    const CanvasLayout layout =
        CanvasLayout::Fit(static_cast<float>(cssW), static_cast<float>(cssH), engine.CanvasHeight());
    const float fbScaleX = io.DisplayFramebufferScale.x, fbScaleY = io.DisplayFramebufferScale.y;
    if (fonts_.NeedsRebuild(layout.scale, fbScaleY)) RebuildFonts(layout.scale, fbScaleY);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    frame_->Draw(engine, layout, {fbW, fbH, fbScaleX, fbScaleY}, nullptr);
    layout_ = layout;
    // The page's on-screen keyboard follows the field being edited, and its kind.
    const int keyboard = io.WantTextInput ? static_cast<int>(frame_->Painter().EditedFieldKeyboard()) : -1;
    if (keyboard != keyboardShown_) page::SetTextInput(keyboard);
    keyboardShown_ = keyboard;
}

float WebHost::CanvasHeight() const {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    return CanvasHeightFor(static_cast<float>(w), static_cast<float>(h));
}

void WebHost::Present() {
    // A canvas that is not drawn into keeps showing its last picture.
    presented_ = frame_->Present(CanvasFrame::Show::IfChanged);
    // From the start of Draw: the end-of-frame routines in between are a capture at most.
    drawMs_ = emscripten_get_now() - drawStart_;
}

void WebHost::MirrorWidgets(Engine& engine) {
    // One line per widget a screen reader should know: kind, name, rectangle (CSS pixels), text.
    const Scene& scene = engine.CurrentScene();
    const std::vector<const GameObject*> modals = ShownModals(scene);
    const GameObject* top = modals.empty() ? nullptr : modals.back();
    auto modalOf = [](const GameObject* o) -> const GameObject* {
        for (; o; o = o->Parent())
            if (IsModal(*o)) return o;
        return nullptr;
    };
    std::string lines = scene.Name() + "\n";
    for (const GameObject* o : OrderWidgets(scene).overlay) {
        const Widget& w = o->GetWidget();
        const char* kind = w.kind == WidgetKind::Button       ? "button"
                           : w.kind == WidgetKind::Label      ? "label"
                           : w.kind == WidgetKind::InputField ? "field"
                           : w.kind == WidgetKind::Slider     ? "slider"
                                                              : nullptr;
        if (!kind || (w.kind == WidgetKind::Label && w.text.empty())) continue;
        // Under an open panel only the panel is there for the user.
        const GameObject* modal = modalOf(o);
        if (top && modal != top) continue;
        const Rect r = layout_.ToWindow(o->CanvasRect());
        std::string text = w.kind == WidgetKind::InputField && w.text.empty() ? w.placeholder : w.text;
        for (char& c : text)
            if (c == '\t' || c == '\n') c = ' ';
        char box[96];
        std::snprintf(box, sizeof box, "\t%.0f\t%.0f\t%.0f\t%.0f\t%d\t", r.x, r.y, r.w, r.h,
                      (modal ? 1 : 0) | (w.interactable ? 2 : 0));
        lines += kind + ("\t" + o->Name()) + box + text + "\n";
    }
    if (lines == mirrored_) return;
    mirrored_ = lines;
    varenda_page_mirror(lines.data(), static_cast<int>(lines.size()));
}

int WebHost::OpenLayers(Engine& engine) const {
    return static_cast<int>(ShownModals(engine.CurrentScene()).size() + shares_.size()) +
           (engine.GetAds().CoversScreen() ? 1 : 0);
}

std::optional<Image> WebHost::CaptureScreen() { return frame_->Capture(); }

void WebHost::ShowShareSheet(ShareRequest request) {
    std::vector<std::string> contents;
    for (const std::string& path : request.Files()) {
        std::optional<std::string> bytes = Files::Read(path, kMaxShareBytes);
        if (!bytes) {
            std::cerr << "varenda: cannot share " << path << " (it cannot be read)\n";
            request.Finish(ShareResult::NotShared, "");
            return;
        }
        contents.push_back(std::move(*bytes));
    }
    page::PageShare share{request.Subject(), request.Text(), {}};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::string& path = request.Files()[i];
        const std::size_t slash = path.find_last_of('/');
        share.files.push_back({std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1), contents[i]});
    }
    const int id = page::Share(share);
    shares_.emplace(id, std::move(request));
}

void WebHost::PlaySound(std::string_view clip, float volume) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) it = clips_.emplace(std::string(clip), SynthesizeClip(clip, kSampleRate)).first;
    page::PlayClip(it->first, it->second.samples, kSampleRate, volume);
}

void WebHost::OpenUrl(std::string_view url) {
    // Only web and mail addresses: never a script address or a local file.
    if (!AllowedAddress(url)) {
        std::cerr << "varenda: not opening " << url << " (not a web address)\n";
        return;
    }
    page::OpenInNewTab(url);
}

}  // namespace varenda::frontend
