/*
 * Runs three screens that hand out money: the daily missions, the reward for sharing and the daily
 * reward calendar. The profile decides what is due and what was taken, and the screens show that
 * state and change it. A payout goes into the profile, which is then saved locally and to the
 * cloud, and the top bar is refreshed. The missions screen also keeps a countdown routine and a
 * reset listener, which live only between OnShow and OnHide.
 */
#include "menus/DailyViews.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/Format.h"
#include "app/GameSettings.h"
#include "app/PrefsKeys.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "menus/ExternalLinks.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileClock.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Menus::FormatText;
using UI::Widgets;

ENGINE_REGISTER(DailyMissionsView, Menus::MenuScreen) { c.Field("m_MainView", &DailyMissionsView::m_MainView); }
// The method is registered by name because Reward starts it through Invoke with the string
// "GiveShareReward"; the two names have to stay the same.
ENGINE_REGISTER(ShareView, ViewBase) { c.Method("GiveShareReward", &ShareView::GiveShareReward); }
ENGINE_REGISTER(DailyRewardView, ViewBase) {}

namespace {
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }
void SaveProfile() {
    PlayerDataManager::Save();
    CloudDataManager::Save(PlayerDataManager::SavedData());
}
// Marked as not returning, so the switches below can end in it without a value to return.
[[noreturn]] void Invalid(DailyMission m) {
    throw std::invalid_argument("Invalid DailyMission: " + std::string(Engine::EnumName(m)));
}
} // namespace

// ---- daily missions ----

DailyMissionsView::Reward DailyMissionsView::GetReward(DailyMission m) {
    // Each mission fills exactly one of the two amounts. RewardAmountText, the text colour and the
    // row's icon rely on this: they show gold when there is any and cash otherwise.
    switch (m) {
        case DailyMission::KillEnemies250: return {20, 0};
        case DailyMission::KillEnemies500: return {40, 0};
        case DailyMission::KillEnemies750: return {60, 0};
        case DailyMission::KillEnemies1000: return {80, 0};
        case DailyMission::KillEnemies2000: return {0, 1};
        case DailyMission::PlayAnyGameMode1: return {20, 0};
        case DailyMission::PlayAnyGameMode3: return {40, 0};
        case DailyMission::PlayAnyGameMode5: return {60, 0};
        case DailyMission::WatchAds1: return {25, 0};
        case DailyMission::WatchAds3: return {50, 0};
        case DailyMission::WatchAds5: return {0, 1};
        case DailyMission::WatchAds10: return {0, 1};
        case DailyMission::PlayMultiplayer1: return {50, 0};
        case DailyMission::PlayMultiplayer3: return {100, 0};
        case DailyMission::PlayMultiplayer5: return {0, 1};
        case DailyMission::PlayMultiplayer10: return {0, 1};
        default: Invalid(m);
    }
}

// A mission without a case here throws, and UpdateView calls this for each listed mission. A new
// mission therefore needs a case here, in GetReward and in GetDailyMissionRewardText, an entry in
// m_DailyMissions, and a name ending in its target number for GetProgress.
std::string DailyMissionsView::GetDailyMissionTitle(DailyMission m) {
    const auto& d = Texts().dailyMissionsView;
    switch (m) {
        case DailyMission::KillEnemies250: return d.killEnemies250;
        case DailyMission::KillEnemies500: return d.killEnemies500;
        case DailyMission::KillEnemies750: return d.killEnemies750;
        case DailyMission::KillEnemies1000: return d.killEnemies1000;
        case DailyMission::KillEnemies2000: return d.KillEnemies2000;
        case DailyMission::PlayAnyGameMode1: return d.playAnyGameMode1;
        case DailyMission::PlayAnyGameMode3: return d.playAnyGameMode3;
        case DailyMission::PlayAnyGameMode5: return d.playAnyGameMode5;
        case DailyMission::WatchAds1: return d.watchAds1;
        case DailyMission::WatchAds3: return d.watchAds3;
        case DailyMission::WatchAds5: return d.watchAds5;
        case DailyMission::WatchAds10: return d.watchAds10;
        case DailyMission::PlayMultiplayer1: return d.PlayMultiplayer1;
        case DailyMission::PlayMultiplayer3: return d.PlayMultiplayer3;
        case DailyMission::PlayMultiplayer5: return d.PlayMultiplayer5;
        case DailyMission::PlayMultiplayer10: return d.PlayMultiplayer10;
        default: Invalid(m);
    }
}

// Returns the plain translated text; UpdateView wraps it in the colour from
// GetDailyMissionRewardTextColor.
std::string DailyMissionsView::GetDailyMissionRewardText(DailyMission m) {
    const auto& d = Texts().dailyMissionsView;
    switch (m) {
        case DailyMission::KillEnemies250: return d.killEnemies250Description;
        case DailyMission::KillEnemies500: return d.killEnemies500Description;
        case DailyMission::KillEnemies750: return d.killEnemies750Description;
        case DailyMission::KillEnemies1000: return d.killEnemies1000Description;
        case DailyMission::KillEnemies2000: return d.KillEnemies2000Description;
        case DailyMission::PlayAnyGameMode1: return d.playAnyGameMode1Description;
        case DailyMission::PlayAnyGameMode3: return d.playAnyGameMode3Description;
        case DailyMission::PlayAnyGameMode5: return d.playAnyGameMode5Description;
        case DailyMission::WatchAds1: return d.watchAds1Description;
        case DailyMission::WatchAds3: return d.watchAds3Description;
        case DailyMission::WatchAds5: return d.watchAds5Description;
        case DailyMission::WatchAds10: return d.watchAds10Description;
        case DailyMission::PlayMultiplayer1: return d.PlayMultiplayer1Description;
        case DailyMission::PlayMultiplayer3: return d.PlayMultiplayer3Description;
        case DailyMission::PlayMultiplayer5: return d.PlayMultiplayer5Description;
        case DailyMission::PlayMultiplayer10: return d.PlayMultiplayer10Description;
        default: Invalid(m);
    }
}

// Shows the one amount that is set: KillEnemies250 gives "+20" and KillEnemies2000 gives "+1". The
// currency is told by icon and colour, not by this text.
std::string DailyMissionsView::RewardAmountText(DailyMission m) {
    const Reward r = GetReward(m);
    return "+" + std::to_string(r.gold > 0 ? r.gold : r.cash);
}

// The digits come without a leading "#", because the template in UpdateView already contains it.
std::string DailyMissionsView::GetDailyMissionRewardTextColor(DailyMission m) {
    return GetReward(m).gold > 0 ? "FFFF00" : "00FF4A";
}

DailyMissionsView::Progress DailyMissionsView::GetProgress(DailyMission m, const PlayerData& data) {
    int target = 0;
    const std::string name(Engine::EnumName(m));
    // The target is read from the digits at the end of the enum name, walking backwards and
    // parsing a longer tail each time: KillEnemies250 yields 0, then 50, then 250, and the "s"
    // ends the loop. Renaming a mission therefore changes its goal, and a name without digits at
    // its end leaves a target of 0.
    for (std::size_t i = name.size(); i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1])); --i)
        target = std::stoi(name.substr(i - 1));
    int count = 0;
    // The tens of the enum value select the counter: 0 to 9 use kills, 10 to 19 games played, 20
    // to 29 ads watched and 30 to 39 multiplayer games. A mission numbered outside its block would
    // follow the wrong counter.
    switch (static_cast<int>(m) / 10) {
        case 0: count = data.dailyKillCount; break;
        case 1: count = data.dailyPlayCount; break;
        case 2: count = data.dailyWatchAdsCount; break;
        case 3: count = data.dailyMultiplayCount; break;
        default: Invalid(m);
    }
    // A cleared mission reads as full whatever its counter says, so the progress never contradicts
    // the cleared mark.
    if (data.IsMissionCleared(m)) count = target;
    // The count stops at the target: 612 kills towards 250 show as 250 / 250.
    return {std::clamp(count, 0, target), target};
}

std::string DailyMissionsView::ProgressText(const Progress& p) {
    return std::to_string(p.count) + " / " + std::to_string(p.target);
}

void DailyMissionsView::OnInitialized() {
    using M = DailyMission;
    // The order here is the order of the rows on the screen. A mission left out of this list gets
    // no row.
    m_DailyMissions = {M::KillEnemies250,   M::KillEnemies500,   M::KillEnemies750,   M::KillEnemies1000,
                       M::KillEnemies2000,  M::PlayAnyGameMode1, M::PlayAnyGameMode3, M::PlayAnyGameMode5,
                       M::WatchAds1,        M::WatchAds3,        M::WatchAds5,        M::WatchAds10,
                       M::PlayMultiplayer1, M::PlayMultiplayer3, M::PlayMultiplayer5, M::PlayMultiplayer10};
    if (!m_MainView) m_MainView = Menus::SetupRoute::FindView("MainView");
    BuildFrame(1000);
    m_RemainTimeText = AddToView(Label("RemainTime", At(1, 1, -40, -TopBarHeight - 14, 560, 56), "", 24, Color::Gold,
                                       "MiddleRight", true));
    Widgets::OnClick(m_ExitButton, *this, [this] { OnEscaped(); });
}

void DailyMissionsView::OnEscaped() {
    PlayCancelSound();
    ViewManager::SwitchView(m_MainView);
}

void DailyMissionsView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.dailyMissionsView.dailyMissions);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.dailyMissionsView.close);
}

// A routine or listener left from an earlier showing is removed first, so showing the screen twice
// without hiding it does not leave two countdowns or two listeners running.
void DailyMissionsView::OnShow() {
    if (m_CoUpdateTime) StopRoutine(m_CoUpdateTime);
    m_CoUpdateTime = StartRoutine(CoUpdateTime());
    UpdateView();
    ScrollToTop();
    PlayerData& data = PlayerDataManager::SavedData();
    if (m_ResetListener) data.OnDailyMissionReset.RemoveListener(m_ResetListener);
    // A reset announced while the screen is open rebuilds the rows, so old progress and claims do
    // not stay on display.
    m_ResetListener = data.OnDailyMissionReset.AddListener(*this, [this] { UpdateView(); });
}

// Both handles are cleared after use. An empty handle is what tells the next OnShow that there is
// nothing to stop or remove.
void DailyMissionsView::OnHide() {
    if (m_CoUpdateTime) StopRoutine(m_CoUpdateTime);
    m_CoUpdateTime = {};
    if (m_ResetListener) PlayerDataManager::SavedData().OnDailyMissionReset.RemoveListener(m_ResetListener);
    m_ResetListener = 0;
}

// Finds the row by the enum name UpdateView gave it; rows being removed carry another name and are
// not matched.
Engine::GameObject* DailyMissionsView::Row(DailyMission mission) const {
    return Find(ListContent(), std::string(Engine::EnumName(mission)));
}

void DailyMissionsView::UpdateView() {
    Engine::GameObject* content = ListContent();
    if (!content) return;
    // Destroyed rows last until the frame ends. Renaming them keeps Row from returning an old one
    // in place of its replacement, and hiding them keeps both sets from showing together.
    for (Engine::Transform* child : content->GetTransform().Children()) {
        child->GetGameObject().SetActive(false);
        child->GetGameObject().SetName("Removed");
        Engine::Destroy(&child->GetGameObject());
    }
    const auto& d = Texts().dailyMissionsView;
    const PlayerData& data = PlayerDataManager::SavedData();
    for (DailyMission m : m_DailyMissions) {
        const bool gold = GetReward(m).gold > 0;
        const Progress progress = GetProgress(m, data);
        // A row is in one of three states: still in progress, claimable once cleared but not yet
        // rewarded, or rewarded. The first two show the progress and differ in colours and button;
        // the third shows "Done".
        const bool claimable = data.IsMissionCleared(m) && !data.IsMissionRewarded(m);
        const bool rewarded = data.IsMissionRewarded(m);
        // A reward waiting to be taken stands out: a lit card with a gold
        // edge and a gold button; the others keep the plain card.
        const float filled = progress.target > 0 ? static_cast<float>(progress.count) / progress.target : 0;
        // The fill is a share of 130, the width of the "Progress" panel it sits in; 125 of 250
        // gives 0.5 and a bar 65 wide. Changing the panel's width means changing this factor too.
        Json bar = Panel("ProgressBar", Box{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {filled * 130.0f, 0}},
                         claimable ? Color::Gold : Color::Accent, 5);
        Engine::GameObject* row = Menus::Kit::Build(
            Panel(std::string(Engine::EnumName(m)), At(0, 1, 0, 0, 1000, 82), claimable ? "#2E4A34FF" : Color::Card, 12,
                  Json::array({Panel("Edge", Box{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {8, 0}}, claimable ? Color::Gold : Color::CardEdge, 4),
                               Picture("Icon", At(0, 0.5f, 17, 11, 46, 46), gold ? "Pickup/Gold" : "Pickup/Cash"),
                               Label("RewardAmount", At(0, 0.5f, 10, -24, 60, 24), RewardAmountText(m), 19,
                                     gold ? "#FFD54AFF" : "#5CF08AFF", "MiddleCenter", true),
                               Label("MissionText", Box{{0, 1}, {1, 1}, {0, 1}, {84, -8}, {-380, 36}}, "", 24, Color::Text,
                                     "MiddleLeft", true),
                               Label("RewardText", Box{{0, 0}, {1, 0}, {0, 0}, {84, 8}, {-380, 30}}, "", 19, Color::Text,
                                     "MiddleLeft"),
                               Label("ProgressText", At(1, 0.5f, -234, 10, 130, 30), ProgressText(progress), 22,
                                     claimable ? Color::Gold : Color::Text, "MiddleCenter", true),
                               Panel("Progress", At(1, 0.5f, -234, -16, 130, 10), "#0B0E12C0", 5,
                                     Json::array({bar})),
                               Button("TakeRewardButton", At(1, 0.5f, -14, 0, 200, 56), claimable ? Color::Gold : Color::Neutral,
                                      "", 22),
                               Panel("Done", At(1, 0.5f, -234, 0, 130, 44), "#1E4D2E", 10,
                                     Json::array({Label("Text", Fill(2), "", 20, "#9BF0AE", "MiddleCenter", true)}))})),
            &content->GetTransform());
        // The progress display and the "Done" mark occupy the same place on the row, so one is
        // hidden when the other shows.
        SetActive(Find(row, "ProgressText"), !rewarded);
        SetActive(Find(row, "Progress"), !rewarded);
        Widgets::SetText(Find(row, "MissionText"), GetDailyMissionTitle(m));
        Widgets::SetText(Find(row, "RewardText"),
                         FormatText("<color=#{0}>{1}</color>", {GetDailyMissionRewardTextColor(m), GetDailyMissionRewardText(m)}));
        Widgets::SetText(Find(row, "Done/Text"), d.done);
        SetActive(Find(row, "Done"), data.IsMissionRewarded(m));
        Engine::GameObject* take = Find(row, "TakeRewardButton");
        Widgets::SetText(Widgets::ButtonLabel(take), d.take);
        // The button reacts only while the reward is claimable, which is what keeps Claim from
        // being reached for an uncleared mission.
        SetInteractable(take, data.IsMissionCleared(m) && !data.IsMissionRewarded(m));
        Widgets::OnClick(take, *this, [this, m] { Claim(m); });
    }
}

// Expects a cleared mission and refuses one already rewarded, so a second click cannot pay twice.
void DailyMissionsView::Claim(DailyMission mission) {
    if (PlayerDataManager::SavedData().IsMissionRewarded(mission)) {
        Engine::Log::Warning("Duplicated Reward Detected.");
        return;
    }
    GiveReward(mission);
    // The row is changed in place to the look UpdateView gives a rewarded mission, without
    // rebuilding the list. A change to the rewarded look has to be made in both methods.
    Engine::GameObject* row = Row(mission);
    SetInteractable(Find(row, "TakeRewardButton"), false);
    Menus::Kit::SetColor(Find(row, "TakeRewardButton"), Color::Neutral);
    SetActive(Find(row, "Done"), true);
    SetActive(Find(row, "ProgressText"), false);
    SetActive(Find(row, "Progress"), false);
    Menus::Kit::SetColor(row, Color::Card);
    Menus::Kit::SetColor(Find(row, "Edge"), Color::CardEdge);
    PlayPurchasedSound();
}

// The mission is marked as rewarded before the save, so the stored profile has the money and the
// mark together. Saving between the two steps could leave a paid mission open for another claim.
void DailyMissionsView::GiveReward(DailyMission mission) {
    const Reward r = GetReward(mission);
    PlayerData& data = PlayerDataManager::SavedData();
    if (r.cash > 0) data.AddCash(TransactionType::DailyMission, r.cash);
    if (r.gold > 0) data.AddGold(TransactionType::DailyMission, r.gold);
    data.SetMissionRewarded(mission);
    SaveProfile();
    TopBarView::UpdateCashAndGoldText();
}

// Refreshes the countdown about once a second and never ends by itself; OnHide stops it. The
// profile is fetched anew on each pass instead of being held across the wait.
Engine::Routine DailyMissionsView::CoUpdateTime() {
    while (true) {
        PlayerData& data = PlayerDataManager::SavedData();
        // The missions are brought up to date before the remaining time is read, so the countdown
        // follows the profile's current state.
        data.UpdateDailyMissions();
        const auto left = data.GetDailyMissionTimeSpanToReset();
        // Ticks become whole seconds, and a time already past counts as 0. The total is then split
        // for display: 3725 seconds give 1 hour, 2 minutes and 5 seconds, passed without leading
        // zeros.
        const long long total = std::max<long long>(0, left.count() / Engine::DateTime::TicksPerSecond);
        Widgets::SetText(m_RemainTimeText,
                         FormatText(Texts().dailyMissionsView.remainTimeToReset,
                                    {std::to_string(total / 3600), std::to_string(total / 60 % 60), std::to_string(total % 60)}));
        co_await Engine::WaitForSecondsRealtime(1);
    }
}

// ---- share ----

void ShareView::OnInitialized() {
    // The popup is built in code only when no view object was supplied. The handlers below are
    // attached in either case.
    if (!m_ViewObject) {
        m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#000000A8", 0), &GetGameObject().GetTransform());
        auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
        add(Panel("Card", At(0.5f, 0.5f, 0, 0, 700, 400), Color::Panel, 20));
        m_TitleText = add(Label("Title", At(0.5f, 0.5f, 0, 140, 620, 56), "", 36, Color::Text, "MiddleCenter", true));
        m_InfoText = add(Label("Info", At(0.5f, 0.5f, 0, 50, 600, 100), "", 22, Color::Dim, "MiddleCenter"));
        m_ShareFacebookButton = add(Button("Facebook", At(0.5f, 0.5f, -150, -60, 270, 66), "#3B5B98", "Facebook", 24));
        m_ShareTwitterButton = add(Button("Twitter", At(0.5f, 0.5f, 150, -60, 270, 66), "#1D8FD8", "Twitter", 24));
        m_ExitButton = add(Button("Close", At(0.5f, 0.5f, 0, -150, 240, 58), Color::Neutral, "", 24));
    }
    Widgets::OnClick(m_ExitButton, *this, [this] { Close(); });
    Widgets::OnClick(m_ShareFacebookButton, *this, [this] { ShareOnFacebook(); });
    Widgets::OnClick(m_ShareTwitterButton, *this, [this] { ShareOnTwitter(); });
}

// The Facebook and Twitter buttons keep the fixed names they were built with, so only the other
// texts are translated.
void ShareView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.shareView.shareTitle);
    Widgets::SetText(m_InfoText, l.shareView.shareInfo);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.shareView.close);
}

void ShareView::Close() {
    PlayCancelSound();
    ViewManager::HidePopup();
}

// Each network has its own stored time, so a share on one does not use up the reward of the other.
std::string ShareView::GetShareRewardKeyFor(SocialMediaShareType type) {
    switch (type) {
        case SocialMediaShareType::Facebook: return PrefsKeys::SharedTimeInFacebook;
        case SocialMediaShareType::Twitter: return PrefsKeys::SharedTimeInTwitter;
        default: throw std::invalid_argument("Invalid Share Type: " + std::to_string(static_cast<int>(type)));
    }
}

// Goes by elapsed time and not by calendar date: a share counts for 24 hours. One made at 20:00
// still counts at 08:00 the next morning and stops counting at 20:00. No stored time means no
// share yet.
bool ShareView::IsSharedToday(SocialMediaShareType type) {
    const std::string key = GetShareRewardKeyFor(type);
    if (!Engine::Prefs::HasKey(key)) return false;
    // Has to use the same format as Reward, which writes the value; with a different one the time
    // could not be read back.
    const auto stored = Engine::DateTime::ParseExact(Engine::Prefs::GetString(key), Format::TIME, Engine::DateTimeKind::Local);
    // An unreadable time counts as no share, so the player is not locked out.
    if (!stored) return false;
    const auto span = ProfileClock::Now() - *stored;
    // The division drops part days, so 23 hours give 0 and 24 hours give 1. A stored time that
    // lies in the future gives 0 or less and counts as shared.
    return span.count() / Engine::DateTime::TicksPerDay <= 0;
}

std::string ShareView::GetTweetLanguage(I18N::Language language) {
    using L = I18N::Language;
    // There is no default label, so a compiler can warn about a language added without a code. A
    // value that matches no case falls through to the exception below.
    switch (language) {
        case L::English: return "en";
        case L::Korean: return "ko";
        case L::Turkish: return "tr";
        case L::Taiwan: return "zh-tw";
        case L::Japanese: return "ja";
        case L::Russian: return "ru";
        case L::Chinese: return "zh-cn";
        case L::German: return "de";
        case L::Spanish: return "es";
        case L::Portuguese: return "pt";
    }
    throw std::invalid_argument("Invalid Language: " + std::to_string(static_cast<int>(language)));
}

// The time is stored and saved before the delayed payment is scheduled. A second click during that
// delay already finds the share recorded and schedules nothing.
void ShareView::Reward(SocialMediaShareType type) {
    if (IsSharedToday(type)) return;
    Engine::Prefs::SetString(GetShareRewardKeyFor(type), ProfileClock::Now().ToString(Format::TIME));
    Engine::Prefs::Save();
    Invoke("GiveShareReward", 0.1f);
}

void ShareView::ShareOnFacebook() {
    // The shared page is encoded into the share address.
    Menus::ExternalLinks::Open(
        FormatText(Menus::ExternalLinks::Get("FacebookShareURL"), {Menus::ExternalLinks::Encode(Menus::ExternalLinks::Get("SHARE_APP_URL"))}));
    Reward(SocialMediaShareType::Facebook);
}

void ShareView::ShareOnTwitter() {
    // Text and page address are joined by a line break and encoded as one value, because together
    // they fill a single placeholder of the share address.
    const std::string text = Menus::ExternalLinks::Get("SHARE_TEXT") + "\n" + Menus::ExternalLinks::Get("SHARE_APP_URL");
    Menus::ExternalLinks::Open(FormatText(Menus::ExternalLinks::Get("TwitterShareURL"),
                                          {Menus::ExternalLinks::Encode(text),
                                           Menus::ExternalLinks::Encode(GetTweetLanguage(I18N::LanguageManager::Language()))}));
    Reward(SocialMediaShareType::Twitter);
}

// Runs shortly after Reward, which has already recorded the share. The outcome of AddCash decides
// which dialog appears: a refusal is reported as such, and a success names the amount.
void ShareView::GiveShareReward() {
    const int amount = GameSettings::ShareRewardCash;
    PlayerData& data = PlayerDataManager::SavedData();
    const bool paid = data.AddCash(TransactionType::SocialMediaShareReward, amount);
    SaveProfile();
    TopBarView::UpdateCashAndGoldText();
    const auto& s = Texts().shareView;
    if (!paid) {
        // Only what the profile really took is reported.
        PlayErrorSound();
        Dialog::Alert({Texts().rewardCodeView.refused, "", {}});
        return;
    }
    // The dialog can outlast this view, so its callback goes through a handle and plays the sound
    // only if the view still exists.
    Engine::Handle<ShareView> self(this);
    Dialog::Alert({s.shareDone, FormatText(s.takeReward, {std::to_string(amount)}), [self] {
                       if (auto* v = self.Get()) v->PlayPurchasedSound();
                   }});
}

// ---- daily reward ----

void DailyRewardView::OnInitialized() {
    if (!m_ViewObject) {
        m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#000000B8", 0), &GetGameObject().GetTransform());
        auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
        add(Panel("Card", At(0.5f, 0.5f, 0, 0, 960, 560), Color::Panel, 22));
        m_TitleText = add(Label("Title", At(0.5f, 0.5f, 0, 226, 800, 64), "", 40, Color::Gold, "MiddleCenter", true));
        // Starts out empty; GenerateRewardItems puts the days into it. Its 900 by 340 holds the
        // grid of six columns and two rows used there.
        m_RewardContainer = add(Node("Calendar", At(0.5f, 0.5f, 0, 10, 900, 340)));
        m_ClaimButton = add(Button("Claim", At(0.5f, 0.5f, 0, -220, 300, 66), Color::Accent, "", 30));
    }
    Widgets::OnClick(m_ClaimButton, *this, [this] { HandleClickClaimButton(); });
}

// The calendar speaks the player's language (its English texts are the
// original fixed ones).
void DailyRewardView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.dailyMissionsView.dailyReward);
    Widgets::SetText(Widgets::ButtonLabel(m_ClaimButton), l.dailyMissionsView.claimDailyReward);
    if (!m_RewardContainer) return;
    // Days that already exist are relabelled in place, so a language change needs no rebuild.
    // Until the items are generated the loop has nothing to do.
    for (Engine::Transform* child : m_RewardContainer->GetTransform().Children()) {
        const std::string& name = child->GetGameObject().Name();  // "Day1" .. "Day12"
        if (name.rfind("Day", 0) != 0) continue;
        // The day number is taken from the object's name: "Day7" without its first three
        // characters leaves "7". The names given in GenerateRewardItems have to keep this form.
        Widgets::SetText(Find(&child->GetGameObject(), "DayText"), FormatText(l.dailyMissionsView.dailyRewardDay, {name.substr(3)}));
    }
}

// Rebuilds the twelve days from the reward table and the profile's position in it. Without a
// container it does nothing.
void DailyRewardView::GenerateRewardItems() {
    if (!m_RewardContainer) return;
    for (Engine::Transform* child : m_RewardContainer->GetTransform().Children()) {
        child->GetGameObject().SetActive(false);
        Engine::Destroy(&child->GetGameObject());
    }
    const PlayerData& data = PlayerDataManager::SavedData();
    const auto& rewards = PlayerData::GetDailyRewards();
    // The calendar has a fixed twelve days, so the reward table must hold at least that many
    // entries.
    for (int i = 0; i < 12; ++i) {
        const DailyReward& r = rewards[static_cast<size_t>(i)];
        const bool gold = r.RewardType == DailyRewardType::Gold;
        // Only gold and cash have a colour, picture and text here; another type stops the build
        // with an exception instead of being drawn as cash.
        if (!gold && r.RewardType != DailyRewardType::Cash)
            throw std::invalid_argument("Invalid Daily Reward Type: " + std::to_string(static_cast<int>(r.RewardType)));
        const std::string bottom = gold ? GoldBottomColor : CashBottomColor;
        // Six days to a row: index 7, which is "Day8", lands in column 1 of the second row, at x
        // 150 and y -172. The steps leave gaps of 10 and 12 around an item of 140 by 160.
        const float x = (i % 6) * 150.0f, y = -(i / 6) * 172.0f;
        Json item = Panel("Day" + std::to_string(i + 1), At(0, 1, x, y, 140, 160), "#26303A", 14,
                          Json::array({Label("DayText", TopStrip(30, 6, 4), FormatText(Texts().dailyMissionsView.dailyRewardDay, {std::to_string(i + 1)}), 20,
                                             Color::Text, "MiddleCenter", true),
                                       Panel("Glow", At(0.5f, 0.5f, 0, 8, 84, 84), gold ? "#E2B10055" : "#00E22E55", 42),
                                       Picture("Image", At(0.5f, 0.5f, 0, 8, 64, 64), gold ? "Pickup/Gold" : "Pickup/Cash"),
                                       Panel("Bottom", BottomStrip(36, 0, 0), bottom, 12,
                                             Json::array({Label("Text", Fill(2),
                                                                FormatText(gold ? "{0} G" : "{0} ", {std::to_string(r.Amount)}), 20,
                                                                "#10151B", "MiddleCenter", true)})),
                                       Label("Done", Fill(), "\xE2\x9C\x94", 64, "#FFFFFFD0", "MiddleCenter", true)}));
        // The profile's index counts from 0 while the labels count from 1. At index 3, "Day1" to
        // "Day3" carry the done mark and "Day4" has the outline.
        const bool today = i == data.dailyRewardIndex;
        // Each item gets the outline component and only today's has it enabled. It is added to the
        // description before Build, which creates the object from it.
        item["components"].push_back(Json{{"type", "Outline"},
                                          {"enabled", today},
                                          {"fields", {{"m_EffectColor", bottom}, {"m_EffectDistance", {4, -4}}}}});
        Engine::GameObject* built = Menus::Kit::Build(item, &m_RewardContainer->GetTransform());
        SetActive(Find(built, "Done"), i < data.dailyRewardIndex);
    }
}

// Pays nothing, since the reward was already given through UpdateDailyReward. It records that the
// player has seen it, which keeps OfferIfDue from showing the calendar again.
void DailyRewardView::HandleClickClaimButton() {
    PlayerDataManager::SavedData().userConfirmedTodayReward = true;
    SaveProfile();
    PlayPurchasedSound();
    ViewManager::HidePopup();
}

// The profile is updated before any check on the screen, so the reward does not depend on the
// calendar being shown. If a popup, dialog or language picker is in the way, the day stays
// unconfirmed and a later call can offer the calendar again.
void DailyRewardView::OfferIfDue() {
    PlayerData& data = PlayerDataManager::SavedData();
    data.UpdateDailyReward();
    // After a missed day the first update only starts the calendar over; the
    // second pays its first day, so the "Claim!" the player is shown has paid.
    if (!data.receivedTodayReward) data.UpdateDailyReward();
    TopBarView::UpdateCashAndGoldText();
    if (data.userConfirmedTodayReward) return;
    auto* views = ViewManager::Instance();
    if (!views || views->PopupView() || Dialog::HasActiveDialog()) return;
    // The language picker is tested separately from the popup above, and it holds the calendar
    // back only while it is visible.
    if (ViewBase* picker = Menus::SetupRoute::FindView("LanguageSelectView"); picker && picker->ViewObject() &&
                                                                              picker->ViewObject()->ActiveInHierarchy())
        return;
    if (ViewBase* calendar = Menus::SetupRoute::FindView("DailyRewardView")) ViewManager::DisplayAsPopup(calendar);
}

} // namespace Tarvex::View
