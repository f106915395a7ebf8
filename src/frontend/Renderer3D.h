// The 3D view of a screen: every shown object with a render description, drawn lit and coloured
// from the screen's camera. Spheres, boxes and cylinders are solid; the drum is see-through, with
// bars and rings like a lottery globe's wire cage; a label (a ball's number) is printed on the
// object in the app's bold font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

struct ImFont;

namespace varenda {
class Scene;
struct Camera;
}  // namespace varenda

namespace varenda::frontend {

class Renderer3D {
public:
    Renderer3D() = default;
    ~Renderer3D();
    Renderer3D(const Renderer3D&) = delete;
    Renderer3D& operator=(const Renderer3D&) = delete;

    /// Compiles the shaders and uploads the meshes; needs a current OpenGL 3.3 context.
    bool Init();

    /// A rectangle of the framebuffer (unit: framebuffer pixel, origin bottom left).
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    /// Draws the scene's objects through the camera into `viewport`, over what is there and only
    /// inside `clip`, clearing only depth. `labelFont` is the font whose glyphs print labels;
    /// its atlas is texture `fontTexture`.
    void Draw(const Scene& scene, const Camera& camera, PixelRect viewport, PixelRect clip, const ImFont* labelFont,
              std::uint32_t fontTexture);

    /// Objects drawn in the last Draw.
    int DrawnObjects() const { return drawn_; }

    /// A mesh vertex: position and normal in the mesh's unit cube.
    struct Vertex {
        float px, py, pz, nx, ny, nz;
    };

private:
    struct Mesh {
        std::uint32_t vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    Mesh Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    std::uint32_t program_ = 0;
    Mesh sphere_, box_, cylinder_, drum_;
    int drawn_ = 0;

    // Uniform locations.
    int uModel_ = -1, uView_ = -1, uProj_ = -1, uNormal_ = -1, uColor_ = -1, uStyle_ = -1, uDecal_ = -1,
        uFont_ = -1, uGlyphCount_ = -1, uGlyphQuad_ = -1, uGlyphUv_ = -1, uLabelColor_ = -1, uLight_ = -1;
};

}  // namespace varenda::frontend
