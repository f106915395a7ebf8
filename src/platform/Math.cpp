// Quaternion arithmetic and the engine's Euler-angle convention.
#include "platform/Math.h"

#include <algorithm>
#include <numbers>

namespace varenda {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    float len = axis.Length();
    if (len == 0) return Identity();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half) / len;
    return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
}

Quat Quat::Euler(float x, float y, float z) {
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Vec3 Quat::Rotate(Vec3 v) const {
    Quat p{0, v.x, v.y, v.z};
    Quat conj{w, -x, -y, -z};
    Quat r = (*this) * p * conj;
    return {r.x, r.y, r.z};
}

Quat Quat::Normalized() const {
    float n = std::sqrt(w * w + x * x + y * y + z * z);
    if (n == 0) return Identity();
    return {w / n, x / n, y / n, z / n};
}

Vec3 Quat::EulerAngles() const {
    // Rotation matrix R = Ry * Rx * Rz; its row 1, column 2 is -sin(X).
    Quat q = Normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float ex = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float ey, ez;
    if (std::fabs(m12) < 0.9999999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: Y and Z turn about the same axis; put it all on Y.
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

float CanvasHeightFor(float width, float height) {
    if (!(width > 0) || !(height > 0)) return kCanvasHeight;
    // Whole canvas pixels: a part of one would leave a sliver of bar at some sizes anyway.
    return std::clamp(std::round(kCanvasWidth * height / width), kCanvasHeight, kCanvasMaxHeight);
}

}  // namespace varenda
