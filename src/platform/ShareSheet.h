// A request to the platform's share sheet: a file, a subject and a text, and the callback that
// hears how it ended. The host shows the sheet; the callback may come frames later.
//
//   ShareRequest request;
//   request.AddFile(path).SetSubject("Varenda").SetText(page + "!");
//   request.SetCallback([](ShareResult r, const std::string& target) { ... });
//   engine.ShowShareSheet(std::move(request));
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varenda {

/// How a share ended, as the sheet reports it.
enum class ShareResult { Unknown, Shared, NotShared };

/// The outcome's name as written to the log: "Unknown", "Shared" or "NotShared".
std::string_view ShareResultName(ShareResult result);

class ShareRequest {
public:
    /// Told once how the share ended, with the identifier of the target the user picked (empty
    /// when none was picked).
    using Callback = std::function<void(ShareResult, const std::string& target)>;

    ShareRequest& AddFile(std::string path) {
        files_.push_back(std::move(path));
        return *this;
    }
    ShareRequest& SetSubject(std::string subject) {
        subject_ = std::move(subject);
        return *this;
    }
    ShareRequest& SetText(std::string text) {
        text_ = std::move(text);
        return *this;
    }
    ShareRequest& SetCallback(Callback callback) {
        callback_ = std::move(callback);
        return *this;
    }

    /// Whether the outcome is still to be reported.
    bool Open() const { return static_cast<bool>(callback_); }

    const std::vector<std::string>& Files() const { return files_; }
    const std::string& Subject() const { return subject_; }
    const std::string& Text() const { return text_; }

    /// Reports the outcome to the callback; later reports are ignored, so a sheet that is both
    /// answered and torn down tells its caller once.
    void Finish(ShareResult result, const std::string& target) {
        if (!callback_) return;
        Callback callback = std::exchange(callback_, nullptr);
        callback(result, target);
    }

private:
    std::vector<std::string> files_;
    std::string subject_;
    std::string text_;
    Callback callback_;
};

}  // namespace varenda
