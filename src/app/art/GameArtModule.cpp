// The game's side of the drawing layer at start-up: the window title, the
// art, and the graphics options applied to the renderer.
#include "app/art/GameArt.h"
#include "app/settings/GameSettingManager.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Sprites.h"
#include "engine/storage/FileSystem.h"

namespace Tarvex::Art {

namespace {
bool StartArt(const Engine::PlatformConfig&) {
    Engine::Gfx::Graphics::SetWindowTitle("Tarvex");
    GameArt::UseCache(Engine::FileSystem::CacheDir());
    Engine::Runtime::Get().AddPhaseHandler(Engine::FramePhase::FrameEnd, [] { Engine::Gfx::Sprites::Service(); });
    GraphicManager::SetBackend({[](int level) { Engine::Gfx::Graphics::SetQualityLevel(level); },
                                [](bool on) { Engine::Gfx::Graphics::SetAntiAliasing(on); },
                                [](int count) { Engine::Gfx::Graphics::SetVSync(count > 0); }, {}});
    return true;
}
} // namespace

// Before the graphics module (10), so the window opens with its title.
ENGINE_PLATFORM_MODULE(art, "art", 5, StartArt, [] { Engine::Gfx::Sprites::FinishBuilding(); });

} // namespace Tarvex::Art
