// The real binary, headless, plays two whole games of the mini-game with the arrow pad alone.
#include "support/TestApp.h"

namespace varenda::testing {
namespace {

// From the start, each leg pushes one way and then back for as long, so the ball comes to
// rest one leg further on: (4, 4), (-4, 4), (-4, -4), (4, -4), the four pick-ups.
const char* kOneGame = R"(gui-hold 45 ▶
gui-hold 45 ◀
frames 20
gui-hold 45 ▲
gui-hold 45 ▼
frames 20
gui-hold 64 ◀
gui-hold 64 ▶
frames 20
gui-hold 64 ▼
gui-hold 64 ▲
frames 20
gui-hold 64 ▶
gui-hold 64 ◀
frames 30
)";

TEST(JogoDaBolaScript, TwoGamesWithTheArrowsEarnEightCoins) {
    TempFolder dados;
    std::string script = "load JogoDaBola\nexpect-screen JogoDaBola\nframes 30\n";
    script += kOneGame;
    script += "expect-gui Coins: 4\nexpect-gui Game Over. Want to play again?\ngui-press Restart Game\nframes 30\n";
    script += "expect-gui ▲\n";
    script += kOneGame;
    script += "expect-gui Coins: 8\nexpect-gui Game Over. Want to play again?\n";
    std::string erros;
    EXPECT_EQ(RunBinary(script, dados.Path(), &erros), 0) << erros;
}

}  // namespace
}  // namespace varenda::testing
