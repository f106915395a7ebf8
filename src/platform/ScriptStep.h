// One line of a driver script read into its step: the verb, the object it names, the rest of
// the line, and the number that counts, durations and slider values carry, checked against
// sane bounds before anything runs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace varenda {

/// The most frames one `frames` step runs: about four and a half hours at 60 frames a second.
inline constexpr double kMaxScriptFrames = 1'000'000;
/// The longest line a script may hold (unit: byte).
inline constexpr std::size_t kMaxScriptLineBytes = 4096;
/// The longest `wait`, in seconds (unit: second).
inline constexpr double kMaxScriptWaitSeconds = 3600;
/// How long a `drag` takes when its line does not say (unit: second).
inline constexpr double kScriptDragSeconds = 0.25;
/// The longest `drag` (unit: second), and the most notches one `wheel` turns.
inline constexpr double kMaxScriptDragSeconds = 60;
inline constexpr double kMaxScriptWheelNotches = 1000;

struct ScriptStep {
    /// The first word; empty for a blank or comment-only line.
    std::string verb;
    /// The second word.
    std::string name;
    /// Everything after the second word, inner spaces kept.
    std::string rest;
    /// The whole text after the verb, trimmed (the line that `expect-log` looks for).
    std::string argument;
    /// The number of `frames`, `wait`, `wait-text`, `slider` and `tap`, checked to lie within its
    /// bound.
    double number = 0;
    /// The second number of `tap`, its Y (X is in `number`).
    double secondNumber = 0;
    /// The numbers of `drag` (X1 Y1 X2 Y2 and its seconds) and `wheel` (X Y and its notches).
    std::vector<double> values;
    /// The text that `wait-text` waits for, as written after its number.
    std::string text;
};

/// The text in double quotes, as script errors show names and texts.
std::string Quoted(const std::string& text);
/// The text without the spaces, tabs and carriage returns around it.
std::string Trim(const std::string& text);

/// Reads one script line. Returns the error text for a line whose number is missing, not a
/// finite number, or beyond its bound; the step is then not to be run.
std::optional<std::string> ParseScriptLine(const std::string& line, ScriptStep& step);

}  // namespace varenda
