/*
 * Draws sprites and flat geometry through SDL's 2D renderer, makes the built-in sprites, and cuts
 * polygons into triangles. Each Draw call asks Graphics for the renderer, and the textured ones
 * ask Sprites for a texture; without them nothing is drawn. Colour, alpha and blend modes stay on
 * the SDL objects between calls, so each function sets what it needs and puts blending back to the
 * normal mode. The polygon functions touch no SDL state: Triangulate returns indices into its
 * input, while MonotoneStrips returns points that Draw::Triangles takes as they are.
 */
#include "engine/gfx/Draw2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Sprites.h"

namespace Engine::Gfx {

namespace {
// Clamping comes first so that a channel above 1 saturates and does not wrap round in eight bits;
// 0.5 gives 127.5, which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
} // namespace

namespace Draw {

void SpriteAt(const Sprite& sprite, Vector2 pivotOnScreen, Vector2 size, float degrees, bool flipX, bool flipY,
              Color tint, Blend blend) {
    SDL_Renderer* renderer = Graphics::Renderer();
    // The sign of the size is ignored: a negative width draws at its magnitude, and mirroring
    // comes from the flip flags alone.
    if (!renderer || std::fabs(size.x) < 0.01f || std::fabs(size.y) < 0.01f || tint.a <= 0) return;
    SDL_Texture* texture = Sprites::Texture(sprite);
    if (!texture) return;
    const float w = std::fabs(size.x), h = std::fabs(size.y);
    const float pu = sprite.pivot.x, pv = 1.0f - sprite.pivot.y;  // pivot in image space, v down
    // SDL mirrors the picture inside the target box, so the pivot moves to the other side of it.
    // With pu 0.25 and w 100 it sits 25 pixels from the left, or 75 when flipped. The same point
    // places the box and serves as the centre of rotation, which keeps the pivot fixed at any
    // angle.
    const SDL_FPoint centre{(flipX ? 1.0f - pu : pu) * w, (flipY ? 1.0f - pv : pv) * h};
    const SDL_FRect dst{pivotOnScreen.x - centre.x, pivotOnScreen.y - centre.y, w, h};
    const SDL_Rect src{sprite.x, sprite.y, sprite.width, sprite.height};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (blend == Blend::Add) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    // SDL turns clockwise for positive angles, hence the minus sign.
    SDL_RenderCopyExF(renderer, texture, &src, &dst, -degrees, &centre, static_cast<SDL_RendererFlip>(flip));
    // The mode stays on the texture, and an Alpha draw does not set it, so without this line later
    // sprites on this texture would be added too.
    if (blend == Blend::Add) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void Triangles(const std::vector<Vector2>& points, Color color) {
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer || points.size() < 3 || color.a <= 0) return;
    // Points left over after the last full triangle are dropped: 8 points give 6 vertices.
    std::vector<SDL_Vertex> vertices(points.size() - points.size() % 3);
    const SDL_Color c = ToSdl(color);
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {{points[i].x, points[i].y}, c, {0, 0}};
    // An opaque fill needs no blending: the software renderer then writes
    // the pixels straight, several times faster for the large shapes of a
    // scene's backdrop.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    // Geometry without a texture takes its blending from the renderer's draw mode, and translucent
    // calls rely on finding it at BLEND.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Quad(const Vector2 corners[4], Color color) {
    // Split along the diagonal from corner 0 to corner 2, so the corners must run around the
    // outline, not zigzag.
    Triangles({corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}, color);
}

void SpriteQuads(const Sprite& sprite, const std::vector<Vector2>& corners, const std::vector<Color>& colors) {
    SDL_Renderer* renderer = Graphics::Renderer();
    // The shorter list decides: 10 corners with 3 colours draw 2 quads.
    const std::size_t quads = std::min(corners.size() / 4, colors.size());
    if (!renderer || quads == 0) return;
    SDL_Texture* texture = Sprites::Texture(sprite);
    if (!texture) return;
    // The tint travels in the vertices here, so any modulation left by SpriteAt is set back to
    // neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    float u0, v0, u1, v1;
    Sprites::UvRect(sprite, u0, v0, u1, v1);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(quads * 4);
    indices.reserve(quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        const SDL_Color c = ToSdl(colors[q]);
        // Taken before the four corners are added, so the second quad has base 4 and indices 4, 5,
        // 6, 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) vertices.push_back({{corners[q * 4 + k].x, corners[q * 4 + k].y}, c, uv[k]});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

} // namespace Draw

const Sprite& GetBuiltinSprite(BuiltinSprite which) {
    // Indexed by the enum's value, so the order must match BuiltinSprite. The name is also the key
    // under which the sprite is found again on later calls.
    static const char* const names[] = {"Engine/Circle", "Engine/SoftCircle", "Engine/Square"};
    const char* name = names[static_cast<int>(which)];
    if (const Sprite* s = Sprites::Get(name)) return *s;
    switch (which) {
    case BuiltinSprite::Circle: {
        Canvas c(128, 128);
        // Radius 63 around the middle of 128 pixels leaves a one-pixel margin for the smooth edge.
        c.Fill(Shape::Circle({64, 64}, 63), Color{1, 1, 1, 1});
        c.BleedEdges();
        return *Sprites::Add(name, c, {64, 64}, 128);
    }
    case BuiltinSprite::SoftCircle: {
        Canvas c(64, 64);
        // The gradient reaches zero alpha at the same radius where the shape ends, so the glow has
        // no visible rim.
        c.Fill(Shape::Circle({32, 32}, 32), Paint::Radial({32, 32}, 32, {1, 1, 1, 1}, {1, 1, 1, 0}));
        c.BleedEdges();
        return *Sprites::Add(name, c, {32, 32}, 64);
    }
    case BuiltinSprite::Square:
    default: {
        Canvas c(8, 8);
        c.Clear({1, 1, 1, 1});
        return *Sprites::Add(name, c, {4, 4}, 8);
    }
    }
}

// Ear clipping: finds a convex corner whose triangle holds no other remaining point, emits that
// triangle, removes the corner and starts again. A simple polygon of n points with no straight
// corners gives n - 2 triangles. The time can grow with the cube of n.
std::vector<int> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> out;
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return out;
    float area = 0;
    // Twice the signed area; only its sign is used, to tell the winding.
    for (int i = 0, j = n - 1; i < n; j = i++) area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = area > 0 ? i : n - 1 - i;  // counter-clockwise (y up)
    auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    auto inside = [&](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
        // A point on the border counts as inside. The caller skips the ear's own corners by index,
        // not by position, so a duplicate of one of them blocks the ear.
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    int guard = 2 * n;
    for (int count = n; count > 2;) {
        if (guard-- <= 0) break;  // not simple: give what we have
        bool clipped = false;
        for (int i = 0; i < count; ++i) {
            const int a = v[(i + count - 1) % count], b = v[i], c = v[(i + 1) % count];
            // Passes over reflex and straight corners; one may become convex later, once a
            // neighbour has been cut away.
            if (cross(polygon[a], polygon[b], polygon[c]) <= 1e-9f) continue;
            bool ear = true;
            for (int k = 0; k < count && ear; ++k) {
                const int p = v[k];
                if (p != a && p != b && p != c && inside(polygon[p], polygon[a], polygon[b], polygon[c])) ear = false;
            }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            v.erase(v.begin() + i);
            --count;
            clipped = true;
            guard = 2 * count;
            break;
        }
        // A whole pass without an ear ends the work with the triangles found so far; points all on
        // one line give none.
        if (!clipped) break;
    }
    return out;
}

// Sweeps the distinct x values from left to right. Between two neighbouring values neither chain
// has a corner, so both edges are straight and the strip is at most two triangles.
std::vector<Vector2> MonotoneStrips(const std::vector<Vector2>& polygon) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return {};
    int lo = 0, hi = 0;
    for (int i = 1; i < n; ++i) {
        if (polygon[i].x < polygon[lo].x) lo = i;
        if (polygon[i].x > polygon[hi].x) hi = i;
    }
    if (!(polygon[hi].x > polygon[lo].x)) return {};
    // The two chains from the leftmost point to the rightmost one; a run of
    // points at the leftmost x is taken whole into one chain, so either
    // winding and vertical ends work.
    while (polygon[(lo + n - 1) % n].x == polygon[lo].x && (lo + n - 1) % n != hi) lo = (lo + n - 1) % n;
    auto chain = [&](int step) {
        std::vector<Vector2> out{polygon[lo]};
        for (int i = lo; i != hi;) {
            // Adding n keeps the index from going negative when stepping back from 0.
            i = (i + step + n) % n;
            out.push_back(polygon[i]);
        }
        return out;
    };
    const std::vector<Vector2> a = chain(1), b = chain(-1);
    const float right = polygon[hi].x;
    for (const auto* c : {&a, &b}) {
        for (std::size_t i = 1; i < c->size(); ++i)
            if ((*c)[i].x < (*c)[i - 1].x) return {};
        // The chain must end where the rightmost x begins, or it doubles back.
        if (c->back().x != right) return {};
    }
    std::vector<float> xs;
    xs.reserve(polygon.size());
    for (const Vector2& p : polygon) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // The chain's height over [x0, x1], on the one sloped segment spanning it.
    struct Walker {
        const std::vector<Vector2>& c;
        // Moves only forward, so Seek must be called with rising x; the whole sweep then passes
        // over each chain once.
        std::size_t i = 0;
        void Seek(float x0, float x1) {
            while (i + 1 < c.size() && !(c[i].x <= x0 && c[i + 1].x >= x1 && c[i + 1].x > c[i].x)) ++i;
        }
        float At(float x) const {
            const Vector2 p = c[i], q = c[std::min(i + 1, c.size() - 1)];
            // Linear interpolation: from (0, 0) to (4, 2), x = 1 gives 0.5. The test avoids
            // dividing by zero on a vertical step.
            return q.x > p.x ? p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x) : p.y;
        }
    };
    Walker wa{a}, wb{b};
    std::vector<Vector2> out;
    out.reserve((xs.size() - 1) * 6);
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const float x0 = xs[k], x1 = xs[k + 1];
        wa.Seek(x0, x1);
        wb.Seek(x0, x1);
        const Vector2 p0{x0, wa.At(x0)}, p1{x1, wa.At(x1)}, q1{x1, wb.At(x1)}, q0{x0, wb.At(x0)};
        // A strip that ends in a point gives one triangle: a software
        // renderer may fill the box of a flat one.
        auto add = [&out](Vector2 a, Vector2 b, Vector2 c) {
            if (std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) > 1e-7f) out.insert(out.end(), {a, b, c});
        };
        // Where the chains meet on the right, p1 equals q1 and this triangle is dropped; where
        // they meet on the left, p0 equals q0 and the next one is.
        add(p0, p1, q1);
        add(p0, q1, q0);
    }
    return out;
}

} // namespace Engine::Gfx
