// The SDL2 + OpenGL window host.
#include "WindowHost.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <iostream>

#include "Gl.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace varenda::frontend {
namespace {

bool AllowedAddress(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://", "mailto:", "market://"})
        if (url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Open(std::string& error) {
    std::unique_ptr<WindowHost> host(new WindowHost());
    if (!host->Init(error)) return nullptr;
    return host;
}

bool WindowHost::Init(std::string& error) {
    if (!ReachDisplay(error) || !OpenWindow(error)) return false;
    StartImGui();
    return StartDrawing(error);
}

bool WindowHost::ReachDisplay(std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    // No graphical desktop at all: say so at once rather than after probing every driver.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open the window on (") + SDL_GetError() + ")";
        return false;
    }
    // With no real display SDL falls back to drawing nowhere; a user would see nothing at all.
    // Only someone who asks for such a driver by name gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
        if (driver && std::strcmp(driver, invisible) == 0 && !(asked && std::strcmp(asked, invisible) == 0)) {
            error = "no display to open the window on (no X11 or Wayland display could be reached)";
            return false;
        }
    }
    return true;
}

bool WindowHost::OpenWindow(std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // depth lives in the off-screen target

    int width = 0, height = 0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) PhoneWindowSize(usable.w, usable.h, width, height);
    else PhoneWindowSize(0, 0, width, height);
    // A window of another phone's shape, such as 720x1560, when asked for.
    if (const char* size = SDL_getenv("VARENDA_WINDOW_SIZE")) {
        int w = 0, h = 0;
        char extra = 0;
        if (std::sscanf(size, "%dx%d%c", &w, &h, &extra) == 2 && w >= 180 && h >= 320 && w <= 8192 && h <= 8192)
            width = w, height = h;
        else std::cerr << "varenda: VARENDA_WINDOW_SIZE is WIDTHxHEIGHT, such as 720x1560; ignored\n";
    }
    window_ = SDL_CreateWindow("Varenda", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 on this display (") + SDL_GetError() + ")";
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);
    return true;
}

void WindowHost::StartImGui() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.WindowRounding = 0;
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init(gl::kImGuiShaderVersion);
    imguiReady_ = true;

    int w = 0, h = 0, fbW = 0, fbH = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &fbW, &fbH);
    fonts_.Build(CanvasLayout::Fit(static_cast<float>(w), static_cast<float>(h), CanvasHeight()).scale,
                 h > 0 && fbH > 0 ? static_cast<float>(fbH) / h : 1.0f);
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    io.Fonts->ClearTexData();  // the glyphs are on the GPU now
}

bool WindowHost::StartDrawing(std::string& error) {
    std::string programFolder;
    if (char* base = SDL_GetBasePath()) {
        programFolder = base;
        SDL_free(base);
    }
    frame_ = std::make_unique<CanvasFrame>(fonts_, programFolder);
    // A software rasteriser pays for every sample: draw single-sampled there.
    const char* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string rendererName = glRenderer ? glRenderer : "";
    for (const char* software : {"llvmpipe", "softpipe", "SWR", "Software"})
        if (rendererName.find(software) != std::string::npos) frame_->DisableMultisampling();
    // Set to draw every frame whole, as a reference for the drawing of only what changed.
    if (SDL_getenv("VARENDA_FULL_REDRAW")) frame_->SetRedraw(CanvasFrame::Redraw::Everything);
    shareSheet_ = std::make_unique<DesktopShareSheet>(fonts_);

    if (!frame_->Init()) {
        error = "the 3D shaders could not be built on this OpenGL";
        return false;
    }
    sound_ = std::make_unique<SoundDevice>();
    // Typing is switched on while an input field is being edited (this shows the on-screen
    // keyboard where the platform has one).
    SDL_StopTextInput();
    return true;
}

WindowHost::~WindowHost() {
    if (context_) {
        sound_.reset();
        // The GL objects go while their context still exists.
        shareSheet_.reset();
        frame_.reset();
        if (imguiReady_) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowHost::RebuildFonts(float scale, float density) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    fonts_.Build(scale, density);
    ImGui_ImplOpenGL3_CreateFontsTexture();
    ImGui::GetIO().Fonts->ClearTexData();
}

bool WindowHost::PumpEvents(Engine& engine) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const bool backKey = e.type == SDL_KEYDOWN && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                                        e.key.keysym.scancode == SDL_SCANCODE_AC_BACK);
        if (backKey && shareSheet_ && shareSheet_->IsOpen()) {
            // The back key closes the share sheet, as on a phone, and goes no further.
            if (!e.key.repeat) shareSheet_->Pick(DesktopShareSheet::kCancel);
            continue;
        }
        if (backKey && ImGui::GetIO().WantTextInput) {
            // While a field is edited the back key only closes the keyboard, keeping what was
            // typed (ImGui itself would undo the edit on Escape).
            frame_->Painter().StopEditing();
            continue;
        }
        ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == SDL_GetWindowID(window_))
                    open = false;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    exposed_ = true;
                break;
            case SDL_KEYDOWN:
                // The back key closes an ad over the screen first, as on a phone.
                if (backKey && !e.key.repeat && engine.GetAds().CoversScreen()) engine.GetAds().Close();
                else if (backKey && !e.key.repeat) engine.GetInput().PressCancel();
                break;
            default: break;
        }
    }
    return open;
}

void WindowHost::Draw(Engine& engine) {
    int fbW = 0, fbH = 0, winW = 0, winH = 0;
    SDL_GL_GetDrawableSize(window_, &fbW, &fbH);
    SDL_GetWindowSize(window_, &winW, &winH);
    fbW = std::max(fbW, 1), fbH = std::max(fbH, 1), winW = std::max(winW, 1), winH = std::max(winH, 1);
    const CanvasLayout layout =
        CanvasLayout::Fit(static_cast<float>(winW), static_cast<float>(winH), engine.CanvasHeight());
    const float fbScaleX = static_cast<float>(fbW) / winW, fbScaleY = static_cast<float>(fbH) / winH;
    if (fonts_.NeedsRebuild(layout.scale, fbScaleY)) RebuildFonts(layout.scale, fbScaleY);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frame_->Draw(engine, layout, {fbW, fbH, fbScaleX, fbScaleY}, [&] { shareSheet_->Draw(layout); });

    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantTextInput != textInput_) {
        textInput_ = io.WantTextInput;
        if (textInput_) {
            if (std::optional<Rect> field = frame_->Painter().EditedFieldArea()) {
                SDL_Rect area{static_cast<int>(field->x), static_cast<int>(field->y), static_cast<int>(field->w),
                              static_cast<int>(field->h)};
                SDL_SetTextInputRect(&area);
            }
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

void WindowHost::Present() {
    // An unchanged picture is not shown again, unless the window lost it.
    const auto show = std::exchange(exposed_, false) ? CanvasFrame::Show::Always : CanvasFrame::Show::IfChanged;
    if (frame_->Present(show)) SDL_GL_SwapWindow(window_);
}

std::optional<Image> WindowHost::CaptureScreen() { return frame_->Capture(); }

void WindowHost::ShowShareSheet(ShareRequest request) { shareSheet_->Open(std::move(request)); }

bool WindowHost::PickShareTarget(std::string_view target) { return shareSheet_->Pick(target); }

bool WindowHost::ShareSheetOpen() const { return shareSheet_ && shareSheet_->IsOpen(); }

float WindowHost::CanvasHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return CanvasHeightFor(static_cast<float>(w), static_cast<float>(h));
}

void WindowHost::PlaySound(std::string_view clip, float volume) {
    if (sound_) sound_->Play(clip, volume);
}

void WindowHost::OpenUrl(std::string_view url) {
    // Only web, mail and store addresses: never a local file or program.
    if (!AllowedAddress(url)) {
        std::cerr << "varenda: not opening " << url << " (not a web address)\n";
        return;
    }
    std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) std::cerr << "varenda: could not open " << address << ": " << SDL_GetError() << "\n";
}

}  // namespace varenda::frontend
