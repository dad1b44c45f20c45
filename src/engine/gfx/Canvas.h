#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {

// A shape for the canvas, in the canvas's user space (pixels, y down, before
// the current transform). Each kind knows its signed distance: negative
// inside, positive outside.
struct Shape {
    enum class Kind { RoundRect, Ellipse, Polygon, Capsule };
    Kind kind = Kind::RoundRect;
    Vector2 a, b;                 // rect: min corner and size; ellipse: centre and radii; capsule: ends
    float radius = 0;             // rect: corner radius; capsule: half thickness
    std::vector<Vector2> points;  // polygon, in order (either winding)

    static Shape Rect(float x, float y, float w, float h, float cornerRadius = 0);
    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    static Shape Polygon(std::vector<Vector2> points);
    // A thick segment with round ends.
    static Shape Capsule(Vector2 from, Vector2 to, float thickness);

    float Distance(Vector2 p) const;
    // Bounding box in user space: min corner and max corner.
    void Bounds(Vector2& min, Vector2& max) const;
};

// What fills a shape: a flat colour or a gradient in user space.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from{1, 1, 1, 1}, to{1, 1, 1, 1};
    Vector2 p0, p1;  // linear: start and end points; radial: centre and (radius, 0)

    static Paint Solid(Color c);
    static Paint Linear(Vector2 start, Color startColor, Vector2 end, Color endColor);
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);
    Color At(Vector2 p) const;
};

// An RGBA image to draw art into: anti-aliased shapes with flat or gradient
// paint, outlines, soft edges, erasing and a transform stack. Pixels hold
// straight (not premultiplied) alpha, rows top to bottom.
class Canvas {
public:
    // While one lives on this thread, new canvases hold no pixels and
    // drawing on them does nothing: only their sizes are real. It finds out
    // which images art code makes without drawing them.
    class SizesOnly {
    public:
        SizesOnly();
        ~SizesOnly();
        SizesOnly(const SizesOnly&) = delete;
        SizesOnly& operator=(const SizesOnly&) = delete;

    private:
        bool m_Was;
    };

    Canvas(int width, int height);
    bool HasPixels() const { return !m_Pixels.empty(); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    Color GetPixel(int x, int y) const;
    void Clear(Color c = {0, 0, 0, 0});

    // Drawing. `feather` widens the edge ramp (pixels) for soft shadows and glows.
    void Fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
    void Fill(const Shape& shape, Color c, float feather = 1.0f) { Fill(shape, Paint::Solid(c), feather); }
    // A line along the shape's edge, centred on it.
    void Stroke(const Shape& shape, float width, Color c);
    // Fill with an outline drawn inside the edge (the shape does not grow).
    void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width);
    void FillOutlined(const Shape& shape, Color fill, Color outline, float width) {
        FillOutlined(shape, Paint::Solid(fill), outline, width);
    }
    // Fill limited to the inside of `clip` (highlights and shading on a part).
    void FillClipped(const Shape& shape, const Shape& clip, const Paint& paint);
    void FillClipped(const Shape& shape, const Shape& clip, Color c) { FillClipped(shape, clip, Paint::Solid(c)); }
    // Draws another canvas scaled into the rectangle at (x, y) of size w x h
    // (pixels, ignoring the transform), sampled smoothly. With a silhouette
    // colour only the source's alpha is used.
    void Stamp(const Canvas& source, float x, float y, float w, float h, const Color* silhouette = nullptr);
    // Puts a rim of `color`, `radius` pixels wide, around everything drawn so
    // far (behind it): an outline for silhouettes.
    void OutlineContent(float radius, Color color);
    // Makes the inside of the shape transparent (holes).
    void Erase(const Shape& shape);

    // Transform of user space to pixels: the last call applies first.
    void Save();
    void Restore();
    void Translate(float x, float y);
    void Scale(float s);
    void Scale(float sx, float sy);
    void Rotate(float degrees);  // clockwise on the image (y is down)

    // Gives fully transparent pixels the colour of their visible neighbours,
    // so filtered sampling shows no dark fringe at the edges.
    void BleedEdges(int passes = 1);

private:
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine Then(const Affine& inner) const;  // this * inner
        Affine Inverse() const;
        float ScaleFactor() const;
    };
    enum class Mode { Over, Erase };
    template <class Coverage>
    void Rasterise(const Shape& bounds, Coverage&& coverage, const Paint* paint, Mode mode);
    void Blend(int x, int y, Color c, float coverage);

    int m_Width, m_Height;
    std::vector<std::uint8_t> m_Pixels;
    Affine m_Transform;
    std::vector<Affine> m_Stack;
};

// Channel helpers for art code.
inline Color Mix(Color a, Color b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Shade(Color c, float amount);  // amount < 0 darkens, > 0 lightens
Color WithAlpha(Color c, float a);
Color Rgb(std::uint32_t hex, float alpha = 1.0f);  // 0xRRGGBB

} // namespace Engine::Gfx
