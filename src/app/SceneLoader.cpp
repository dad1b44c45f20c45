/*
 * Moves between scenes by way of a loading screen. LoadScene notes the target in a static and
 * loads the loading scene; the SceneLoader component there then runs CoLoad, which stops remote
 * calls, fills in title and tip, loads the target in the background and finally lets it take over.
 * The title comes from the current language's texts, with the difficulty added for scenes that
 * have one. The target's name and the two settings made from outside are static, because they must
 * outlast any one scene.
 */
#include "app/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"

namespace Tarvex {

using Engine::Log;
using Engine::Str;
using UI::Widgets;

ENGINE_REGISTER(SceneLoader, Engine::Component) {
    c.Field("m_LoadingSlider", &SceneLoader::m_LoadingSlider);
    c.Field("m_EnteringText", &SceneLoader::m_EnteringText);
    c.Field("m_GameModeText", &SceneLoader::m_GameModeText);
    c.Field("m_TipText", &SceneLoader::m_TipText);
}

std::string SceneLoader::m_LoadSceneName;

namespace {

// A local static exists from its first use on, whatever the order in which other statics are set
// up. It starts empty, and CoLoad then pauses the network queue directly.
std::function<void()>& QueueHold() {
    static std::function<void()> hold;
    return hold;
}

std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which bytes above
    // 127 may have as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Scenes whose title carries no difficulty. The names are in lower case, so callers must pass
// lowered text.
bool IsPlainTitle(const std::string& lowered) {
    return lowered == "start" || lowered == "main" || lowered == "tutorial" || lowered == "gameresult" ||
           lowered == "shootingrange";
}

} // namespace

void SceneLoader::LoadScene(const std::string& sceneName) {
    // Set before the switch, since CoLoad in the loading scene finds its target only here. The
    // name is kept after the load, so LoadSceneName still gives it in the new scene.
    m_LoadSceneName = sceneName;
    if (!Engine::SceneManager::LoadScene(LoadingSceneName))
        Log::Error(Str("The scene ", LoadingSceneName, " is missing; cannot load ", sceneName, "."));
}

std::string SceneLoader::ActiveSceneName() { return Engine::SceneManager::ActiveSceneName(); }

const std::string& SceneLoader::LoadSceneName() { return m_LoadSceneName; }

void SceneLoader::SetMessageQueueHold(std::function<void()> hold) { QueueHold() = std::move(hold); }

namespace {
bool& HoldForPreview() {
    static bool hold = false;
    return hold;
}
} // namespace

void SceneLoader::SetHoldForPreview(bool hold) { HoldForPreview() = hold; }

void SceneLoader::Awake() { Engine::Time::SetTimeScale(1); }

void SceneLoader::Start() { StartRoutine(CoLoad()); }

Engine::Routine SceneLoader::CoLoad() {
    // No remote call may reach the scene that is going away, nor the next
    // one before it is awake: the receiving scene lets the queue run again.
    if (QueueHold())
        QueueHold()();
    else
        Engine::Network::SetMessageQueueRunning(false);
    Engine::Time::SetTimeScale(1);
    Widgets::SetValue(m_LoadingSlider, 0);
    Widgets::SetText(m_EnteringText, "");
    Widgets::SetText(m_GameModeText, "");
    Widgets::SetText(m_TipText, "");
    // The texts below come from the language manager, so nothing is read until it has reported
    // itself loaded; until then the labels stay blank.
    co_await DependencyController::WaitUntilDependencyLoaded<I18N::LanguageManager>();

    const auto texts = I18N::LanguageManager::DataPtr();
    Widgets::SetText(m_EnteringText, texts->loading.entering);
    std::string target = m_LoadSceneName;
    // A preview has no target by design, so it takes Start without the warning that follows.
    if (target.empty() && HoldForPreview()) target = "Start";
    if (target.empty()) {
        Log::Warning("LoadSceneName is empty. Back to Start Scene.");
        target = "Start";
    }
    if (!Engine::SceneManager::Exists(target)) {
        Log::Error(Str("The scene ", target, " does not exist. Back to Start Scene."));
        target = "Start";
    }
    const Difficulty difficulty = GlobalData::Difficulty;
    std::string title;
    // The difficulty texts throw for a value outside the five named ones, such as None. The screen
    // then shows the title without a difficulty, and the load goes on.
    try {
        title = GetLoadingTitle(target, difficulty);
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        title = GetTitleText(target);
    }
    Widgets::SetText(m_GameModeText, title);
    const auto& tips = texts->loading.tips;
    // The index relies on Range leaving out its upper end: three tips give 0, 1 or 2. An empty
    // list skips the draw and leaves the tip blank.
    if (!tips.empty())
        Widgets::SetText(m_TipText, tips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(tips.size())))]);
    // Real time, so the wait does not depend on the time scale.
    co_await Engine::WaitForSecondsRealtime(1);

    auto load = Engine::SceneManager::LoadSceneAsync(target);
    if (!load) {
        Log::Error(Str("The scene ", target, " could not be loaded."));
        co_return;
    }
    // Held back before the first wait, or the new scene could replace this one, and end this
    // routine, while the slider is still moving.
    load->SetAllowSceneActivation(false);
    Widgets::SetValue(m_LoadingSlider, load->Progress());
    co_await Engine::NextFrame{};

    // The slider is simply set to full after one frame; it does not follow the rest of the load.
    Widgets::SetValue(m_LoadingSlider, 1);
    co_await Engine::WaitForSecondsRealtime(1);
    // Activation stays off in a preview, so the loading screen remains in view with the target
    // waiting behind it.
    if (HoldForPreview()) co_return;
    load->SetAllowSceneActivation(true);
}

std::string SceneLoader::GetLoadingTitle(const std::string& sceneName, Difficulty difficulty) {
    if (IsPlainTitle(Lower(sceneName))) return GetTitleText(sceneName);
    // For a siege on Hard this gives the mode's title, then " - <color=#EA431C>", the word for
    // hard and "</color>".
    return Str(GetTitleText(sceneName), " - <color=#", GetDifficultyTextColor(difficulty), ">",
               GetDifficultyText(difficulty), "</color>");
}

std::string SceneLoader::GetTitleText(const std::string& text) {
    const auto& texts = I18N::LanguageManager::Data();
    const auto& mode = texts.gameMode;
    // Built anew on each call, so it follows a change of language; the pointers lead into the
    // current texts and are used only within the call. Keys must be in lower case, because the
    // search text is lowered.
    const std::unordered_map<std::string, const std::string*> titles = {
        {"tutorial", &mode.tutorial},
        {"bodycount", &mode.bodycount},
        {"gungame", &mode.gunGame},
        {"onslaught", &mode.onslaught},
        {"termination", &mode.termination},
        {"totallyrandommess", &mode.TotallyRandomMess},
        {"trainassault", &mode.trainAssault},
        {"wavedefense", &mode.waveDefense},
        {"pilotrescue", &mode.pilotRescue},
        {"siege", &mode.Siege},
        {"baseinfiltration", &mode.BaseInfiltration},
        {"frontline", &mode.frontLine},
        {"armoredstrike", &mode.armoredStrike},
        {"stronghold", &mode.Stronghold},
        {"zombieinvasion", &mode.zombieInvasion},
        {"zombiegungame", &mode.zombieGunGame},
        {"trainassaultz", &mode.trainAssaultZ},
        {"wavedefensez", &mode.waveDefenseZ},
        {"frontlinez", &mode.frontLineZ},
        {"pilotrescuez", &mode.pilotRescueZ},
        {"siegez", &mode.SiegeZ},
        {"shootingrange", &mode.ShootingRange},
        {"gameresult", &texts.loading.result},
        {"main", &texts.loading.main},
        {"start", &texts.loading.main},
    };
    const auto it = titles.find(Lower(text));
    // An unknown name comes back as it was given, capitals included, so a test scene such as
    // WidgetGallery is titled with its own name.
    return it == titles.end() ? text : *it->second;
}

std::string SceneLoader::GetDifficultyText(Difficulty difficulty) {
    const auto& names = I18N::LanguageManager::Data().difficulty;
    switch (difficulty) {
    case Difficulty::Easy: return names.easy;
    case Difficulty::Normal: return names.normal;
    case Difficulty::Hard: return names.hard;
    case Difficulty::Extreme: return names.extreme;
    case Difficulty::Nightmare: return names.nightmare;
    default: break;
    }
    // GetLoadingTitle passes this on, and CoLoad catches it.
    throw InvalidEnum("Difficulty", difficulty);
}

std::string SceneLoader::GetDifficultyTextColor(Difficulty difficulty) {
    // Six hex digits without the number sign, which GetLoadingTitle puts in front. A difficulty
    // added to GetDifficultyText needs a colour here too, or its title falls back to the plain
    // one.
    switch (difficulty) {
    case Difficulty::Easy: return "00D3FF";
    case Difficulty::Normal: return "43FF6F";
    case Difficulty::Hard: return "EA431C";
    case Difficulty::Extreme: return "FF0005";
    case Difficulty::Nightmare: return "B5001C";
    default: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

} // namespace Tarvex
