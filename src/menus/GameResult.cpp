/*
 * Shows the outcome of a battle as one timed sequence. Awake builds the widgets and finds
 * references that are not set, and Start picks the music and launches CoStart. That coroutine
 * takes the result record out of GlobalData, then reveals the title, the details, the perk
 * progress, the unlocked content and the buttons in turn. Update runs beside it and raises the
 * time scale while the fast button is held. The buttons lead on to the ability view, the start
 * scene or an advert, whose bonus is the one payment made to the profile here.
 */
#include "menus/GameResult.h"

#include <stdexcept>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/art/IconArt.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/MobileButton.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "menus/GameResultViews.h"
#include "menus/MenuKit.h"
#include "engine/core/Runtime.h"
#include "menus/MenuScreen.h"
#include "menus/SetupRoute.h"
#include "online/MultiplayerManager.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/ads/AdvertisementsManager.h"

namespace Tarvex::Scene {

using namespace Menus::Kit;
using Menus::FormatText;
using UI::Widgets;

ENGINE_REGISTER(GameResult, Engine::Component) {
    c.Field("m_TextDelay", &GameResult::m_TextDelay);
    c.Field("m_ProgressSound", &GameResult::m_ProgressSound);
    c.Field("m_LevelupSound", &GameResult::m_LevelupSound);
    c.Field("m_GameResultAbilityView", &GameResult::m_GameResultAbilityView);
    c.Field("m_GameResultPrivilegeView", &GameResult::m_GameResultPrivilegeView);
    c.Method("AcceptReward", &GameResult::AcceptReward);
    c.Method("ShowAds", &GameResult::ShowAds);
    c.Method("Replay", &GameResult::Replay);
    c.Method("GotoStartScene", &GameResult::GotoStartScene);
}

namespace {
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

// CrossFade calls elsewhere in this class pass the names "Show" and "Levelup", so a state renamed
// here must be renamed there too.
Json AnimatedStates() {
    return Json::array({Json{{"name", "Hide"}, {"alpha", 0}, {"duration", 0.01}},
                        Json{{"name", "Show"}, {"fromAlpha", 0}, {"fromScale", 0.85}, {"duration", 0.3}},
                        Json{{"name", "Levelup"}, {"fromScale", 1.18}, {"duration", 0.35}, {"shake", 5}, {"shakeTime", 0.3}}});
}

// Works on its own copy of the spec and returns it with a UIAnimator appended, so Build can wrap a
// Panel or a Label in place.
Json Animated(Json spec) {
    spec["components"].push_back(Json{{"type", "UIAnimator"}, {"fields", {{"m_States", AnimatedStates()}, {"m_InitialState", "Show"}}}});
    return spec;
}
} // namespace

std::string GameResult::GetPerkText(PerkType perkType) { return I18N::LanguageManager::GetPerkName(perkType); }

void GameResult::ShowPerkLevel(PerkType perkType, int level, int tier) {
    // The tier part can make the line much longer, so the text is fitted between these two sizes
    // instead of having a fixed one.
    constexpr float kPerkLevelSize = 26, kPerkLevelSmallest = 16;
    Widgets::SetTextFitted(m_PerkLevelText, GetPerkLevelText(perkType, level, tier), kPerkLevelSize, kPerkLevelSmallest);
}

// Level 12 at tier 0 gives the perk name, the level word and 12. At tier 2 a separator and a
// coloured tier word with 2 follow.
std::string GameResult::GetPerkLevelText(PerkType perkType, int level, int tier) {
    const std::string& lv = Texts().game.perkLevel;
    if (tier <= 0) return FormatText("{0} {1}{2}", {GetPerkText(perkType), lv, std::to_string(level)});
    return FormatText("{0} {1}{2} | <color=#019D71>{3} {4}</color>",
                      {GetPerkText(perkType), lv, std::to_string(level), Texts().Tier.Tier, std::to_string(tier)});
}

std::string GameResult::GetGameModeText(GameMode gameMode) {
    const std::string name = Menus::ModeTitle(Texts(), gameMode);
    // None and values without an enum name throw. CoStart passes the mode of the record straight
    // in, so a record must carry a real mode.
    if (gameMode == GameMode::None || !Engine::FindEnumName(gameMode))
        throw std::invalid_argument("Invalid Game Mode: " + std::to_string(static_cast<int>(gameMode)));
    return name;
}

// None and values outside the enum leave the switch and throw. CoStart calls this and
// GetDifficultyColor with the same value, so a new difficulty needs a case in both.
std::string GameResult::GetDifficultyText(Difficulty difficulty) {
    const auto& d = Texts().difficulty;
    switch (difficulty) {
        case Difficulty::Easy: return d.easy;
        case Difficulty::Normal: return d.normal;
        case Difficulty::Hard: return d.hard;
        case Difficulty::Extreme: return d.extreme;
        case Difficulty::Nightmare: return d.nightmare;
        case Difficulty::None: break;
    }
    throw std::invalid_argument("Invalid Difficulty:" + std::to_string(static_cast<int>(difficulty)));
}

std::string GameResult::GetDifficultyColor(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "#00D3FF";
        case Difficulty::Normal: return "#43FF6F";
        case Difficulty::Hard: return "#EA431C";
        case Difficulty::Extreme: return "#FF0005";
        case Difficulty::Nightmare: return "#B5001C";
        case Difficulty::None: break;
    }
    throw std::invalid_argument("Invalid Difficulty: " + std::to_string(static_cast<int>(difficulty)));
}

// Turns an unlock key into a display line in two steps: the translated name is put into its own
// pattern first, and the result goes into the general "unlocked" pattern. A key that matches no
// branch throws.
std::string GameResult::GetUnlockedText(const std::string& key) {
    const auto& l = Texts();
    const auto& g = l.gameResult;
    std::string name;
    if (key == "NormalDifficulty") name = FormatText(g.difficulty, {l.difficulty.normal});
    else if (key == "HardDifficulty") name = FormatText(g.difficulty, {l.difficulty.hard});
    else if (key == "ExtremeDifficulty") name = FormatText(g.difficulty, {l.difficulty.extreme});
    else if (key == "NightmareDifficulty") name = FormatText(g.difficulty, {l.difficulty.nightmare});
    else if (key == "SpawnSpeedFast") name = FormatText("{0} {1}", {l.SpawnSpeedView.Fast, l.SpawnSpeedView.SpawnSpeed});
    else if (key == "SpawnSpeedSuperFast")
        name = FormatText("{0} {1}", {l.SpawnSpeedView.SuperFast, l.SpawnSpeedView.SpawnSpeed});
    else if (key.rfind("GameMode", 0) == 0) {
        // The prefix is 8 characters long, so "GameModeSiege" is parsed as "Siege".
        const auto mode = Engine::EnumParse<GameMode>(key.substr(8));
        // A name that does not parse is refused, and so are these modes, which do not count as
        // unlockable content.
        const bool known = mode && *mode != GameMode::None && *mode != GameMode::Tutorial && *mode != GameMode::Bodycount &&
                           *mode != GameMode::ShootingRange;
        if (!known) throw std::invalid_argument("Invalid Unlocked Content: " + key);
        name = FormatText(g.gameMode, {Menus::ModeTitle(l, *mode)});
    } else {
        throw std::invalid_argument("Invalid Unlocked Content: " + key);
    }
    return FormatText(g.unlocked, {name});
}

void GameResult::Build() {
    Engine::Transform* root = &GetGameObject().GetTransform();
    auto add = [root](const Json& spec) { return Menus::Kit::Build(spec, root); };
    // The heading is the mark that the widgets exist. Without this test a second call would create
    // them all again.
    if (m_GameResultText) return;
    add(Panel("Backdrop", Fill(), "#0E1218F4", 0));
    add(Panel("Header", TopStrip(92), "#1B2128", 0));
    // The texts start out empty because CoStart writes them later, once the language data is
    // loaded.
    m_GameResultText = add(Label("Heading", TopStrip(92, 0, 40), "", 48, "#F2C230", "MiddleLeft", true));
    add(Panel("DetailBox1", At(0, 1, 40, -116, 580, 250), Color::Panel, 14));
    add(Panel("DetailBox2", At(1, 1, -40, -116, 560, 250), Color::Panel, 14));
    m_DetailText1 = add(Label("Detail1", At(0, 1, 62, -130, 540, 226), "", 24, Color::Text, "UpperLeft"));
    m_DetailText2 = add(Label("Detail2", At(1, 1, -62, -130, 520, 226), "", 24, Color::Text, "UpperLeft"));
    m_PerkProgressText = add(Label("PerkProgress", At(0, 1, 40, -384, 600, 36), "", 26, Color::Gold, "MiddleLeft", true));
    // The bar works on a range of 0 to 1, so CoStart has to pass a fraction and not raw
    // experience. Its fill is tied to the child by the path "ExpBar/Fill".
    m_PerkAnimator = add(Animated(Panel(
        "Perk", At(0, 1, 40, -426, 600, 120), Color::Card, 14,
        Json::array({Panel("PerkImage", At(0, 0.5f, 14, 0, 92, 92), "#151A20", 46,
                           Json::array({Picture("PerkIcon", Fill(4), "")})),
                     Label("PerkLevel", Box{{0, 1}, {1, 1}, {0, 1}, {124, -12}, {-140, 40}}, "", 26, Color::Text, "MiddleLeft", true),
                     Node("ExpBar", Box{{0, 0}, {1, 0}, {0, 0}, {124, 20}, {-150, 30}},
                          Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#0B0E12"}, {"m_Rounding", 8}}}},
                                       Json{{"type", "Slider"}, {"fields", {{"m_FillRect", {{"$ref", "ExpBar/Fill"}}}, {"m_MinValue", 0}, {"m_MaxValue", 1}}}}}),
                          Json::array({Panel("Fill", Fill(2), "#4292FF", 7)}))}))));
    // These paths repeat the node names given in the spec above. A node that is renamed or moved
    // there must be changed here as well.
    m_PerkImage = Find(m_PerkAnimator, "PerkImage");
    m_PerkIcon = Find(m_PerkAnimator, "PerkImage/PerkIcon");
    m_PerkLevelText = Find(m_PerkAnimator, "PerkLevel");
    m_PerkExpSlider = Find(m_PerkAnimator, "ExpBar");
    m_UnlockedText = add(Animated(Label("Unlocked", At(1, 1, -40, -392, 560, 190), "", 23, "#9BF0AE", "UpperLeft", true)));
    m_AdsButton = add(Button("Ads", At(0.5f, 0, -330, 30, 300, 70), "#B8862B", "", 24));
    m_ReplayButton = add(Button("Replay", At(0.5f, 0, 0, 30, 300, 70), "#2F6FA8", "", 26));
    m_ExitButton = add(Button("Exit", At(0.5f, 0, 330, 30, 300, 70), Color::Accent, "", 26));
    m_FastButtonObject = add(Button("Fast", At(1, 0, -30, 30, 120, 70), Color::Neutral, "\xE2\x96\xB6\xE2\x96\xB6", 30));
    // Holds the pressed state that Update polls. Awake connects it to the Button events.
    m_FastButtonObject->AddComponent<UI::MobileButton>();
    // The reward card stands alone: the result behind it is shaded, and the
    // card itself is opaque, so the rewards do not show through.
    Json shade = Panel("LevelupShade", Fill(), "#05070ACC", 0);
    // Written into the last component of the spec, so this relies on Panel putting the component
    // with that field last.
    shade["components"].back()["fields"]["m_RaycastTarget"] = false;
    m_LevelUpRewardShade = add(shade);
    m_LevelUpRewardPanel = add(Animated(Panel(
        "LevelupReward", At(0.5f, 1, 0, -104, 560, 270), "#1B2128", 18,
        Json::array({Label("Upper", TopStrip(70, 20, 20), "", 36, "#F2C230", "MiddleCenter", true),
                     Label("Cash", At(0.5f, 0.5f, 0, 10, 460, 60), "", 34, "#7EE08A", "MiddleCenter", true),
                     Button("Accept", At(0.5f, 0, 0, 24, 240, 64), Color::Accent, "", 26)}))));
    m_LevelupRewardUpperText = Find(m_LevelUpRewardPanel, "Upper");
    m_LevelupRewardCashText = Find(m_LevelUpRewardPanel, "Cash");
    m_LevelupRewardAcceptButton = Find(m_LevelUpRewardPanel, "Accept");
    m_AdsCashRewardPanel = add(Panel("AdsReward", At(0.5f, 0.5f, 0, 0, 10, 10), "#00000000", 0,
                                     Json::array({Button("Accept", At(0.5f, 0.5f, 0, 0, 10, 10), "#00000000", "", 10)})));
    m_AdsCashRewardAcceptButton = Find(m_AdsCashRewardPanel, "Accept");
    // The overlays start hidden. ShowRewardPanel switches the shade and the card on together, and
    // AcceptReward switches them off together.
    m_LevelUpRewardPanel->SetActive(false);
    m_LevelUpRewardShade->SetActive(false);
    m_AdsCashRewardPanel->SetActive(false);
}

void GameResult::Awake() {
    // Must come first, because the fast button used below may only exist after it.
    Build();
    if (!m_FastButton && m_FastButtonObject) m_FastButton = m_FastButtonObject->GetComponent<UI::MobileButton>();
    if (m_FastButtonObject) {
        if (auto* b = m_FastButtonObject->GetComponent<Engine::UI::Button>()) {
            // The Button reports press and release, while Update asks the MobileButton whether it
            // is held, so both events are passed on to it.
            b->OnPress.AddListener(*this, [this] {
                if (m_FastButton) m_FastButton->OnPointerDown();
            });
            b->OnRelease.AddListener(*this, [this] {
                if (m_FastButton) m_FastButton->OnPointerUp();
            });
        }
    }
    // From here on a value already set through a registered field is kept, and only an empty one
    // is looked up. The two views may still be null afterwards, so later code tests them before
    // use.
    if (!m_ProgressSound) m_ProgressSound = Engine::Audio::ClipLibrary::Get("TypeSound");
    if (!m_LevelupSound) m_LevelupSound = Engine::Audio::ClipLibrary::Get("UnlockSound");
    if (!m_GameResultAbilityView) m_GameResultAbilityView = Engine::Runtime::Get().FindObjectOfType<View::GameResultAbilityView>();
    if (!m_GameResultPrivilegeView)
        m_GameResultPrivilegeView = Engine::Runtime::Get().FindObjectOfType<View::GameResultPrivilegeView>();
}

void GameResult::Start() {
    // Music is changed only when another clip is on the channel, so a result track that is already
    // playing is not requested again.
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->GameResultMusic() &&
                                                        audio->MusicChannel() && audio->MusicChannel()->Clip() != audio->GameResultMusic())
        AudioManager::PlayMusic(audio->GameResultMusic());
    StartRoutine(CoStart());
}

// Writes the time scale on every update, so a value set elsewhere does not last while this
// component runs. Fast mode also needs the button to be visible: once CoStart hides it, the scale
// returns to 1 even if the press was never released.
void GameResult::Update() {
    const bool fast = m_FastButton && m_FastButton->Pressing() && m_FastButtonObject && m_FastButtonObject->ActiveInHierarchy();
    Engine::Time::SetTimeScale(fast ? 3.0f : 1.0f);
}

Engine::Routine GameResult::Wait(float time) { co_await Engine::WaitForSeconds(time); }

// The lines are taken by value so that they live in the coroutine across its waits; a reference to
// a temporary list could dangle. Each line is appended to what the target already shows, so the
// target has to be empty at the start.
Engine::Routine GameResult::ShowTextAtSequence(std::vector<std::string> content, Engine::GameObject* targetText) {
    for (const std::string& line : content) {
        Widgets::SetText(targetText, Widgets::GetText(targetText) + line + "\n");
        if (AudioManager::Instance()) AudioManager::PlaySoundOneShot(AudioManager::Instance()->TypeSound());
        co_await Wait(m_TextDelay);
    }
}

Engine::Routine GameResult::CoStart() {
    // Without a record there is nothing to show, so the scene is left before any handler or text
    // is set up.
    if (!GlobalData::GameResultData) {
        Engine::Log::Warning("No GameResultData found in GlobalData.");
        GotoStartScene();
        co_return;
    }
    if (MultiplayerManager::ForceDisconnected()) {
        // The flag is cleared before the wait, so one disconnect leads to one message. The wait is
        // needed because the message is a translated text.
        MultiplayerManager::SetForceDisconnected(false);
        co_await DependencyController::WaitUntilDependencyLoaded(std::string("LanguageManager"));
        View::Dialog::Alert({Texts().Multiplayer.Message.HostLeft, "", [] { AudioManager::PlayClickSound(); }});
    }
    // Read once here, so the choice of buttons at the end does not change if the connection state
    // does during the sequence.
    const bool isMultiplayer = MultiplayerManager::IsMultiplayer();
    // The local pointer keeps the record alive through all the waits. With the global one cleared,
    // the same result cannot be played a second time.
    const std::shared_ptr<GameResultData> record = GlobalData::GameResultData;
    GlobalData::GameResultData = nullptr;
    // The base for the advert bonus. Cash for level-ups is not part of it.
    m_ClearCash = record->rewardCash + record->extraCash;

    const std::vector<Engine::GameObject*> texts = {m_GameResultText, m_DetailText1,  m_DetailText2,
                                                    m_PerkProgressText, m_PerkLevelText, m_UnlockedText};
    // ShowTextAtSequence appends, so the detail texts must be cleared first.
    for (auto* t : texts) Widgets::SetText(t, "");
    SetActive(m_PerkImage, false);
    Widgets::SetValue(m_PerkExpSlider, 0);
    SetActive(m_PerkExpSlider, false);
    SetActive(m_PerkAnimator, false);
    const std::vector<Engine::GameObject*> hidden = {m_UnlockedText, m_AdsButton, m_ReplayButton, m_ExitButton};
    for (auto* t : hidden) SetActive(t, false);

    // The handlers are attached before the long waits, while the bottom buttons are still hidden
    // and cannot be used too early.
    Widgets::OnClick(m_LevelupRewardAcceptButton, *this, [this] { AcceptReward(); });
    Widgets::OnClick(m_AdsCashRewardAcceptButton, *this, [this] { AcceptAdsReward(); });
    Widgets::OnClick(m_AdsButton, *this, [this] { ShowAds(); });
    Widgets::OnClick(m_ReplayButton, *this, [this] { Replay(); });
    Widgets::OnClick(m_ExitButton, *this, [this] { GotoStartScene(); });

    // The texts below are read through references into the language data, so it has to be loaded
    // before they are taken.
    co_await DependencyController::WaitUntilDependencyLoaded(std::string("LanguageManager"));
    const I18N::LanguageScheme& l = Texts();
    const auto& g = l.gameResult;
    // The title says how the battle ended.
    Widgets::SetText(m_GameResultText, record->cleared ? FormatText("<color=#1ed300>{0}</color>", {l.game.missionCompleted})
                                                       : FormatText("<color=#ff4947>{0}</color>", {l.game.missionFailed}));
    if (AudioManager::Instance()) AudioManager::PlaySoundOneShot(AudioManager::Instance()->TypeSound());
    co_await Wait(m_TextDelay);

    std::vector<std::string> block1 = {
        FormatText("{0}: {1}", {l.gameMode.gameMode, GetGameModeText(record->gameMode)}),
         FormatText("{0}: <color={1}>{2}</color>",
                    {l.difficulty.difficulty, GetDifficultyColor(record->difficulty), GetDifficultyText(record->difficulty)}),
         FormatText("{0}: {1}", {g.kills, std::to_string(record->kills)}),
         FormatText("{0}: {1}", {g.carnage, std::to_string(record->carnages)}),
         FormatText("{0}: {1}{2} {3}{4} {5}{6}",
                    {g.estimatedTime, std::to_string(record->playHours), l.Time.hour, std::to_string(record->playMinutes),
                     l.Time.minute, std::to_string(record->playSeconds), l.Time.second})};
    // Awaited to the end, so the second block starts only after the last line of the first.
    co_await ShowTextAtSequence(std::move(block1), m_DetailText1);
    // The bonus lines name what they add.
    std::vector<std::string> block2 = {
        FormatText("{0}: <color=#1ed300>{1}</color>", {g.cash, std::to_string(record->rewardCash)}),
        FormatText("{0}: <color=#1ed300>{1} {2}</color>", {g.extraBonus, std::to_string(record->extraCash), g.cash}),
        FormatText("{0}: <color=#4292ff>{1}</color>", {g.exp, std::to_string(record->rewardEXP)}),
        FormatText("{0}: <color=#4292ff>{1} {2}</color>", {g.extraBonus, std::to_string(record->extraEXP), g.exp})};
    co_await ShowTextAtSequence(std::move(block2), m_DetailText2);
    Widgets::SetText(m_PerkProgressText, g.perkProgress);
    if (AudioManager::Instance()) AudioManager::PlaySoundOneShot(AudioManager::Instance()->TypeSound());
    co_await Wait(m_TextDelay);

    const PerkType perkType = record->perkType;
    const int tier = record->perkTier;
    int level = record->perkLevel;
    // Kept for the test at the end, which asks whether the highest level was reached in this
    // battle.
    const int originalLevel = level;
    // Progress already made on the level is added to the gains, because the bar fills from zero:
    // 40 stored, 100 earned and 20 extra make 160.
    int exp = record->rewardEXP + record->extraEXP + record->perkEXP;
    int rExp = GameSettings::GetREXP(level, tier);
    // At the highest level there is nothing left to fill, so the loop below is skipped and the bar
    // stays empty.
    if (level >= GameSettings::MaxPerkLevel) exp = rExp = 0;
    SetActive(m_PerkAnimator, true);
    SetActive(m_PerkImage, true);
    Widgets::CrossFade(m_PerkAnimator, "Show", 0.01f);
    SetSprite(m_PerkIcon, Art::IconArt::PerkIcon(perkType));
    ShowPerkLevel(perkType, level, tier);
    co_await Wait(0.5f);

    SetActive(m_PerkExpSlider, true);
    Widgets::SetValue(m_PerkExpSlider, 0);
    int levelupRewardCash = 0;
    // Each pass fills the bar for one level. If 160 points meet levels that need 100 and then 150,
    // the first pass fills the bar and raises the level, and the second aims for 60 of 150 and
    // ends the loop.
    while (exp > 0) {
        const float maximum = static_cast<float>(rExp);
        int target;
        bool isLevelUp;
        if (exp < rExp) {
            target = exp;
            exp = 0;
            // Too few points for the level: the rest is used up in this pass. An exact match goes
            // to the other branch and counts as a level-up.
            isLevelUp = false;
        } else {
            target = rExp;
            isLevelUp = true;
        }
        // Whole-number division keeps a pass at 31 to 60 updates for targets of 30 and more: 300
        // moves by 10 in 31 updates, 59 moves by 1 in 60.
        float stepValue = static_cast<float>(target / 30);
        // Below 30 the division gives 0, and the loop would never end without this minimum.
        if (target < 30) stepValue = 1;
        float currentValue = 0;
        while (currentValue <= static_cast<float>(target)) {
            currentValue += stepValue;
            // The last step goes past the target, so the fraction is capped at 1. The test on
            // maximum avoids a division by zero.
            Widgets::SetValue(m_PerkExpSlider, maximum > 0 ? std::min(1.0f, currentValue / maximum) : 0);
            AudioManager::PlaySound(m_ProgressSound);
            co_await Wait(0.01f);
        }
        if (isLevelUp) {
            level += 1;
            // Has to use the requirement of the level just finished, so it comes before rExp is
            // read for the new level.
            exp -= rExp;
            rExp = GameSettings::GetREXP(level, tier);
            // The level is already raised here, so the step from 4 to 5 counts 5 times the reward,
            // and going on to 6 adds 6 times more. Only perks at tier 0 earn this.
            if (record->perkTier < 1) levelupRewardCash += level * GameSettings::LevelUpCashReward;
            // The volume is remembered here and put back after the pause. The level-up sound is
            // played only when the music volume is above this small limit.
            const float originalMusicVolume = AudioManager::GetMusicVolume();
            if (originalMusicVolume > 0.01f) {
                AudioManager::SetMusicVolume(0.5f);
                AudioManager::PlaySoundOneShot(m_LevelupSound);
            }
            ShowPerkLevel(perkType, level, tier);
            Widgets::CrossFade(m_PerkAnimator, "Levelup", 0.01f);
            co_await Wait(1.5f);
            // The new level starts with an empty bar, ready for the next pass.
            Widgets::SetValue(m_PerkExpSlider, 0);
            AudioManager::SetMusicVolume(originalMusicVolume);
            // Points beyond the highest level are dropped, otherwise the loop would keep raising
            // the level.
            if (level >= GameSettings::MaxPerkLevel) exp = 0;
        }
    }
    co_await Wait(m_TextDelay);

    if (!record->unlockedContent.empty()) {
        std::string lines;
        for (const std::string& key : record->unlockedContent) {
            // The break goes before each line except the first, so the text has no empty line at
            // either end.
            if (!lines.empty()) lines += "\n";
            lines += GetUnlockedText(key);
        }
        Widgets::SetText(m_UnlockedText, lines);
        SetActive(m_UnlockedText, true);
        Widgets::CrossFade(m_UnlockedText, "Show", 0.01f);
        if (AudioManager::Instance()) AudioManager::PlaySoundOneShot(AudioManager::Instance()->UnlockSound());
        co_await Wait(2 * m_TextDelay);
    }

    // The timed part is over. Hiding the button also makes Update bring the time scale back to 1.
    SetActive(m_FastButtonObject, false);
    // The advert is offered only outside multiplayer, when there is cash to multiply and an advert
    // is ready.
    if (!isMultiplayer && m_ClearCash > 0 && AdvertisementsManager::IsAdsReady()) {
        SetActive(m_AdsButton, true);
        // The rate must be settled before the label is written, since ShowAds later pays with the
        // same m_CashRewardRate.
        if (Engine::Random::Range(0, 100) <= GameSettings::TripleCashRewardChance) m_CashRewardRate = 3;
        Widgets::SetText(Widgets::ButtonLabel(m_AdsButton), FormatText(g.multiReward, {std::to_string(m_CashRewardRate)}));
    }
    // Only the label of the exit button differs between the two cases; its handler is
    // GotoStartScene in both. Replay is offered neither in multiplayer nor after the tutorial.
    if (isMultiplayer) {
        SetActive(m_ReplayButton, false);
        Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), g.BackToLobby);
    } else {
        SetActive(m_ReplayButton, record->gameMode != GameMode::Tutorial);
        Widgets::SetText(Widgets::ButtonLabel(m_ReplayButton), g.replay);
        Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), g.backToMain);
    }
    SetActive(m_ExitButton, true);
    // Comes after the buttons are set up, so the reward card opens over a finished screen. The sum
    // is above zero only if a tier 0 perk gained a level.
    if (levelupRewardCash > 0) ShowRewardPanel(g.levelup, levelupRewardCash);
    // All three tests together pick out the battle in which a perk of the highest tier reaches the
    // highest level. Later battles already start at that level and fail the last test.
    if (record->perkTier >= GameSettings::MaxTierLevel && level >= GameSettings::MaxPerkLevel &&
        originalLevel < GameSettings::MaxPerkLevel) {
        AudioManager::StopMusicWithFadeOut();
        if (m_GameResultPrivilegeView) m_GameResultPrivilegeView->Show();
    }
    // Set only when the sequence ran to its end, not on the early exit for a missing record.
    m_SequenceDone = true;
}

// Shared by the level-up reward and the advert bonus. Both use the same card, so a later call
// replaces the heading and the sum of an earlier one.
void GameResult::ShowRewardPanel(const std::string& heading, int cash) {
    const auto& g = Texts().gameResult;
    Widgets::SetText(m_LevelupRewardUpperText, heading);
    Widgets::SetText(Widgets::ButtonLabel(m_LevelupRewardAcceptButton), g.take);
    Widgets::SetText(m_LevelupRewardCashText, FormatText("{0} +{1}", {g.cash, std::to_string(cash)}));
    SetActive(m_LevelUpRewardShade, true);
    SetActive(m_LevelUpRewardPanel, true);
    Widgets::CrossFade(m_LevelUpRewardPanel, "Show", 0.01f);
}

// Only closes the card and plays a sound; no cash is added to the profile here.
void GameResult::AcceptReward() {
    SetActive(m_LevelUpRewardPanel, false);
    SetActive(m_LevelUpRewardShade, false);
    AudioManager::PlayPurchasedSound();
}

void GameResult::AcceptAdsReward() {
    SetActive(m_AdsCashRewardPanel, false);
    AudioManager::PlayPurchasedSound();
}

void GameResult::ShowAds() {
    // Stops further clicks once the bonus has been handled.
    if (m_AdsWatched) return;
    if (!AdvertisementsManager::IsAdsReady()) {
        Engine::Log::Info("Failed to Advertisement from the Provider.");
        return;
    }
    // The advert may report after this component is gone, so the callback holds a handle and tests
    // it instead of capturing the raw pointer.
    Engine::Handle<GameResult> self(this);
    AdvertisementsManager::ShowAdvertisements(
        AdsType::DoubleReward,
        [self] {
            GameResult* r = self.Get();
            // The bonus is paid once, even if the advert reports twice.
            if (!r || r->m_AdsWatched) return;
            Engine::Log::Info("Ads Success");
            // Set before the payment, so a second report finds it and stops at the test above.
            r->m_AdsWatched = true;
            // With 500 clear cash and a rate of 3 the amount is 1500.
            const int amount = r->m_ClearCash * r->m_CashRewardRate;
            const bool paid = PlayerDataManager::SavedData().AddCash(TransactionType::ExtraLevelupRewardByAd, amount);
            // Saved after AddCash, first locally and then to the cloud, so both are given the
            // profile as it stands after the payment attempt.
            PlayerDataManager::Save();
            CloudDataManager::Save(PlayerDataManager::SavedData());
            Menus::Kit::SetInteractable(r->m_AdsButton, false);
            if (paid) {
                r->ShowAdsRewardPanel(amount);
            } else {
                // A profile that refuses rewards says so instead of showing a payment.
                AudioManager::PlayErrorSound();
                View::Dialog::Alert({Texts().XHR.UnknownError, "", {}});
            }
        },
        [] {
            // The watched flag stays unset on failure, so the button can be used for another try.
            Engine::Log::Info("Ads Failed");
            AudioManager::PlayErrorSound();
        });
}

void GameResult::ShowAdsRewardPanel(int cash) { ShowRewardPanel(Texts().gameResult.adsReward, cash); }

// Does not restart the battle itself: it opens the ability view, and if none was found only the
// click sound is heard.
void GameResult::Replay() {
    AudioManager::PlayClickSound();
    if (m_GameResultAbilityView) m_GameResultAbilityView->Show();
}

// Used by the exit button and also by CoStart when there is no record to show.
void GameResult::GotoStartScene() { SceneLoader::LoadScene("Start"); }

} // namespace Tarvex::Scene
