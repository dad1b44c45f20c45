/*
 * Owns the ImGui context and runs its frame around the widget drawing. Init must come before
 * RenderFrame, which otherwise does nothing, and Shutdown returns the shared state to where Init
 * can build it again.
 */
#include "engine/ui/UISystem.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImGuiRenderer.h"
#include "engine/ui/UIRenderer.h"

namespace Engine::UI {

namespace {
struct State {
    ImGuiContext* context = nullptr;
    bool platformBackend = false;
    int eventListener = 0;
};
State& S() {
    static State state;
    return state;
}
} // namespace

bool UISystem::Init(SDL_Window* window) {
    auto& s = S();
    EventSystem::Attach();
    // A repeated call only attaches the event system again and keeps the existing context.
    if (s.context) return true;
    IMGUI_CHECKVERSION();
    // ImGui does not own an atlas passed in, so destroying the context leaves the fonts alone.
    s.context = ImGui::CreateContext(Fonts::Atlas());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "tarvex_sdl_renderer";
    // Tells ImGui that the renderer honours vertex offsets, so large draw lists can keep 16-bit
    // indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.DisplaySize = ImVec2(Canvas::Width, Canvas::Height);
    if (window) {
        s.platformBackend = ImGui_ImplSDL2_InitForSDLRenderer(window);
        if (s.platformBackend)
            s.eventListener = Input::AddEventListener([](const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); });
        else
            Log::Warning("UI: the ImGui platform backend did not start");
    }
    return true;
}

void UISystem::Shutdown() {
    auto& s = S();
    ImGuiRenderer::Release();
    if (!s.context) return;
    if (s.platformBackend) {
        // The listener goes first so that no event reaches a stopped backend, and the backend goes
        // before the context that holds its data.
        Input::RemoveEventListener(s.eventListener);
        ImGui_ImplSDL2_Shutdown();
    }
    s.platformBackend = false;
    ImGui::DestroyContext(s.context);
    s.context = nullptr;
}

void UISystem::RenderFrame(SDL_Renderer* renderer) {
    auto& s = S();
    if (!s.context || !renderer) return;
    ImGui::SetCurrentContext(s.context);
    // The atlas must be built before its texture is uploaded, and both must happen before
    // NewFrame.
    Fonts::EnsureBuilt();
    ImGuiRenderer::UpdateFontTexture(renderer);
    ImGuiIO& io = ImGui::GetIO();
    // ImGui needs a positive time step, so a zero frame time is raised to 0.0001 s.
    io.DeltaTime = std::max(1e-4f, Time::UnscaledDeltaTime());
    if (s.platformBackend) ImGui_ImplSDL2_NewFrame();
    // Widgets and ImGui both work in the logical 1280x720 space.
    io.DisplaySize = ImVec2(Canvas::Width, Canvas::Height);
    // Display size and scale are set after the backend's new frame, which writes the window's own
    // values into them.
    io.DisplayFramebufferScale = ImVec2(1, 1);
    const Vector2 mouse = Input::MousePosition();
    io.MousePos = ImVec2(mouse.x, mouse.y);
    ImGui::NewFrame();
    UIRenderer::Draw(*ImGui::GetBackgroundDrawList());
    ImGui::Render();
    ImGuiRenderer::RenderDrawData(renderer, ImGui::GetDrawData());
}

} // namespace Engine::UI
