// The OpenGL 3.3 renderer of the 3D view.
#include "Renderer3D.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "Gl.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Scene.h"

namespace varenda::frontend {
namespace {

// The segments round a sphere's meshes, coarse to fine; each has two thirds as many rings.
constexpr int kSphereSegments[] = {12, 18, 24, 36};
// How far the flat segments of a sphere's outline may fall inside the round one (unit: pixel).
constexpr float kOutlineTolerance = 0.25f;

// The coarsest sphere mesh whose outline stays within the tolerance at `radius` pixels.
int SphereDetail(float radius) {
    // The middle of a flat segment falls short of the true circle by radius × (1 − cos(π /
    // segments)). At 20 pixels, 12 segments miss by 0.68 and 18 by 0.30, both too much, while 24
    // miss by 0.17, so index 2 is returned.
    for (int i = 0; i < static_cast<int>(std::size(kSphereSegments)); ++i)
        if (radius * (1 - std::cos(kPi / kSphereSegments[i])) <= kOutlineTolerance) return i;
    // Past about 66 pixels even 36 segments miss the tolerance, and the finest mesh is used all
    // the same.
    return static_cast<int>(std::size(kSphereSegments)) - 1;
}

// Column-major 4×4 matrix, as OpenGL reads it.
struct Mat4 {
    // Starts as all zeros, so Perspective writes just the elements that differ from zero.
    std::array<float, 16> m{};
    static Mat4 Identity() {
        Mat4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
        return r;
    }
    // A column's four elements lie side by side, so the translation, at(0..2, 3), is m[12] to
    // m[14].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    // The right-hand matrix acts on a point first: in `translate * rotation * scale` the scale
    // comes before the turn, and the turn before the move.
    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
                r.at(row, col) = s;
            }
        return r;
    }
};

// Builds the view matrix from three perpendicular unit vectors, one per row: right, up and
// backward. Its last column moves the eye to the origin.
Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up) {
    Vec3 f = Normalize(target - eye);
    Vec3 s = Cross(f, up);
    // When `up` runs along the line of sight the cross product vanishes and gives no right-hand
    // direction, so another axis stands in. Looking straight down with Y as up, |f.y| is 1, so X
    // is taken; Y itself would fail the same way.
    if (s.Length() < 1e-6f) s = Cross(f, std::fabs(f.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0});
    s = Normalize(s);
    // Already of unit length, because s and f are perpendicular unit vectors. The caller's `up`
    // need not be perpendicular to the line of sight; this one replaces it.
    Vec3 u = Cross(s, f);
    Mat4 r = Mat4::Identity();
    r.at(0, 0) = s.x, r.at(0, 1) = s.y, r.at(0, 2) = s.z;
    r.at(1, 0) = u.x, r.at(1, 1) = u.y, r.at(1, 2) = u.z;
    // The camera looks along its own −Z: a point 5 units in front of the eye gets a view z of −5.
    // The depth sorting and the sphere radius in Prepare rely on that sign.
    r.at(2, 0) = -f.x, r.at(2, 1) = -f.y, r.at(2, 2) = -f.z;
    r.at(0, 3) = -Dot(s, eye), r.at(1, 3) = -Dot(u, eye), r.at(2, 3) = Dot(f, eye);
    return r;
}

Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
    // Dividing by 360 rather than 180 turns the full angle into half of it in radians. A 90° view
    // gives 1 / tan 45° = 1.
    float f = 1.0f / std::tan(fovYDegrees * kPi / 360.0f);
    Mat4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // With the next element, this takes a view z of −nearZ to −1 and of −farZ to +1 after the
    // division by w.
    r.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
    r.at(2, 3) = 2 * farZ * nearZ / (nearZ - farZ);
    // Makes w the distance in front of the camera, which gives the perspective division and is
    // what Covers tests for points behind the eye.
    r.at(3, 2) = -1;
    return r;
}

// The formula below gives a pure rotation only for a unit quaternion, so q is normalised first.
// Draw counts on this when it builds the normal matrix without a general inverse.
Mat4 FromRotation(Quat q) {
    q = q.Normalized();
    Mat4 r = Mat4::Identity();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = 1 - 2 * (yy + zz), r.at(0, 1) = 2 * (xy - wz), r.at(0, 2) = 2 * (xz + wy);
    r.at(1, 0) = 2 * (xy + wz), r.at(1, 1) = 1 - 2 * (xx + zz), r.at(1, 2) = 2 * (yz - wx);
    r.at(2, 0) = 2 * (xz - wy), r.at(2, 1) = 2 * (yz + wx), r.at(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

// The mesh's own scale for a render description: every mesh is built in a unit cube.
Vec3 MeshScale(const RenderDesc& d) {
    // Sizes lose their sign and are kept off zero: Draw divides by each of them, and a negative
    // one could mirror the mesh and turn its winding inside out, so that culling dropped the wrong
    // faces.
    auto positive = [](float v) { return std::max(std::fabs(v), 1e-4f); };
    switch (d.mesh) {
        // A sphere takes its diameter from size.x alone, so y and z have no effect on it.
        case MeshKind::Sphere: return {positive(d.size.x), positive(d.size.x), positive(d.size.x)};
        case MeshKind::Box: return {positive(d.size.x), positive(d.size.y), positive(d.size.z)};
        case MeshKind::Cylinder: return {positive(d.size.x), positive(d.size.y), positive(d.size.x)};
        // The drum mesh lies along X while the description keeps length in size.y and diameter in
        // size.x, so the two change places here. A size of {2, 3, …} gives a scale of {3, 2, 2}.
        case MeshKind::Drum: return {positive(d.size.y), positive(d.size.x), positive(d.size.x)};
    }
    return {1, 1, 1};
}

// Builds triangles whose winding faces the way their normals point, so back faces can be culled.
class MeshBuilder {
public:
    // Both vectors belong to the caller and must outlive the builder, which appends to them.
    std::vector<Renderer3D::Vertex>* vertices;
    std::vector<std::uint32_t>* indices;

    // Appends without looking for duplicates and returns the new vertex's index. Corners that
    // share a position but need different normals therefore stay separate.
    std::uint32_t Add(Vec3 p, Vec3 n) {
        vertices->push_back({p.x, p.y, p.z, n.x, n.y, n.z});
        return static_cast<std::uint32_t>(vertices->size() - 1);
    }
    // Compares the triangle's geometric normal with the sum of its vertex normals and swaps two
    // corners when they disagree. The shape builders can thus list corners in either direction and
    // still get counter-clockwise triangles seen from outside, which SetUpDrawing declares as the
    // front.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vec3 pa = P(a), pb = P(b), pc = P(c);
        Vec3 n = N(a) + N(b) + N(c);
        if (Dot(Cross(pb - pa, pc - pa), n) < 0) std::swap(b, c);
        indices->insert(indices->end(), {a, b, c});
    }
    // The corners must follow one another round the outline, since the quad is split along the
    // diagonal from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

private:
    Vec3 P(std::uint32_t i) const { return {(*vertices)[i].px, (*vertices)[i].py, (*vertices)[i].pz}; }
    Vec3 N(std::uint32_t i) const { return {(*vertices)[i].nx, (*vertices)[i].ny, (*vertices)[i].nz}; }
};

// Lays out a grid of rings + 1 rows from the top pole to the bottom one, each of segments + 1
// vertices. The last vertex of a row repeats the position of the first, so each segment can use s
// + 1 without wrapping round.
void BuildSphere(MeshBuilder& b, int rings, int segments) {
    std::uint32_t first = static_cast<std::uint32_t>(b.vertices->size());
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi * r / rings;
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * s / segments;
            Vec3 n{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
            // On a sphere round the origin the normal is the direction from the centre, so the
            // position is that direction at radius 0.5.
            b.Add(n * 0.5f, n);
        }
    }
    auto at = [&](int r, int s) { return first + static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // All vertices of a pole's row share one point, so half of each cell touching a pole
            // would have no area; these two tests leave that half out. A mesh of 8 rings and 12
            // segments ends up with 2 × 12 × 7 = 168 triangles.
            if (r > 0) b.Triangle(at(r, s), at(r, s + 1), at(r + 1, s + 1));
            if (r < rings - 1) b.Triangle(at(r, s), at(r + 1, s + 1), at(r + 1, s));
        }
}

// Each face gets four vertices of its own, 24 in all with 36 indices. Shared corners would blend
// the normals of three faces, which would round off the lighting and leave the labels without a
// flat face to sit on.
void BuildBox(MeshBuilder& b) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // Fixes the face's own axis at ±0.5 and spreads u and v over the other two, taken
            // cyclically: for axis 1, u goes to z and v to x.
            auto corner = [&](float u, float v) {
                float c[3];
                c[axis] = 0.5f * sign;
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                return Vec3{c[0], c[1], c[2]};
            };
            float n[3] = {0, 0, 0};
            n[axis] = sign;
            Vec3 normal{n[0], n[1], n[2]};
            // C++ does not fix the order in which these Add calls run, so the vertices may be
            // stored in any order. Quad still receives the indices in the order of the corners,
            // which is all it needs.
            b.Quad(b.Add(corner(-0.5f, -0.5f), normal), b.Add(corner(0.5f, -0.5f), normal),
                   b.Add(corner(0.5f, 0.5f), normal), b.Add(corner(-0.5f, 0.5f), normal));
        }
}

// A cylinder of diameter 1 and length 1 along Y, or along X when `alongX`: its side first, then
// its two ends. Returns how many indices the side has.
int BuildCylinder(MeshBuilder& b, int segments, bool alongX) {
    // A quarter turn about Z that takes +Y to +X and +X to −Y. Positions and normals both pass
    // through it, so they stay matched.
    auto place = [alongX](Vec3 v) { return alongX ? Vec3{v.y, -v.x, v.z} : v; };
    std::vector<std::uint32_t> bottom, top;
    for (int s = 0; s <= segments; ++s) {
        float theta = 2 * kPi * s / segments;
        Vec3 n{std::sin(theta), 0, std::cos(theta)};
        bottom.push_back(b.Add(place(Vec3{n.x * 0.5f, -0.5f, n.z * 0.5f}), place(n)));
        top.push_back(b.Add(place(Vec3{n.x * 0.5f, 0.5f, n.z * 0.5f}), place(n)));
    }
    const std::size_t before = b.indices->size();
    for (int s = 0; s < segments; ++s) b.Quad(bottom[s], bottom[s + 1], top[s + 1], top[s]);
    // With 64 segments this is 64 × 6 = 384 indices, and the two ends after them add 2 × 64 × 3 =
    // 384 more. Counting from `before` keeps it right even if the builder already held other
    // triangles.
    const int side = static_cast<int>(b.indices->size() - before);
    // The ends repeat the rim positions of the side because their normals point along the axis
    // instead of outwards; sharing vertices would smear the light across the edge.
    for (float y : {-0.5f, 0.5f}) {
        Vec3 n = place(Vec3{0, y * 2, 0});
        std::uint32_t centre = b.Add(place(Vec3{0, y, 0}), n);
        std::vector<std::uint32_t> rim;
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * s / segments;
            rim.push_back(b.Add(place(Vec3{std::sin(theta) * 0.5f, y, std::cos(theta) * 0.5f}), n));
        }
        for (int s = 0; s < segments; ++s) b.Triangle(centre, rim[s], rim[s + 1]);
    }
    return side;
}

// Shader bodies; Compile puts the header of the OpenGL in use (Gl.h) in front of each.
const char* kVertexShader = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormal;
out vec3 vNormalView;
out vec3 vPosView;
out vec3 vLocalPos;
out vec3 vLocalNormal;
out vec3 vCentreView;
void main() {
    vec4 view = uView * uModel * vec4(aPos, 1.0);
    vPosView = view.xyz;
    vCentreView = (uView * uModel * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
    vNormalView = uNormal * aNormal;
    vLocalPos = aPos;
    vLocalNormal = aNormal;
    gl_Position = uProj * view;
}
)";

// One source for the four kinds of surface, compiled once per kind (a software rasteriser runs
// every branch of a shader for every pixel, so each kind gets only the work it needs):
// SURFACE_DRUM_SIDE and SURFACE_DRUM_CAP the see-through drum's side and ends (axis along local
// X), SURFACE_BALL a sphere with its number on a badge turned to the viewer, SURFACE_FACES a
// solid with its label on flat faces, and none of them a plain lit solid (a sphere shinier than
// the rest).
const char* kFragmentShader = R"(in vec3 vNormalView;
in vec3 vPosView;
in vec3 vLocalPos;
in vec3 vLocalNormal;
in vec3 vCentreView;
uniform vec4 uColor;
uniform sampler2D uFont;
uniform int uGlyphCount;
uniform vec4 uGlyphQuad[4]; // glyph boxes in badge space, -1 to 1, y down
uniform vec4 uGlyphUv[4];
uniform vec4 uLabelColor;
uniform vec3 uLight;        // towards the light, in view space
uniform vec2 uShine;        // a plain solid's shininess and specular strength
uniform float uMirror;      // -1 where the view is mirrored, else 1
out vec4 fragColor;

float Line(float distance, float halfWidth, float pixel) {
    return 1.0 - smoothstep(halfWidth - pixel, halfWidth + pixel, distance);
}

// Where on the nearest badge this point lies: the badge faces the dominant axis of `n`.
vec2 BadgeCoord(vec3 n, vec3 p) {
    vec3 a = abs(n);
    if (a.z >= a.x && a.z >= a.y) return n.z > 0.0 ? vec2(p.x, -p.y) : vec2(-p.x, -p.y);
    if (a.x >= a.y) return n.x > 0.0 ? vec2(-p.z, -p.y) : vec2(p.z, -p.y);
    return n.y > 0.0 ? vec2(p.x, p.z) : vec2(p.x, -p.z);
}

// How much ink of the label covers point `p` of a badge, where `onBadge`. Loops stand where ifs
// would do: a software rasteriser runs both sides of an if for every pixel, but skips a loop that
// no pixel of a block enters, and most of a ball is off its badges and most of a badge off the
// glyphs. The font's atlas has no mipmaps, so the level is stated rather than derived.
float GlyphCoverage(vec2 p, bool onBadge) {
    float a = 0.0;
    int count = onBadge ? uGlyphCount : 0;
    for (int i = 0; i < count; ++i) {
        vec4 q = uGlyphQuad[i];
        bool inGlyph = p.x >= q.x && p.x <= q.z && p.y >= q.y && p.y <= q.w;
        for (int k = inGlyph ? 0 : 1; k < 1; ++k) {
            vec2 t = (p - q.xy) / (q.zw - q.xy);
            a = max(a, textureLod(uFont, mix(uGlyphUv[i].xy, uGlyphUv[i].zw, t), 0.0).a);
        }
    }
    return a;
}

vec3 Shade(vec3 base, vec3 n, float shininess, float specular) {
    vec3 v = normalize(-vPosView);
    vec3 l = normalize(uLight);
    float diffuse = max(dot(n, l), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    vec3 ambient = base * mix(0.28, 0.46, sky);
    vec3 h = normalize(l + v);
    float shine = specular * pow(max(dot(n, h), 0.0), shininess) * step(0.0, dot(n, l));
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.15;
    return ambient + base * 0.78 * diffuse + vec3(shine + rim);
}

void main() {
    vec3 n = normalize(vNormalView);
    if (!gl_FrontFacing) n = -n;
    vec3 base = clamp(uColor.rgb, 0.0, 1.0);
    float alpha = clamp(uColor.a, 0.0, 1.0);

#if defined(SURFACE_DRUM_SIDE) || defined(SURFACE_DRUM_CAP)
    vec3 p = vLocalPos;
#if defined(SURFACE_DRUM_SIDE)
    float around = (atan(p.z, p.y) / 6.2831853 + 0.5) * 16.0;
    float along = (p.x + 0.5) * 4.0;
    float wire = max(Line(abs(fract(around + 0.5) - 0.5), 0.05, fwidth(around)),
                     Line(abs(fract(along + 0.5) - 0.5), 0.03, fwidth(along)));
#else
    float r = length(p.yz) * 2.0;
    float spoke = (atan(p.z, p.y) / 6.2831853 + 0.5) * 8.0;
    float ring = r * 3.0;
    float wire = max(Line(abs(fract(ring + 0.5) - 0.5), 0.04, fwidth(ring)),
                     Line(abs(fract(spoke + 0.5) - 0.5), 0.04 / max(r, 0.05), fwidth(spoke)));
#endif
    float facing = abs(dot(n, normalize(-vPosView)));
    float glass = (0.10 + 0.35 * pow(1.0 - facing, 2.0)) * alpha;
    vec3 metal = Shade(mix(base, vec3(1.0), 0.45), n, 24.0, 0.6);
    vec3 pane = Shade(base, n, 64.0, 0.8);
    fragColor = vec4(mix(pane, metal, wire), mix(glass, 0.9 * alpha, wire));
#elif defined(SURFACE_BALL)
    // The number stands upright on the side of the ball toward the viewer, whichever way the
    // ball has turned: its badge is the cap of the ball whose normals lean less than
    // BALL_BADGE (the sine of its angle) off the line to the eye, which the eye sees as a
    // disc BALL_BADGE of the ball's outline across, and the label lies flat on that disc.
    vec3 toEye = normalize(-vCentreView);
    // Upright as the view is; a ball straight above or below the eye takes the view's across.
    vec3 side = cross(vec3(0.0, 1.0, 0.0), toEye);
    vec3 right = dot(side, side) > 1e-6 ? normalize(side) : vec3(1.0, 0.0, 0.0);
    vec3 up = cross(toEye, right);
    vec2 p = vec2(dot(n, right) * uMirror, -dot(n, up)) / BALL_BADGE;
    float r = length(p);
    float pixel = fwidth(r);
    float badge = 1.0 - smoothstep(1.0 - pixel, 1.0 + pixel, r);
    // Spots fixed on the ball, one round each of its six axes, show it turning: on a ball with a
    // light badge they take a tint of the number's colour, in the ring of the ball's colour round
    // the badge; on one whose light number stands straight on it they are darker, under the
    // number as well.
    vec3 ln = normalize(vLocalNormal);
    float spotR = length(BadgeCoord(ln, ln)) / 0.42;
    float spot = 1.0 - smoothstep(1.0 - fwidth(spotR), 1.0 + fwidth(spotR), spotR);
    vec3 label = clamp(uLabelColor.rgb, 0.0, 1.0);
    if (dot(label, vec3(0.3, 0.59, 0.11)) < 0.5) {
        base = mix(base, mix(base, label, 0.35), spot * (1.0 - badge));
        base = mix(base, mix(base, vec3(1.0), 0.92), badge);
    } else {
        base *= 1.0 - 0.22 * spot;
    }
    // The digits may reach past the badge's edge at their corners, still on the ball.
    base = mix(base, label, GlyphCoverage(p, r < 1.0 / BALL_BADGE) * uLabelColor.a);
    fragColor = vec4(Shade(base, n, 60.0, 0.55), alpha);
#elif defined(SURFACE_FACES)
    vec3 ln = normalize(vLocalNormal);
    vec2 p = BadgeCoord(ln, vLocalPos) * 2.0;
    float dominant = max(abs(ln.x), max(abs(ln.y), abs(ln.z)));
    base = mix(base, clamp(uLabelColor.rgb, 0.0, 1.0), GlyphCoverage(p, dominant > 0.99) * uLabelColor.a);
    fragColor = vec4(Shade(base, n, 24.0, 0.25), alpha);
#else
    fragColor = vec4(Shade(base, n, uShine.x, uShine.y), alpha);
#endif
}
)";

// Compiles `source` after the header of the OpenGL in use and `defines` (whole lines).
std::uint32_t Compile(GLenum kind, const char* defines, const char* source) {
    GLuint shader = glCreateShader(kind);
    // OpenGL joins the three strings into one source, so the defines stand before the #if lines
    // that test them. The null lengths passed below mean that each part ends at its zero byte.
    const char* parts[3] = {gl::kShaderHeader, defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // A failure is printed, with the log cut to fit the buffer, and reported as 0, a name OpenGL
    // never gives to a shader; Build tests for it.
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "varenda: 3D shader does not compile: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Decodes the first code points of a UTF-8 label.
int DecodeLabel(const std::string& text, unsigned (&out)[4]) {
    // At most four code points are taken, as many as the shader's glyph arrays and the 16-float
    // buffers of LayOutLabel hold. Longer labels are cut there.
    int count = 0;
    for (std::size_t i = 0; i < text.size() && count < 4;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The lead byte keeps only its payload bits: five, four or three of them for one, two or
        // three bytes to follow. The bytes C3 A9 give 3 from the lead, then 3 × 64 + 0x29 = 0xE9.
        if (extra) cp = c & (0x3F >> extra);
        ++i;
        // Also stops at the end of the text, so a sequence cut short yields the bits read so far
        // instead of reading past the string.
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        out[count++] = cp;
    }
    return count;
}

}  // namespace

// Needs the OpenGL context that made these objects to be current. Names that are still 0 were
// never created, as after an Init that stopped early, and are passed over.
Renderer3D::~Renderer3D() {
    std::vector<Mesh*> meshes{&box_, &cylinder_, &drum_};
    for (Mesh& m : spheres_) meshes.push_back(&m);
    for (Mesh* m : meshes) {
        if (m->vao) glDeleteVertexArrays(1, &m->vao);
        if (m->vbo) glDeleteBuffers(1, &m->vbo);
        if (m->ibo) glDeleteBuffers(1, &m->ibo);
    }
    for (Program& p : programs_)
        if (p.id) glDeleteProgram(p.id);
}

Renderer3D::Mesh Renderer3D::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    // The vertex array is bound before anything else because it records the index buffer binding
    // and the attribute layout set below; Draw then has to bind just this one object.
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Locations 0 and 1 are those the vertex shader declares, and the offsets follow Vertex: three
    // floats of position, then three of normal. A change to Vertex has to be matched here.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(3 * sizeof(float)));
    // Unbound so that a later index buffer binding elsewhere does not alter this mesh.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<int>(indices.size());
    return mesh;
}

bool Renderer3D::Build(Program& program, const char* defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, "", kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, kFragmentShader);
    // Either shader may have failed alone, so the one that did compile is deleted before giving
    // up.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint id = glCreateProgram();
    // Stored before linking, so the destructor deletes the program even when the link fails.
    program.id = id;
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // The shaders stay attached, so OpenGL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::fprintf(stderr, "varenda: 3D shaders do not link\n");
        return false;
    }
    const std::pair<int Program::*, const char*> uniforms[] = {
        {&Program::uModel, "uModel"},           {&Program::uView, "uView"},
        {&Program::uProj, "uProj"},             {&Program::uNormal, "uNormal"},
        {&Program::uColor, "uColor"},           {&Program::uFont, "uFont"},
        {&Program::uGlyphCount, "uGlyphCount"}, {&Program::uGlyphQuad, "uGlyphQuad"},
        {&Program::uGlyphUv, "uGlyphUv"},       {&Program::uLabelColor, "uLabelColor"},
        {&Program::uLight, "uLight"},           {&Program::uShine, "uShine"},
        {&Program::uMirror, "uMirror"}};
    // A uniform that this kind of surface does not use is reported as −1, and OpenGL ignores
    // values sent to −1. That lets SetUpDrawing and Draw's `place` treat all the programs alike.
    for (const auto& [member, name] : uniforms) program.*member = glGetUniformLocation(id, name);
    return true;
}

// Needs a current OpenGL context. Compiles the programs first and returns false at the first that
// fails, before any mesh is made.
bool Renderer3D::Init() {
    // The shader gets its badge size from the same constant that BallLabelHeight uses, so the
    // height reported there agrees with what is drawn.
    const std::string ball = "#define SURFACE_BALL 1\n#define BALL_BADGE " + std::to_string(kBallBadge) + "\n";
    // These must stand in the order of Surface, because Draw picks a program by that value. The
    // assertion below checks how many there are, not their order.
    const char* defines[] = {"", ball.c_str(), "#define SURFACE_FACES 1\n",
                             "#define SURFACE_DRUM_SIDE 1\n", "#define SURFACE_DRUM_CAP 1\n"};
    static_assert(std::size(defines) == static_cast<std::size_t>(Surface::Count));
    for (std::size_t i = 0; i < programs_.size(); ++i)
        if (!Build(programs_[i], defines[i])) return false;

    // The vectors live only for this call: Upload copies them into OpenGL's buffers, so no
    // geometry is kept in main memory.
    auto build = [this](auto&& fill) {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        MeshBuilder b{&vertices, &indices};
        fill(b);
        return Upload(vertices, indices);
    };
    static_assert(std::size(kSphereSegments) == kSphereDetails);
    // The rings come to 8, 12, 16 and 24 for the 12, 18, 24 and 36 segments. The index into
    // spheres_ is the one SphereDetail returns.
    for (int i = 0; i < kSphereDetails; ++i)
        spheres_[i] = build([i](MeshBuilder& b) { BuildSphere(b, kSphereSegments[i] * 2 / 3, kSphereSegments[i]); });
    box_ = build([](MeshBuilder& b) { BuildBox(b); });
    cylinder_ = build([](MeshBuilder& b) { BuildCylinder(b, 40, false); });
    int drumSide = 0;
    drum_ = build([&drumSide](MeshBuilder& b) { drumSide = BuildCylinder(b, 64, true); });
    // Draw needs to know where the side's indices end, since the side and the ends use different
    // programs.
    drum_.sideIndexCount = drumSide;
    return true;
}

namespace {

Renderer3D::PixelRect Union(Renderer3D::PixelRect a, Renderer3D::PixelRect b) {
    // An empty rectangle adds nothing, whatever its position. Prepare can therefore begin with an
    // empty one and gather changes into it.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The framebuffer pixels an object can touch: its mesh's unit cube through `clip` (projection ×
// view × model) into `viewport`, with a margin for the smoothed edges; the whole viewport when
// part of it is behind the camera.
Renderer3D::PixelRect Covers(const Mat4& clip, Renderer3D::PixelRect viewport) {
    // The bounds start inside out so that the first corner sets all four. The cube is convex and
    // wholly in front of the camera when the loop ends, so the box round its eight projected
    // corners holds everything inside it.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the signs: corner 5, binary 101, is (0.5, −0.5, 0.5).
        const float p[3] = {corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        float c[4];
        for (int row = 0; row < 4; ++row)
            c[row] = clip.at(row, 0) * p[0] + clip.at(row, 1) * p[1] + clip.at(row, 2) * p[2] + clip.at(row, 3);
        // c[3] is the distance in front of the eye. Dividing by a negative one would mirror the
        // corner to the wrong side, and by one near zero would throw it far off, so no useful box
        // exists.
        if (c[3] < 1e-4f) return viewport;
        // Takes −1..1 to pixels, with y counted from the bottom as OpenGL does. At 0.5 in a
        // viewport that starts at 100 and is 800 wide, x is 100 + 0.75 × 800 = 700.
        const float x = viewport.x + (c[0] / c[3] * 0.5f + 0.5f) * viewport.w;
        const float y = viewport.y + (c[1] / c[3] * 0.5f + 0.5f) * viewport.h;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    constexpr float kMargin = 2;
    const float limit = 1e7f;  // far outside any framebuffer, and still a whole int
    // Clamped before the cast because converting a float outside the range of int is undefined.
    // Rounding down here and up for the far edges keeps partly covered pixels inside.
    const int ix0 = static_cast<int>(std::floor(std::clamp(x0 - kMargin, -limit, limit)));
    const int iy0 = static_cast<int>(std::floor(std::clamp(y0 - kMargin, -limit, limit)));
    const int ix1 = static_cast<int>(std::ceil(std::clamp(x1 + kMargin, -limit, limit)));
    const int iy1 = static_cast<int>(std::ceil(std::clamp(y1 + kMargin, -limit, limit)));
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

}  // namespace

Renderer3D::PixelRect Renderer3D::Intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch share no pixel and count as empty. {0, 0, 10, 10} and {10, 0,
    // 5, 5} give x0 = x1 = 10.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Leaves out the fields that follow from others: `transparent` comes from mesh and colour, depth
// from the model and the view, and rotation and scale are already part of `model`. A new field
// that changes the picture on its own must be added here.
bool Renderer3D::Look::Same(const Look& o) const {
    return mesh == o.mesh && detail == o.detail && model == o.model && color == o.color && labelColor == o.labelColor &&
           label == o.label && covers == o.covers;
}

Renderer3D::PixelRect Renderer3D::Prepare(const Scene& scene, const Camera& camera, PixelRect viewport,
                                          const ImFont* labelFont, std::uint32_t fontTexture) {
    View& v = next_;
    // After a Draw, next_ holds the view drawn before the last one. Clearing its list drops those
    // entries but keeps the memory for reuse.
    v.looks.clear();
    v.viewport = viewport;
    v.font = labelFont;
    v.fontTexture = fontTexture;
    v.mirrored = camera.mirrored;
    if (!programs_[0].id || viewport.Empty()) return viewport;

    const Mat4 view = LookAt(camera.position, camera.target, camera.up);
    // Both clipping planes follow the distance to the target, which keeps depth precision fit for
    // small and large scenes. At distance 10 they lie at 0.1 and 620. The floor of 0.1 covers a
    // camera sitting on its target.
    float distance = std::max((camera.target - camera.position).Length(), 0.1f);
    Mat4 proj = Perspective(std::clamp(camera.fovDegrees, 5.0f, 150.0f), static_cast<float>(viewport.w) / viewport.h,
                            std::max(0.01f, distance * 0.01f), distance * 60 + 20);
    // Turns the picture left to right. This also reverses each triangle's winding and the across
    // direction of ball labels, which SetUpDrawing makes up for with the front face and uMirror.
    if (camera.mirrored) proj.at(0, 0) = -proj.at(0, 0);
    v.view = view.m;
    v.proj = proj.m;
    const Mat4 projView = proj * view;

    for (const auto& owned : scene.Objects()) {
        const GameObject& o = *owned;
        if (!o.render || !o.ActiveInHierarchy()) continue;
        const RenderDesc& d = *o.render;
        Vec3 position = o.transform.Position();
        Mat4 rotation = FromRotation(o.transform.Rotation());
        Vec3 s = MeshScale(d);
        Mat4 scale = Mat4::Identity();
        scale.at(0, 0) = s.x, scale.at(1, 1) = s.y, scale.at(2, 2) = s.z;
        Mat4 translate = Mat4::Identity();
        translate.at(0, 3) = position.x, translate.at(1, 3) = position.y, translate.at(2, 3) = position.z;
        const Mat4 model = translate * rotation * scale;
        Look look;
        look.model = model.m;
        // Kept apart from the model matrix because Draw needs the rotation and the scale
        // separately for the normals.
        look.rotation = rotation.m;
        look.scale = s;
        // The view z of the object's centre, negative in front of the camera, so the larger value
        // is the nearer object.
        look.depth = (view * translate).at(2, 3);
        // A drum is blended even at full colour alpha, because its shader makes the panes between
        // the wires see-through by itself.
        look.transparent = d.mesh == MeshKind::Drum || d.color.a < 0.999f;
        look.mesh = d.mesh;
        if (d.mesh == MeshKind::Sphere) {
            // The radius on the screen: half the diameter, through the projection at its depth.
            const float radius = 0.5f * s.x * proj.at(1, 1) * viewport.h * 0.5f / std::max(-look.depth, 1e-3f);
            // A sphere of diameter 1 at distance 10, with a 90° view 800 pixels high, has a radius
            // of 0.5 × 1 × 1 × 800 × 0.5 / 10 = 20 pixels and gets the 24-segment mesh. A centre
            // at or behind the eye is held at 0.001, which gives a huge radius and so the finest
            // mesh.
            look.detail = SphereDetail(radius);
        }
        look.color = d.color;
        look.labelColor = d.labelColor;
        look.label = d.label;
        look.covers = Covers(projView * model, viewport);
        v.looks.push_back(std::move(look));
    }
    // Opaque objects first, nearest first, so that the depth test spares the shading of what
    // they hide; see-through ones after them, farthest first.
    std::stable_sort(v.looks.begin(), v.looks.end(), [](const Look& a, const Look& b) {
        // The sort is stable, so objects of equal depth keep the scene's order from one frame to
        // the next and do not look changed in the comparison below.
        if (a.transparent != b.transparent) return !a.transparent;
        // With depths −2 and −10, opaque objects go −2 then −10, and see-through ones −10 then −2.
        return a.transparent ? a.depth < b.depth : a.depth > b.depth;
    });

    // Compares with what Draw last took over. A different camera, viewport, font or font texture
    // can affect every pixel, and a different number of objects leaves no sound way to pair the
    // lists, so those repaint everything, as does the first frame.
    const View& was = drawnView_;
    if (!drawnValid_ || was.view != v.view || was.proj != v.proj || was.mirrored != v.mirrored ||
        !(was.viewport == v.viewport) || was.font != v.font || was.fontTexture != v.fontTexture ||
        was.looks.size() != v.looks.size())
        return viewport;
    // An object that moved or changed repaints where it was and where it is; the drawing order
    // is compared too, as it decides how see-through objects blend.
    PixelRect changed;
    for (std::size_t i = 0; i < v.looks.size(); ++i)
        if (!v.looks[i].Same(was.looks[i])) changed = Union(changed, Union(v.looks[i].covers, was.looks[i].covers));
    // Covers may reach beyond the viewport, so the result is cut to it. When nothing changed it is
    // empty, and Draw then leaves the framebuffer alone.
    return Intersect(changed, viewport);
}

// Draws the view that the latest Prepare built, within `clip`. Each Draw needs its own Prepare
// first, as the swap below would otherwise bring back the older view.
void Renderer3D::Draw(PixelRect clip) {
    drawn_ = 0;
    // Done before the early return, so the view counts as drawn even when `clip` is empty and the
    // next Prepare compares with it. Swapping also hands the old list's memory back to next_.
    std::swap(drawnView_, next_);
    drawnValid_ = true;
    const View& v = drawnView_;
    if (!programs_[0].id || v.viewport.Empty() || clip.Empty() || v.looks.empty()) return;

    Mat4 view;
    view.m = v.view;
    SetUpDrawing(v, clip);

    bool blending = false;
    const Program* current = nullptr;
    // Switches programs only when the kind of surface changes. Uniform calls write to the program
    // in use, so values for a surface must be sent after this has returned it.
    auto use = [&current, this](Surface surface) -> const Program& {
        const Program& p = programs_[static_cast<int>(surface)];
        if (current != &p) glUseProgram(p.id);
        current = &p;
        return p;
    };
    for (const Look& item : v.looks) {
        // Entered at most once: the list has its see-through objects at the end. From here depth
        // is tested but no longer written, so solids still hide these objects while they do not
        // hide one another.
        if (item.transparent && !blending) {
            blending = true;
            glEnable(GL_BLEND);
            // Alpha has factors of its own so that it builds up as coverage: 0.5 over 0.5 gives
            // 0.5 + 0.5 × 0.5 = 0.75. The colour's factors would leave it at 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        // Normals: the view's and the object's rotation, with the inverse of the object's scale.
        Mat4 rotation;
        rotation.m = item.rotation;
        Mat4 vr = view * rotation;
        float normal[9];
        // A stretched axis must shrink the normal, or it would no longer stand square to the
        // surface. At scale (2, 1, 1) the direction (1, 1, 0) becomes (0.5, 1, 0), and the
        // fragment shader restores its length. MeshScale keeps these divisors above zero.
        const float inv[3] = {1 / item.scale.x, 1 / item.scale.y, 1 / item.scale.z};
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) normal[col * 3 + row] = vr.at(row, col) * inv[col];
        auto place = [&](const Program& p) {
            glUniformMatrix4fv(p.uModel, 1, GL_FALSE, item.model.data());
            glUniformMatrix3fv(p.uNormal, 1, GL_FALSE, normal);
            glUniform4f(p.uColor, item.color.r, item.color.g, item.color.b, item.color.a);
        };

        if (item.mesh == MeshKind::Drum) {
            // The far side of the cage first, then the near side over it; each the side, then
            // the ends, as the mesh lays them out.
            glBindVertexArray(drum_.vao);
            // Culling the front faces draws the inside of the far wall. GL_BACK comes second,
            // which also leaves the culling as the solids later in the list need it.
            for (GLenum cull : {GL_FRONT, GL_BACK}) {
                glCullFace(cull);
                place(use(Surface::DrumSide));
                glDrawElements(GL_TRIANGLES, drum_.sideIndexCount, GL_UNSIGNED_INT, nullptr);
                place(use(Surface::DrumCap));
                // The offset is in bytes: 384 side indices of 4 bytes put the ends at 1536.
                glDrawElements(GL_TRIANGLES, drum_.indexCount - drum_.sideIndexCount, GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(drum_.sideIndexCount) *
                                                       sizeof(std::uint32_t)));
            }
            ++drawn_;
            continue;
        }

        int glyphs = 0;
        float quads[16], uvs[16];
        const bool sphere = item.mesh == MeshKind::Sphere;
        // The result can still be 0 for a label that is not empty, for instance one of blanks
        // only. Such an object is drawn by the plain program like an unlabelled one.
        if (!item.label.empty() && v.font) glyphs = LayOutLabel(*v.font, item.label, sphere, quads, uvs);
        const Program& p = use(glyphs == 0 ? Surface::Plain : sphere ? Surface::Ball : Surface::Faces);
        place(p);
        // Only the plain program reads uShine. The values sent to it equal those written into the
        // ball and faces shaders, so an object's shine does not change when it gains or loses its
        // label.
        if (glyphs > 0) {
            glUniform4fv(p.uGlyphQuad, glyphs, quads);
            glUniform4fv(p.uGlyphUv, glyphs, uvs);
            glUniform1i(p.uGlyphCount, glyphs);
            glUniform4f(p.uLabelColor, item.labelColor.r, item.labelColor.g, item.labelColor.b, item.labelColor.a);
        } else {
            // A sphere is shinier than the other solids.
            glUniform2f(p.uShine, sphere ? 60.0f : 24.0f, sphere ? 0.55f : 0.25f);
        }

        // `detail` is set by Prepare for spheres alone, and drums have been dealt with above, so
        // what remains after the box is the cylinder.
        const Mesh& mesh = sphere ? spheres_[item.detail] : item.mesh == MeshKind::Box ? box_ : cylinder_;
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawn_;
    }

    RestoreState();
}

void Renderer3D::SetUpDrawing(const View& v, PixelRect clip) {
    glViewport(v.viewport.x, v.viewport.y, v.viewport.w, v.viewport.h);
    // The scissor limits glClear as well as drawing, so depth outside `clip` stays untouched.
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.w, clip.h);
    // Must come before the clear, because glClear leaves the depth buffer alone while depth writes
    // are off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A mirrored view turns every triangle's winding round.
    glFrontFace(v.mirrored ? GL_CW : GL_CCW);
    glDisable(GL_BLEND);

    // Uniform values belong to a program, so those shared by the whole view are sent to each one.
    // The last program stays in use afterwards, which is why Draw starts with no current program
    // of its own.
    for (const Program& p : programs_) {
        glUseProgram(p.id);
        glUniformMatrix4fv(p.uView, 1, GL_FALSE, v.view.data());
        glUniformMatrix4fv(p.uProj, 1, GL_FALSE, v.proj.data());
        // The light comes from above, a little to the left, and from the viewer's side.
        glUniform3f(p.uLight, -0.35f, 0.75f, 0.6f);
        glUniform1f(p.uMirror, v.mirrored ? -1.0f : 1.0f);
        glUniform1i(p.uFont, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, v.fontTexture);
}

namespace {

// How a label's ink of `w` × `h` is scaled to fit its badge, across and up. A box's face takes
// it at most 1.5 wide and 1.1 high; a ball's round badge takes it condensed across, as numbers
// are printed on lottery balls, as high as its corners stay within kBallLabelReach of its centre.
void LabelFit(bool ball, float w, float h, float& across, float& up) {
    // Badge coordinates run from −1 to 1, so a face is 2 across. Ink of 30 × 10 gets min(0.05,
    // 0.11) = 0.05 and ends 1.5 wide and 0.5 high. Both sizes must be above zero, which
    // LayOutLabel checks first.
    if (!ball) {
        across = up = std::min(1.5f / w, 1.1f / h);
        return;
    }
    // After condensing, the ink's half diagonal is up × hypot(condensed × w, h) / 2. Solving that
    // for the reach gives the second limit, and the first caps the height of narrow labels, whose
    // corners would allow more.
    up = std::min(Renderer3D::kBallLabelMostHigh / h, 2 * Renderer3D::kBallLabelReach / std::hypot(Renderer3D::kBallLabelCondensed * w, h));
    across = up * Renderer3D::kBallLabelCondensed;
}

}  // namespace

// Sets the glyphs side by side in the font's own units, then moves and scales them into badge
// coordinates with y down. Fills four floats per glyph in both arrays and returns how many glyphs
// were placed; at 0 the arrays hold nothing to use.
int Renderer3D::LayOutLabel(const ImFont& font, const std::string& label, bool ball, float (&quads)[16],
                            float (&uvs)[16]) {
    int glyphs = 0;
    unsigned codes[4];
    int count = DecodeLabel(label, codes);
    float pen = 0, minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < count; ++i) {
        const ImFontGlyph* g = font.FindGlyph(static_cast<ImWchar>(codes[i]));
        // A skipped code point takes no slot and does not move the pen, so the glyphs that are
        // found stay packed from the start of the arrays.
        if (!g) continue;
        float* q = quads + glyphs * 4;
        q[0] = pen + g->X0, q[1] = g->Y0, q[2] = pen + g->X1, q[3] = g->Y1;
        float* uv = uvs + glyphs * 4;
        uv[0] = g->U0, uv[1] = g->V0, uv[2] = g->U1, uv[3] = g->V1;
        // The bounds follow the ink rather than the advances, so the blank space a font leaves
        // beside a digit does not push the label off centre.
        minX = std::min(minX, q[0]), maxX = std::max(maxX, q[2]);
        minY = std::min(minY, q[1]), maxY = std::max(maxY, q[3]);
        pen += g->AdvanceX;
        ++glyphs;
    }
    // Blanks alone have ink of no width or height, which would make LabelFit divide by zero; they
    // count as no label.
    if (glyphs > 0 && maxX > minX && maxY > minY) {
        // Centred on the badge.
        float across = 1, up = 1;
        LabelFit(ball, maxX - minX, maxY - minY, across, up);
        float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
        // Steps through corners, not glyphs: even elements are x and odd ones y. The texture
        // coordinates stay as they are, since only the boxes move.
        for (int i = 0; i < glyphs * 4; i += 2) {
            quads[i] = (quads[i] - cx) * across;
            quads[i + 1] = (quads[i + 1] - cy) * up;
        }
    } else {
        glyphs = 0;
    }
    return glyphs;
}

// Gives the height of the label's ink as a share of the ball's diameter, or 0 when nothing would
// be drawn. It measures the boxes that LayOutLabel produces for drawing, so the two agree.
float Renderer3D::BallLabelHeight(const ImFont& font, const std::string& label) {
    float quads[16], uvs[16];
    const int glyphs = LayOutLabel(font, label, true, quads, uvs);
    if (glyphs == 0) return 0;
    float top = 1e9f, bottom = -1e9f;
    // Both corners of each box are visited, and i + 1 is the corner's y. As y points down, the
    // smallest is the top.
    for (int i = 0; i < glyphs * 4; i += 2) top = std::min(top, quads[i + 1]), bottom = std::max(bottom, quads[i + 1]);
    // The badge's coordinates run over kBallBadge of the ball's radius, half its diameter.
    return (bottom - top) * kBallBadge / 2;
}

// Undoes the depth, culling, winding and blending settings of a drawing pass. The viewport, the
// scissor test, the program in use and the bound texture stay as the pass left them.
void Renderer3D::RestoreState() {
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
}

}  // namespace varenda::frontend
