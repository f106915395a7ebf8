// The debug log.
#include "platform/Log.h"

#include <algorithm>

namespace varenda {

void Log::Write(std::string line) {
    if (echo_) echo_(line);
    lines_.push_back(std::move(line));
    if (lines_.size() > kLinesKept) lines_.pop_front();
}

bool Log::Contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace varenda
