#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/i18n/Language.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Platform.h"
#include "engine/gfx/Graphics.h"
#include "engine/services/AdvertService.h"
#include "engine/services/GamesService.h"
#include "support/RuntimeTest.h"

namespace TestSupport {

// Draws frames off-screen as a headless run does, so a test can write a
// picture of what it drove; the pictures land in build/pictures.
// TARVEX_PICTURE_LANGUAGE=ko-kr (or another code) runs the screens in that
// language and names the pictures after it, e.g. PauseScreen-ko-kr.png; run
// only the picture tests so, as texts compared in English then differ.
class MenuPictures {
public:
    static std::string Language() {
        const char* code = std::getenv("TARVEX_PICTURE_LANGUAGE");
        return code && Tarvex::I18N::LanguageFromCode(code) ? code : "";
    }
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
        std::string file = name;
        if (const std::string code = Language(); !code.empty())
            file = std::filesystem::path(name).stem().string() + "-" + code + std::filesystem::path(name).extension().string();
        const bool saved = Engine::Gfx::Graphics::SaveScreenshot((dir / file).string());
        Engine::Gfx::Graphics::SetCaptureFrames(false);
        return saved;
    }
};

// Chosen before any test boots the game.
inline const bool kPictureLanguageForced = [] {
    if (const std::string code = MenuPictures::Language(); !code.empty())
        Tarvex::I18N::LanguageManager::ForceLanguage(Tarvex::I18N::LanguageFromCode(code));
    return true;
}();

} // namespace TestSupport
