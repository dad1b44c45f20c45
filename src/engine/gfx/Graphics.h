#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Engine::Gfx {

// The window and the 2D renderer. The game draws in a 16:9 logical space of
// 1280x720 pixels, letterboxed into the window. Headless runs draw into an
// off-screen surface of the same size (so screenshots work anywhere).
class Graphics {
public:
    static constexpr int LogicalWidth = 1280;
    static constexpr int LogicalHeight = 720;

    static bool Init(bool headless);
    static void Shutdown();
    static bool IsHeadless();
    // Null before Init. The renderer is valid in headless runs too.
    static SDL_Renderer* Renderer();
    static SDL_Window* Window();  // null when headless

    // Draw passes run in ascending order during the render phase, after the
    // world (sprites) is drawn; the widget layer draws at order 100.
    static int AddDrawPass(int order, std::function<void()> pass);
    static void RemoveDrawPass(int id);

    // Graphics options.
    static void SetVSync(bool on);
    static void SetQualityLevel(int level);
    static void SetAntiAliasing(bool on);

    // Window pixels to logical pixels (for pointer input).
    static Vector2 WindowToLogical(Vector2 windowPixels);
    // Writes a PNG of the last rendered frame.
    static bool SaveScreenshot(const std::string& path);

    // The frame, its capture and the current options.
    // The render phase: clear, draw the world through the active camera, run
    // the draw passes, present. Hooked into the runtime by Init.
    static void RenderFrame();
    // Puts the render phase back after a runtime reset (tests); no-op when
    // not initialised or already hooked.
    static void EnsureRenderPhase();
    // The last rendered frame as RGBA rows, top to bottom (logical size when
    // headless, the letterboxed area in window pixels otherwise).
    static bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Keep a copy of every frame before it is presented (so a window's last
    // frame can be saved at shutdown); headless runs never need it.
    static void SetCaptureFrames(bool on);
    static int QualityLevel();
    static bool VSync();
    static bool AntiAliasing();
    // Set before Init, or at any time for an open window.
    static void SetWindowTitle(const std::string& title);
    static int DrawPassCount();
};

} // namespace Engine::Gfx
