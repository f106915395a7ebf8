// How a 3D object looks: a mesh kind, its size and colour, and an optional number on it.
#pragma once

#include <string>

#include "platform/Math.h"

namespace varenda {

enum class MeshKind { Sphere, Box, Cylinder, Drum };

struct RenderDesc {
    MeshKind mesh = MeshKind::Box;
    /// Box: edge lengths; sphere: diameter in x; cylinder and drum: diameter in x, length in y
    /// along the local X axis for the drum (unit: meter).
    Vec3 size{1, 1, 1};
    Color color = Color::White();
    /// Text printed on the object, such as a ball's number; empty for none.
    std::string label;
    Color labelColor = Color::Black();
};

/// The camera of a screen's 3D view.
struct Camera {
    bool enabled = false;
    Vec3 position{0, 0, 5};
    Vec3 target{0, 0, 0};
    Vec3 up{0, 1, 0};
    /// Vertical field of view (unit: degree). Usually 40 to 60.
    float fovDegrees = 50;
    Color background = Color::Hex(0x101820);
    /// Draws the view mirrored left to right: a world laid out with +x to the right of a viewer
    /// who looks along +z (the other handedness) then looks as it was laid out.
    bool mirrored = false;
    /// Part of the canvas the 3D view fills; the whole canvas by default.
    Rect viewport{0, 0, kCanvasWidth, kCanvasHeight};
};

}  // namespace varenda
