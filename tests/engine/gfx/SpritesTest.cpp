/*
 * Checks the sprite registry through its static interface: canvases go in under a name, and the
 * size, pivot, pixels, page and UV rectangle are read back. The registry is shared by the whole
 * process, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Sprites.h"

using namespace Engine;
using namespace Engine::Gfx;

class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override { Sprites::Clear(); }
    void TearDown() override { Sprites::Clear(); }
};

TEST_F(SpritesTest, RegisteredSpritesKeepSizePivotAndPixels) {
    Canvas c(40, 20);
    c.Fill(Shape::Rect(0, 0, 10, 20), Color{1, 0, 0, 1}, 0.01f);
    const Sprite* s = Sprites::Add("Crate", c, {20, 20}, 20);  // bottom middle
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Sprites::Get("Crate"), s);
    EXPECT_EQ(Sprites::Get("crate"), nullptr);
    EXPECT_EQ(s->width, 40);
    // The pivot is given in canvas pixels with y down and kept as a fraction with y up: 20/40
    // gives 0.5, and 20 of 20 rows down gives 0. World size is pixels over the last argument:
    // 40/20 by 20/20.
    EXPECT_FLOAT_EQ(s->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(s->pivot.y, 0.0f);
    EXPECT_EQ(s->WorldSize(), (Vector2{2, 1}));
    std::uint8_t px[4];
    ASSERT_TRUE(Sprites::ReadPixel(*s, 5, 10, px));
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 255);
    ASSERT_TRUE(Sprites::ReadPixel(*s, 30, 10, px));
    EXPECT_EQ(px[3], 0);
    // Columns run from 0 to 39, so x 40 is refused.
    EXPECT_FALSE(Sprites::ReadPixel(*s, 40, 0, px));
}

TEST_F(SpritesTest, ReplacingKeepsThePointerAndClearDropsEverything) {
    Canvas a(8, 8), b(16, 4);
    const Sprite* first = Sprites::Add("Icon", a, {4, 4});
    const std::uint64_t generation = Sprites::Generation();
    const Sprite* second = Sprites::Add("Icon", b, {8, 2});
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->width, 16);
    EXPECT_EQ(Sprites::Count(), 1u);
    // Replacing a sprite leaves the generation alone because the old pointer still serves; only
    // the Clear below, which drops the sprites, changes it.
    EXPECT_EQ(Sprites::Generation(), generation);
    Sprites::Clear();
    EXPECT_EQ(Sprites::Count(), 0u);
    EXPECT_NE(Sprites::Generation(), generation);
    EXPECT_EQ(Sprites::Get("Icon"), nullptr);
}

TEST_F(SpritesTest, SpritesDoNotOverlapAndLargeOnesGetTheirOwnPage) {
    std::vector<const Sprite*> all;
    for (int i = 0; i < 60; ++i) {
        Canvas c(100 + i * 5, 120);
        all.push_back(Sprites::Add("S" + std::to_string(i), c, {0, 0}));
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Sprite& a = *all[i];
            const Sprite& b = *all[j];
            if (a.page != b.page) continue;
            // Touching edges count as apart: a sprite at x 0, 100 wide, may have its neighbour at
            // x 100.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    // Ten pixels wider than a page, yet it must still get a valid page and UVs within 1.
    Canvas huge(Sprites::PageSize + 10, 50);
    const Sprite* big = Sprites::Add("Huge", huge, {0, 0});
    EXPECT_GE(big->page, 0);
    EXPECT_EQ(Sprites::Names().front(), "Huge");  // sorted
    float u0, v0, u1, v1;
    Sprites::UvRect(*big, u0, v0, u1, v1);
    EXPECT_GT(u1, u0);
    EXPECT_LE(u1, 1.0f);
}
