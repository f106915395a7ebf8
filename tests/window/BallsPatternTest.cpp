// The menus' background pattern is drawn as the squares round its rings only: that is the same
// picture as the whole tile only if every inked texel is inside a square (as far as a smoothed
// sample reaches) and no pixel is inside two squares (it would be blended twice).
#include <gtest/gtest.h>

#include <vector>

#include "WidgetPainter.h"

namespace varenda::frontend {
namespace {

constexpr float kTile = kBallsPatternSize;

// The squares and their copies in the neighbouring tiles.
std::vector<Rect> SquaresAround() {
    std::vector<Rect> all;
    for (int ty = -1; ty <= 1; ++ty)
        for (int tx = -1; tx <= 1; ++tx)
            for (Rect r : BallsPatternSquares()) all.push_back({r.x + tx * kTile, r.y + ty * kTile, r.w, r.h});
    return all;
}

bool Inside(const Rect& outer, float x0, float y0, float x1, float y1) {
    return x0 >= outer.x && y0 >= outer.y && x1 <= outer.x + outer.w && y1 <= outer.y + outer.h;
}

TEST(BallsPattern, EveryInkedTexelIsInsideASquareAsFarAsASmoothedSampleReadsIt) {
    const std::vector<Rect> squares = SquaresAround();
    int inked = 0;
    for (int y = 0; y < kBallsPatternSize; ++y)
        for (int x = 0; x < kBallsPatternSize; ++x) {
            if (BallsPatternAlpha(x, y) <= 0) continue;
            ++inked;
            // A bilinear sample reads this texel from anywhere within half a texel past its edges.
            bool covered = false;
            for (const Rect& s : squares) covered |= Inside(s, x - 0.5f, y - 0.5f, x + 1.5f, y + 1.5f);
            EXPECT_TRUE(covered) << "texel " << x << ", " << y;
        }
    EXPECT_GT(inked, 1000);  // the rings are there at all
}

TEST(BallsPattern, NoTwoSquaresOverlapEvenAcrossTheTilesEdges) {
    const std::vector<Rect> all = SquaresAround();
    const std::vector<Rect> own = BallsPatternSquares();
    for (const Rect& a : own)
        for (const Rect& b : all) {
            if (a == b) continue;
            const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << "square at " << a.x << ", " << a.y << " and square at " << b.x << ", " << b.y;
        }
}

}  // namespace
}  // namespace varenda::frontend
