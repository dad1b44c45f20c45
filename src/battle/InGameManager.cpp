/*
 * Brings a battle from a loaded scene to a playable state and connects its events, HUD and chat.
 * Awake fills in the layer masks, Start registers the back key, and CoStart waits for the other
 * managers before it publishes m_Instance, equips the soldier from the saved profile, subscribes
 * to the combat events and fills the HUD. InitializeGame turns profile and template values into
 * the soldier's final statistics, and CacheData keeps the skill levels and gadget flags for
 * lookups during the fight. Update handles the opening of the chat and the sending of its
 * messages.
 */
#include "battle/InGameManager.h"

#include "app/view/Dialog.h"
#include "battle/ScriptedPlayer.h"
#include "engine/net/NetworkView.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/core/EnumTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "characters/HumanoidBaseController.h"
#include "app/ui/Widgets.h"
#include "app/SpriteManager.h"
#include "app/art/IconArt.h"
#include "battle/InGameInputManager.h"
#include "engine/gfx/Sprites.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "app/view/ViewManager.h"
#include "engine/core/Templates.h"

#include <algorithm>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/view/EscapeManager.h"
#include "app/view/ViewManager.h"
#include "battle/GameModeBase.h"
#include "engine/core/Time.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "profile/PlayerData.h"

namespace Tarvex {

Engine::Handle<InGameManager> InGameManager::m_Instance;

ENGINE_REGISTER(InGameManager, Engine::Component) {
    c.Field("m_PlayerMask", &InGameManager::m_PlayerMask);
    c.Field("m_AllyMask", &InGameManager::m_AllyMask);
    c.Field("m_AllyHealMask", &InGameManager::m_AllyHealMask);
    c.Field("m_EnemyMask", &InGameManager::m_EnemyMask);
    c.Field("m_EnemyHealMask", &InGameManager::m_EnemyHealMask);
    c.Field("m_PauseView", &InGameManager::m_PauseView);
    c.Remote("SyncSettledCounters", &InGameManager::SyncSettledCounters, Engine::CallPolicy::HostOnly);
}

namespace {

// A mask of 0 means that the scene data left it unset; any other value from the scene wins over
// the default.
void DefaultMask(std::uint32_t& mask, std::initializer_list<const char*> layers) {
    if (mask == 0) mask = Engine::Layers::GetMask(layers);
}

// A skill the profile does not list has level 0, so callers need no separate check for a skill
// that was never bought.
int SkillLevelIn(const PlayerData& p, Skill skill) {
    for (const SkillData& s : p.skills)
        if (s.skill == skill) return s.level;
    return 0;
}

int UpgradeLevelIn(const PlayerData& p, CharacterUpgradeType type) {
    for (const CharacterUpgrade& u : p.characterUpgrades)
        if (u.UpgradeType == type) return u.Level;
    return 0;
}

// The result points into the profile's own list and is valid only as long as that list is not
// changed. Null means that the perk has no stored loadout.
const PerkEquipment* LoadoutIn(const PlayerData& p, PerkType perk) {
    for (const PerkEquipment& e : p.perkEquipment)
        if (e.PerkType == perk) return &e;
    return nullptr;
}

}  // namespace

// The names must match those the managers pass to SetLoaded, for instance "InGameInputManager". A
// name that is never reported would keep CoStart waiting and the battle from starting.
const std::vector<std::string>& InGameManager::StartDependencies() {
    static const std::vector<std::string> names{"AudioManager",      "SpriteManager",      "PlayerDataManager",
                                                "InGameUIManager",   "InGameUnitManager",  "InGameInputManager",
                                                "PlayerController",  "ViewManager",        "InGameLayoutManager"};
    return names;
}

// m_Instance is deliberately not set here, unlike in the scene's other managers: Instance() stays
// null until CoStart has its dependencies.
void InGameManager::Awake() {
    // A question the menus left open never covers the battle.
    View::Dialog::DismissAll();
    DefaultMask(m_PlayerMask, {"Enemy", "Ground", "AllyObstacle"});
    DefaultMask(m_AllyMask, {"Enemy", "Ground"});
    DefaultMask(m_AllyHealMask, {"Player", "Ground", "Ally"});
    DefaultMask(m_EnemyMask, {"Player", "Ground", "Obstacle", "Ally"});
    DefaultMask(m_EnemyHealMask, {"Enemy", "Ground"});
}

void InGameManager::Start() {
    // The battle's counters go out in every send tick.
    if (auto* view = GetGameObject().GetComponent<Engine::NetworkView>()) view->SetStreamEveryTick(true);
    // The back key's battle stage: a battle runs while this controller and
    // the scene's mode both exist.
    View::EscapeManager::SetBattle(GetGameObject(),
                                   {[] { return InGameManager::Instance() && GameModeBase::Instance(); },
                                    [this] {
                                        // Without a pause screen to resume from, the key resumes.
                                        if (m_Paused && !View::ViewManager::Instance()) ResumeGame();
                                        else HandleEscape();
                                    }});
    StartRoutine(CoStart());
}

void InGameManager::OnDestroy() {
    // Clears the slot only if it still points here, so the end of an old scene does not unregister
    // the manager of the next one.
    if (m_Instance.Get() == this) m_Instance.Reset();
    // The next battle waits for fresh readiness reports.
    Net::ResetInGameReady();
}

// The order matters: the pause screens come first, then the wait, then the instance, the soldier
// and the listeners, and last the HUD, which shows values that the earlier steps produced.
Engine::Routine InGameManager::CoStart() {
    // The manager of this scene (the one that woke last; the scene before
    // may not be gone yet).
    View::ViewManager* views = View::ViewManager::Instance();
    if (!views) views = Engine::Runtime::Get().FindObjectOfType<View::ViewManager>();
    if (views) {
        // Every battle has the pause screens (and the host's room panel
        // behind them); a scene that does not bring them gets the shared set.
        bool hasPauseScreen = m_PauseView != nullptr;
        for (auto* view : Engine::Runtime::Get().FindObjectsOfType<View::ViewBase>())
            hasPauseScreen |= view->ClassName() == "InGamePauseView" && view->GetGameObject().SceneId() == views->GetGameObject().SceneId();
        if (!hasPauseScreen) Engine::Templates::Instantiate("PauseScreen");
        views->Initialize();
        // A pause view named in the scene data is kept. Otherwise the manager's list is searched,
        // but only after Initialize and after the shared set may have been added above.
        if (!m_PauseView)
            for (View::ViewBase* v : views->Views())
                if (v->ClassName() == "InGamePauseView") m_PauseView = v;
    }
    co_await DependencyController::WaitUntilDependenciesLoaded(StartDependencies());
    View::ViewManager::Deactivate();
    // From here on Instance() answers. Until now Update stopped at its own check of m_Instance,
    // and the back key's battle condition was false.
    m_Instance = this;
    // Only the normal path reads the profile, so a tutorial leaves the stored abilities unspent
    // and m_Abilities as it is.
    if (GlobalData::GameMode == GameMode::Tutorial) InitializeTutorial();
    else InitializeGame();

    if (InGameUnitManager* units = InGameUnitManager::Instance()) {
        // The amputation listener is attached at each spawn, because the enemies do not exist yet
        // when the battle is set up. Enemies without a HumanoidBaseController are passed over.
        units->OnEnemySpawn().AddListener(*this, [this](Engine::GameObject& enemy) {
            if (auto* body = enemy.GetComponent<HumanoidBaseController>()) {
                // A pooled enemy spawns many times: one listener for all its lives.
                body->OnBodyAmputated().RemoveListenersOf(*this);
                body->OnBodyAmputated().AddListener(*this, [this](const std::string& part) { HandleEnemyBodyAmputated(part); });
            }
        });
    }
    m_OnKilledEnemy.AddListener(*this, [this](int a, int w, WeaponType t, const std::vector<int>& v) {
        HandleKilledEnemy(a, w, t, v);
    });
    m_OnDestructedObstacle.AddListener(*this, [this](int a, int w, WeaponType t, const std::vector<int>& v) {
        HandleDestructedObstacle(a, w, t, v);
    });
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        // The listeners must be attached before the battle is reported as loaded, so that the
        // first click on a HUD button is not lost.
        InitializeUIInputs();
        if (Net::IsMultiplayer()) InitMultiplayerControls();
        ui->SetBodycountText(m_Bodycount);
        ui->SetScoreText(m_Score);
        ui->HideSwitchWeaponButton();
        ui->HideInteractButton();
        ui->HideUnhideButton();
        // Gunslinger only fills the variable when no perk is active. The next line tests
        // ActivePerk again, so this fallback never brings up the ability button.
        const PerkType perk = GlobalData::ActivePerk ? GlobalData::ActivePerk->perkType : PerkType::Gunslinger;
        const bool device = GlobalData::ActivePerk && (perk == PerkType::Support || perk == PerkType::Technician);
        if (device) {
            ui->SetPerkAbilityButton(perk);
            // Only Support shows a count on its button, that of the ammo boxes the soldier has.
            // This runs after InitializeGame, so the soldier is already equipped.
            if (perk == PerkType::Support)
                if (PlayerController* soldier = PlayerController::Instance())
                    ui->SetPerkAbilityButtonCount(soldier->SupportAmmoBoxHave());
        }
        ui->ShowPerkAbilityButton(device);
        UpdatePerkTexts();
        // Has to follow InitializeGame, which moves the profile's abilities into m_Abilities;
        // before that the list would be empty and hidden.
        DisplayAbilities();
    }
    RegisterSoldiers();
    PlayBattleMusic();
    // The testing aid plays the battle through the input.
    if (Engine::CommandLine::Has("--autopilot") && !Engine::Runtime::Get().FindObjectOfType<ScriptedPlayer>()) {
        // A ScriptedPlayer already in the scene is kept and no second one is added. Only the goal
        // "lose" changes m_Goal; any other value leaves the pilot's default.
        auto* pilot = Engine::CreateObject("Autopilot")->AddComponent<ScriptedPlayer>();
        if (Engine::CommandLine::Value("--autopilot-goal").value_or("win") == "lose")
            pilot->m_Goal = ScriptedPlayer::Goal::Lose;
    }
    // Holds a clock reading at this point, not a duration. It is real time, so a changed time
    // scale does not affect it.
    m_PlayTime = Engine::Time::RealtimeSinceStartup();
    // Reported last, so whoever waits for "InGameManager" finds the soldier equipped, the
    // listeners attached and the HUD filled.
    DependencyController::SetLoaded("InGameManager", DependencyType::Local);
}

void InGameManager::InitializeUIInputs() {
    InGameUIManager* ui = InGameUIManager::Instance();
    // The flag keeps a second call from adding a second listener, which would call PauseGame twice
    // per click. It is set only once the HUD exists, so a call that comes too early can be
    // repeated.
    if (!ui || m_UIInputsBound) return;
    m_UIInputsBound = true;
    if (Engine::GameObject* pause = ui->PauseButton())
        if (auto* button = pause->GetComponent<Engine::UI::Button>())
            button->OnClick.AddListener(*this, [this] { PauseGame(); });
}

// Binds the chat and quick message buttons, at most once and only if there is a HUD. CoStart calls
// this for multiplayer battles alone, so in a single player battle these buttons get no listeners
// from here.
void InGameManager::InitMultiplayerControls() {
    InGameUIManager* ui = InGameUIManager::Instance();
    if (!ui || m_MultiplayerControlsBound) return;
    m_MultiplayerControlsBound = true;
    // Lets each binding below stay one call: a button the HUD lacks, or an object without a Button
    // component, is passed over in silence.
    auto click = [this](Engine::GameObject* o, std::function<void()> fn) {
        if (auto* b = o ? o->GetComponent<Engine::UI::Button>() : nullptr) b->OnClick.AddListener(*this, std::move(fn));
    };
    click(ui->CloseChatButton(), [ui] {
        AudioManager::PlayClickSound();
        ui->HideChatContainer();
    });
    click(ui->SendChatMessageButton(), [this] { SendChatMessage(); });
    click(ui->OpenQuickMessageButton(), [ui] {
        AudioManager::PlayClickSound();
        if (ui->IsQuickMessageContainerVisible()) ui->HideQuickMessageContainer();
        else ui->ShowQuickMessageContainer();
    });
    click(ui->CloseQuickMessageButton(), [ui] {
        AudioManager::PlayClickSound();
        ui->HideQuickMessageContainer();
    });
    // The listener copies the type, because the loop variable is gone by the time the button is
    // clicked.
    for (QuickMessageType type : InGameUIManager::QuickMessageButtonTypes())
        click(ui->QuickMessageButton(type), [this, type] {
            AudioManager::PlayClickSound();
            SendQuickMessage(type);
        });
}

void InGameManager::Update() {
    // A guest keeps count of the enemies it sees, which bound what the host may credit it.
    if (Net::IsMultiplayer() && !Net::IsHost()) EnemiesSeen();
    InGameInputManager* input = InGameInputManager::Instance();
    InGameUIManager* ui = InGameUIManager::Instance();
    // The last condition keeps the chat shut until CoStart has published the instance.
    if (!input || !ui || !m_Instance.Get()) return;
    // The two branches exclude each other because Return is by default both a chat key and the
    // send key. The press that opens the chat takes the first branch and so does not send as well.
    // While the chat is open, keyboard mode holds the Chat flag down, and the next Return reaches
    // the second branch.
    if (input->Chat() && Net::IsMultiplayer()) {
        AudioManager::PlayClickSound();
        ui->ShowChatContainer();
        if (auto* field = ui->ChatMessageInputField() ? ui->ChatMessageInputField()->GetComponent<Engine::UI::InputField>() : nullptr)
            field->ActivateInputField();
    } else if (ui->IsChatContainerVisible() &&
               (Engine::Input::GetKeyDown("Return") || Engine::Input::GetKeyDown("Keypad Enter"))) {
        SendChatMessage();
    }
}

// Takes the text out of the input field and passes it to the overload that does the sending. The
// text is a copy, so clearing the field afterwards does not affect the message.
void InGameManager::SendChatMessage() {
    InGameUIManager* ui = InGameUIManager::Instance();
    if (!ui) return;
    const std::string text = UI::Widgets::GetText(ui->ChatMessageInputField());
    SendChatMessage(text);
    if (!text.empty()) UI::Widgets::SetText(ui->ChatMessageInputField(), "");
}

// The icon prefers the sprite from SpriteManager and falls back to the name from IconArt when the
// manager or the sprite is missing. The difficulty is shown even without an active perk.
void InGameManager::UpdatePerkTexts() {
    InGameUIManager* ui = InGameUIManager::Instance();
    if (!ui) return;
    if (GlobalData::ActivePerk) {
        const PerkType perk = GlobalData::ActivePerk->perkType;
        if (auto* icon = ui->m_PerkIcon ? ui->m_PerkIcon->GetComponent<Engine::UI::Image>() : nullptr) {
            const SpriteManager* sprites = SpriteManager::Instance();
            const Engine::Gfx::Sprite* sprite = sprites ? sprites->GetInGamePerkIcon(perk) : nullptr;
            icon->SetSprite(sprite ? sprite->name : Art::IconArt::PerkInGameIcon(perk));
        }
        ui->SetPerkTextAndLevel(*GlobalData::ActivePerk);
    }
    ui->SetDifficultyText(GlobalData::Difficulty);
}

// Rebuilds the icon list from nothing, so it can be called again after m_Abilities has changed
// without leaving doubles.
void InGameManager::DisplayAbilities() {
    InGameUIManager* ui = InGameUIManager::Instance();
    Engine::GameObject* list = ui ? ui->m_AbilityList : nullptr;
    if (!list) return;
    // The children are collected first, because destroying them while walking the transform's own
    // list could change that list under the loop.
    std::vector<Engine::GameObject*> old;
    for (Engine::Transform* child : list->GetTransform().Children()) old.push_back(&child->GetGameObject());
    for (Engine::GameObject* o : old) {
        // Hides the old icon right away, so that it does not show beside the new ones even if its
        // destruction completes later.
        o->SetActive(false);
        Engine::Destroy(o);
    }
    // The list and its backing show only when the battle has abilities.
    list->SetActive(!m_Abilities.empty());
    const SpriteManager* sprites = SpriteManager::Instance();
    for (AbilityType ability : m_Abilities) {
        Engine::GameObject* icon = ui->CreateAbilityIcon();
        // Without an icon from the HUD the remaining abilities are not tried either.
        if (!icon) break;
        const Engine::Gfx::Sprite* sprite = sprites ? sprites->GetInGameAbilityIcon(ability) : nullptr;
        if (auto* image = icon->GetComponent<Engine::UI::Image>())
            image->SetSprite(sprite ? sprite->name : Art::IconArt::AbilityInGameIcon(ability));
        icon->SetName(Engine::Str("Ability", Engine::EnumName(ability)));
    }
}

bool InGameManager::HasAbility(AbilityType ability) const {
    return std::find(m_Abilities.begin(), m_Abilities.end(), ability) != m_Abilities.end();
}

// The local soldier is tested first, because otherwise a team check could give it the ally mask,
// which by default lacks "AllyObstacle". Null and every unit that is neither the local soldier nor
// an ally get the enemy mask.
std::uint32_t InGameManager::GetShootingMask(const BaseCharacterController* unit) const {
    if (unit && unit == PlayerController::Instance()) return m_PlayerMask;
    if (unit && unit->UnitTeam() == UnitTeam::Ally) return m_AllyMask;
    return m_EnemyMask;
}

// Here the local soldier and the allies share one mask, which by default covers players and allies
// alike. All others, null included, get the enemies' mask.
std::uint32_t InGameManager::GetHealingMask(const BaseCharacterController* unit) const {
    if (unit && (unit == PlayerController::Instance() || unit->UnitTeam() == UnitTeam::Ally)) return m_AllyHealMask;
    return m_EnemyHealMask;
}

bool InGameManager::IsPlayerViewID(int viewId) const {
    // An id of 0 is refused before the search, so it can match no player, whatever ViewId returns
    // for their objects.
    if (viewId == 0) return false;
    for (PlayerController* p : Players())
        if (Net::ViewId(p->GetGameObject()) == viewId) return true;
    return false;
}

// Uses find and not the index operator, which would insert an entry and could not be used in a
// const method. A skill that was not cached counts as level 0.
int InGameManager::SkillLevelOf(Skill skill) const {
    auto it = m_SkillLevels.find(skill);
    return it == m_SkillLevels.end() ? 0 : it->second;
}

void InGameManager::CacheData() {
    CacheData(PlayerDataManager::SavedData());
}

// Copies levels out of the profile, so that lookups during the battle do not search its lists.
// Every skill of the cached list gets an entry, 0 if the profile lacks it, and a repeated call
// overwrites the levels.
void InGameManager::CacheData(const PlayerData& profile) {
#define TARVEX_CACHE_SKILL(name) m_SkillLevels[Skill::name] = SkillLevelIn(profile, Skill::name);
    TARVEX_CACHED_SKILLS(TARVEX_CACHE_SKILL)
#undef TARVEX_CACHE_SKILL
    m_CharacterGlobalDamageResistanceLevel = UpgradeLevelIn(profile, CharacterUpgradeType::GlobalDamageResistance);
    m_CharacterCriticalHitLevel = UpgradeLevelIn(profile, CharacterUpgradeType::CriticalHit);
    // The skill and upgrade levels above do not depend on the perk, but the gadgets belong to its
    // loadout, so without a perk or a loadout the gadget flags stay as they are.
    if (!GlobalData::ActivePerk) return;
    const PerkEquipment* loadout = LoadoutIn(profile, GlobalData::ActivePerk->perkType);
    if (!loadout) return;
    // Flags are only ever set.
#define TARVEX_CACHE_GADGET(name, item)                                                                   \
    if (loadout->CharacterGadget1 == Equipment::CharacterGadget_##item##1) m_Has##name##Gadget1 = true; \
    if (loadout->CharacterGadget2 == Equipment::CharacterGadget_##item##2) m_Has##name##Gadget2 = true;
    // For each entry the macro compares the loadout's first slot with the item's variant 1 and its
    // second slot with variant 2, and sets the matching flag. The names are pasted together, so a
    // new entry needs both equipment values and both m_Has...Gadget members to compile.
    TARVEX_CACHED_GADGETS(TARVEX_CACHE_GADGET)
#undef TARVEX_CACHE_GADGET
}

void InGameManager::InitializeTutorial() {}

// Works in three steps: it gathers the template values, the loadout and the levels in a
// LoadoutInput, lets LoadoutStatistics::Compute derive the final numbers, and writes those to the
// soldier. The profile is saved at the end because the abilities were taken out of it.
void InGameManager::InitializeGame() {
    PlayerData* profile = &PlayerDataManager::SavedData();
    PlayerController* soldier = PlayerController::Instance();
    // Returns before the abilities are removed from the profile, so a battle that cannot be set up
    // does not cost the player any.
    if (!GlobalData::ActivePerk || !soldier) {
        Engine::Log::Error("InGameManager: no perk or soldier; the soldier keeps its template values.");
        return;
    }
    const PerkData perk = *GlobalData::ActivePerk;
    Health* health = soldier->GetGameObject().GetComponent<Health>();
    Armor* armor = soldier->GetGameObject().GetComponent<Armor>();

    LoadoutInput in;
    // A soldier without Health or Armor enters the calculation with zeros, and the write-back
    // below skips the missing component.
    in.Health = health ? health->Value() : 0;
    in.Armor = armor ? armor->Value() : 0;
    in.MaxArmor = armor ? armor->MaxValue() : 0;
    in.AbsorptionRate = armor ? armor->AbsorptionRate() : 0;
    in.MoveSpeed = soldier->m_MoveSpeed;
    in.MaxGrenades = soldier->m_MaxGrenades;
    in.Perk = perk;
    // A missing loadout is logged but does not stop the setup; the calculation then runs with a
    // default LoadoutInput::Loadout.
    if (const PerkEquipment* loadout = LoadoutIn(*profile, perk.perkType)) in.Loadout = *loadout;
    else Engine::Log::Error(Engine::Str("No loadout for perk ", Engine::EnumName(perk.perkType)));
    // The abilities are used up by this battle.
    m_Abilities = profile->abilities;
    profile->abilities.clear();
    in.Abilities = m_Abilities;
    for (const SkillData& s : profile->skills) in.SkillLevels[s.skill] = s.level;
    in.EnhanceHealthLevel = UpgradeLevelIn(*profile, CharacterUpgradeType::EnhanceHealth);
    in.EnhanceArmorLevel = UpgradeLevelIn(*profile, CharacterUpgradeType::EnhanceArmor);

    const LoadoutStatistics stats = LoadoutStatistics::Compute(in);
    CacheData(*profile);

    // The bonus can add reactive armor but never remove it: a template that already has it keeps
    // it even when the statistics say no.
    soldier->m_ReactiveArmor = soldier->m_ReactiveArmor || stats.ReactiveArmor;
    // The limits are set before the items are handed out. The grenade loop runs up to the new
    // limit, so a MaxGrenades of 3 means three AddGrenade calls, and 0 means none.
    soldier->m_MaxGrenades = stats.MaxGrenades;
    soldier->m_MaxHealItems = stats.MaxHealItems;
    for (int i = 0; i < stats.MaxHealItems; ++i) soldier->AddHealItem(in.Loadout.Med);
    if (in.Loadout.Grenade != Equipment::None)
        for (int i = 0; i < soldier->m_MaxGrenades; ++i) soldier->AddGrenade(in.Loadout.Grenade);

    // Only values that differ from the template are written back.
    if (health && stats.Health != in.Health) health->Initialize(stats.Health);
    if (armor) {
        // The maximum goes first, so that the value is set under the new limit: going from 50 of
        // 50 to 80 of 80, the 80 arrives when the maximum is already 80.
        if (stats.MaxArmor != in.MaxArmor) armor->SetMaxValue(stats.MaxArmor);
        if (stats.Armor != in.Armor) armor->SetValue(stats.Armor);
        if (stats.AbsorptionRate != in.AbsorptionRate) armor->SetAbsorptionRate(stats.AbsorptionRate);
    }
    if (stats.MoveSpeed != in.MoveSpeed) soldier->m_MoveSpeed = stats.MoveSpeed;
    // A failed local save is only logged. The battle goes on with the abilities already in
    // m_Abilities, and the cloud save is requested either way.
    if (!PlayerDataManager::Save()) Engine::Log::Error("InGameManager: the profile could not be saved");
    CloudDataManager::Save(PlayerDataManager::SavedData());
}

}  // namespace Tarvex
