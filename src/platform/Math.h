// Small value types of the engine: vectors, rotations, colours and canvas rectangles.
#pragma once

#include <cmath>
#include <numbers>

namespace varenda {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline constexpr float kPi = std::numbers::pi_v<float>;

inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// `v` at length 1; a vector too short to point anywhere gives +Z.
inline Vec3 Normalize(Vec3 v) {
    float l = v.Length();
    return l > 1e-8f ? v * (1 / l) : Vec3{0, 0, 1};
}

/// A rotation as a unit quaternion (w + xi + yj + zk), right-handed, angles in degrees at the API.
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;

    static Quat Identity() { return {}; }
    /// Rotation by `degrees` about the unit `axis`.
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// The rotation whose Euler angles (degrees) read back as (x, y, z): Z first, then X, then Y.
    static Quat Euler(float x, float y, float z);

    friend Quat operator*(Quat a, Quat b);
    Vec3 Rotate(Vec3 v) const;
    Quat Normalized() const;
    /// Euler angles in degrees, each in [0, 360), in the Z-X-Y convention: the X angle folds at
    /// 90, so a pure turn about X by 100 degrees reads back as X = 80.
    Vec3 EulerAngles() const;
};

/// A colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(Color, Color) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// 0xRRGGBB as an opaque colour.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
};

/// A rectangle on the portrait reference canvas (unit: canvas pixel, origin top left, y down).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    friend bool operator==(Rect, Rect) = default;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

/// The reference canvas every widget rectangle is laid out on: a phone held upright, always 720
/// wide and as tall as the screen's shape asks, from 1280 (16:9, the height of headless runs and
/// of a landscape screen) to 1680 (21:9); a screen shorter or longer than that shows it whole
/// with bars beside it.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;
inline constexpr float kCanvasMaxHeight = 1680;

/// The canvas height for a screen of `width` × `height` (any unit): the whole screen when its
/// shape lies between 16:9 and 21:9, otherwise the nearer end.
float CanvasHeightFor(float width, float height);

}  // namespace varenda
