// Starts the widget layer with the program: after the window (graphics) and
// input, it draws in the graphics draw pass of order 100, maps window
// pixels to logical ones for pointers, finds image sprites in the sprite
// registry and places world texts through the current camera.
#include "engine/core/Platform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Sprites.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/input/Input.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

namespace {

// The camera's pixels per world unit at its default size, where world texts
// have their nominal size.
constexpr float kNominalPixelsPerUnit = 72;

int& DrawPass() {
    static int id = 0;
    return id;
}

bool FindRegisteredSprite(const std::string& name, SpriteFrame& frame) {
    const Gfx::Sprite* sprite = Gfx::Sprites::Get(name);
    if (!sprite) return false;
    frame.texture = Gfx::Sprites::Texture(*sprite);
    Gfx::Sprites::UvRect(*sprite, frame.uv0.x, frame.uv0.y, frame.uv1.x, frame.uv1.y);
    frame.size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    return frame.texture != nullptr;
}

bool ThroughCamera(const Vector3& world, Vector2& screen, float& scale) {
    const Gfx::Camera* camera = Gfx::Camera::Current();
    if (!camera) {
        screen = {world.x, static_cast<float>(Gfx::Graphics::LogicalHeight) - world.y};
        scale = 1;
        return true;
    }
    screen = camera->WorldToScreen(world);
    scale = camera->PixelsPerUnit() / kNominalPixelsPerUnit;
    return true;
}

bool Start(const PlatformConfig&) {
    if (!UISystem::Init(Gfx::Graphics::Window())) return false;
    Input::SetWindowToLogical([](Vector2 p) { return Gfx::Graphics::WindowToLogical(p); });
    SetSpriteLookup(FindRegisteredSprite);
    SetWorldToScreen(ThroughCamera);
    DrawPass() = Gfx::Graphics::AddDrawPass(100, [] { UISystem::RenderFrame(Gfx::Graphics::Renderer()); });
    return true;
}

void Stop() {
    Gfx::Graphics::RemoveDrawPass(DrawPass());
    UISystem::Shutdown();
    Fonts::Shutdown();
    SetSpriteLookup({});
    SetWorldToScreen({});
    Input::SetWindowToLogical({});
}

} // namespace

ENGINE_PLATFORM_MODULE(ui, "ui", 40, Start, Stop);

} // namespace Engine::UI
