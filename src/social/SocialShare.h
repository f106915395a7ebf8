// Shares a picture of the current screen through the platform's share sheet.
#pragma once

#include "platform/Component.h"

namespace varenda::social {

class SocialShare : public Component {
public:
    /// The capture's file name in the app's cache folder; each share replaces it.
    static constexpr const char* kFileName = "shared img.png";
    /// The subject of every share.
    static constexpr const char* kSubject = "Varenda";

    /// Bound to a share button: starts TakeScreenshotAndShare and returns at once.
    void ShareThis();

    /// Waits for the end of the frame, captures the whole screen, writes it as a PNG in the
    /// cache folder and opens the share sheet with it. A failed capture or write is logged and
    /// opens no sheet.
    Routine TakeScreenshotAndShare();
};

}  // namespace varenda::social
