// The portrait canvas in windows of any shape: it keeps its proportions, centred, with bars.
#include <gtest/gtest.h>

#include "CanvasLayout.h"

namespace varenda::frontend {
namespace {

struct FitCase {
    float width, height;
    float scale, originX, originY;
};

TEST(CanvasLayout, FitsWholeAndCentredWithBarsOnTheSpareSides) {
    const FitCase cases[] = {
        {720, 1280, 1.0f, 0, 0},      // the phone's own size
        {1440, 1280, 1.0f, 360, 0},   // wide window: bars left and right
        {720, 1920, 1.0f, 0, 320},    // tall window: bars above and below
        {360, 640, 0.5f, 0, 0},       // smaller, same shape
        {1920, 1080, 0.84375f, 656.25f, 0},
    };
    for (const FitCase& c : cases) {
        CanvasLayout layout = CanvasLayout::Fit(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_FLOAT_EQ(layout.scale, c.scale);
        EXPECT_FLOAT_EQ(layout.originX, c.originX);
        EXPECT_FLOAT_EQ(layout.originY, c.originY);
        Rect area = layout.CanvasArea();
        EXPECT_LE(area.x + area.w, c.width + 0.01f);
        EXPECT_LE(area.y + area.h, c.height + 0.01f);
        EXPECT_NEAR(area.w / area.h, 720.0f / 1280.0f, 1e-4f);
    }
}

TEST(CanvasLayout, ATallerCanvasFillsAPhoneOfItsShapeAndKeepsItsWidth) {
    struct Case {
        float width, height;
        float canvasHeight;  // as the host picks it for that shape
        float originX, originY;
    };
    const Case cases[] = {
        {412, 915, 1599, 0, 0},            // 19.5:9: the whole screen
        {360, 800, 1600, 0, 0},            // 20:9
        {720, 1560, 1560, 0, 0},           // the desktop window resized taller
        {720, 1920, 1680, 0, 120},         // longer than 21:9: bars above and below
        {915, 412, 1280, 341.625f, 0},     // landscape: the portrait layout at full height
        {1440, 1280, 1280, 360, 0},        // a wide window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_FLOAT_EQ(CanvasHeightFor(c.width, c.height), c.canvasHeight);
        const CanvasLayout layout = CanvasLayout::Fit(c.width, c.height, c.canvasHeight);
        EXPECT_NEAR(layout.originX, c.originX, 0.01f);
        EXPECT_NEAR(layout.originY, c.originY, 0.01f);
        const Rect area = layout.CanvasArea();
        EXPECT_NEAR(area.w / area.h, 720.0f / c.canvasHeight, 1e-4f);
        // No bar wider than a sliver of a pixel where the shape is within the canvas's range.
        if (c.originX == 0 && c.originY == 0) {
            EXPECT_NEAR(area.w, c.width, 0.5f);
            EXPECT_NEAR(area.h, c.height, 0.5f);
        }
    }
    EXPECT_FLOAT_EQ(CanvasHeightFor(0, 0), 1280);  // a window not shown yet
}

TEST(CanvasLayout, WindowPointsMapBackToTheCanvas) {
    CanvasLayout layout = CanvasLayout::Fit(1440, 1280);
    Rect button = layout.ToWindow({60, 350, 600, 112});
    EXPECT_FLOAT_EQ(button.x, 420);
    EXPECT_FLOAT_EQ(layout.ToCanvasX(button.x + 10), 70);
    EXPECT_FLOAT_EQ(layout.ToCanvasY(button.y + 10), 360);
}

TEST(CanvasLayout, WindowOfPhoneProportionsFitsTheDisplay) {
    int w = 0, h = 0;
    PhoneWindowSize(2560, 1440, w, h);  // fits as it is
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    PhoneWindowSize(1920, 1080, w, h);  // too tall: scaled down, same shape
    EXPECT_EQ(h, 972);
    EXPECT_EQ(w, 546);
    PhoneWindowSize(0, 0, w, h);  // unknown display
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
}

}  // namespace
}  // namespace varenda::frontend
