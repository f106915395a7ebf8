// Transforms: turning about own axes, parents, and the Z-X-Y Euler angles with their fold at 90.
#include <gtest/gtest.h>

#include "platform/Transform.h"

namespace varenda {
namespace {

TEST(Transform, XAngleFoldsAtNinetyForATurnAboutOwnX) {
    struct Row {
        float turned, x;
    };
    for (Row r : {Row{0, 0}, Row{45, 45}, Row{89, 89}, Row{91, 89}, Row{100, 80}, Row{180, 0}, Row{200, 340},
                  Row{269, 271}, Row{271, 271}, Row{300, 300}, Row{359, 359}}) {
        Transform t;
        t.Rotate({1, 0, 0}, r.turned);
        float x = t.EulerAngles().x;
        // 0 and 360 are the same angle.
        float diff = std::fmod(std::fabs(x - r.x), 360.0f);
        EXPECT_NEAR(std::min(diff, 360.0f - diff), 0.0f, 1e-3f) << "turned " << r.turned << " read " << x;
    }
}

TEST(Transform, ManySmallTurnsAddUpWithoutDrift) {
    Transform t;
    for (int i = 0; i < 360 * 10; ++i) t.Rotate({1, 0, 0}, 1);
    float x = t.EulerAngles().x;
    EXPECT_NEAR(std::min(x, 360.0f - x), 0.0f, 0.05f);
    for (int i = 0; i < 31; ++i) t.Rotate({1, 0, 0}, 3);
    EXPECT_NEAR(t.EulerAngles().x, 87.0f, 0.05f);
}

TEST(Transform, EulerReadsBackWhatItBuilds) {
    Vec3 e = Quat::Euler(30, 50, 70).EulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 50, 1e-3);
    EXPECT_NEAR(e.z, 70, 1e-3);
}

TEST(Transform, RotateTurnsAboutTheObjectsOwnAxisNotTheWorlds) {
    Transform t;
    t.localRotation = Quat::Euler(0, 90, 0);  // own X now points along world -Z
    t.Rotate({1, 0, 0}, 90);
    Vec3 up = t.Rotation().Rotate({0, 1, 0});
    // Turning about own X carries own Y onto own Z, which is world +X after the yaw.
    EXPECT_NEAR(up.x, 1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
    EXPECT_NEAR(up.z, 0, 1e-5);
}

}  // namespace
}  // namespace varenda
