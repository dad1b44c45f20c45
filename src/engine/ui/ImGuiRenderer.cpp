/*
 * Keeps one SDL texture holding the font atlas and replays ImGui's draw lists through an SDL
 * renderer. UpdateFontTexture has to succeed before text is drawn, because it gives the atlas the
 * texture id that the draw commands carry. Static state remembers which renderer and atlas
 * generation the texture was made for, so repeated calls cost little. Release clears that state,
 * and the next update uploads again.
 */
#include "engine/ui/ImGuiRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/text/Fonts.h"

namespace Engine::UI {

namespace {
struct State {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* font = nullptr;
    std::uint64_t generation = 0;
};
State& S() {
    static State state;
    return state;
}
} // namespace

// Can be called repeatedly. The atlas id is cleared too, so that it does not keep pointing at the
// destroyed texture.
void ImGuiRenderer::Release() {
    auto& s = S();
    if (s.font) SDL_DestroyTexture(s.font);
    s.font = nullptr;
    s.renderer = nullptr;
    s.generation = 0;
    if (Fonts::IsBuilt()) Fonts::Atlas()->SetTexID(nullptr);
}

bool ImGuiRenderer::UpdateFontTexture(SDL_Renderer* renderer) {
    auto& s = S();
    if (!renderer || !Fonts::IsBuilt()) return false;
    if (s.font && s.renderer == renderer && s.generation == Fonts::Generation()) return true;
    // After a change of renderer the old pointer is only dropped: SDL frees a renderer's textures
    // together with the renderer.
    if (s.font && s.renderer == renderer) SDL_DestroyTexture(s.font);
    s.font = nullptr;
    ImFontAtlas* atlas = Fonts::Atlas();
    unsigned char* alpha = nullptr;
    int w = 0, h = 0;
    atlas->GetTexDataAsAlpha8(&alpha, &w, &h);
    if (!alpha || w <= 0 || h <= 0) return false;
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        Log::Error(Str("UI: cannot create the font texture (", w, "x", h, "): ", SDL_GetError()));
        return false;
    }
    // White glyphs with coverage in alpha, so vertex colours tint them. A
    // band of rows at a time: a full-size copy beside the texture would be
    // tens of megabytes once the CJK face is in.
    constexpr int kBandRows = 64;
    std::vector<std::uint32_t> band(static_cast<std::size_t>(w) * static_cast<std::size_t>(std::min(kBandRows, h)));
    for (int top = 0; top < h; top += kBandRows) {
        // The last band may be shorter: an atlas 150 rows high goes up as 64, 64 and 22 rows.
        const int rows = std::min(kBandRows, h - top);
        const unsigned char* from = alpha + static_cast<std::size_t>(top) * static_cast<std::size_t>(w);
        const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(w);
        // Coverage moves to the top byte, which is alpha in ARGB8888: 0x80 becomes 0x80FFFFFF,
        // half-transparent white.
        for (std::size_t i = 0; i < count; ++i) band[i] = 0x00FFFFFFu | (static_cast<std::uint32_t>(from[i]) << 24);
        const SDL_Rect rect{0, top, w, rows};
        // The pitch is in bytes, four for each pixel.
        SDL_UpdateTexture(tex, &rect, band.data(), w * 4);
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    s.font = tex;
    s.renderer = renderer;
    s.generation = Fonts::Generation();
    atlas->SetTexID(tex);
    return true;
}

void ImGuiRenderer::RenderDrawData(SDL_Renderer* renderer, const ImDrawData* data) {
    if (!renderer || !data || data->CmdListsCount == 0) return;
    SDL_Rect oldClip;
    const bool hadClip = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &oldClip);
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value, not a function, and must not
                // be called. Nothing needs resetting, as each draw below sets its own clip and
                // texture.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // Rounded outwards so that partly covered edge pixels are kept: a clip from 10.4 to
            // 20.2 becomes 10 to 21, 11 pixels wide.
            const float x0 = std::floor(cmd.ClipRect.x - origin.x), y0 = std::floor(cmd.ClipRect.y - origin.y);
            const float x1 = std::ceil(cmd.ClipRect.z - origin.x), y1 = std::ceil(cmd.ClipRect.w - origin.y);
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
            SDL_RenderSetClipRect(renderer, &clip);
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            // Indices count from VtxOffset, so the vertices available are those from there to the
            // end of the buffer.
            const int count = list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
            SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  &v->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&v->col), sizeof(ImDrawVert),
                                  &v->uv.x, sizeof(ImDrawVert), count,
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Puts back the caller's clip; null turns clipping off if it was off before.
    SDL_RenderSetClipRect(renderer, hadClip ? &oldClip : nullptr);
}

} // namespace Engine::UI
