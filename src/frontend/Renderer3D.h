// The 3D view of a screen: every shown object with a render description, drawn lit and coloured
// from the screen's camera. Spheres, boxes and cylinders are solid; the drum is see-through, with
// bars and rings like a lottery globe's wire cage; a label (a ball's number) is printed on the
// object in the app's bold font.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Render.h"

struct ImFont;

namespace varenda {
class Scene;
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
        bool Empty() const { return w <= 0 || h <= 0; }
        friend bool operator==(const PixelRect&, const PixelRect&) = default;
    };

    /// Reads the scene's shown objects through the camera into `viewport` for this frame, and
    /// answers the part of the viewport where the picture differs from the last one drawn: empty
    /// when nothing moved or changed, the whole viewport when the view itself did. `labelFont` is
    /// the font whose glyphs print labels; its atlas is texture `fontTexture`.
    PixelRect Prepare(const Scene& scene, const Camera& camera, PixelRect viewport, const ImFont* labelFont,
                      std::uint32_t fontTexture);
    /// Draws what Prepare read over what is there and only inside `clip`, clearing only depth,
    /// and keeps it as the last picture drawn.
    void Draw(PixelRect clip);
    /// The pixels in both rectangles.
    static PixelRect Intersect(PixelRect a, PixelRect b);
    /// Forgets the last picture: the next Prepare answers the whole viewport.
    void Forget() { drawnValid_ = false; }

    /// Objects drawn in the last Draw.
    int DrawnObjects() const { return drawn_; }

    /// A ball's number printed by `font` on its badge: the height of its ink as a share of the
    /// ball's diameter on the screen (the badge faces the viewer).
    static float BallLabelHeight(const ImFont& font, const std::string& label);
    /// A ball's badge, on its side toward the viewer, is seen as a disc this share of the ball's
    /// outline across; the ball's colour shows in the ring round it.
    static constexpr float kBallBadge = 0.80f;
    /// A ball's number within its badge (in the badge's radii): no higher than kBallLabelMostHigh,
    /// its corners within kBallLabelReach of the centre (past the badge's edge, still on the
    /// ball: a digit's corners carry little ink), drawn kBallLabelCondensed as wide as the font's
    /// glyphs.
    static constexpr float kBallLabelMostHigh = 1.82f;
    static constexpr float kBallLabelReach = 1.21f;
    static constexpr float kBallLabelCondensed = 0.54f;

    /// A mesh vertex: position and normal in the mesh's unit cube.
    struct Vertex {
        float px, py, pz, nx, ny, nz;
    };

private:
    struct Mesh {
        std::uint32_t vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        /// Of a cylinder: the first indices, its side; the ends follow.
        int sideIndexCount = 0;
    };
    Mesh Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    /// The kinds of surface, each drawn by its own build of the shader.
    enum class Surface { Plain, Ball, Faces, DrumSide, DrumCap, Count };
    struct Program {
        std::uint32_t id = 0;
        // Uniform locations.
        int uModel = -1, uView = -1, uProj = -1, uNormal = -1, uColor = -1, uFont = -1, uGlyphCount = -1,
            uGlyphQuad = -1, uGlyphUv = -1, uLabelColor = -1, uLight = -1, uShine = -1, uMirror = -1;
    };
    bool Build(Program& program, const char* define);

    std::array<Program, static_cast<int>(Surface::Count)> programs_{};

    // Column-major 4×4 matrix, as OpenGL reads it.
    using Matrix = std::array<float, 16>;
    /// What an object looks like in the view, and the framebuffer rectangle it covers.
    struct Look {
        Matrix model{}, rotation{};
        Vec3 scale;
        float depth = 0;
        bool transparent = false;
        MeshKind mesh = MeshKind::Box;
        int detail = 0;  // of a sphere: which of spheres_
        Color color, labelColor;
        std::string label;
        PixelRect covers;
        /// Looks the same and covers the same pixels.
        bool Same(const Look& o) const;
    };
    /// The view of a frame: the camera's matrices, where it lands, the font, and the objects in
    /// drawing order.
    struct View {
        Matrix view{}, proj{};
        bool mirrored = false;
        PixelRect viewport;
        const ImFont* font = nullptr;
        std::uint32_t fontTexture = 0;
        std::vector<Look> looks;
    };
    /// The GL state of a frame's 3D view: viewport, scissor, depth, culling and the programs'
    /// shared uniforms; put back to the 2D drawing's by RestoreState.
    void SetUpDrawing(const View& v, PixelRect clip);
    void RestoreState();
    /// The glyph quads and their texture coordinates of a label, fitted in a ball's badge or a
    /// box's face; returns how many glyphs it has (none when its ink has no size).
    static int LayOutLabel(const ImFont& font, const std::string& label, bool ball, float (&quads)[16],
                           float (&uvs)[16]);
    View next_, drawnView_;
    bool drawnValid_ = false;
    /// Spheres of ever more segments round (kSphereSegments), the fewest that look round at
    /// an object's size on the screen being drawn.
    static constexpr int kSphereDetails = 4;
    std::array<Mesh, kSphereDetails> spheres_{};
    Mesh box_, cylinder_, drum_;
    int drawn_ = 0;
};

}  // namespace varenda::frontend
