#pragma once

struct ImDrawData;
struct SDL_Renderer;

namespace Engine::UI {

// Draws ImGui's output with an SDL renderer (triangles through
// SDL_RenderGeometryRaw, clip rectangles as the renderer's clip). Texture
// ids are SDL_Texture pointers; the font atlas is uploaded here.
class ImGuiRenderer {
public:
    // Uploads the font atlas when it was rebuilt or the renderer changed,
    // and gives ImGui its texture id. False when there is nothing to upload.
    static bool UpdateFontTexture(SDL_Renderer* renderer);
    static void RenderDrawData(SDL_Renderer* renderer, const ImDrawData* data);
    // Frees the font texture; call before destroying its renderer.
    static void Release();
};

} // namespace Engine::UI
