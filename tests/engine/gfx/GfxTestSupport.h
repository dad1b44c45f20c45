/*
 * Gives the graphics tests a fixture that renders off screen and reads pixels back, plus a colour
 * type to compare and print them.
 */
#pragma once
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Sprites.h"
#include "support/RuntimeTest.h"

// The defaults are what Pixel returns when it has nothing to read; they print as (-1,-1,-1).
struct Px {
    int r = -1, g = -1, b = -1;
};
inline std::ostream& operator<<(std::ostream& os, const Px& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }
// Each channel is compared on its own: a difference of 8 passes, 9 does not.
inline bool Near(Px a, Px b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A runtime test with the off-screen renderer open and an empty sprite registry.
class GfxTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Gfx::Sprites::Clear();
        ASSERT_TRUE(Engine::Gfx::Graphics::Init(true));
    }
    void TearDown() override {
        // The runtime is shared, so a test's on-demand setting would otherwise carry over to the
        // next.
        Engine::Runtime::Get().SetDrawOnDemand(false);
        Engine::Gfx::Graphics::Shutdown();
        Engine::Gfx::Sprites::Clear();
        RuntimeTest::TearDown();
    }
    // The pixel at logical (x, y) of the last rendered frame.
    static Px Pixel(int x, int y) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!Engine::Gfx::Graphics::ReadFrame(rgba, w, h) || x < 0 || y < 0 || x >= w || y >= h) return {};
        // Four bytes per pixel, row after row from the top.
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
};
