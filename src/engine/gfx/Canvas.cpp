/*
 * Draws antialiased shapes and images into an RGBA byte buffer on the CPU. A Shape gives a signed
 * distance, a Paint gives a colour, and Rasterise turns both into pixel coverage that Blend
 * composites. Shapes and paints live in user space, which the current transform maps to pixels;
 * Stamp, OutlineContent and BleedEdges work on pixels directly. Colours are stored with straight
 * alpha, so blending has to divide by the resulting alpha.
 */
#include "engine/gfx/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::Gfx {

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// Out-of-range values are clamped, and adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

// ---- shapes ----

Shape Shape::Rect(float x, float y, float w, float h, float cornerRadius) {
    Shape s;
    s.kind = Kind::RoundRect;
    s.a = {x, y};
    s.b = {std::max(w, 0.0f), std::max(h, 0.0f)};
    // Limited to half the shorter side, so a 10 by 4 box asked for radius 5 gets 2.
    s.radius = std::clamp(cornerRadius, 0.0f, std::min(s.b.x, s.b.y) * 0.5f);
    return s;
}

Shape Shape::Circle(Vector2 centre, float radius) { return Ellipse(centre, {radius, radius}); }

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    Shape s;
    s.kind = Kind::Ellipse;
    s.a = centre;
    // Kept above zero because Distance divides by both radii.
    s.b = {std::max(radii.x, 0.01f), std::max(radii.y, 0.01f)};
    return s;
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    Shape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    return s;
}

Shape Shape::Capsule(Vector2 from, Vector2 to, float thickness) {
    Shape s;
    s.kind = Kind::Capsule;
    s.a = from;
    s.b = to;
    s.radius = thickness * 0.5f;
    return s;
}

// Signed distance in user units: negative inside, 0 on the outline, positive outside. The drawing
// methods build their soft edges from it.
float Shape::Distance(Vector2 p) const {
    switch (kind) {
    case Kind::RoundRect: {
        const Vector2 half = b * 0.5f;
        const Vector2 c = a + half;
        // Measured from the inner box left after taking the radius off. For a 10 by 4 box at the
        // origin with radius 1, the point (12, 2) gives q = (3, -1), length 3, minus 1 is 2.
        const Vector2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    }
    case Kind::Ellipse: {
        const Vector2 d = p - a;
        // Equal radii make a circle, whose distance is exact.
        if (b.x == b.y) return Length(d) - b.x;
        const float k0 = Length({d.x / b.x, d.y / b.y});
        const float k1 = Length({d.x / (b.x * b.x), d.y / (b.y * b.y)});
        // At the centre the division below would be 0 by 0; the shorter radius is the true depth
        // there.
        if (k1 < 1e-6f) return -std::min(b.x, b.y);
        // An estimate that is 0 on the outline and approximate away from it. With radii 4 and 2
        // and offset (6, 0), k0 is 1.5 and k1 is 0.375, which gives 2.
        return k0 * (k0 - 1.0f) / k1;
    }
    case Kind::Polygon: {
        const std::size_t n = points.size();
        // Fewer than three points enclose nothing; the huge distance makes the coverage 0.
        if (n < 3) return 1e9f;
        float best = Dot(p - points[0], p - points[0]);
        float sign = 1;
        // j trails i and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const Vector2 e = points[j] - points[i];
            const Vector2 w = p - points[i];
            const float ee = Dot(e, e);
            // Nearest place on the edge, held between its ends; an edge of zero length counts as a
            // point.
            const float t = ee > 0 ? std::clamp(Dot(w, e) / ee, 0.0f, 1.0f) : 0.0f;
            const Vector2 q = w - e * t;
            best = std::min(best, Dot(q, q));
            const bool c1 = p.y >= points[i].y, c2 = p.y < points[j].y, c3 = e.x * w.y > e.y * w.x;
            // Each edge crossed by a horizontal ray from p flips the sign, so an odd number of
            // crossings means inside. Using >= at one end and < at the other keeps a shared corner
            // from being counted twice.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(best);
    }
    case Kind::Capsule: {
        const Vector2 pa = p - a, ba = b - a;
        const float bb = Dot(ba, ba);
        // A capsule whose ends coincide becomes a circle.
        const float h = bb > 0 ? std::clamp(Dot(pa, ba) / bb, 0.0f, 1.0f) : 0.0f;
        return Length(pa - ba * h) - radius;
    }
    }
    return 1e9f;
}

// The tight box in user space, without room for soft edges; Rasterise adds that.
void Shape::Bounds(Vector2& min, Vector2& max) const {
    switch (kind) {
    case Kind::RoundRect: min = a; max = a + b; return;
    case Kind::Ellipse: min = a - b; max = a + b; return;
    case Kind::Capsule:
        min = {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius};
        max = {std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
        return;
    case Kind::Polygon:
        if (points.empty()) {
            min = max = {};
            return;
        }
        min = max = points[0];
        for (auto& p : points) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        return;
    }
}

// ---- paint ----

Paint Paint::Solid(Color c) {
    Paint p;
    p.from = p.to = c;
    return p;
}

Paint Paint::Linear(Vector2 start, Color startColor, Vector2 end, Color endColor) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = start;
    p.p1 = end;
    p.from = startColor;
    p.to = endColor;
    return p;
}

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = centre;
    // The radius travels in p1.x, and its floor keeps At from dividing by zero.
    p.p1 = {std::max(radius, 0.001f), 0};
    p.from = inner;
    p.to = outer;
    return p;
}

Color Paint::At(Vector2 p) const {
    switch (kind) {
    case Kind::Solid: return from;
    case Kind::Linear: {
        const Vector2 d = p1 - p0;
        const float dd = Dot(d, d);
        // Projects p on the line from start to end: 0 at the start, 1 at the end. When both points
        // coincide the start colour is used.
        return Mix(from, to, dd > 0 ? Dot(p - p0, d) / dd : 0.0f);
    }
    case Kind::Radial: return Mix(from, to, Length(p - p0) / p1.x);
    }
    return from;
}

// ---- transform ----

Canvas::Affine Canvas::Affine::Then(const Affine& in) const {
    Affine r;
    // The argument acts first and this transform second, so the newest Translate, Scale or Rotate
    // is the first one applied to a point.
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    return r;
}

Canvas::Affine Canvas::Affine::Inverse() const {
    const float det = a * d - b * c;
    Affine r;
    // A transform that flattens the plane has no inverse, so a default Affine is returned.
    if (std::fabs(det) < 1e-12f) return r;
    const float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the entries inverted above, so it must come after them.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Square root of the area scale, one factor for turning user distances into pixels. Scaling by 2
// and 8 gives 4, so uneven scales get an average edge width.
float Canvas::Affine::ScaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

void Canvas::Save() { m_Stack.push_back(m_Transform); }
void Canvas::Restore() {
    // A Restore without a matching Save changes nothing.
    if (m_Stack.empty()) return;
    m_Transform = m_Stack.back();
    m_Stack.pop_back();
}
// Translate(10, 0) followed by Scale(2) takes x 3 to 3 * 2 + 10 = 16; the other order would give
// 26.
void Canvas::Translate(float x, float y) { m_Transform = m_Transform.Then(Affine{1, 0, 0, 1, x, y}); }
void Canvas::Scale(float s) { Scale(s, s); }
void Canvas::Scale(float sx, float sy) { m_Transform = m_Transform.Then(Affine{sx, 0, 0, sy, 0, 0}); }
void Canvas::Rotate(float degrees) {
    const float r = degrees * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    m_Transform = m_Transform.Then(Affine{cs, sn, -sn, cs, 0, 0});
}

// ---- pixels ----

namespace {
// Per thread, so measuring on one thread does not take the pixels from canvases made on another.
thread_local bool t_SizesOnly = false;
}

// Remembers the earlier value, so nested scopes restore the outer one's state.
Canvas::SizesOnly::SizesOnly() : m_Was(t_SizesOnly) { t_SizesOnly = true; }
Canvas::SizesOnly::~SizesOnly() { t_SizesOnly = m_Was; }

// Under SizesOnly the size is valid but the buffer stays empty, which is why the drawing methods
// check for empty pixels first. Sizes below 1 become 1.
Canvas::Canvas(int width, int height) : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)) {
    if (!t_SizesOnly) m_Pixels.assign(static_cast<std::size_t>(m_Width) * m_Height * 4, 0);
}

Color Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || m_Pixels.empty()) return {0, 0, 0, 0};
    const std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Overwrites alpha as well instead of blending, and ignores the transform.
void Canvas::Clear(Color c) {
    for (std::size_t i = 0; i < m_Pixels.size(); i += 4) {
        m_Pixels[i] = ToByte(c.r);
        m_Pixels[i + 1] = ToByte(c.g);
        m_Pixels[i + 2] = ToByte(c.b);
        m_Pixels[i + 3] = ToByte(c.a);
    }
}

// Composites one colour over a pixel. The caller must make sure that x and y are inside and the
// buffer exists, since nothing is checked here.
void Canvas::Blend(int x, int y, Color c, float coverage) {
    std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Past this point outA is at least sa and so above 0, which the division needs.
    if (sa <= 0) return;
    const float da = p[3] / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    const float keep = da * (1.0f - sa);
    // Half-transparent black over opaque white: sa 0.5, keep 0.5 and outA 1 give 0.5, stored as
    // 128.
    auto channel = [&](std::uint8_t dst, float src) { return ToByte((src * sa + dst / 255.0f * keep) / outA); };
    p[0] = channel(p[0], c.r);
    p[1] = channel(p[1], c.g);
    p[2] = channel(p[2], c.b);
    p[3] = ToByte(outA);
}

// Visits the pixels that the bounds can touch and asks coverage for each one, passing the
// user-space point and the scale to pixels. Coverage may also set the colour, which is used when
// paint is null.
template <class Coverage>
void Canvas::Rasterise(const Shape& bounds, Coverage&& coverage, const Paint* paint, Mode mode) {
    if (m_Pixels.empty()) return;
    Vector2 lo, hi;
    bounds.Bounds(lo, hi);
    const float scale = std::max(m_Transform.ScaleFactor(), 1e-6f);
    // Three pixels in user units, so the soft edge outside the shape is not cut off.
    const float pad = 3.0f / scale;
    lo -= Vector2{pad, pad};
    hi += Vector2{pad, pad};
    // All four corners are needed because a rotated box is tilted on the canvas; the loop below
    // takes the upright box around them.
    const Vector2 corners[4] = {m_Transform.Apply(lo), m_Transform.Apply({hi.x, lo.y}), m_Transform.Apply(hi),
                                m_Transform.Apply({lo.x, hi.y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Cut to the canvas, so the loops and Blend stay inside the buffer.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(maxY)));
    const Affine inv = m_Transform.Inverse();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Samples at the centre of the pixel, mapped back to where the shape is defined.
            const Vector2 user = inv.Apply({x + 0.5f, y + 0.5f});
            Color colour{};
            const float cov = coverage(user, scale, colour);
            if (cov <= 0) continue;
            if (mode == Mode::Erase) {
                std::uint8_t& a = m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4 + 3];
                // Only alpha is lowered; the colour bytes stay as they are.
                a = ToByte(a / 255.0f * (1.0f - cov));
            } else if (paint) {
                Blend(x, y, paint->At(user), cov);
            } else {
                Blend(x, y, colour, cov);
            }
        }
    }
}

namespace {
// Turns a distance in pixels into coverage, with one half exactly on the edge. A feather of 1
// gives full coverage at -0.5 and none at 0.5.
float Ramp(float distancePixels, float feather) {
    return std::clamp(0.5f - distancePixels / std::max(feather, 0.01f), 0.0f, 1.0f);
}
} // namespace

void Canvas::Fill(const Shape& shape, const Paint& paint, float feather) {
    Shape bounds = shape;
    if (feather > 1.0f) {
        // Grow the box to hold the wider ramp.
        Vector2 lo, hi;
        shape.Bounds(lo, hi);
        // The feather is in pixels while the box is in user units, hence the division by the
        // scale.
        const float grow = feather / std::max(m_Transform.ScaleFactor(), 1e-6f);
        bounds = Shape::Rect(lo.x - grow, lo.y - grow, hi.x - lo.x + 2 * grow, hi.y - lo.y + 2 * grow);
    }
    Rasterise(bounds, [&](Vector2 p, float s, Color&) { return Ramp(shape.Distance(p) * s, feather); }, &paint,
              Mode::Over);
}

void Canvas::Stroke(const Shape& shape, float width, Color c) {
    Vector2 lo, hi;
    shape.Bounds(lo, hi);
    // The outer half of the line lies outside the shape, so the shape's own box would be too small
    // for a thick line.
    const Shape bounds = Shape::Rect(lo.x - width, lo.y - width, hi.x - lo.x + 2 * width, hi.y - lo.y + 2 * width);
    const Paint paint = Paint::Solid(c);
    Rasterise(bounds,
              [&](Vector2 p, float s, Color&) { return Ramp((std::fabs(shape.Distance(p)) - width * 0.5f) * s, 1); },
              &paint, Mode::Over);
}

void Canvas::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
    // One pass: the outline colour near the edge, the paint inside, so the
    // two meet without a seam.
    Rasterise(
        shape,
        [&](Vector2 p, float s, Color& colour) {
            // Converted to pixels here, as the width is two steps below, so that both ramps are
            // one pixel wide at any scale.
            const float d = shape.Distance(p) * s;
            const float outer = Ramp(d, 1);
            // Leaves early so that the division by outer below is never by 0.
            if (outer <= 0) return 0.0f;
            // The outline lies wholly inside the shape. With width 2 at scale 1, d = -1 gives
            // inner 0, all outline, and d = -3 gives inner 1, all paint.
            const float inner = Ramp(d + width * s, 1);
            colour = Mix(outline, paint.At(p), inner / outer);
            return outer;
        },
        nullptr, Mode::Over);
}

// The larger of two signed distances is negative only where both are, which leaves the overlap of
// shape and clip.
void Canvas::FillClipped(const Shape& shape, const Shape& clip, const Paint& paint) {
    Rasterise(
        shape, [&](Vector2 p, float s, Color&) { return Ramp(std::max(shape.Distance(p), clip.Distance(p)) * s, 1); },
        &paint, Mode::Over);
}

void Canvas::Erase(const Shape& shape) {
    Rasterise(shape, [&](Vector2 p, float s, Color&) { return Ramp(shape.Distance(p) * s, 1); }, nullptr, Mode::Erase);
}

// Draws src scaled into a rectangle given in canvas pixels, without the transform. With a
// silhouette its colour replaces the source's, while the source alpha still shapes it.
void Canvas::Stamp(const Canvas& src, float x, float y, float w, float h, const Color* silhouette) {
    if (m_Pixels.empty() || src.m_Pixels.empty()) return;
    if (w <= 0 || h <= 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), y0 = std::max(0, static_cast<int>(std::floor(y)));
    const int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(x + w))),
              y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(y + h)));
    const float sx = src.m_Width / w, sy = src.m_Height / h;
    auto texel = [&](int tx, int ty, int ch) -> float {
        // Texels outside the source count as transparent, so the image fades out at its border.
        if (tx < 0 || ty < 0 || tx >= src.m_Width || ty >= src.m_Height) return 0;
        return src.m_Pixels[(static_cast<std::size_t>(ty) * src.m_Width + tx) * 4 + ch] / 255.0f;
    };
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            // Bilinear sample with premultiplied channels, so edges stay clean.
            const float u = (px + 0.5f - x) * sx - 0.5f, v = (py + 0.5f - y) * sy - 0.5f;
            // The half-pixel shifts line up pixel and texel centres: at equal size and x 0, px 2
            // gives u = 2 and fu = 0, which is exactly texel 2.
            const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            const float fu = u - iu, fv = v - iv;
            float acc[4] = {0, 0, 0, 0};
            const float weights[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
            const int offs[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            for (int k = 0; k < 4; ++k) {
                const int tx = iu + offs[k][0], ty = iv + offs[k][1];
                // Colours are weighted by their alpha, so the hidden colour of transparent texels
                // does not leak in.
                const float a = texel(tx, ty, 3) * weights[k];
                acc[3] += a;
                for (int ch = 0; ch < 3; ++ch) acc[ch] += texel(tx, ty, ch) * a;
            }
            // Also keeps the division by acc[3] below away from zero.
            if (acc[3] <= 0.001f) continue;
            Color c = silhouette ? *silhouette : Color{acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], 1};
            Blend(px, py, c, acc[3]);
        }
    }
}

// Puts a coloured rim behind what is already drawn. Each pixel takes the strongest alpha found
// within the disc around it, and the content is then composited over that rim.
void Canvas::OutlineContent(float radius, Color color) {
    if (m_Pixels.empty()) return;
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> disc;
    const int r = static_cast<int>(std::ceil(radius + 0.5f));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // The disc has a soft edge: for radius 2 the weight is 1 at distance 1, 0.5 at
            // distance 2 and 0 from 2.5 on.
            const float w = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (w > 0) disc.push_back({dx, dy, w});
        }
    // Kept apart from the pixels, because rim written into them would be read as content by later
    // pixels and spread.
    std::vector<float> rim(static_cast<std::size_t>(m_Width) * m_Height, 0);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            // Fully covered pixels hide the rim anyway.
            if (m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4 + 3] == 255) continue;
            float best = 0;
            for (const Offset& o : disc) {
                const int nx = x + o.dx, ny = y + o.dy;
                if (nx < 0 || ny < 0 || nx >= m_Width || ny >= m_Height) continue;
                const float a = m_Pixels[(static_cast<std::size_t>(ny) * m_Width + nx) * 4 + 3] / 255.0f * o.weight;
                if (a > best) {
                    best = a;
                    // Alpha and weight are at most 1, so no later offset can beat this.
                    if (best >= 1) break;
                }
            }
            rim[static_cast<std::size_t>(y) * m_Width + x] = best;
        }
    // The content goes over the rim: composite rim-under by hand.
    for (std::size_t i = 0; i < rim.size(); ++i) {
        std::uint8_t* p = &m_Pixels[i * 4];
        const float ta = p[3] / 255.0f;
        const float ba = color.a * rim[i];
        const float outA = ta + ba * (1 - ta);
        // Nothing here from content or rim, and the division by outA needs a value above 0.
        if (outA <= 0) continue;
        auto ch = [&](std::uint8_t top, float bottom) { return ToByte((top / 255.0f * ta + bottom * ba * (1 - ta)) / outA); };
        p[0] = ch(p[0], color.r);
        p[1] = ch(p[1], color.g);
        p[2] = ch(p[2], color.b);
        p[3] = ToByte(outA);
    }
}

// Spreads colour into fully transparent pixels while their alpha stays 0. A sampler that blends
// neighbouring texels without weighting by alpha would otherwise pull the unused colour into the
// edges.
void Canvas::BleedEdges(int passes) {
    if (m_Pixels.empty()) return;
    for (int pass = 0; pass < passes; ++pass) {
        // Reads come from the old buffer and writes go to the copy, so each pass grows the colour
        // by exactly one pixel in each direction, whatever the scan order.
        std::vector<std::uint8_t> out = m_Pixels;
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * m_Width + x) * 4;
                if (m_Pixels[i + 3] != 0) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= m_Width || ny >= m_Height) continue;
                        const std::size_t j = (static_cast<std::size_t>(ny) * m_Width + nx) * 4;
                        // Visible pixels, or ones already bled in an earlier pass.
                        if (m_Pixels[j + 3] == 0 && (m_Pixels[j] | m_Pixels[j + 1] | m_Pixels[j + 2]) == 0) continue;
                        r += m_Pixels[j];
                        g += m_Pixels[j + 1];
                        b += m_Pixels[j + 2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                // Plain average of the neighbours that count, rounded down: 10 and 13 give 11.
                out[i] = static_cast<std::uint8_t>(r / n);
                out[i + 1] = static_cast<std::uint8_t>(g / n);
                out[i + 2] = static_cast<std::uint8_t>(b / n);
            }
        }
        m_Pixels.swap(out);
    }
}

// ---- colour helpers ----

Color Shade(Color c, float amount) {
    // Negative amounts go towards black and positive ones towards white, with -1 and 1 as the full
    // ends. The targets carry c's own alpha so that it does not change.
    if (amount < 0) return Mix(c, Color{0, 0, 0, c.a}, -amount);
    return Mix(c, Color{1, 1, 1, c.a}, amount);
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Reads red, green and blue from the high to the low byte and ignores bits above them: 0xFF8000
// gives 1, about 0.5 and 0.
Color Rgb(std::uint32_t hex, float alpha) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

} // namespace Engine::Gfx
