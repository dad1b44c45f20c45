#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/services/AdvertService.h"
#include "engine/services/GamesService.h"

namespace Engine {

namespace {

bool On(const char* flag) {
    auto value = CommandLine::Value(flag);
    return !value || *value != "off";
}

bool StartServices(const PlatformConfig&) {
    GamesService::Settings games;
    if (auto dir = CommandLine::Value("--cloud-dir")) games.CloudDir = *dir;
    games.Available = On("--games-service");
    GamesService::Configure(games);

    AdvertService::Settings ads;
    ads.Available = On("--ads");
    // Nobody can press the close button without a window, so headless runs
    // close the advert themselves at the end of its countdown.
    ads.CloseWhenDone = Engine::CommandLine::Has("--headless");
    AdvertService::Configure(ads);
    Log::Info(Str("Games service ", games.Available ? "on" : "off", ", adverts ", ads.Available ? "on" : "off", "."));
    return true;
}

void StopServices() {
    GamesService::Reset();
    AdvertService::Reset();
}

} // namespace

ENGINE_PLATFORM_MODULE(services, "services", 40, StartServices, StopServices);

} // namespace Engine
