#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Platform.h"
#include "engine/gfx/Graphics.h"
#include "engine/services/AdvertService.h"
#include "engine/services/GamesService.h"
#include "support/RuntimeTest.h"

namespace TestSupport {

// Draws frames off-screen as a headless run does, so a test can write a
// picture of what it drove; the pictures land in build/pictures.
class MenuPictures {
public:
    // Call after the fixture has set up its folders: the platform layers
    // start once per program and the test's services are put back.
    static void Start(const std::filesystem::path& cloudDir) {
        static bool started = false;
        if (!started) {
            Engine::Platform::InitAll({true});
            started = true;
        }
        Engine::Gfx::Graphics::EnsureRenderPhase();
        Engine::GamesService::Configure({cloudDir, true});
        Engine::AdvertService::Configure({});
    }
    // Renders the current frame and writes it; false when nothing was drawn.
    static bool Write(const std::string& name) {
        Engine::Gfx::Graphics::SetCaptureFrames(true);
        Engine::Gfx::Graphics::RenderFrame();
        const auto dir = std::filesystem::path(TARVEX_BINARY_DIR) / "pictures";
        std::filesystem::create_directories(dir);
        return Engine::Gfx::Graphics::SaveScreenshot((dir / name).string());
    }
};

} // namespace TestSupport
