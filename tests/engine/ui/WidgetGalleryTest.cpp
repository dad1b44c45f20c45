/*
 * Renders a JSON scene into a memory surface through SDL's software renderer and judges the result
 * by reading pixels back. The fixture owns the surface, the renderer and one texture, and answers
 * the sprite lookup for a single name. The test loads the scene, steps it and renders several
 * times, since glyphs are requested by the frame that first misses them. It then measures canvas
 * rectangles in the last frame. Canvas y grows upwards and surface rows grow downwards, so each
 * measurement flips y through Canvas::Height.
 */
#include "SourceDir.h"
#include <SDL.h>

#include <cstring>

#include <cstdint>
#include <string>
#include <vector>

#include "UITest.h"
#include "engine/gfx/PngWriter.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/Utf8.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ImGuiRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace Engine;
using namespace Engine::UI;

// Draws the gallery scene with a software renderer, as a headless run
// does, and writes the picture next to the test programs.
class WidgetGalleryTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(m_Surface, nullptr);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        ASSERT_NE(m_Renderer, nullptr);
        UISystem::Init(nullptr);
        // A stand-in for the sprite registry: one checkered texture.
        m_Sprite = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
        std::uint32_t pixels[64];
        // Row i / 8 plus column i % 8 is odd for every second cell, so pixel 0 is white and pixel
        // 1 is 0xFF20C0FF. In ABGR8888 the red is the lowest byte, which makes that red FF, green
        // C0, blue 20.
        for (int i = 0; i < 64; ++i) pixels[i] = ((i / 8 + i % 8) % 2) ? 0xFF20C0FFu : 0xFFFFFFFFu;
        SDL_UpdateTexture(m_Sprite, nullptr, pixels, 8 * 4);
        // Returning false for other names is what leads the ammo icon to its plain rectangle. The
        // lambda holds this, so it must be replaced before the fixture goes away.
        SetSpriteLookup([this](const std::string& name, SpriteFrame& frame) {
            if (name != "Pickup/Health") return false;
            frame.texture = m_Sprite;
            frame.size = {8, 8};
            return true;
        });
    }
    void TearDown() override {
        SetSpriteLookup({});
        // The UI's renderer resources go before the renderer they were made with.
        // SDL_DestroyRenderer also frees the renderer's textures, m_Sprite among them, and the
        // surface goes last because the renderer draws into it.
        ImGuiRenderer::Release();
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Surface) SDL_FreeSurface(m_Surface);
        UITest::TearDown();
    }
    void Render() {
        SDL_SetRenderDrawColor(m_Renderer, 24, 28, 36, 255);
        SDL_RenderClear(m_Renderer);
        UISystem::RenderFrame(m_Renderer);
        SDL_RenderPresent(m_Renderer);
    }
    // RGBA32 fixes the byte order in memory, so p[0] is red and p[2] is blue on either endianness.
    // The row step is the pitch in bytes, and y counts from the top.
    const std::uint8_t* Pixel(int x, int y) const {
        return static_cast<const std::uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4;
    }
    // Pixels in a canvas rectangle much brighter than the dialog's panel.
    int InkIn(const Rect& r) const {
        int ink = 0;
        // A rectangle with y 100 and h 20 covers the surface rows from Height - 120 up to, but not
        // including, Height - 100.
        for (int y = static_cast<int>(Canvas::Height - r.y - r.h); y < static_cast<int>(Canvas::Height - r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                const std::uint8_t* p = Pixel(x, y);
                // The three channels must average above 150. White text sums to 765 and counts,
                // while the clear colour sums to 24 + 28 + 36 = 88 and does not.
                if (p[0] + p[1] + p[2] > 450) ++ink;
            }
        return ink;
    }
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Sprite = nullptr;
};

TEST_F(WidgetGalleryTest, EveryLanguageOfTheDialogIsDrawn) {
    const auto scene = FileSystem::Read(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/WidgetGallery.json");
    ASSERT_TRUE(scene.has_value());
    SceneManager::Register("WidgetGallery", Json::parse(*scene));
    ASSERT_TRUE(SceneManager::LoadSceneNow("WidgetGallery"));
    Step(3);
    Render();  // the first frame asks for the glyphs it lacked
    Get<Dropdown>("Canvas/Language")->Show();
    Render();  // and the open list its own
    Step(30);
    // This third frame is the one that is saved and measured below; the two before it could still
    // lack glyphs.
    Render();
    const std::string shot = std::string(TARVEX_BINARY_DIR) + "/WidgetGallery.png";
    std::vector<std::uint8_t> rgba(1280 * 720 * 4);
    // Copied row by row because the surface's pitch may be larger than 1280 * 4, while the PNG
    // writer gets tightly packed rows.
    for (int y = 0; y < 720; ++y) std::memcpy(&rgba[y * 1280 * 4], Pixel(0, y), 1280 * 4);
    EXPECT_TRUE(Gfx::WritePng(shot, rgba.data(), 1280, 720));

    for (const char* line : {"English", "Korean", "Japanese", "Chinese", "Russian", "Turkish"}) {
        SCOPED_TRACE(line);
        auto* text = Get<Text>(std::string("Canvas/Dialog/") + line);
        ASSERT_NE(text, nullptr);
        // DecodeUtf8 moves pos past the character it reads, so the loop has no step of its own.
        for (std::size_t pos = 0; pos < text->GetText().size();) {
            const char32_t cp = DecodeUtf8(text->GetText(), pos);
            // Spaces and control characters draw nothing, so no glyph is asked for them.
            if (cp > ' ') {
                EXPECT_TRUE(Fonts::HasGlyph(cp)) << static_cast<unsigned>(cp);
            }
        }
        const Rect r = text->GetGameObject().GetComponent<RectTransform>()->WorldRect();
        // A glyph in the atlas does not prove that it was drawn, so the line's own rectangle must
        // also hold bright pixels.
        EXPECT_GT(InkIn(r), 150);
    }
    // The found sprite is drawn with its texture, the other one as a plain
    // rectangle of its colour.
    const Rect icon = Get<RectTransform>("Canvas/HealthIcon")->WorldRect();
    const std::uint8_t* a = Pixel(static_cast<int>(icon.x) + 12, static_cast<int>(Canvas::Height - icon.y - icon.h) + 4);
    EXPECT_EQ(a[0], 0xFF);
    // The orange cell has blue 20 and a white one FF, so blue tells them apart; red is FF in both.
    EXPECT_LT(a[2], 0x40);  // the checker's second cell is orange, not white
    const Rect ammo = Get<RectTransform>("Canvas/AmmoIcon")->WorldRect();
    const std::uint8_t* b = Pixel(static_cast<int>(ammo.Center().x), static_cast<int>(Canvas::Height - ammo.Center().y));
    EXPECT_EQ((std::vector<int>{b[0], b[1], b[2]}), (std::vector<int>{0xFF, 0xE0, 0xA0}));
    // An empty stretch of the panel stays empty.
    const Rect panel = Get<RectTransform>("Canvas/Dialog")->WorldRect();
    // The strip is 10 high, starts 84 above the panel's lower edge and keeps 20 away from either
    // side. Zero ink here shows that the threshold does not count the panel itself.
    EXPECT_EQ(InkIn({panel.x + 20, panel.y + 84, panel.w - 40, 10}), 0);
}
