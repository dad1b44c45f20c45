/*
 * Builds the battle-setup screens as columns of cards and links them in a chain: difficulty, game
 * length, spawn speed, loadout. SetupListOf decides for the current mode which links are passed
 * over. A press goes through Choose to the card's setter, which writes one GlobalData value and
 * then calls its screen's own switch method. Links and cards are made in OnInitialized, while
 * texts arrive in OnLanguageChanged and are matched to cards by position. A screen that stays open
 * on showing registers itself with SetupRoute, so that the shop and the options can come back to
 * it.
 */
#include "menus/SetupChoiceViews.h"

#include "app/GlobalData.h"
#include "app/ui/Widgets.h"
#include "app/view/ViewManager.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using Menus::FormatText;
using Menus::SetupList;
using Menus::SetupListOf;
using Menus::SetupRoute;
using UI::Widgets;

ENGINE_REGISTER(SetupChoiceView, Menus::MenuScreen) {}
// Links that are still null when the screen initialises are looked up by class name in
// OnInitialized.
ENGINE_REGISTER(DifficultyView, SetupChoiceView) {
    c.Field("m_GameModeView", &DifficultyView::m_GameModeView);
    c.Field("m_GameLengthView", &DifficultyView::m_GameLengthView);
}
ENGINE_REGISTER(GameLengthView, SetupChoiceView) {
    c.Field("m_DifficultyView", &GameLengthView::m_DifficultyView);
    c.Field("m_SpawnSpeedView", &GameLengthView::m_SpawnSpeedView);
}
ENGINE_REGISTER(SpawnSpeedView, SetupChoiceView) {
    c.Field("m_DifficultyView", &SpawnSpeedView::m_DifficultyView);
    c.Field("m_GameLengthView", &SpawnSpeedView::m_GameLengthView);
}

namespace {
PlayableContent& Content() { return PlayerDataManager::SavedData().playableContent; }

// Fills a link only while it is null, so a view assigned beforehand wins over the lookup. The
// field stays null when no view has that class name.
template <class T>
void Resolve(T*& field, const char* className) {
    if (!field) field = SetupRoute::FindView(className);
}
} // namespace

// ---- the shared column of choices ----

void SetupChoiceView::BuildChoices(std::vector<Choice> choices) {
    BuildFrame(960);
    // Stored before the loop, so that each card pointer is written into the lasting element and
    // not into the argument.
    m_Choices = std::move(choices);
    for (Choice& choice : m_Choices) {
        Engine::GameObject* row = AddRow(112);
        // The last argument says whether the card has a lock at all. It depends on a predicate
        // being present, not on its result: Easy passes {} and gives false.
        choice.card = AddCard(row, choice.name, 960, 112, "", choice.accent, static_cast<bool>(choice.unlocked));
        // The handler keeps a copy of the name and Choose finds the entry again, so no reference
        // into m_Choices can dangle if the vector changes.
        const std::string name = choice.name;
        Widgets::OnClick(choice.card, *this, [this, name] { Choose(name); });
        // An empty std::function must not be called, hence the test first. The lock drawn here
        // reflects the predicate at build time; Choose asks it again on every press.
        if (choice.unlocked) ShowLock(choice.card, !choice.unlocked());
    }
}

// Names are the fixed keys given to BuildChoices, not the translated titles. An unknown name gives
// null.
Engine::GameObject* SetupChoiceView::ChoiceButton(const std::string& name) const {
    for (const Choice& c : m_Choices)
        if (c.name == name) return c.card;
    return nullptr;
}

// The first match ends the search, and an unknown name does nothing, without a sound.
void SetupChoiceView::Choose(const std::string& name) {
    for (Choice& c : m_Choices) {
        if (c.name != name) continue;
        if (c.unlocked && !c.unlocked()) {
            PlayErrorSound();
            return;
        }
        // The setter stores its value and leaves the screen through a switch method that plays the
        // click sound, so none is played here.
        c.set();
        return;
    }
}

// ---- difficulty ----

void DifficultyView::OnInitialized() {
    Resolve(m_GameModeView, "GameModeView");
    Resolve(m_GameLengthView, "GameLengthView");
    // Makes one setter per card. The difficulty is captured by value because the setter outlives
    // this call, and it is stored before the switch so that the next screen already sees it.
    auto set = [this](Difficulty d) {
        return [this, d] {
            GlobalData::Difficulty = d;
            SwitchToNextView();
        };
    };
    // The order matters: OnLanguageChanged pairs texts with cards by index, and a lock text names
    // the card before its own. The predicates read the saved data at each call instead of keeping
    // a copy.
    BuildChoices({
        {"Easy", "#00D3FF", {}, set(Difficulty::Easy)},
        {"Normal", "#43FF6F", [] { return Content().NormalDifficulty; }, set(Difficulty::Normal)},
        {"Hard", "#EA431C", [] { return Content().HardDifficulty; }, set(Difficulty::Hard)},
        {"Extreme", "#FF0005", [] { return Content().ExtremeDifficulty; }, set(Difficulty::Extreme)},
        {"Nightmare", "#B5001C", [] { return Content().NightmareDifficulty; }, set(Difficulty::Nightmare)},
    });
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToGameModeView(); });
}

void DifficultyView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.difficulty.difficulty);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.difficultyView.back);
    const auto& d = l.difficulty;
    const auto& v = l.difficultyView;
    const std::string titles[] = {d.easy, d.normal, d.hard, d.extreme, d.nightmare};
    const std::string descriptions[] = {v.easyDescription, v.normalDescription, v.hardDescription,
                                        v.extremeDescription, v.nightmareDescription};
    // The second bound keeps the index inside the five-entry arrays even if the column grows.
    for (size_t i = 0; i < m_Choices.size() && i < 5; ++i) {
        SetCardTexts(m_Choices[i].card, titles[i], descriptions[i]);
        // Easy, at index 0, has no lock. For Hard, i is 2, so the text is filled with titles[1],
        // the Normal title.
        if (i > 0) SetLockText(m_Choices[i].card, FormatText(v.difficultyLocked, {titles[i - 1]}));
    }
}

void DifficultyView::OnShow() {
    // The shooting range takes no difficulty pick. Leaving before the lines below keeps this
    // screen from becoming the return target of the shop and the options.
    if (GlobalData::GameMode == GameMode::ShootingRange) {
        SwitchToNextView();
        return;
    }
    ScrollToTop();
    SetupRoute::SetShopReturn(this);
    SetupRoute::SetOptionsReturn(this);
}

void DifficultyView::SwitchToNextView() {
    PlayClickSound();
    switch (SetupListOf(GlobalData::GameMode)) {
        case SetupList::DifficultyOnly:
            SetupRoute::SetEquipmentReturn(this);
            SetupRoute::SwitchToLoadout();
            break;
        case SetupList::ShootingRange:
            // Back from the loadout has to skip this screen: coming back here would run OnShow,
            // which sends the player forward to the loadout again.
            SetupRoute::SetEquipmentReturn(m_GameModeView);
            SetupRoute::SwitchToLoadout();
            break;
        // WithLength and WithLengthAndSpeed both land here. The equipment return is left to
        // GameLengthView, which knows whether spawn speed follows.
        default: ViewManager::SwitchView(m_GameLengthView); break;
    }
}

void DifficultyView::SwitchToGameModeView() {
    PlayCancelSound();
    ViewManager::SwitchView(m_GameModeView);
}

// ---- game length ----

void GameLengthView::OnInitialized() {
    Resolve(m_DifficultyView, "DifficultyView");
    Resolve(m_SpawnSpeedView, "SpawnSpeedView");
    auto set = [this](GameLength g) {
        return [this, g] {
            GlobalData::GameLength = g;
            SwitchToNextView();
        };
    };
    // No length has a lock. All six cards are built whatever the mode is, and OnShow picks the
    // visible ones.
    BuildChoices({
        {"VeryShort", "#7FD1E8", {}, set(GameLength::VeryShort)},
        {"Short", "#5DB8D6", {}, set(GameLength::Short)},
        {"Standard", "#3E9E5B", {}, set(GameLength::Standard)},
        {"Long", "#C9852B", {}, set(GameLength::Long)},
        {"VeryLong", "#B8423A", {}, set(GameLength::VeryLong)},
        {"Infinite", "#8A6FD0", {}, set(GameLength::Infinite)},
    });
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToDifficultyView(); });
}

void GameLengthView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& g = l.GameLengthView;
    Widgets::SetText(m_TitleText, g.GameLength);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), g.Back);
    const std::string titles[] = {g.VeryShortGame, g.ShortGame, g.StandardGame, g.LongGame, g.VeryLongGame, g.InfiniteGame};
    const std::string descriptions[] = {g.VeryShortGameDescription, g.ShortGameDescription, g.StandardGameDescription,
                                        g.LongGameDescription,      g.VeryLongGameDescription, g.InfiniteGameDescription};
    for (size_t i = 0; i < m_Choices.size() && i < 6; ++i) SetCardTexts(m_Choices[i].card, titles[i], descriptions[i]);
}

void GameLengthView::OnShow() {
    // Each showing starts again from Standard, the one card visible in both lists, so a length
    // hidden for this mode is not carried over from an earlier setup.
    GlobalData::GameLength = GameLength::Standard;
    SetupRoute::SetShopReturn(this);
    SetupRoute::SetOptionsReturn(this);
    const bool infinite = SetupListOf(GlobalData::GameMode) == SetupList::WithLength;
    for (Choice& c : m_Choices) {
        if (c.name == "Standard") continue;
        // Each card sits in a row of its own: the row goes with it.
        Engine::Transform* row = c.card ? c.card->GetTransform().Parent() : nullptr;
        // A card shows when "is it Infinite" equals "does the mode want Infinite". For WithLength,
        // Long gives false == true and is hidden, while Infinite gives true == true and stays. For
        // WithLengthAndSpeed both results flip.
        Menus::Kit::SetActive(row ? &row->GetGameObject() : c.card, (c.name == "Infinite") == infinite);
    }
    ScrollToTop();
}

void GameLengthView::SwitchToNextView() {
    PlayClickSound();
    if (SetupListOf(GlobalData::GameMode) == SetupList::WithLengthAndSpeed) {
        SetupRoute::SetEquipmentReturn(m_SpawnSpeedView);
        ViewManager::SwitchView(m_SpawnSpeedView);
    } else {
        // Without a spawn speed step this is the last screen before the loadout, so back leads
        // here.
        SetupRoute::SetEquipmentReturn(this);
        SetupRoute::SwitchToLoadout();
    }
}

void GameLengthView::SwitchToDifficultyView() {
    PlayCancelSound();
    ViewManager::SwitchView(m_DifficultyView);
}

// ---- spawn speed ----

void SpawnSpeedView::OnInitialized() {
    Resolve(m_DifficultyView, "DifficultyView");
    Resolve(m_GameLengthView, "GameLengthView");
    auto set = [this](GameSpawnSpeed s) {
        return [this, s] {
            GlobalData::GameSpawnSpeed = s;
            SwitchToEquipmentView();
        };
    };
    BuildChoices({
        {"Normal", "#3E9E5B", {}, set(GameSpawnSpeed::Normal)},
        {"Fast", "#C9852B", [] { return Content().GameSpawnSpeedFast; }, set(GameSpawnSpeed::Fast)},
        {"SuperFast", "#B8423A", [] { return Content().GameSpawnSpeedSuperFast; }, set(GameSpawnSpeed::SuperFast)},
    });
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToPreviousView(); });
}

void SpawnSpeedView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& s = l.SpawnSpeedView;
    Widgets::SetText(m_TitleText, s.SpawnSpeed);
    // The back label is taken from the game length texts, not from this screen's own.
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.GameLengthView.Back);
    const std::string titles[] = {s.Normal, s.Fast, s.SuperFast};
    const std::string descriptions[] = {s.NormalDescription, s.FastDescription, s.SuperFastDescription};
    for (size_t i = 0; i < m_Choices.size() && i < 3; ++i) {
        SetCardTexts(m_Choices[i].card, titles[i], descriptions[i]);
        if (i > 0) SetLockText(m_Choices[i].card, FormatText(s.ClearToUnlock, {titles[i - 1]}));
    }
}

void SpawnSpeedView::OnShow() {
    ScrollToTop();
    // Showing the screen drops an earlier pick; a card press sets the speed again before the
    // loadout opens.
    GlobalData::GameSpawnSpeed = GameSpawnSpeed::Normal;
    SetupRoute::SetShopReturn(this);
    SetupRoute::SetOptionsReturn(this);
}

void SpawnSpeedView::SwitchToEquipmentView() {
    PlayClickSound();
    SetupRoute::SetEquipmentReturn(this);
    SetupRoute::SwitchToLoadout();
}

void SpawnSpeedView::SwitchToPreviousView() {
    PlayCancelSound();
    // Retraces the forward route: only WithLengthAndSpeed modes pass through the length screen to
    // get here.
    if (SetupListOf(GlobalData::GameMode) == SetupList::WithLengthAndSpeed)
        ViewManager::SwitchView(m_GameLengthView);
    else
        ViewManager::SwitchView(m_DifficultyView);
}

} // namespace Tarvex::View
