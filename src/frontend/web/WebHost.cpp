// The WebGL 2 page host.
#include "WebHost.h"

#include <backends/imgui_impl_opengl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <iostream>

#include "CanvasLayout.h"
#include "Gl.h"
#include "WebPage.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace varenda::frontend {
namespace {

constexpr const char* kCanvas = "#canvas";
// The bars beside a letterboxed canvas, as on the desktop.
constexpr float kLetterbox[3] = {0.02f, 0.03f, 0.05f};
// Clips are made at this rate; the page's audio resamples them to its own.
constexpr int kSampleRate = 48000;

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
    fonts_.Build(CanvasLayout::Fit(static_cast<float>(w), static_cast<float>(h)).scale, density);
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    io.Fonts->ClearTexData();

    // A software rasteriser pays for every sample: draw single-sampled there, as on the desktop.
    if (varenda_page_software_renderer()) samples_ = 0;

    // Pictures named by a relative path come with the page's files.
    painter_ = std::make_unique<WidgetPainter>(fonts_, "/");
    if (!renderer_->Init()) {
        error = "the 3D shaders could not be built on this WebGL";
        return false;
    }
    return true;
}

WebHost::~WebHost() {
    if (context_ > 0) {
        painter_.reset();
        renderer_.reset();
        ReleaseTargets();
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

void WebHost::ReleaseTargets() {
    for (GLuint* fbo : {&msaaFbo_, &resolveFbo_})
        if (*fbo) glDeleteFramebuffers(1, fbo), *fbo = 0;
    for (GLuint* rb : {&msaaColor_, &msaaDepth_, &resolveColor_, &resolveDepth_})
        if (*rb) glDeleteRenderbuffers(1, rb), *rb = 0;
    targetW_ = targetH_ = 0;
}

void WebHost::EnsureTargets(int width, int height) {
    if (width == targetW_ && height == targetH_ && resolveFbo_) return;
    ReleaseTargets();
    targetW_ = width;
    targetH_ = height;
    auto make = [&](GLuint& fbo, GLuint& color, GLuint& depth, int samples) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    make(resolveFbo_, resolveColor_, resolveDepth_, 0);
    if (samples_ > 0 && !make(msaaFbo_, msaaColor_, msaaDepth_, samples_)) {
        glDeleteFramebuffers(1, &msaaFbo_);
        glDeleteRenderbuffers(1, &msaaColor_);
        glDeleteRenderbuffers(1, &msaaDepth_);
        msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
        samples_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WebHost::SetKey(int keyCode, bool down) {
    if (keyCode > 0 && keyCode < 512) ImGui::GetIO().KeysDown[keyCode] = down;
}

void WebHost::PumpEvents(Engine& engine) {
    ImGuiIO& io = ImGui::GetIO();
    if (std::exchange(backPending_, false)) {
        // While a field is edited the back key only closes the keyboard, keeping what was typed.
        if (io.WantTextInput) painter_->StopEditing();
        else engine.GetInput().PressCancel();
    }
    // Moves apply at once; one change of the button per frame.
    bool buttonChanged = false;
    while (!pointer_.empty()) {
        const PointerEvent e = pointer_.front();
        const bool isButton = e.kind != PointerEvent::Kind::Move;
        if (isButton && buttonChanged) break;
        pointer_.pop_front();
        io.MousePos = {e.x, e.y};
        if (isButton) {
            io.MouseDown[0] = e.kind == PointerEvent::Kind::Down;
            buttonChanged = true;
        }
    }
    if (!text_.empty()) io.AddInputCharactersUTF8(text_.c_str());
    text_.clear();
}

void WebHost::Draw3D(const ImDrawList*, const ImDrawCmd* cmd) {
    auto* self = static_cast<WebHost*>(cmd->UserCallbackData);
    const View3D& v = self->view3D_;
    if (!v.engine) return;
    Scene& scene = v.engine->CurrentScene();
    const ImFont* font = self->fonts_.Largest();
    auto texture = static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(ImGui::GetIO().Fonts->TexID));
    self->renderer_->Draw(scene, scene.camera, v.viewport, v.clip, font, texture);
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
    EnsureTargets(fbW, fbH);

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(cssW), static_cast<float>(cssH)};
    io.DisplayFramebufferScale = {static_cast<float>(fbW) / winW, static_cast<float>(fbH) / winH};
    io.DeltaTime = std::max(engine.GetTime().deltaTime, 1e-4f);
    const CanvasLayout layout = CanvasLayout::Fit(static_cast<float>(cssW), static_cast<float>(cssH));
    const float fbScaleX = io.DisplayFramebufferScale.x, fbScaleY = io.DisplayFramebufferScale.y;
    if (fonts_.NeedsRebuild(layout.scale, fbScaleY)) RebuildFonts(layout.scale, fbScaleY);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
    view3D_ = {};
    std::optional<Color> canvasFill = painter_->Paint(engine, layout, [&](ImDrawList& list) {
        const Camera& camera = engine.CurrentScene().camera;
        if (!camera.enabled) return;
        Rect v = layout.ToWindow(camera.viewport);
        const Color& bg = camera.background;
        if (bg.a > 0.004f)
            list.AddRectFilled({v.x, v.y}, {v.x + v.w, v.y + v.h}, ImGui::ColorConvertFloat4ToU32({bg.r, bg.g, bg.b, bg.a}));
        auto toPixels = [&](Rect r) {
            int x0 = static_cast<int>(r.x * fbScaleX + 0.5f), x1 = static_cast<int>((r.x + r.w) * fbScaleX + 0.5f);
            int y0 = static_cast<int>(r.y * fbScaleY + 0.5f), y1 = static_cast<int>((r.y + r.h) * fbScaleY + 0.5f);
            return Renderer3D::PixelRect{x0, fbH - y1, x1 - x0, y1 - y0};
        };
        Rect canvas = layout.CanvasArea();
        float cx0 = std::max(v.x, canvas.x), cy0 = std::max(v.y, canvas.y);
        float cx1 = std::min(v.x + v.w, canvas.x + canvas.w), cy1 = std::min(v.y + v.h, canvas.y + canvas.h);
        view3D_ = {&engine, toPixels(v), toPixels({cx0, cy0, std::max(0.0f, cx1 - cx0), std::max(0.0f, cy1 - cy0)})};
        list.AddCallback(&WebHost::Draw3D, this);
        list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
    });
    ImGui::End();
    engine.RunOnGUI();
    ImGui::Render();

    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : resolveFbo_);
    glViewport(0, 0, fbW, fbH);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kLetterbox[0], kLetterbox[1], kLetterbox[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (canvasFill) {
        const Rect c = layout.CanvasArea();
        const int x0 = static_cast<int>(c.x * fbScaleX + 0.5f), x1 = static_cast<int>((c.x + c.w) * fbScaleX + 0.5f);
        const int y0 = static_cast<int>(c.y * fbScaleY + 0.5f), y1 = static_cast<int>((c.y + c.h) * fbScaleY + 0.5f);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, fbH - y1, x1 - x0, y1 - y0);
        glClearColor(canvasFill->r, canvasFill->g, canvasFill->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (msaaFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, fbW, fbH, 0, 0, fbW, fbH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    frameDrawn_ = true;
    // The page's on-screen keyboard follows the field being edited.
    page::SetTextInput(io.WantTextInput);
}

void WebHost::Present() {
    if (!frameDrawn_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, targetW_, targetH_, 0, 0, targetW_, targetH_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // From the start of Draw: the end-of-frame routines in between are a capture at most.
    drawMs_ = emscripten_get_now() - drawStart_;
}

std::optional<Image> WebHost::CaptureScreen() {
    if (!frameDrawn_ || !resolveFbo_) return std::nullopt;
    const std::size_t width = static_cast<std::size_t>(targetW_), height = static_cast<std::size_t>(targetH_);
    std::vector<std::uint8_t> rgba(width * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, targetW_, targetH_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Image image;
    image.width = targetW_;
    image.height = targetH_;
    image.rgb.resize(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* from = rgba.data() + (height - 1 - y) * width * 4;
        std::uint8_t* to = image.rgb.data() + y * width * 3;
        for (std::size_t x = 0; x < width; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
    }
    return image;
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
