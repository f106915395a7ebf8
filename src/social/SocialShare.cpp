// The screenshot share.
#include "social/SocialShare.h"

#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Png.h"

namespace varenda::social {

void SocialShare::ShareThis() { StartRoutine("TakeScreenshotAndShare", TakeScreenshotAndShare()); }

Routine SocialShare::TakeScreenshotAndShare() {
    // Only once the frame has been drawn does the capture hold every widget of it, this
    // screen's share button included.
    co_await WaitEndOfFrame{};

    Engine& eng = engine();
    std::optional<Image> capture = eng.GetHost().CaptureScreen();
    if (!capture) {
        eng.GetLog().Write("Share: the screen could not be captured");
        co_return;
    }
    std::optional<std::string> png = EncodePng(*capture);
    capture.reset();  // the picture is not needed once encoded
    if (!png) {
        eng.GetLog().Write("Share: the capture could not be encoded as PNG");
        co_return;
    }
    const std::string path = eng.GetFiles().CachePath() + "/" + kFileName;
    if (!Files::WriteAtomic(path, *png)) {
        eng.GetLog().Write("Share: could not write " + path);
        co_return;
    }

    // The sheet may answer after this screen is gone: the callback holds only the log, which
    // lives as long as the engine.
    Log& log = eng.GetLog();
    ShareRequest request;
    request.AddFile(path)
        .SetSubject(kSubject)
        .SetText(eng.GetSettings().storePage + "!")
        .SetCallback([&log](ShareResult result, const std::string& target) {
            log.Write("Share result: " + std::string(ShareResultName(result)) + ", selected app: " + target);
        });
    eng.ShowShareSheet(std::move(request));
}

}  // namespace varenda::social
