/*
 * Polls the back key and offers each press to one receiver after another until one takes it.
 * Panels and the battle register in shared static state rather than in the component, so they can
 * do so before an instance exists. An entry holds only a weak token of its owner, and entries
 * whose owner has gone are skipped.
 */
#include "app/view/EscapeManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "app/audio/AudioManager.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"

namespace Tarvex::View {

ENGINE_REGISTER(EscapeManager, Engine::Component) {}

EscapeManager* EscapeManager::m_Instance = nullptr;

namespace {

struct Panel {
    int id;
    EscapeStage stage;
    std::weak_ptr<void> owner;
    std::function<bool()> handler;
    EscapeSound sound;
};

struct Battle {
    // 0 means no battle; issued ids start at 1.
    int id = 0;
    std::weak_ptr<void> owner;
    BattleEscape escape;
};

struct Participants {
    std::vector<Panel> panels;
    Battle battle;
    int nextId = 0;
    std::function<bool()> backKey;
};

Participants& State() {
    static Participants state;
    return state;
}

void Play(EscapeSound sound) {
    if (sound == EscapeSound::Click) AudioManager::PlayClickSound();
    if (sound == EscapeSound::Cancel) AudioManager::PlayCancelSound();
}

// Asks the live panels of a stage, in registration order; true when one
// took the key.
bool TryStage(EscapeStage stage) {
    std::vector<Panel> panels = State().panels;  // a handler may register or remove
    for (const Panel& panel : panels) {
        // Expiry is checked at each turn, as an earlier handler may have ended a later panel's
        // owner.
        if (panel.stage != stage || panel.owner.expired() || !panel.handler) continue;
        if (panel.handler()) {
            Play(panel.sound);
            return true;
        }
    }
    return false;
}

// The pointer leads into the shared state and holds only until the battle is next set, removed or
// cleared.
const BattleEscape* LiveBattle() {
    Battle& battle = State().battle;
    if (battle.id == 0 || battle.owner.expired()) return nullptr;
    return &battle.escape;
}

} // namespace

void EscapeManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
}

void EscapeManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

void EscapeManager::Update() {
    if (m_Instance != this) return;
    // The keys move the screens' focus except while the battle has them.
    const BattleEscape* battle = LiveBattle();
    ViewManager* views = ViewManager::Instance();
    // An unset IsBattleRunning counts as no battle, since calling an empty std::function throws.
    const bool playing = battle && battle->IsBattleRunning && battle->IsBattleRunning() && !(views && views->DetectPause());
    Engine::UI::EventSystem::SetKeyNavigation(!playing);
    const bool pressed = State().backKey ? State().backKey() : Engine::Input::BackPressed();
    // An open dropdown list closes on the back key and keeps the screen.
    if (pressed && !Engine::UI::Dropdown::BackKeyTaken()) HandleEscape();
}

int EscapeManager::AddPanel(EscapeStage stage, const Engine::Object& owner, std::function<bool()> handler,
                            EscapeSound sound) {
    const int id = ++State().nextId;
    State().panels.push_back(Panel{id, stage, owner.LifeToken(), std::move(handler), sound});
    return id;
}

int EscapeManager::SetBattle(const Engine::Object& owner, BattleEscape battle) {
    const int id = ++State().nextId;
    State().battle = Battle{id, owner.LifeToken(), std::move(battle)};
    return id;
}

// Panels and the battle draw on one id counter, so an id names one entry. If battle 5 was replaced
// by 6, Remove(5) leaves the new one alone.
void EscapeManager::Remove(int id) {
    auto& panels = State().panels;
    std::erase_if(panels, [id](const Panel& p) { return p.id == id; });
    if (State().battle.id == id) State().battle = Battle{};
}

// Keeps the back key source and the id counter, so old ids are not issued again.
void EscapeManager::ClearParticipants() {
    State().panels.clear();
    State().battle = Battle{};
}

void EscapeManager::SetBackKeySource(std::function<bool()> source) { State().backKey = std::move(source); }

void EscapeManager::HandleEscape() {
    std::erase_if(State().panels, [](const Panel& p) { return p.owner.expired(); });
    // Battle chat is not in this list because HandleInGameEscape asks it first.
    for (EscapeStage stage : {EscapeStage::WarShop, EscapeStage::WeaponShop, EscapeStage::CommandPanel,
                              EscapeStage::ShootingRangeSetup})
        if (TryStage(stage)) return;
    HandleInGameEscape();
}

void EscapeManager::HandleInGameEscape() {
    if (TryStage(EscapeStage::BattleChat)) return;
    // Looked up after the chat's handler, which may have removed or replaced the battle.
    const BattleEscape* battle = LiveBattle();
    const bool inBattle = battle && battle->IsBattleRunning && battle->IsBattleRunning();
    ViewManager* views = ViewManager::Instance();
    if (inBattle && (!views || !views->DetectPause())) {
        // The key is used up here even if the battle set no handler.
        if (battle->HandleEscape) battle->HandleEscape();
        return;
    }
    // A battle still running here implies a non-null views that reports a pause, so only the case
    // with neither is left to drop.
    if (!inBattle && !views) return;
    HandleViewEscape();
}

void EscapeManager::HandleViewEscape() {
    // One press closes the open dialogs and does not reach the screen behind them.
    if (Dialog::HasActiveDialog()) {
        Dialog::CloseAll();
    } else {
        ViewManager::HandleEscape();
    }
}

} // namespace Tarvex::View
