#include "engine/gfx/Sprites.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Graphics.h"

namespace Engine::Gfx {

namespace {
constexpr int kPadding = 2;

struct Page {
    int width = Sprites::PageSize, height = Sprites::PageSize;
    std::vector<std::uint8_t> pixels;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* owner = nullptr;
    bool dirty = true;
};

struct State {
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    std::vector<Page> pages;
    bool linear = true;
    std::uint64_t generation = 1;
};

State& S() {
    static State state;
    return state;
}

// Finds room for w x h pixels (padding included) on a shelf of some page.
void Place(int w, int h, int& page, int& x, int& y) {
    auto& s = S();
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    for (std::size_t i = 0; i < s.pages.size(); ++i) {
        Page& p = s.pages[i];
        if (p.shelfX + pw <= p.width && p.shelfY + std::max(ph, p.shelfHeight) <= p.height) {
            x = p.shelfX + kPadding;
            y = p.shelfY + kPadding;
            p.shelfX += pw;
            p.shelfHeight = std::max(p.shelfHeight, ph);
            page = static_cast<int>(i);
            return;
        }
        if (p.shelfY + p.shelfHeight + ph <= p.height && pw <= p.width) {
            p.shelfY += p.shelfHeight;
            p.shelfX = pw;
            p.shelfHeight = ph;
            x = kPadding;
            y = p.shelfY + kPadding;
            page = static_cast<int>(i);
            return;
        }
    }
    Page fresh;
    fresh.width = std::max(Sprites::PageSize, pw);
    fresh.height = std::max(Sprites::PageSize, ph);
    fresh.pixels.assign(static_cast<std::size_t>(fresh.width) * fresh.height * 4, 0);
    fresh.shelfX = pw;
    fresh.shelfHeight = ph;
    s.pages.push_back(std::move(fresh));
    page = static_cast<int>(s.pages.size() - 1);
    x = kPadding;
    y = kPadding;
}

void Blit(Page& p, const Canvas& canvas, int x, int y, bool tiling) {
    const int w = canvas.Width(), h = canvas.Height();
    const auto& src = canvas.Pixels();
    auto rowAt = [&](int sy) { return &src[static_cast<std::size_t>(sy) * w * 4]; };
    // The padding repeats the edge colour with no alpha, so filtering blends
    // towards the sprite's own colour.
    for (int py = -kPadding; py < h + kPadding; ++py) {
        const int sy = std::clamp(py, 0, h - 1);
        for (int px = -kPadding; px < w + kPadding; ++px) {
            const int sx = std::clamp(px, 0, w - 1);
            const std::uint8_t* from = rowAt(sy) + sx * 4;
            std::uint8_t* to = &p.pixels[(static_cast<std::size_t>(y + py) * p.width + (x + px)) * 4];
            std::memcpy(to, from, 4);
            if (!tiling && (px != sx || py != sy)) to[3] = 0;
        }
    }
    p.dirty = true;
}

SDL_ScaleMode Mode() { return S().linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest; }
} // namespace

const Sprite* Sprites::Add(const std::string& name, const Canvas& canvas, Vector2 pivotPixels, float pixelsPerUnit,
                            bool tiling) {
    auto& s = S();
    auto& slot = s.sprites[name];
    if (!slot) slot = std::make_unique<Sprite>();
    Sprite& sp = *slot;
    sp.name = name;
    sp.width = canvas.Width();
    sp.height = canvas.Height();
    sp.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sp.pivot = {pivotPixels.x / sp.width, 1.0f - pivotPixels.y / sp.height};
    Place(sp.width, sp.height, sp.page, sp.x, sp.y);
    Blit(s.pages[sp.page], canvas, sp.x, sp.y, tiling);
    return &sp;
}

const Sprite* Sprites::Get(std::string_view name) {
    auto& s = S();
    auto it = s.sprites.find(name);
    return it == s.sprites.end() ? nullptr : it->second.get();
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> out;
    for (auto& [name, sprite] : S().sprites) out.push_back(name);
    return out;
}

std::size_t Sprites::Count() { return S().sprites.size(); }
int Sprites::PageCount() { return static_cast<int>(S().pages.size()); }

void Sprites::Clear() {
    ReleaseTextures();
    S().sprites.clear();
    S().pages.clear();
    ++S().generation;
}

std::uint64_t Sprites::Generation() { return S().generation; }

SDL_Texture* Sprites::Texture(const Sprite& sprite) {
    auto& s = S();
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer || sprite.page < 0 || sprite.page >= static_cast<int>(s.pages.size())) return nullptr;
    Page& p = s.pages[sprite.page];
    if (p.texture && p.owner != renderer) {
        // A renderer made since; the old texture went with its renderer.
        p.texture = nullptr;
    }
    if (!p.texture) {
        p.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
        if (!p.texture) {
            Log::Error(Str("Cannot make the sprite atlas texture: ", SDL_GetError()));
            return nullptr;
        }
        p.owner = renderer;
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, Mode());
        p.dirty = true;
    }
    if (p.dirty) {
        SDL_UpdateTexture(p.texture, nullptr, p.pixels.data(), p.width * 4);
        p.dirty = false;
    }
    return p.texture;
}

void Sprites::ReleaseTextures() {
    for (Page& p : S().pages) {
        if (p.texture && p.owner == Graphics::Renderer()) SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
        p.owner = nullptr;
        p.dirty = true;
    }
}

void Sprites::SetLinearFiltering(bool linear) {
    S().linear = linear;
    for (Page& p : S().pages)
        if (p.texture) SDL_SetTextureScaleMode(p.texture, Mode());
}

void Sprites::UvRect(const Sprite& sprite, float& u0, float& v0, float& u1, float& v1) {
    auto& s = S();
    u0 = v0 = 0;
    u1 = v1 = 1;
    if (sprite.page < 0 || sprite.page >= static_cast<int>(s.pages.size())) return;
    const Page& p = s.pages[sprite.page];
    u0 = static_cast<float>(sprite.x) / p.width;
    v0 = static_cast<float>(sprite.y) / p.height;
    u1 = static_cast<float>(sprite.x + sprite.width) / p.width;
    v1 = static_cast<float>(sprite.y + sprite.height) / p.height;
}

bool Sprites::ReadPixel(const Sprite& sprite, int x, int y, std::uint8_t rgba[4]) {
    auto& s = S();
    if (sprite.page < 0 || sprite.page >= static_cast<int>(s.pages.size())) return false;
    if (x < 0 || y < 0 || x >= sprite.width || y >= sprite.height) return false;
    const Page& p = s.pages[sprite.page];
    std::memcpy(rgba, &p.pixels[(static_cast<std::size_t>(sprite.y + y) * p.width + sprite.x + x) * 4], 4);
    return true;
}

} // namespace Engine::Gfx
