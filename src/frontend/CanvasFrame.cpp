// The frame both hosts draw: widgets, 3D view, immediate-mode items and ads, off screen.
#include "CanvasFrame.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "Fonts.h"
#include "Gl.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace varenda::frontend {
namespace {

// The bars beside a letterboxed canvas.
constexpr float kLetterbox[3] = {0.02f, 0.03f, 0.05f};

}  // namespace

CanvasFrame::CanvasFrame(Fonts& fonts, std::string programFolder)
    : fonts_(fonts), painter_(fonts, std::move(programFolder)), guiPainter_(fonts), adPainter_(fonts) {}

CanvasFrame::~CanvasFrame() { ReleaseTargets(); }

bool CanvasFrame::Init() { return renderer_.Init(); }

void CanvasFrame::ReleaseTargets() {
    for (GLuint* fbo : {&msaaFbo_, &resolveFbo_})
        if (*fbo) glDeleteFramebuffers(1, fbo), *fbo = 0;
    for (GLuint* rb : {&msaaColor_, &msaaDepth_, &resolveColor_, &resolveDepth_})
        if (*rb) glDeleteRenderbuffers(1, rb), *rb = 0;
    targetW_ = targetH_ = 0;
}

void CanvasFrame::EnsureTargets(int width, int height) {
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
        // No multisampling here: draw straight into the single-sampled target.
        glDeleteFramebuffers(1, &msaaFbo_);
        glDeleteRenderbuffers(1, &msaaColor_);
        glDeleteRenderbuffers(1, &msaaDepth_);
        msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
        samples_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CanvasFrame::Draw3D(const ImDrawList*, const ImDrawCmd* cmd) {
    auto* self = static_cast<CanvasFrame*>(cmd->UserCallbackData);
    const View3D& v = self->view3D_;
    if (!v.engine) return;
    Scene& scene = v.engine->CurrentScene();
    const ImFont* font = self->fonts_.Largest();
    auto texture = static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(ImGui::GetIO().Fonts->TexID));
    self->renderer_.Draw(scene, scene.camera, v.viewport, v.clip, font, texture);
}

void CanvasFrame::Draw(Engine& engine, const CanvasLayout& layout, Size size, const std::function<void()>& overlay) {
    const int fbW = size.fbW, fbH = size.fbH;
    EnsureTargets(fbW, fbH);
    // Window pixels (y down) to framebuffer pixels (y up).
    auto toPixels = [&](Rect r) {
        int x0 = static_cast<int>(r.x * size.scaleX + 0.5f), x1 = static_cast<int>((r.x + r.w) * size.scaleX + 0.5f);
        int y0 = static_cast<int>(r.y * size.scaleY + 0.5f), y1 = static_cast<int>((r.y + r.h) * size.scaleY + 0.5f);
        return Renderer3D::PixelRect{x0, fbH - y1, x1 - x0, y1 - y0};
    };

    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
    view3D_ = {};
    std::optional<Color> canvasFill = painter_.Paint(engine, layout, [&](ImDrawList& list) {
        const Camera& camera = engine.CurrentScene().camera;
        if (!camera.enabled) return;
        Rect v = layout.ToWindow(camera.viewport);
        const Color& bg = camera.background;
        if (bg.a > 0.004f)
            list.AddRectFilled({v.x, v.y}, {v.x + v.w, v.y + v.h}, ImGui::ColorConvertFloat4ToU32({bg.r, bg.g, bg.b, bg.a}));
        // The view keeps its shape; only the part on the canvas is drawn.
        Rect canvas = layout.CanvasArea();
        float cx0 = std::max(v.x, canvas.x), cy0 = std::max(v.y, canvas.y);
        float cx1 = std::min(v.x + v.w, canvas.x + canvas.w), cy1 = std::min(v.y + v.h, canvas.y + canvas.h);
        view3D_ = {&engine, toPixels(v), toPixels({cx0, cy0, std::max(0.0f, cx1 - cx0), std::max(0.0f, cy1 - cy0)})};
        list.AddCallback(&CanvasFrame::Draw3D, this);
        list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
    });
    ImGui::End();
    // The immediate-mode screen is the phone's screen: the canvas, in window pixels.
    const Rect screen = layout.CanvasArea();
    Gui& gui = engine.GetGui();
    gui.SetScreenSize(screen.w, screen.h);
    guiPainter_.BeginPass(screen.x, screen.y);
    gui.SetRenderer(&guiPainter_);
    engine.RunOnGUI();
    gui.SetRenderer(nullptr);
    adPainter_.Paint(engine, layout);
    if (overlay) overlay();
    ImGui::Render();

    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : resolveFbo_);
    glViewport(0, 0, fbW, fbH);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kLetterbox[0], kLetterbox[1], kLetterbox[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (canvasFill) {
        const Renderer3D::PixelRect c = toPixels(screen);
        glEnable(GL_SCISSOR_TEST);
        glScissor(c.x, c.y, c.w, c.h);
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
}

void CanvasFrame::Present() {
    if (!frameDrawn_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, targetW_, targetH_, 0, 0, targetW_, targetH_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::optional<Image> CanvasFrame::Capture() {
    if (!frameDrawn_ || !resolveFbo_) return std::nullopt;
    // RGBA is the one read-back format every GL and WebGL gives.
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

}  // namespace varenda::frontend
