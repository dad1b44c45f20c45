/*
 * Draws small shapes on in-memory canvases and probes single pixels: alpha tells whether a point
 * is covered, the colour channels tell which paint won. The probe points are chosen from the
 * shapes' geometry, clearly inside or outside except where a soft edge is the subject. The last
 * two tests leave pixels aside and compare the total area of the triangles from Triangulate and
 * MonotoneStrips with areas known by hand.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Draw2D.h"

using namespace Engine;
using namespace Engine::Gfx;

namespace {
float Alpha(const Canvas& c, int x, int y) { return c.GetPixel(x, y).a; }
} // namespace

TEST(CanvasTest, FilledShapesAreSolidInsideClearOutsideAndSmoothAtTheEdge) {
    Canvas c(64, 64);
    // The fractional radius puts the right edge at x = 52.3, part way through pixel 52. With
    // radius 20 the edge would fall between two pixels and none on this row would be partly
    // covered.
    c.Fill(Shape::Circle({32, 32}, 20.3f), Color{1, 0, 0, 1});
    EXPECT_FLOAT_EQ(Alpha(c, 32, 32), 1);
    EXPECT_FLOAT_EQ(Alpha(c, 2, 2), 0);
    // A pixel the edge crosses is partly covered.
    const float edge = Alpha(c, 52, 32);
    EXPECT_GT(edge, 0.1f);
    EXPECT_LT(edge, 0.9f);
    EXPECT_FLOAT_EQ(c.GetPixel(32, 32).r, 1);
}

TEST(CanvasTest, EachShapeKindCoversItsOwnArea) {
    struct Case {
        const char* what;
        Shape shape;
        // The first point must be fully covered and the second fully clear. For the round rect,
        // (9, 9) lies in the square corner but about 20 from the corner circle's centre (24, 24),
        // beyond its radius 16. The two triangles are the same points in opposite order and must
        // fill alike. The concave shape is an L, probed in its long arm and in the open space
        // between its arms.
        int inX, inY, outX, outY;
    } cases[] = {
        {"round rect corner is cut", Shape::Rect(8, 8, 48, 48, 16), 32, 32, 9, 9},
        {"ellipse is wider than tall", Shape::Ellipse({32, 32}, {28, 8}), 56, 32, 32, 44},
        {"capsule has round ends", Shape::Capsule({16, 32}, {48, 32}, 12), 56 - 5, 32, 60, 32},
        {"clockwise polygon", Shape::Polygon({{8, 8}, {56, 8}, {8, 56}}), 16, 16, 48, 48},
        {"counter-clockwise polygon", Shape::Polygon({{8, 8}, {8, 56}, {56, 8}}), 16, 16, 48, 48},
        {"concave polygon", Shape::Polygon({{8, 8}, {56, 8}, {56, 20}, {20, 20}, {20, 56}, {8, 56}}), 12, 50, 40, 40},
    };
    for (const Case& k : cases) {
        // A fresh canvas for each case, or an earlier shape could cover a later case's outside
        // point.
        Canvas c(64, 64);
        c.Fill(k.shape, Color{1, 1, 1, 1});
        EXPECT_FLOAT_EQ(Alpha(c, k.inX, k.inY), 1) << k.what;
        EXPECT_FLOAT_EQ(Alpha(c, k.outX, k.outY), 0) << k.what;
    }
}

TEST(CanvasTest, OutlineIsDrawnInsideTheEdgeAndEraseCutsHoles) {
    Canvas c(64, 64);
    // The left edge is at x = 8, so a 4 pixel outline that grows inwards takes up 8 to 12.
    c.FillOutlined(Shape::Rect(8, 8, 48, 48), Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, 4);
    EXPECT_NEAR(c.GetPixel(10, 32).r, 0, 0.05f);   // in the outline band
    EXPECT_NEAR(c.GetPixel(32, 32).r, 1, 0.05f);   // inside
    EXPECT_FLOAT_EQ(Alpha(c, 6, 32), 0);           // the shape did not grow
    c.Erase(Shape::Circle({32, 32}, 8));
    EXPECT_FLOAT_EQ(Alpha(c, 32, 32), 0);
    // This point is about 17 from the centre of the hole, well beyond its radius 8.
    EXPECT_FLOAT_EQ(Alpha(c, 20, 20), 1);
}

TEST(CanvasTest, GradientsRunBetweenTheirPointsAndClippingLimitsAFill) {
    Canvas c(100, 10);
    // The gradient runs over 100 pixels from black to white, so the value at x is close to x /
    // 100.
    c.Fill(Shape::Rect(0, 0, 100, 10), Paint::Linear({0, 0}, Color{0, 0, 0, 1}, {100, 0}, Color{1, 1, 1, 1}));
    EXPECT_NEAR(c.GetPixel(0, 5).r, 0, 0.02f);
    EXPECT_NEAR(c.GetPixel(50, 5).r, 0.5f, 0.02f);
    EXPECT_NEAR(c.GetPixel(99, 5).r, 1, 0.02f);
    Canvas d(64, 64);
    d.FillClipped(Shape::Rect(0, 0, 64, 32), Shape::Circle({32, 32}, 16), Color{1, 0, 0, 1});
    EXPECT_FLOAT_EQ(Alpha(d, 32, 20), 1);  // in both
    EXPECT_FLOAT_EQ(Alpha(d, 32, 40), 0);  // in the circle only
    EXPECT_FLOAT_EQ(Alpha(d, 4, 4), 0);    // in the rect only
}

TEST(CanvasTest, TransformPlacesScalesAndTurnsShapes) {
    Canvas c(64, 64);
    c.Save();
    // The call made last applies to the shape first: a local x becomes 40 + 2x. Scaling before
    // translating would start the square at 80, off the canvas.
    c.Translate(40, 40);
    c.Scale(2);
    c.Fill(Shape::Rect(0, 0, 5, 5), Color{1, 1, 1, 1});  // covers 40..50
    c.Restore();
    EXPECT_FLOAT_EQ(Alpha(c, 45, 45), 1);
    EXPECT_FLOAT_EQ(Alpha(c, 38, 45), 0);
    EXPECT_FLOAT_EQ(Alpha(c, 52, 45), 0);
    Canvas r(64, 64);
    r.Translate(32, 32);
    r.Rotate(90);  // x now points down the image
    // The bar is 20 long and 4 thick along local x. After the turn it covers x 30 to 34 and y 32
    // to 52, so (32, 45) is in it and (45, 32) is not.
    r.Fill(Shape::Rect(0, -2, 20, 4), Color{1, 1, 1, 1});
    EXPECT_FLOAT_EQ(Alpha(r, 32, 45), 1);
    EXPECT_FLOAT_EQ(Alpha(r, 45, 32), 0);
}

TEST(CanvasTest, BleedingColoursClearPixelsWithoutShowingThem) {
    Canvas c(8, 8);
    c.Fill(Shape::Rect(0, 0, 4, 8), Color{0, 1, 0, 1}, 0.01f);
    // Pixel 4 touches the green area and takes its colour while its alpha stays 0. Such hidden
    // colour matters when an image is scaled or filtered, since neighbouring pixels are then
    // mixed.
    c.BleedEdges();
    EXPECT_FLOAT_EQ(c.GetPixel(4, 4).a, 0);
    EXPECT_NEAR(c.GetPixel(4, 4).g, 1, 0.01f);
    EXPECT_FLOAT_EQ(c.GetPixel(7, 4).g, 0);  // beyond one pass
}

TEST(CanvasTest, StampAndOutlineContentMakeOutlinedSilhouettes) {
    Canvas glyph(40, 40);
    glyph.Fill(Shape::Rect(10, 10, 20, 20), Color{1, 0, 0, 1}, 0.01f);
    Canvas c(40, 40);
    const Color white{1, 1, 1, 1};
    // With a colour given, the glyph supplies only its coverage. The glyph is red, so green at 1
    // can come only from the white.
    c.Stamp(glyph, 0, 0, 40, 40, &white);
    EXPECT_FLOAT_EQ(c.GetPixel(20, 20).r, 1);
    EXPECT_FLOAT_EQ(c.GetPixel(20, 20).g, 1);  // silhouette colour, not the glyph's
    EXPECT_FLOAT_EQ(c.GetPixel(5, 5).a, 0);
    Canvas half(20, 20);
    // At half size the glyph's square, 10 to 30, lands on 5 to 15.
    half.Stamp(glyph, 0, 0, 20, 20, &white);  // scaled down
    EXPECT_FLOAT_EQ(half.GetPixel(10, 10).a, 1);
    EXPECT_FLOAT_EQ(half.GetPixel(2, 10).a, 0);
    // The rim reaches 3 pixels out from the square's edge at 10, down to x = 7; so x = 8 is in it
    // and x = 4 is clear.
    c.OutlineContent(3, Color{0, 0, 0, 1});
    EXPECT_FLOAT_EQ(c.GetPixel(20, 20).g, 1);  // content stays on top
    EXPECT_GT(c.GetPixel(8, 20).a, 0.9f);      // a rim just outside it
    EXPECT_NEAR(c.GetPixel(8, 20).r, 0, 0.05f);
    EXPECT_FLOAT_EQ(c.GetPixel(4, 20).a, 0);
}

TEST(CanvasTest, TriangulationCoversSimplePolygonsOfEitherWinding) {
    // Adds up half the absolute cross product of each triangle, so the winding of the triangles
    // has no effect. Gaps lower the sum and overlaps raise it.
    auto area = [](const std::vector<Vector2>& p, const std::vector<int>& tris) {
        float sum = 0;
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector2 a = p[tris[i]], b = p[tris[i + 1]], c = p[tris[i + 2]];
            sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        return sum;
    };
    std::vector<Vector2> ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};  // area 5
    // A simple polygon of n points splits into n - 2 triangles: 6 points give 4 triangles, or 12
    // indices.
    EXPECT_EQ(Triangulate(ell).size(), 12u);
    EXPECT_NEAR(area(ell, Triangulate(ell)), 5, 1e-4f);
    std::vector<Vector2> reversed(ell.rbegin(), ell.rend());
    EXPECT_NEAR(area(reversed, Triangulate(reversed)), 5, 1e-4f);
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(CanvasTest, MonotoneShapesFillAsNarrowStripsOfTheSameArea) {
    // Returns the triangles' total area and the total area of their bounding boxes. Input here is
    // a flat list of corners, three to a triangle, not indices into the polygon. Long thin slanted
    // triangles have boxes far larger than themselves, which the second number exposes.
    auto area = [](const std::vector<Vector2>& t) {
        float sum = 0, boxes = 0;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector2 a = t[i], b = t[i + 1], c = t[i + 2];
            sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
            boxes += (std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x})) *
                     (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}));
        }
        return std::pair{sum, boxes};
    };
    // A hill line over a flat bottom, a wavy band of earth with vertical
    // ends (either winding), the L shape and a lens.
    std::vector<Vector2> hill{{-4, 0}, {-2, 2}, {0, 1}, {2, 3}, {4, 0}, {4, -2}, {-4, -2}};  // area 28
    std::vector<Vector2> band{{-4, 1}, {0, 2}, {4, 1}, {4, -1}, {0, 0}, {-4, -1}};          // area 16
    std::vector<Vector2> ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};               // area 5
    std::vector<Vector2> lens{{0, 0}, {1, 1}, {2, 0}, {1, -1}};                             // area 2
    const struct {
        std::vector<Vector2> shape;
        float area;
    } cases[] = {{hill, 28}, {band, 16}, {{band.rbegin(), band.rend()}, 16}, {ell, 5}, {lens, 2}};
    for (const auto& c : cases) {
        const std::vector<Vector2> strips = MonotoneStrips(c.shape);
        ASSERT_FALSE(strips.empty()) << c.area;
        // The sum proves the strips cover the shape; the box total, held to about three times the
        // area, proves they are narrow.
        const auto [sum, boxes] = area(strips);
        EXPECT_NEAR(sum, c.area, 1e-3f);
        // Each strip's box hugs its piece: far less than the slivers' boxes.
        EXPECT_LE(boxes, 3.01f * c.area) << c.area;
    }
    // A shape that turns back in x is left to the general triangulation.
    EXPECT_TRUE(MonotoneStrips({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}}).empty());
    // These points share one x and enclose no area.
    EXPECT_TRUE(MonotoneStrips({{0, 0}, {0, 1}, {0, 2}}).empty());
}
