// The desktop's share sheet.
#include "DesktopShareSheet.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "Fonts.h"
#include "Gl.h"
#include "WidgetPainter.h"
#include "platform/Files.h"

namespace varenda::frontend {
namespace {

// How long the note of a target's outcome stays (unit: millisecond).
constexpr std::uint32_t kNoteMillis = 4000;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The pictures folder named in a user-dirs.dirs file: XDG_PICTURES_DIR="$HOME/Imagens".
std::optional<std::string> FromUserDirs(const std::string& file, const std::string& home) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) return std::nullopt;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
        if (line.rfind(kKey, 0) != 0) continue;
        std::size_t end = line.find('"', kKey.size());
        if (end == std::string::npos) return std::nullopt;
        std::string value = line.substr(kKey.size(), end - kKey.size());
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // A folder that is the home itself means "no pictures folder" to the desktop.
        if (value.empty() || value.front() != '/' || value == home || value == home + "/") return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// "file://" and the path with every byte outside the unreserved ones percent-encoded, so a
// blank or an accent in a folder name stays part of the path.
std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

ImU32 Rgb(unsigned hex, float alpha = 1) {
    return IM_COL32((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF, static_cast<int>(alpha * 255));
}

}  // namespace

std::optional<std::string> PicturesFolder() {
    if (std::string dir = Env("XDG_PICTURES_DIR"); !dir.empty() && dir.front() == '/') return dir;
    const std::string home = Env("HOME");
    if (home.empty()) return std::nullopt;
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    if (std::optional<std::string> dir = FromUserDirs(config + "/user-dirs.dirs", home)) return dir;
    return home + "/Pictures";
}

std::optional<std::string> SaveIntoFolder(const std::string& file, const std::string& folder) {
    // A screenshot is a few megabytes at most, even of a large window; never a document's size.
    constexpr std::size_t kMaxPictureBytes = 64 << 20;
    std::optional<std::string> bytes = Files::Read(file, kMaxPictureBytes);
    if (!bytes) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    const std::string base = folder + "/Varenda " + stamp;
    std::string path = base + ".png";
    for (int n = 2; std::filesystem::exists(path, error); ++n) path = base + " (" + std::to_string(n) + ").png";
    if (!Files::WriteAtomic(path, *bytes)) return std::nullopt;
    return path;
}

DesktopShareSheet::~DesktopShareSheet() {
    if (open_) request_.Finish(ShareResult::NotShared, "");
    if (thumbnail_) glDeleteTextures(1, &thumbnail_);
}

void DesktopShareSheet::Open(ShareRequest request) {
    if (open_) Close();
    request_ = std::move(request);
    open_ = true;
    if (!request_.Files().empty()) thumbnail_ = LoadPicture(request_.Files().front(), &thumbW_, &thumbH_);
}

void DesktopShareSheet::Close() {
    if (thumbnail_) glDeleteTextures(1, &thumbnail_);
    thumbnail_ = 0;
    open_ = false;
    request_.Finish(ShareResult::NotShared, "");
}

void DesktopShareSheet::Note(std::string text) {
    note_ = std::move(text);
    noteUntil_ = SDL_GetTicks() + kNoteMillis;
}

bool DesktopShareSheet::Pick(std::string_view target) {
    if (!open_) return false;
    const std::string file = request_.Files().empty() ? std::string() : request_.Files().front();
    const std::string id(target);
    bool shared = false;
    if (target == kSave) {
        std::optional<std::string> folder = PicturesFolder();
        std::optional<std::string> saved = folder ? SaveIntoFolder(file, *folder) : std::nullopt;
        shared = saved.has_value();
        Note(saved ? "Imagem salva em " + *saved : "Não foi possível salvar a imagem.");
    } else if (target == kViewer) {
        shared = !file.empty() && SDL_OpenURL(FileUrl(file).c_str()) == 0;
        if (!shared) Note("Nenhum visualizador de imagens abriu a imagem.");
    } else if (target == kCopyPath) {
        shared = !file.empty() && SDL_SetClipboardText(file.c_str()) == 0;
        Note(shared ? "Caminho da imagem copiado." : "Não foi possível copiar o caminho.");
    } else if (target != kCancel) {
        return false;
    }
    if (thumbnail_) glDeleteTextures(1, &thumbnail_);
    thumbnail_ = 0;
    open_ = false;
    if (target == kCancel) request_.Finish(ShareResult::NotShared, "");
    else request_.Finish(shared ? ShareResult::Shared : ShareResult::NotShared, id);
    return true;
}

void DesktopShareSheet::Draw(const CanvasLayout& layout) {
    const bool noting = !note_.empty() && !SDL_TICKS_PASSED(SDL_GetTicks(), noteUntil_);
    if (!open_ && !noting) return;
    const float s = layout.scale;
    const Rect canvas = layout.CanvasArea();
    ImFont* text = fonts_.Pick(FontWeight::Regular, 28 * s);
    ImFont* bold = fonts_.Pick(FontWeight::Bold, 34 * s);
    if (!text || !bold) return;

    if (!open_) {
        DrawNote(text, canvas, s);
        return;
    }

    ImGui::SetNextWindowPos({canvas.x, canvas.y});
    ImGui::SetNextWindowSize({canvas.w, canvas.h});
    ImGui::SetNextWindowFocus();
    ImGui::Begin("##share", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled({canvas.x, canvas.y}, {canvas.x + canvas.w, canvas.y + canvas.h}, IM_COL32(0, 0, 0, 150));

    const float rowH = 92 * s, gap = 16 * s, pad = 32 * s;
    const float thumbH = 380 * s;
    const float sheetH = pad + 50 * s + gap + thumbH + gap + 40 * s + gap + 4 * rowH + 3 * gap + pad;
    const ImVec2 top{canvas.x, canvas.y + canvas.h - sheetH};
    list.AddRectFilled(top, {canvas.x + canvas.w, canvas.y + canvas.h}, Rgb(0x1B2B44), 28 * s,
                       ImDrawFlags_RoundCornersTop);
    float y = top.y + pad;
    list.AddText(bold, 34 * s, {canvas.x + pad, y}, Rgb(0xF4F6FA), "Compartilhar");
    y += 50 * s + gap;

    if (thumbnail_ && thumbW_ > 0 && thumbH_ > 0) {
        const float w = thumbH * thumbW_ / thumbH_;
        const ImVec2 a{canvas.x + (canvas.w - w) / 2, y};
        list.AddRectFilled({a.x - 3 * s, a.y - 3 * s}, {a.x + w + 3 * s, a.y + thumbH + 3 * s}, Rgb(0xF4F6FA));
        // The texture repeats; the whole picture is the first copy.
        list.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(thumbnail_)), a, {a.x + w, a.y + thumbH});
    }
    y += thumbH + gap;
    const std::string caption = request_.Subject() + " — " + request_.Text();
    list.AddText(text, 24 * s, {canvas.x + pad, y}, Rgb(0xA9B6CC), caption.c_str());
    y += 40 * s + gap;

    std::string_view picked = DrawTargets(list, bold, canvas, s, y, rowH, gap, pad);
    // A tap outside the sheet cancels, as on a phone.
    if (picked.empty() && ImGui::IsMouseClicked(0) && ImGui::IsWindowHovered() &&
        ImGui::GetIO().MousePos.y < top.y)
        picked = kCancel;
    ImGui::End();
    if (!picked.empty()) Pick(picked);
}

void DesktopShareSheet::DrawNote(ImFont* text, Rect canvas, float s) {
    // Only the note, at the bottom of the canvas, not catching the pointer.
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const float w = canvas.w - 60 * s, h = 96 * s;
    const ImVec2 a{canvas.x + 30 * s, canvas.y + canvas.h - h - 40 * s};
    list.AddRectFilled(a, {a.x + w, a.y + h}, Rgb(0x263A5A), 18 * s);
    list.AddRect(a, {a.x + w, a.y + h}, Rgb(0xF2C230, 0.8f), 18 * s, 0, 2 * s);
    ImVec2 size = text->CalcTextSizeA(24 * s, FLT_MAX, w - 40 * s, note_.c_str());
    list.AddText(text, 24 * s, {a.x + 20 * s, a.y + (h - size.y) / 2}, Rgb(0xF4F6FA), note_.c_str(), nullptr,
                 w - 40 * s);
}

std::string_view DesktopShareSheet::DrawTargets(ImDrawList& list, ImFont* bold, Rect canvas, float s, float y,
                                                float rowH, float gap, float pad) {
    struct Target {
        std::string_view id;
        const char* caption;
        unsigned color;
    };
    const Target targets[] = {
        {kSave, "Salvar em Imagens", 0x209869},
        {kViewer, "Abrir no visualizador", 0x2D7FC1},
        {kCopyPath, "Copiar o caminho da imagem", 0x3A5078},
        {kCancel, "Cancelar", 0x1B2B44},
    };
    std::string_view picked;
    for (const Target& t : targets) {
        const ImVec2 a{canvas.x + pad, y}, size{canvas.w - 2 * pad, rowH};
        ImGui::SetCursorScreenPos(a);
        ImGui::PushID(t.id.data(), t.id.data() + t.id.size());
        if (ImGui::InvisibleButton("##target", size)) picked = t.id;
        const bool hot = ImGui::IsItemHovered();
        ImGui::PopID();
        list.AddRectFilled(a, {a.x + size.x, a.y + size.y}, Rgb(t.color, hot ? 0.85f : 1), 20 * s);
        if (t.id == kCancel) list.AddRect(a, {a.x + size.x, a.y + size.y}, Rgb(0xA9B6CC, 0.6f), 20 * s, 0, 2 * s);
        ImVec2 textSize = bold->CalcTextSizeA(30 * s, FLT_MAX, 0, t.caption);
        list.AddText(bold, 30 * s, {a.x + (size.x - textSize.x) / 2, a.y + (size.y - textSize.y) / 2}, Rgb(0xF4F6FA),
                     t.caption);
        y += rowH + gap;
    }
    return picked;
}

}  // namespace varenda::frontend
