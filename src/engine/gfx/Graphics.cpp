/*
 * Opens a window or an off-screen surface, draws each frame onto it and hands the pixels back as
 * RGBA rows or a PNG. The methods share the one State behind S(), so a process has a single render
 * target. Init must succeed before anything can be drawn or read, while draw passes and options
 * live in State and outlast Shutdown. RenderFrame paints the background, the world and the passes,
 * then presents; ReadFrame takes the result from the surface, the captured copy or the renderer.
 */
#include "engine/gfx/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/PngWriter.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/Sprites.h"

namespace Engine::Gfx {

namespace {
struct DrawPass {
    int id;
    int order;
    std::function<void()> fn;
};

struct State {
    bool initialised = false;
    bool headless = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    std::vector<DrawPass> passes;
    int nextPass = 1;
    int phaseHandler = 0;
    bool vsync = true;
    bool antiAliasing = true;
    int quality = 2;
    bool capture = false;
    // Last captured window frame as packed RGBA, capturedW by capturedH; empty means no copy is
    // held.
    std::vector<std::uint8_t> captured;
    int capturedW = 0, capturedH = 0;
    bool frameRendered = false;
    std::string title = "Tarvex";
};

// Built on the first call, so code that runs during static initialisation can already add passes.
State& S() {
    static State state;
    return state;
}

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut
// to 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The software renderer draws straight into the surface's memory. A failure leaves both pointers
// null, so Init can return false with nothing to release.
bool OpenHeadless() {
    auto& s = S();
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, Graphics::LogicalWidth, Graphics::LogicalHeight, 32,
                                               SDL_PIXELFORMAT_RGBA32);
    if (!s.surface) {
        Log::Error(Str("Cannot make the off-screen surface: ", SDL_GetError()));
        return false;
    }
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    if (!s.renderer) {
        Log::Error(Str("Cannot make the software renderer: ", SDL_GetError()));
        SDL_FreeSurface(s.surface);
        s.surface = nullptr;
        return false;
    }
    s.headless = true;
    return true;
}

// Each failing path undoes what it had opened, so Init can go on to OpenHeadless from a blank
// state. s.surface stays null here, which is how ReadTarget and RenderFrame tell a window from a
// headless run.
bool OpenWindow() {
    auto& s = S();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(Str("No display (", SDL_GetError(), "): running headless"));
        return false;
    }
    s.videoStarted = true;
    // Without any display SDL falls back to drivers that show nothing; the
    // off-screen surface does the same job and needs no video system.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        Log::Warning(Str("No display (video driver ", driver, "): running headless"));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.videoStarted = false;
        return false;
    }
    s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Graphics::LogicalWidth,
                                Graphics::LogicalHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        Log::Warning(Str("Cannot open a window (", SDL_GetError(), "): running headless"));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.videoStarted = false;
        return false;
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    s.renderer = SDL_CreateRenderer(s.window, -1, flags);
    // Without a usable accelerated driver a software renderer still shows the window, though it is
    // slower.
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        Log::Warning(Str("Cannot make a renderer for the window (", SDL_GetError(), "): running headless"));
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.videoStarted = false;
        return false;
    }
    s.headless = false;
    return true;
}

void RunPasses() {
    auto passes = S().passes;  // a pass may add or remove passes
    // Passes of equal order keep the order they were added in: 100, 0, 100 runs the 0 first, then
    // the two 100s as registered.
    std::stable_sort(passes.begin(), passes.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& p : passes) {
        // A pass that throws a std::exception is logged, and the later passes and the present
        // still happen.
        try {
            p.fn();
        } catch (const std::exception& e) {
            Log::Error(Str("Draw pass ", p.order, " failed: ", e.what()));
        }
    }
}

// Fills rgba with packed rows. A headless surface keeps its pixels, but SDL leaves a window's back
// buffer undefined after a present, so RenderFrame captures before presenting.
bool ReadTarget(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    auto& s = S();
    if (!s.renderer) return false;
    if (s.surface) {
        w = s.surface->w;
        h = s.surface->h;
        rgba.resize(static_cast<std::size_t>(w) * h * 4);
        SDL_LockSurface(s.surface);
        // Copied row by row because the surface's pitch may be larger than the 1280 * 4 = 5120
        // bytes of a packed row.
        for (int y = 0; y < h; ++y)
            std::memcpy(&rgba[static_cast<std::size_t>(y) * w * 4], static_cast<const std::uint8_t*>(s.surface->pixels) + y * s.surface->pitch,
                        static_cast<std::size_t>(w) * 4);
        SDL_UnlockSurface(s.surface);
        return true;
    }
    SDL_Rect area;
    // The viewport comes back in logical units, so the scale turns it into output pixels: 1280x720
    // at scale 1.5 is 1920x1080.
    SDL_RenderGetViewport(s.renderer, &area);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(s.renderer, &sx, &sy);
    w = static_cast<int>(area.w * sx);
    h = static_cast<int>(area.h * sy);
    if (w <= 0 || h <= 0) return false;
    rgba.resize(static_cast<std::size_t>(w) * h * 4);
    // A null rectangle reads the viewport only, which leaves the letterbox bars out.
    return SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
}
} // namespace

bool Graphics::Init(bool headless) {
    auto& s = S();
    // While already open, a further call ignores its argument and just makes sure the render phase
    // is hooked.
    if (s.initialised) {
        EnsureRenderPhase();
        return true;
    }
    // SDL reads this hint when a texture is created, so it is set before the renderer exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, s.antiAliasing ? "linear" : "nearest");
    // A window that cannot open falls back to the off-screen surface; Init fails only when that
    // fails too.
    const bool open = (!headless && OpenWindow()) || OpenHeadless();
    if (!open) return false;
    SDL_RenderSetLogicalSize(s.renderer, LogicalWidth, LogicalHeight);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    // Must be set before EnsureRenderPhase, which does nothing while it is false.
    s.initialised = true;
    s.frameRendered = false;
    s.phaseHandler = 0;
    EnsureRenderPhase();
    return true;
}

// The order matters: the handler goes first so no frame starts during teardown, textures go before
// the renderer that owns them, and the renderer before the surface or window it draws on.
void Graphics::Shutdown() {
    auto& s = S();
    if (!s.initialised) return;
    if (Runtime::Get().HasPhaseHandler(s.phaseHandler)) Runtime::Get().RemovePhaseHandler(s.phaseHandler);
    s.phaseHandler = 0;
    Sprites::ReleaseTextures();
    SDL_DestroyRenderer(s.renderer);
    s.renderer = nullptr;
    if (s.surface) SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    // SDL counts subsystem starts, so this quit pairs with the one in OpenWindow; headless runs
    // have none to undo.
    if (s.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s.videoStarted = false;
    s.captured.clear();
    s.initialised = false;
    s.headless = false;
}

bool Graphics::IsHeadless() { return S().headless; }
SDL_Renderer* Graphics::Renderer() { return S().renderer; }
SDL_Window* Graphics::Window() { return S().window; }

// Ids count up from 1 and are not reused, so a stale id given to RemoveDrawPass matches nothing. A
// pass added by a running pass first draws in the next frame.
int Graphics::AddDrawPass(int order, std::function<void()> pass) {
    auto& s = S();
    const int id = s.nextPass++;
    s.passes.push_back({id, order, std::move(pass)});
    return id;
}

void Graphics::RemoveDrawPass(int id) {
    auto& p = S().passes;
    p.erase(std::remove_if(p.begin(), p.end(), [id](auto& x) { return x.id == id; }), p.end());
}

int Graphics::DrawPassCount() { return static_cast<int>(S().passes.size()); }

void Graphics::SetVSync(bool on) {
    auto& s = S();
    s.vsync = on;
    // Without an open window the setting is just stored, and OpenWindow reads it later.
    if (s.renderer && s.window) SDL_RenderSetVSync(s.renderer, on ? 1 : 0);
}

void Graphics::SetQualityLevel(int level) { S().quality = std::clamp(level, 0, 5); }

void Graphics::SetAntiAliasing(bool on) {
    // The renderer has no multisampling: smoothing here means filtered
    // (linear) texture scaling; the art itself is drawn anti-aliased.
    S().antiAliasing = on;
    // The hint affects only textures created from now on, hence the separate call to Sprites.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, on ? "linear" : "nearest");
    Sprites::SetLinearFiltering(on);
}

int Graphics::QualityLevel() { return S().quality; }
bool Graphics::VSync() { return S().vsync; }
bool Graphics::AntiAliasing() { return S().antiAliasing; }

void Graphics::SetWindowTitle(const std::string& title) {
    S().title = title;
    if (S().window) SDL_SetWindowTitle(S().window, title.c_str());
}

Vector2 Graphics::WindowToLogical(Vector2 p) {
    auto& s = S();
    if (!s.window || !s.renderer) return p;
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(s.window, &winW, &winH);
    SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
    if (winW <= 0 || winH <= 0 || outW <= 0 || outH <= 0) return p;
    // Window points to output pixels (high-density displays), then undo the
    // letterbox: the logical area is scaled uniformly and centred.
    const float px = p.x * outW / winW, py = p.y * outH / winH;
    // The smaller ratio makes the whole logical area fit. A 1600x1200 output gives min(1.25, 1.67)
    // = 1.25 and offY = (1200 - 900) / 2 = 150, so pixel (800, 600) maps to (640, 360). Points in
    // the bars fall outside the logical range: y = 0 gives -120.
    const float scale = std::min(static_cast<float>(outW) / LogicalWidth, static_cast<float>(outH) / LogicalHeight);
    const float offX = (outW - LogicalWidth * scale) * 0.5f, offY = (outH - LogicalHeight * scale) * 0.5f;
    return {(px - offX) / scale, (py - offY) / scale};
}

void Graphics::EnsureRenderPhase() {
    auto& s = S();
    // The check on the stored id keeps a second handler from drawing each frame twice.
    if (!s.initialised || Runtime::Get().HasPhaseHandler(s.phaseHandler)) return;
    s.phaseHandler = Runtime::Get().AddPhaseHandler(FramePhase::Render, [] { RenderFrame(); });
}

void Graphics::RenderFrame() {
    auto& s = S();
    if (!s.renderer || Runtime::Get().DrawingSkipped()) return;
    SDL_Renderer* r = s.renderer;
    // Black bars outside the logical area, the camera's background inside.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const Camera* camera = Camera::Current();
    // Without a camera the background is black and the world is skipped, but the passes still run.
    const Color bg = camera ? camera->m_BackgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(r, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    // The clear covers the whole target and this fill only the viewport; that difference keeps the
    // bars black.
    SDL_RenderFillRect(r, nullptr);
    if (camera) Renderer2D::DrawWorld(*camera);
    RunPasses();
    // SDL queues draw calls; the flush carries them out before the pixels are read or presented.
    SDL_RenderFlush(r);
    if (s.capture && !s.surface) ReadTarget(s.captured, s.capturedW, s.capturedH);
    SDL_RenderPresent(r);
    s.frameRendered = true;
}

bool Graphics::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    auto& s = S();
    if (!s.renderer || !s.frameRendered) return false;
    // For a window the captured copy comes first, since it was taken before the present.
    if (!s.surface && !s.captured.empty()) {
        rgba = s.captured;
        width = s.capturedW;
        height = s.capturedH;
        return true;
    }
    return ReadTarget(rgba, width, height);
}

void Graphics::SetCaptureFrames(bool on) {
    S().capture = on;
    // Drops the copy so that ReadFrame cannot return an old frame once capturing has stopped.
    if (!on) S().captured.clear();
}

// Has to run before Shutdown, which destroys the renderer and clears the captured frame;
// StopModule keeps that order.
bool Graphics::SaveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadFrame(rgba, w, h)) {
        Log::Error(Str("No rendered frame to save as ", path));
        return false;
    }
    // The frame is opaque; the renderer's alpha channel is not meaningful.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    if (!WritePng(path, rgba.data(), w, h)) {
        Log::Error(Str("Cannot write the screenshot ", path));
        return false;
    }
    Log::Info(Str("Screenshot written to ", path));
    return true;
}

} // namespace Engine::Gfx
