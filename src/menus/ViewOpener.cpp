#include "menus/ViewOpener.h"

#include <algorithm>
#include <cctype>

#include "app/StartScene.h"
#include "app/view/ViewManager.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Tarvex::Menus {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

bool ViewOpener::IsPopup(const std::string& className) {
    static const char* popups[] = {"ShareView", "RewardCodeView", "LanguageSelectView", "DailyRewardView",
                                   "DataConflictResolutionView", "ItemDiscountView"};
    return std::any_of(std::begin(popups), std::end(popups), [&](const char* p) { return className == p; });
}

View::ViewBase* ViewOpener::Find(const std::string& name) {
    auto* views = View::ViewManager::Instance();
    if (!views) return nullptr;
    const std::string wanted = Lower(name);
    for (View::ViewBase* view : views->Views()) {
        const std::string cls = Lower(view->ClassName());
        if (cls == wanted || cls == wanted + "view") return view;
    }
    return nullptr;
}

bool ViewOpener::Open(const std::string& name) {
    View::ViewBase* view = Find(name);
    if (!view) {
        std::string known;
        if (auto* views = View::ViewManager::Instance())
            for (View::ViewBase* v : views->Views()) known += (known.empty() ? "" : ", ") + v->ClassName();
        Engine::Log::Warning("No screen named " + name + " in this scene; there are: " + known);
        return false;
    }
    if (IsPopup(view->ClassName())) View::ViewManager::DisplayAsPopup(view);
    else View::ViewManager::SwitchView(view);
    Engine::Log::Info("Opened the screen " + view->ClassName());
    return true;
}

namespace {
bool StartViewOpener(const Engine::PlatformConfig&) {
    const auto name = Engine::CommandLine::Value("--view");
    if (!name) return true;
    // Once, when the menu scene has first opened its screens.
    auto done = std::make_shared<bool>(false);
    StartScene::OnGameStarted().AddListener([done, wanted = *name](View::ViewBase*) {
        if (*done) return;
        *done = true;
        ViewOpener::Open(wanted);
    });
    return true;
}
} // namespace

ENGINE_PLATFORM_MODULE(viewOpener, "view opener", 90, StartViewOpener, {});

} // namespace Tarvex::Menus
