// Every screen of the app, loaded and then brought by a player's steps to the states that show
// more of it (a panel opened, a board switched on, a globe filled, a draw done), for the checks
// that look at what a screen shows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/TestApp.h"

namespace varenda::testing {

/// Steps in the driver's script form ("press BtnEstrategia", "wait 34").
struct ScreenVisit {
    std::string screen;
    std::vector<std::string> steps;
};

/// One visit per registered screen, in the registry's order; a screen without steps of its own
/// is looked at as it loads.
std::vector<ScreenVisit> AllScreenVisits();

/// Runs `visit` in a fresh app and calls `look` once the screen has loaded and again after each
/// step, with a description of where the visit stands ("Ultimos after press ...").
/// The screens are laid out on a canvas `canvasHeight` tall, as on a phone of that shape.
void Visit(const ScreenVisit& visit, const std::function<void(TestApp&, const std::string& where)>& look,
           float canvasHeight = kCanvasHeight);

/// Each registered screen in a fresh app, as it loads (one frame run), on a canvas `canvasHeight` tall.
void EachScreenAsItLoads(const std::function<void(TestApp&, const std::string& screen)>& look,
                         float canvasHeight = kCanvasHeight);

/// The canvas heights the layout checks hold at: 16:9, 19.5:9 and 20:9 phones.
inline constexpr float kCheckedCanvasHeights[] = {1280, 1560, 1600};

/// Faults found over the states of many visits, each told once: at the first state that shows it.
class Findings {
public:
    /// `where` as `Visit` gives it; `what` the fault. Faults of one screen with the same
    /// `kind` (empty: `what` itself) are told once, by the first.
    void Add(const std::string& where, const std::string& what, const std::string& kind = {});
    bool Empty() const { return first_.empty(); }
    /// One line per fault.
    std::string Text() const;

private:
    std::map<std::string, std::string> first_;
};

}  // namespace varenda::testing
