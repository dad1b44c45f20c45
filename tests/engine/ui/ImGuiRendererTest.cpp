#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "../gfx/GfxTestSupport.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/ui/ImGuiRenderer.h"

using namespace Engine;

namespace {

class FontTextureTest : public GfxTest {
protected:
    // The CJK face stays out of the atlas of the tests after this one.
    void TearDown() override {
        UI::ImGuiRenderer::Release();
        UI::Fonts::Shutdown();
        GfxTest::TearDown();
    }
};

// The uploaded font texture is the atlas exactly: white, with each glyph's
// coverage in alpha, over every row (the upload goes a band at a time) and
// with the CJK face in (a tall atlas).
TEST_F(FontTextureTest, TheTextureHoldsTheAtlasCoverageInEveryRow) {
    UI::Fonts::RequestGlyphs("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E Abc");  // a CJK word and Latin
    UI::Fonts::EnsureBuilt();
    SDL_Renderer* renderer = Gfx::Graphics::Renderer();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(UI::ImGuiRenderer::UpdateFontTexture(renderer));
    ImFontAtlas* atlas = UI::Fonts::Atlas();
    unsigned char* alpha = nullptr;
    int w = 0, h = 0;
    atlas->GetTexDataAsAlpha8(&alpha, &w, &h);
    ASSERT_NE(alpha, nullptr);
    EXPECT_GT(h, 64) << "more than one band";
    auto* texture = static_cast<SDL_Texture*>(atlas->TexID);
    ASSERT_NE(texture, nullptr);

    // Copied as it is onto a target of its size, and read back.
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    std::vector<std::uint32_t> back(static_cast<std::size_t>(w) * h);
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, back.data(), w * 4);
    SDL_SetRenderTarget(renderer, was);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_DestroyTexture(target);
    ASSERT_EQ(read, 0) << SDL_GetError();

    int wrong = 0, firstWrongRow = -1, inkedRowsInLastBand = 0;
    for (int y = 0; y < h; ++y) {
        bool inked = false;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t want = 0x00FFFFFFu | (static_cast<std::uint32_t>(alpha[y * w + x]) << 24);
            if (back[static_cast<std::size_t>(y) * w + x] != want) {
                if (firstWrongRow < 0) firstWrongRow = y;
                ++wrong;
            }
            inked = inked || alpha[y * w + x] != 0;
        }
        if (y >= (h - 1) / 64 * 64 && inked) ++inkedRowsInLastBand;
    }
    EXPECT_EQ(wrong, 0) << "first wrong row " << firstWrongRow << " of " << h;
    EXPECT_GT(inkedRowsInLastBand, 0) << "the last band holds glyphs too, so it is checked";
}

} // namespace
