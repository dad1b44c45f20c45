#include "menus/ViewOpener.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/StartScene.h"
#include "app/view/ViewManager.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "menus/InGamePauseView.h"
#include "modes/warfare/Stronghold.h"
#include "modes/warfare/WarShopManager.h"
#include "characters/PlayerController.h"
#include "modes/warfare/WaveDefenseServiceShops.h"
#include "modes/warfare/WeaponShopManager.h"

namespace Tarvex::Menus {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

bool ViewOpener::IsPopup(const std::string& className) {
    static const char* popups[] = {"ShareView", "RewardCodeView", "LanguageSelectView", "DailyRewardView",
                                   "DataConflictResolutionView", "ItemDiscountView", "LayoutCustomizeView"};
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

namespace {
// The result scene with a sample battle behind it: two level-ups and unlocks,
// or a perk reaching its privileged skill.
bool OpenResultScene(const std::string& name) {
    const std::string wanted = Lower(name);
    if (wanted != "gameresult" && wanted != "gameresultprivilege" && wanted != "gameresultprivilegeview") return false;
    auto record = std::make_shared<GameResultData>();
    record->gameMode = GameMode::Bodycount;
    record->difficulty = Difficulty::Hard;
    record->kills = 148;
    record->carnages = 12;
    record->rewardCash = 1480;
    record->extraCash = 220;
    record->rewardEXP = 520;
    record->extraEXP = 80;
    record->SetPlayTime(17 * 60 + 42);
    record->perkType = GlobalData::GetCurrentPerkType();
    if (wanted == "gameresult") {
        record->perkLevel = 3;
        record->perkTier = 0;
        record->perkEXP = 120;
        record->unlockedContent = {"NormalDifficulty", "GameModeGunGame", "SpawnSpeedFast"};
    } else {
        record->perkLevel = 49;
        record->perkTier = 5;
        record->perkEXP = GameSettings::GetREXP(49, 5) - 300;
    }
    GlobalData::GameMode = record->gameMode;
    GlobalData::GameResultData = record;
    SceneLoader::LoadScene("GameResult");
    return true;
}
} // namespace

bool ViewOpener::Open(const std::string& name) {
    if (OpenResultScene(name)) return true;
    View::ViewBase* view = Find(name);
    if (!view) {
        std::string known;
        if (auto* views = View::ViewManager::Instance())
            for (View::ViewBase* v : views->Views()) known += (known.empty() ? "" : ", ") + v->ClassName();
        Engine::Log::Warning("No screen named " + name + " in this scene; there are: " + known);
        return false;
    }
    // The first run's language picker would cover the screen asked for.
    if (view->ClassName() != "LanguageSelectView")
        if (View::ViewBase* picker = Find("LanguageSelectView")) picker->HideWithoutTrigger();
    // So would the daily reward calendar offered at start.
    if (view->ClassName() != "DailyRewardView")
        if (auto* views = View::ViewManager::Instance(); views && views->PopupView() == Find("DailyRewardView"))
            View::ViewManager::HidePopup();
    if (IsPopup(view->ClassName())) View::ViewManager::DisplayAsPopup(view);
    else View::ViewManager::SwitchView(view);
    Engine::Log::Info("Opened the screen " + view->ClassName());
    return true;
}

namespace {

// The battle's panels, by the name --view gives them. Each opens over the
// battle as the player would reach it (the host panel through the pause
// screen).
struct BattlePanel {
    const char* name;
    bool (*open)();
};

bool OpenPause() {
    InGameManager* manager = InGameManager::Instance();
    if (!manager) return false;
    manager->PauseGame();
    return manager->Paused();
}

bool OpenHostPanel() {
    if (!OpenPause()) return false;
    auto* pause = Engine::Runtime::Get().FindObjectOfType<View::InGamePauseView>();
    if (!pause || !pause->m_AdminView) return false;
    View::ViewManager::SwitchView(pause->m_AdminView);
    return true;
}

// The weapon panel of a wave defence, opened at its stall with the first
// weapon chosen.
bool OpenWeaponShop() {
    std::vector<WaveDefenseWeaponShop*> stalls = Engine::Runtime::Get().FindObjectsOfType<WaveDefenseWeaponShop>();
    PlayerController* soldier = PlayerController::Instance();
    if (stalls.empty() || !soldier || !WeaponShopManager::Instance()) return false;
    const Engine::Vector3 at = stalls.front()->GetTransform().Position();
    soldier->Teleport({at.x, at.y + 0.1f, 0});
    stalls.front()->Interact();
    WeaponShopManager* panel = WeaponShopManager::Instance();
    panel->Select(0);
    return panel->Opened();
}
// The stronghold's command panel, as the host opens it, on either tab.
bool OpenCommandPanel(StrongholdCommandType tab) {
    Stronghold* mode = Stronghold::Current();
    if (!mode || !mode->OpenCommandPanelButton() || !mode->OpenCommandPanelButton()->ActiveInHierarchy()) return false;
    mode->ShowCommandPanel();
    if (tab != StrongholdCommandType::Production) mode->SelectCommandType(tab);
    return mode->PanelOpen();
}
bool OpenCommandPanelProduction() { return OpenCommandPanel(StrongholdCommandType::Production); }
bool OpenCommandPanelUpgrades() { return OpenCommandPanel(StrongholdCommandType::Upgrades); }

const BattlePanel kBattlePanels[] = {
    {"InGamePauseView", OpenPause},
    {"InGameAdminView", OpenHostPanel},
    {"WeaponShop", OpenWeaponShop},
    {"CommandPanel", OpenCommandPanelProduction},
    {"CommandPanel/Upgrades", OpenCommandPanelUpgrades},
};

// The war shop of a warfare battle, on one of its tabs ("WarShop/Player");
// "WarShop" alone opens it as the player does, on its first tab.
std::optional<WarShopCategory> WarShopTab(const std::string& name) {
    const std::string wanted = Lower(name);
    if (wanted == "warshop") return WarShopCategory::FireSupport;
    if (wanted.rfind("warshop/", 0) != 0) return std::nullopt;
    for (WarShopCategory c : Engine::AllEnumValues<WarShopCategory>())
        if (c != WarShopCategory::None && Lower(std::string(Engine::EnumName(c))) == wanted.substr(8)) return c;
    return std::nullopt;
}

bool OpenWarShop(WarShopCategory tab) {
    WarShopManager* shop = WarShopManager::Instance();
    if (!shop || !shop->OpenButton() || !shop->OpenButton()->ActiveInHierarchy()) return false;
    shop->Open();
    shop->SelectCategory(tab);
    return shop->Opened();
}

const BattlePanel* FindBattlePanel(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const BattlePanel& panel : kBattlePanels) {
        const std::string cls = Lower(panel.name);
        if (cls == wanted || cls == wanted + "view") return &panel;
    }
    return nullptr;
}

// Waits across scenes for the battle to run, then opens the panel once.
class BattlePanelOpener : public Engine::Component {
    ENGINE_COMPONENT(BattlePanelOpener)
public:
    void Update() override {
        const GameModeBase* mode = GameModeBase::Instance();
        if (!mode || !mode->Started() || mode->IsGameOver()) {
            m_RunningFrames = 0;
            return;
        }
        // A few frames into the battle, so that its screens are up.
        if (++m_RunningFrames < 3) return;
        if (ViewOpener::OpenBattlePanel(m_Name)) Engine::Log::Info("Opened the battle panel " + m_Name);
        else Engine::Log::Warning("The battle panel " + m_Name + " could not be opened.");
        Engine::Destroy(&GetGameObject());
    }

    std::string m_Name;

private:
    int m_RunningFrames = 0;
};

ENGINE_REGISTER(BattlePanelOpener, Engine::Component) {}

}  // namespace

bool ViewOpener::IsBattlePanel(const std::string& name) {
    return FindBattlePanel(name) != nullptr || WarShopTab(name).has_value();
}

bool ViewOpener::OpenBattlePanel(const std::string& name) {
    if (const std::optional<WarShopCategory> tab = WarShopTab(name)) return OpenWarShop(*tab);
    const BattlePanel* panel = FindBattlePanel(name);
    return panel && panel->open();
}

namespace {
bool StartViewOpener(const Engine::PlatformConfig&) {
    const auto name = Engine::CommandLine::Value("--view");
    if (!name) return true;
    if (ViewOpener::IsBattlePanel(*name)) {
        // Opened once a battle runs (--battle, or a battle scene).
        Engine::GameObject* go = Engine::CreateObject("BattlePanelOpener");
        Engine::Runtime::Get().DontDestroyOnLoad(go);
        go->AddComponent<BattlePanelOpener>()->m_Name = *name;
        return true;
    }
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
