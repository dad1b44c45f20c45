// Starts the window and drawing layer with the program, and writes the
// screenshot asked for on the command line when it stops.
#include <optional>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Graphics.h"

namespace Engine::Gfx {

namespace {
std::optional<std::string>& ScreenshotPath() {
    static std::optional<std::string> path;
    return path;
}

bool StartModule(const PlatformConfig& config) {
    ScreenshotPath() = CommandLine::Value("--screenshot");
    if (!Graphics::Init(config.headless)) return false;
    // Headless, nobody looks at the frames: draw only the one a screenshot takes.
    if (Graphics::IsHeadless() && !CommandLine::Has("--draw-every-frame"))
        Runtime::Get().SetDrawOnDemand(true, ScreenshotPath().has_value());
    else if (ScreenshotPath()) Graphics::SetCaptureFrames(true);
    return true;
}

void StopModule() {
    if (ScreenshotPath()) Graphics::SaveScreenshot(*ScreenshotPath());
    Graphics::Shutdown();
}
} // namespace

ENGINE_PLATFORM_MODULE(graphics, "graphics", 10, StartModule, StopModule);

} // namespace Engine::Gfx
