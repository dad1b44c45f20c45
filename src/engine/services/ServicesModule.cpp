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
    // Nobody can press the close button without a window; the widget panel
    // that shows the button is not drawn yet either, so the advert closes
    // itself at the end of its countdown in every run for now.
    ads.CloseWhenDone = true;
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
