#pragma once
#include <functional>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine::UI {

// The ImGui side of the widget layer: one ImGui context sharing the font
// atlas, fed with the platform's events when there is a window, and one
// ImGui frame per rendered frame in which the widgets draw (into ImGui's
// background list) before any developer windows.
class UISystem {
public:
    // With a window the SDL platform backend feeds ImGui; without one
    // (headless) ImGui still draws. Also hooks the event system to input.
    static bool Init(SDL_Window* window);
    static void Shutdown();

    // Builds fonts if needed, lays out and draws every canvas with the
    // renderer (logical 1280x720 coordinates).
    static void RenderFrame(SDL_Renderer* renderer);

};

} // namespace Engine::UI
