// Fuzzes the reading of driver script lines: whatever a line holds, a step that is let through
// carries a number within its bound, one that converts to the driver's types as they are.
#include <cmath>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ScriptStep.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= script.size();) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        varenda::ScriptStep step;
        const bool refused = varenda::ParseScriptLine(script.substr(start, end - start), step).has_value();
        if (!refused && step.verb == "frames") {
            Require(step.number >= 0 && step.number <= varenda::kMaxScriptFrames);
            volatile long frames = static_cast<long>(step.number);
            (void)frames;
        } else if (!refused && step.verb == "wait") {
            Require(step.number >= 0 && step.number <= varenda::kMaxScriptWaitSeconds);
        } else if (!refused && step.verb == "slider") {
            Require(std::isfinite(step.number) && std::fabs(step.number) <= FLT_MAX);
            volatile float value = static_cast<float>(step.number);
            (void)value;
        }
        Require(step.verb.find_first_of(" \t") == std::string::npos);
        start = end + 1;
    }
    return 0;
}
