// The debug log: plain text lines, kept for tests and echoed by the app to stderr.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace varenda {

class Log {
public:
    void Write(std::string line);
    /// Whether a line equal to `line` has been written (among the most recent kLinesKept).
    bool Contains(std::string_view line) const;
    const std::deque<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    /// Called with every line as it is written; the app prints them.
    void SetEcho(std::function<void(std::string_view)> echo) { echo_ = std::move(echo); }

    static constexpr std::size_t kLinesKept = 100000;

private:
    std::deque<std::string> lines_;
    std::function<void(std::string_view)> echo_;
};

}  // namespace varenda
