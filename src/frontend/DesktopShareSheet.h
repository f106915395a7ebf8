// The share sheet of the desktop, where the system has none: a sheet over the app with the
// shared picture and real targets on this computer: save it in the user's pictures folder,
// open it in the desktop's image viewer, copy its path, or cancel. Each target reports to the
// request whether the picture was shared, with the target's identifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CanvasLayout.h"
#include "platform/ShareSheet.h"

struct ImDrawList;
struct ImFont;

namespace varenda::frontend {

class Fonts;

/// The user's pictures folder: $XDG_PICTURES_DIR, else the one named in the desktop's
/// user-dirs.dirs, else ~/Pictures. Nothing when no home folder is known.
std::optional<std::string> PicturesFolder();

/// Copies `file` into `folder` (created if missing) as "Varenda <date> <time>.png", never over
/// an existing file. The new file's path, or nothing when it could not be written.
std::optional<std::string> SaveIntoFolder(const std::string& file, const std::string& folder);

class DesktopShareSheet {
public:
    // The targets' identifiers.
    static constexpr std::string_view kSave = "save-to-pictures";
    static constexpr std::string_view kViewer = "image-viewer";
    static constexpr std::string_view kCopyPath = "copy-path";
    static constexpr std::string_view kCancel = "cancel";

    explicit DesktopShareSheet(const Fonts& fonts) : fonts_(fonts) {}
    ~DesktopShareSheet();
    DesktopShareSheet(const DesktopShareSheet&) = delete;
    DesktopShareSheet& operator=(const DesktopShareSheet&) = delete;

    /// Opens the sheet for `request`; one still open is answered NotShared first.
    void Open(ShareRequest request);
    bool IsOpen() const { return open_; }
    /// Carries out a target as the user's tap would; false when closed or no such target.
    bool Pick(std::string_view target);
    /// Draws the sheet (and the note of the last target's outcome) over the canvas as an ImGui
    /// window of its own, above everything, and carries out the target the user taps.
    void Draw(const CanvasLayout& layout);

private:
    void Close();
    void Note(std::string text);
    /// The note alone, at the bottom of the canvas (`s`: window pixels per canvas unit).
    void DrawNote(ImFont* text, Rect canvas, float s);
    /// The target rows from height `y` down; returns the target tapped, if any.
    std::string_view DrawTargets(ImDrawList& list, ImFont* bold, Rect canvas, float s, float y, float rowH, float gap,
                                 float pad);

    const Fonts& fonts_;
    ShareRequest request_;
    bool open_ = false;
    std::uint32_t thumbnail_ = 0;
    int thumbW_ = 0, thumbH_ = 0;
    std::string note_;        // what the last target did, shown for a few seconds
    std::uint32_t noteUntil_ = 0;  // SDL ticks
};

}  // namespace varenda::frontend
