// Reading driver script lines.
#include "platform/ScriptStep.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace varenda {
namespace {

// A number as a person writes it: digits, with a decimal point and more digits if need be ("10",
// "0.5"), and a minus sign only where `signed_` allows one. Hexadecimal, exponents, "inf", "nan",
// a plus sign, spaces or anything after the digits are refused.
bool Number(const std::string& text, double& out, bool signed_ = false) {
    // Starts past an allowed minus: "-5" is read from index 1. Without `signed_` the minus stays
    // in place and fails as a missing digit.
    std::size_t i = signed_ && !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // Refuses an empty text, a lone "-" and ".5".
    if (i == digits) return false;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        // Refuses "5.", as a point must have digits after it.
        if (i == fraction) return false;
    }
    if (i != text.size()) return false;
    out = std::strtod(text.c_str(), nullptr);
    // A long enough run of digits overflows to infinity and is refused here. `out` is already
    // overwritten by then, so callers go by the returned flag.
    return std::isfinite(out);
}

// Where a "#" comment starts: at the start of a word and outside double quotes, so texts may
// hold "#1" and a quoted text may hold " #".
std::size_t CommentStart(const std::string& line) {
    // Each double quote flips the state, so an unclosed one keeps the rest of the line as text. In
    // "press Ball#1 # go" the first "#" follows a letter and stays; the second starts the comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    }
    return std::string::npos;
}

// Writes a limit for a message without padding zeros, 10 as "10" and 0.5 as "0.5". With 15 digits,
// large values do not switch to an exponent as early as with the stream's default of 6.
std::string Plain(double value) {
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

}  // namespace

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    // A text of blanks only ends here, because substr would throw on npos.
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Returns the message for a refused line and nothing for an accepted one. A blank or comment line
// is also accepted and leaves the verb empty, so callers can tell it by that. A verb without a
// case below passes with its words split but not checked.
std::optional<std::string> ParseScriptLine(const std::string& raw, ScriptStep& step) {
    step = ScriptStep{};
    std::string line = raw;
    if (std::size_t hash = CommentStart(line); hash != std::string::npos) line.resize(hash);
    line = Trim(line);
    if (line.empty()) return std::nullopt;

    // "slider Volume 0.5" splits into the verb "slider", the name "Volume" and the rest "0.5".
    std::istringstream in(line);
    in >> step.verb >> step.name;
    std::getline(in, step.rest);
    // Drops only the one space that separates the rest from the name; further leading spaces
    // belong to the text.
    if (!step.rest.empty() && step.rest.front() == ' ') step.rest.erase(0, 1);
    while (!step.rest.empty() && (step.rest.back() == '\r' || step.rest.back() == ' ')) step.rest.pop_back();
    // Everything after the verb, the name included, for verbs whose words are all numbers and for
    // messages.
    step.argument = Trim(line.substr(step.verb.size()));

    const std::string& verb = step.verb;
    // Steps of one word, and steps of one word after the verb, take nothing more.
    for (const char* single : {"back", "ad-tap", "ad-close"})
        if (verb == single && !step.name.empty()) return verb + " takes nothing after it, found " + Quoted(step.argument);
    // Only surplus words are refused here. A missing number for "frames" or "wait" is caught
    // below, because Number refuses an empty text.
    for (const char* one : {"frames", "wait", "wait-requests", "load", "press", "expect-screen", "expect-shown",
                            "expect-hidden", "expect-ad", "share-pick", "dump", "screenshot"})
        if (verb == one && !step.rest.empty())
            return verb + " takes one word, found " + Quoted(step.rest) + " after " + Quoted(step.name);
    if (verb == "frames" || verb == "wait") {
        const double most = verb == "frames" ? kMaxScriptFrames : kMaxScriptWaitSeconds;
        if (!Number(step.name, step.number) || step.number < 0)
            return verb + " needs a number, found " + Quoted(step.name);
        if (step.number > most)
            return verb + " " + step.name + " is more than " + Plain(most) + (verb == "frames" ? " frames" : " seconds");
    } else if (verb == "gui-hold") {
        // At least one frame, so "gui-hold 0" is refused while "frames 0" passes. Words after the
        // number are left in `rest`.
        if (!Number(step.name, step.number) || step.number < 1)
            return "gui-hold needs a number of frames, found " + Quoted(step.name);
        if (step.number > kMaxScriptFrames)
            return "gui-hold " + step.name + " is more than " + Plain(kMaxScriptFrames) + " frames";
    } else if (verb == "wait-requests") {
        // The default of 10 seconds is set first and stays when no number follows the verb.
        step.number = 10;
        if (!step.name.empty() && (!Number(step.name, step.number) || step.number < 0))
            return "wait-requests needs a number of seconds, found " + Quoted(step.name);
        if (step.number > kMaxScriptWaitSeconds)
            return "wait-requests " + step.name + " is more than " + Plain(kMaxScriptWaitSeconds) + " seconds";
    } else if (verb == "wait-text") {
        // wait-text NAME SECONDS TEXT
        std::istringstream resto(step.rest);
        // The name is already split off, so `rest` starts with the seconds: "wait-text Score 5
        // Game over" gives 5 and the text "Game over".
        std::string segundos;
        resto >> segundos;
        if (!Number(segundos, step.number) || step.number < 0)
            return "wait-text needs a number of seconds after the name, found " + Quoted(segundos);
        if (step.number > kMaxScriptWaitSeconds)
            return "wait-text " + segundos + " is more than " + Plain(kMaxScriptWaitSeconds) + " seconds";
        std::getline(resto, step.text);
        step.text = Trim(step.text);
    } else if (verb == "slider") {
        // A slider value may be negative; the FLT_MAX bound keeps it within the range of a float.
        if (!Number(step.rest, step.number, true) || std::fabs(step.number) > FLT_MAX)
            return "slider needs a value, found " + Quoted(step.rest);
    } else if (verb == "drag" || verb == "wheel") {
        // drag X1 Y1 X2 Y2 [SECONDS], wheel X Y NOTCHES
        std::istringstream words(step.argument);
        // The words come from `argument`, because the first coordinate was read into `name` above.
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        const bool drag = verb == "drag";
        const std::size_t least = drag ? 4 : 3, most = drag ? 5 : 3;
        const char* what = drag ? "drag needs X1 Y1 X2 Y2 of the canvas and, if it likes, its seconds"
                                : "wheel needs the X and Y of a point of the canvas and its notches (positive away from the user)";
        if (parts.size() < least || parts.size() > most) return std::string(what) + ", found " + Quoted(step.argument);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            double v = 0;
            // Only the third word of "wheel" may carry a minus: "wheel 360 640 -3" passes, "wheel
            // -360 640 3" does not.
            const bool notches = !drag && i == 2;
            if (!Number(parts[i], v, notches) || std::fabs(v) > FLT_MAX) return std::string(what) + ", found " + Quoted(step.argument);
            step.values.push_back(v);
        }
        // Fills in the default seconds, so an accepted drag has five values and the next check can
        // read index 4.
        if (drag && step.values.size() == 4) step.values.push_back(kScriptDragSeconds);
        if (drag && step.values[4] > kMaxScriptDragSeconds)
            return "drag " + Plain(step.values[4]) + " seconds is more than " + Plain(kMaxScriptDragSeconds);
        // The limit holds in both directions, hence the absolute value.
        if (!drag && std::fabs(step.values[2]) > kMaxScriptWheelNotches)
            return "wheel " + Plain(step.values[2]) + " notches is more than " + Plain(kMaxScriptWheelNotches);
    } else if (verb == "tap") {
        // Number refuses a minus here, so both coordinates are 0 or more and need only the upper
        // bound.
        if (!Number(step.name, step.number) || !Number(step.rest, step.secondNumber) || step.number > FLT_MAX ||
            step.secondNumber > FLT_MAX)
            return "tap needs the X and Y of a point of the canvas, found " + Quoted(step.argument);
    }
    return std::nullopt;
}

}  // namespace varenda
