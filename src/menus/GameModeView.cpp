/*
 * Builds the mode selection screen from one static table and turns a click on a card into a chosen
 * mode. OnInitialized walks the table to create group titles, rows and cards, and
 * OnLanguageChanged later fills in their texts through the pointers kept from that walk. A click
 * goes through SelectMode, which checks the lock, and then SetGameMode, which stores the mode in
 * GlobalData and moves on to the difficulty view or, for the tutorial, straight into battle.
 */
#include "menus/GameModeView.h"

#include "app/GlobalData.h"
#include "app/ui/Widgets.h"
#include "app/view/ViewManager.h"
#include "menus/MenuArt.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

ENGINE_REGISTER(GameModeView, Menus::MenuScreen) {
    c.Field("m_MainView", &GameModeView::m_MainView);
    c.Field("m_DifficultyView", &GameModeView::m_DifficultyView);
    c.Method("SwitchToMainView", &GameModeView::SwitchToMainView);
}

using Menus::Kit::Color::Accent;

const std::vector<GameModeView::Entry>& GameModeView::Entries() {
    // Entries of one group must stay next to each other and the groups in rising order, because
    // OnInitialized starts a new title whenever the number changes. The number also picks the
    // accent colour, and OnLanguageChanged matches titles by position, so a seventh group needs an
    // entry in both of those lists.
    static const std::vector<Entry> entries = {
        {GameMode::Tutorial, 0, false},         {GameMode::Bodycount, 0, false},
        {GameMode::GunGame, 0, true},           {GameMode::Onslaught, 0, true},
        {GameMode::Termination, 0, true},       {GameMode::TotallyRandomMess, 0, true},
        {GameMode::TrainAssault, 1, true},      {GameMode::WaveDefense, 1, true},
        {GameMode::PilotRescue, 1, true},       {GameMode::Siege, 1, true},
        {GameMode::BaseInfiltration, 2, false}, {GameMode::FrontLine, 3, true},
        {GameMode::ArmoredStrike, 3, true},     {GameMode::Stronghold, 3, true},
        {GameMode::ZombieInvasion, 4, true},    {GameMode::ZombieGunGame, 4, true},
        {GameMode::TrainAssaultZ, 4, true},     {GameMode::WaveDefenseZ, 4, true},
        {GameMode::FrontLineZ, 4, true},        {GameMode::PilotRescueZ, 4, true},
        {GameMode::SiegeZ, 4, true},            {GameMode::ShootingRange, 5, false},
    };
    return entries;
}

bool GameModeView::IsUnlocked(GameMode mode) {
    const PlayableContent& p = PlayerDataManager::SavedData().playableContent;
    switch (mode) {
        case GameMode::GunGame: return p.GameModeGunGame;
        case GameMode::Onslaught: return p.GameModeOnslaught;
        case GameMode::Termination: return p.GameModeTermination;
        case GameMode::TotallyRandomMess: return p.GameModeTotallyRandomMess;
        case GameMode::TrainAssault: return p.GameModeTrainAssault;
        case GameMode::WaveDefense: return p.GameModeWaveDefense;
        case GameMode::PilotRescue: return p.GameModePilotRescue;
        case GameMode::Siege: return p.GameModeSiege;
        case GameMode::FrontLine: return p.GameModeFrontLine;
        case GameMode::ArmoredStrike: return p.GameModeArmoredStrike;
        case GameMode::Stronghold: return p.GameModeStronghold;
        case GameMode::ZombieInvasion: return p.GameModeZombieInvasion;
        case GameMode::ZombieGunGame: return p.GameModeZombieGunGame;
        case GameMode::TrainAssaultZ: return p.GameModeTrainAssaultZ;
        case GameMode::WaveDefenseZ: return p.GameModeWaveDefenseZ;
        case GameMode::FrontLineZ: return p.GameModeFrontLineZ;
        case GameMode::PilotRescueZ: return p.GameModePilotRescueZ;
        case GameMode::SiegeZ: return p.GameModeSiegeZ;
        // Reached by the modes the table marks as not lockable. A new lockable mode needs its own
        // case above, or it counts as open.
        default: return true;
    }
}

// Serves the lock text only; whether a mode is open is decided by IsUnlocked. Several modes can
// share a hint: WaveDefense and FrontLine both name TrainAssault.
GameMode GameModeView::LockHint(GameMode mode) {
    switch (mode) {
        case GameMode::GunGame: return GameMode::Bodycount;
        case GameMode::Onslaught: return GameMode::GunGame;
        case GameMode::Termination: return GameMode::Onslaught;
        case GameMode::TotallyRandomMess: return GameMode::Termination;
        case GameMode::TrainAssault: return GameMode::ZombieGunGame;
        case GameMode::WaveDefense: return GameMode::TrainAssault;
        case GameMode::PilotRescue: return GameMode::WaveDefense;
        case GameMode::Siege: return GameMode::PilotRescue;
        case GameMode::FrontLine: return GameMode::TrainAssault;
        case GameMode::ArmoredStrike: return GameMode::FrontLine;
        case GameMode::Stronghold: return GameMode::ArmoredStrike;
        case GameMode::ZombieInvasion: return GameMode::Termination;
        case GameMode::ZombieGunGame: return GameMode::ZombieInvasion;
        case GameMode::TrainAssaultZ: return GameMode::ZombieGunGame;
        case GameMode::WaveDefenseZ: return GameMode::TrainAssaultZ;
        case GameMode::FrontLineZ: return GameMode::WaveDefenseZ;
        case GameMode::PilotRescueZ: return GameMode::FrontLineZ;
        case GameMode::SiegeZ: return GameMode::PilotRescueZ;
        default: return GameMode::None;
    }
}

void GameModeView::OnInitialized() {
    // The views are looked up by name only when the registered fields have not set them already.
    if (!m_MainView) m_MainView = Menus::SetupRoute::FindView("MainView");
    if (!m_DifficultyView) m_DifficultyView = Menus::SetupRoute::FindView("DifficultyView");
    Menus::MenuArt::EnsureGenerated();
    BuildFrame(1180);
    UI::Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToMainView(); });

    static const char* accents[] = {"#D9A43B", "#3E9ED9", "#8A6FD0", "#C9603A", "#6FB443", "#7D8A96"};
    // Three cards and two gaps fill the width given to BuildFrame: 3 * 382 + 2 * 17 = 1180. Change
    // these figures together.
    constexpr float cardWidth = 382, cardHeight = 128, spacing = 17;
    // No entry has group -1, so the first one opens a title.
    int group = -1;
    Engine::GameObject* row = nullptr;
    int inRow = 0;
    for (const Entry& e : Entries()) {
        if (e.group != group) {
            group = e.group;
            m_GroupTitles.push_back(AddGroupTitle("Group" + std::to_string(group)));
            // Clearing the row makes the next card start a fresh one, even if the last row of the
            // previous group had space left.
            row = nullptr;
        }
        // Rows hold at most three cards, so the seven zombie modes take rows of 3, 3 and 1.
        if (!row || inRow == 3) {
            row = AddRow(cardHeight, spacing);
            inRow = 0;
        }
        // The base infiltration card carries a lock that stays hidden.
        const bool lockChild = e.lockable || e.mode == GameMode::BaseInfiltration;
        Engine::GameObject* card = AddCard(row, std::string(Engine::EnumName(e.mode)), cardWidth, cardHeight,
                                           Menus::MenuArt::ModePicture(e.mode), accents[group], lockChild);
        ++inRow;
        m_Buttons.emplace_back(e.mode, card);
        // The click handler runs long after this loop, so it captures its own copy of the mode.
        const GameMode mode = e.mode;
        UI::Widgets::OnClick(card, *this, [this, mode] { SelectMode(mode); });
        // This sets only what the card shows. SelectMode reads the profile again on each click.
        if (e.lockable) ShowLock(card, !IsUnlocked(e.mode));
    }
}

// A mode that is not in the table is ignored without a sound. A locked one plays the error sound
// and leaves GlobalData as it was.
void GameModeView::SelectMode(GameMode mode) {
    for (const Entry& e : Entries()) {
        if (e.mode != mode) continue;
        if (e.lockable && !IsUnlocked(mode)) {
            PlayErrorSound();
            return;
        }
        SetGameMode(mode);
        return;
    }
}

void GameModeView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    UI::Widgets::SetText(m_TitleText, l.gameMode.gameMode);
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_ExitButton), l.gameModeView.back);
    // The order follows the group numbers of the table, since m_GroupTitles was filled in that
    // order.
    const std::string titles[] = {l.gameMode.classicModes, l.gameMode.objectiveModes, l.gameMode.StealthModes,
                                  l.gameMode.warfareModes, l.gameMode.zombieModes,    l.gameMode.otherModes};
    for (size_t i = 0; i < m_GroupTitles.size() && i < 6; ++i) UI::Widgets::SetText(m_GroupTitles[i], titles[i]);
    for (auto& [mode, card] : m_Buttons) {
        SetCardTexts(card, Menus::ModeTitle(l, mode), Menus::ModeDescription(l, mode));
        // For Siege the hint is PilotRescue, so that title goes into the lock text. With no hint
        // the placeholder is filled with an empty name.
        const GameMode hint = LockHint(mode);
        SetLockText(card, Menus::FormatText(l.gameModeView.LockedMode,
                                            {hint == GameMode::None ? std::string() : Menus::ModeTitle(l, hint)}));
    }
}

void GameModeView::OnShow() {
    // The shop and the options are told to come back to this view, and the game length starts from
    // Standard again on each visit.
    Menus::SetupRoute::SetShopReturn(this);
    Menus::SetupRoute::SetOptionsReturn(this);
    ScrollToTop();
    GlobalData::GameLength = GameLength::Standard;
}

// Returns null for a mode that has no card, which includes each call made before OnInitialized.
Engine::GameObject* GameModeView::ModeButton(GameMode mode) const {
    for (auto& [m, card] : m_Buttons)
        if (m == mode) return card;
    return nullptr;
}

// Makes no lock check of its own; SelectMode does that before calling it.
void GameModeView::SetGameMode(GameMode gameMode) {
    GlobalData::GameMode = gameMode;
    // The tutorial has a fixed difficulty, so it skips the difficulty view. It plays the click
    // sound itself because the other modes get theirs from SwitchToDifficultyView.
    if (gameMode == GameMode::Tutorial) {
        GlobalData::Difficulty = Difficulty::Easy;
        PlayClickSound();
        Menus::LaunchOfflineBattle("Tutorial");
        return;
    }
    SwitchToDifficultyView();
}

// Shared by the exit button and the escape handler, so both give the cancel sound.
void GameModeView::SwitchToMainView() {
    PlayCancelSound();
    ViewManager::SwitchView(m_MainView);
}

void GameModeView::SwitchToDifficultyView() {
    PlayClickSound();
    ViewManager::SwitchView(m_DifficultyView);
}

} // namespace Tarvex::View
