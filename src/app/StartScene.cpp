/*
 * Drives the start-up as a chain of coroutines and callbacks that meet in StartGame. CoStart waits
 * for the managers, then either starts the game directly or signs in, after which ResolveConflicts
 * loads the cloud copy and OnCloudLoaded compares play times. The callbacks hold a handle instead
 * of a plain pointer, because the scene may be gone when an answer arrives. The flags
 * m_CloudUnknown and m_TookCloudCopy carry the outcome forward to FinishProfile and
 * TellLoadProblem, so they have to be set before StartGame is called.
 */
#include "app/StartScene.h"

#include <charconv>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/PrefsData.h"
#include "app/Utils.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewBase.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex {

ENGINE_REGISTER(StartScene, Engine::Component) {
    c.Field("m_BlackscreenAnimator", &StartScene::m_BlackscreenAnimator);
    c.Field("m_ItemDiscountView", &StartScene::m_ItemDiscountView);
    c.Field("m_LongLoadingHelperText", &StartScene::m_LongLoadingHelperText);
    c.Field("m_MainView", &StartScene::m_MainView);
    c.Field("m_ServerListView", &StartScene::m_ServerListView);
    c.Field("m_ServerLobbyView", &StartScene::m_ServerLobbyView);
    c.Field("m_ManagerGraceSeconds", &StartScene::m_ManagerGraceSeconds);
    c.Field("m_LongLoadingSeconds", &StartScene::m_LongLoadingSeconds);
    c.Method("StartGame", &StartScene::StartGame);
}

using Engine::Log;

namespace {

// Runs one step of the start-up; a failure is logged and the next step runs.
template <class F>
void Step(const char* what, F&& step) {
    // Only exceptions derived from std::exception stop here; other types pass on to the caller.
    // Whatever the step changed before it threw stays changed.
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error(Engine::Str("Start-up step failed (", what, "): ", e.what()));
    }
}

// Every digit a play time has, so that two different totals never print
// alike (the shortest text that reads back as the same value).
std::string WholeNumber(double value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    // The shortest form of a double fits easily into 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Replaces the first {0} only; a text without one comes back unchanged, so a translation that
// lacks the mark still shows.
std::string WithValue(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Read once at the end of OpenScreens, so it has to be set before the game starts to have an
// effect.
bool g_QuitOnceShown = false;

} // namespace

void StartScene::SetQuitOnceShown(bool on) { g_QuitOnceShown = on; }

// The event is a local static shared by all visits to the scene, so a subscription outlives the
// StartScene that was current when it was made.
Engine::Event<View::ViewBase*>& StartScene::OnGameStarted() {
    static Engine::Event<View::ViewBase*> event;
    return event;
}

void StartScene::Awake() {
    if (m_LongLoadingHelperText) m_LongLoadingHelperText->SetActive(false);
}

void StartScene::Start() { StartRoutine(CoStart()); }

// Checks once per frame. The required names have no time limit, while the optional ones are waited
// for until m_ManagerGraceSeconds have passed. With the default of 3 seconds and only AudioManager
// absent, the routine logs one warning at about 3 seconds and returns. The lists are taken by
// value because the coroutine keeps using them after it has been suspended.
Engine::Routine StartScene::CoWaitManagers(std::vector<std::string> required, std::vector<std::string> optional) {
    const double since = Engine::Time::RealtimeSinceStartup();
    bool gaveUpOnOptional = false;
    while (true) {
        bool ready = DependencyController::IsLoaded(required);
        std::string missing;
        if (!gaveUpOnOptional)
            for (const auto& name : optional)
                if (!DependencyController::IsLoaded(name)) missing += (missing.empty() ? "" : ", ") + name;
        if (ready && missing.empty()) co_return;
        if (!missing.empty() && Engine::Time::RealtimeSinceStartup() - since >= m_ManagerGraceSeconds) {
            Log::Warning("Start-up goes on without: " + missing);
            // From now on the optional names are no longer checked, so the warning appears once
            // even if a required manager keeps the loop going.
            gaveUpOnOptional = true;
            if (ready) co_return;
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine StartScene::CoStart() {
    // The profile manager is needed: without it there is nothing to start.
    std::vector<std::string> profile{"PlayerDataManager"};
    // These are optional: when the grace time is over, the start-up continues without them, and
    // later code has to check before using one.
    std::vector<std::string> others{"AudioManager", "GraphicManager", "GameSettingManager", "LanguageManager"};
    co_await CoWaitManagers(profile, others);
    PlayMenuMusic();
    // Started but not awaited: the hint's timer runs beside the wait for the services and the
    // sign-in, which may take long.
    StartRoutine(CoDisplayLongLoadingHelperText());
    std::vector<std::string> services{"SocialManager", "CloudDataManager"};
    co_await CoWaitManagers(services, {});
    // A player who is already logged in, as on a later visit to this scene, skips both the sign-in
    // and the comparison with the cloud copy.
    if (!SocialManager::LoggedIn()) {
        // The sign-in may answer after the scene has been left. The handle then gives null and the
        // callback does nothing to this object.
        Engine::Handle<StartScene> self(this);
        SocialManager::SignIn(
            [self] {
                if (auto* s = self.Get()) s->ResolveConflicts();
            },
            [self] {
                Log::Info("Failed to authenticate. StartGame with Local Storage");
                if (auto* s = self.Get()) s->StartGame();
            });
    } else {
        StartGame();
    }
}

void StartScene::PlayMenuMusic() {
    // The audio manager is optional: without it the menus are silent.
    if (!DependencyController::IsLoaded("AudioManager")) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Wrapped in Step because CoStart calls this directly: an exception here would otherwise end
    // that coroutine before the sign-in.
    Step("menu music", [audio] { AudioManager::PlayMusic(audio->MainMenuMusic()); });
}

Engine::Routine StartScene::CoDisplayLongLoadingHelperText() {
    co_await Engine::WaitForSecondsRealtime(m_LongLoadingSeconds);
    // The delay counts from the end of the manager wait. If the game has started by then, the hint
    // is never shown.
    if (m_GameStarted) co_return;
    std::string text;
    if (DependencyController::IsLoaded("LanguageManager")) text = I18N::LanguageManager::Data().mainView.LongLoadingAndroid;
    UI::Widgets::SetText(m_LongLoadingHelperText, text);
    if (m_LongLoadingHelperText) m_LongLoadingHelperText->SetActive(true);
    m_LongLoadingHintShown = true;
}

void StartScene::ResolveConflicts() {
    Log::Info("Resolving Conflict");
    Engine::Handle<StartScene> self(this);
    CloudDataManager::Load(
        [self](std::shared_ptr<PlayerData> cloud) {
            if (auto* s = self.Get()) s->OnCloudLoaded(std::move(cloud));
        },
        [self] {
            Log::Info("Failed to get cloud data, just pass conflict resolving.");
            if (auto* s = self.Get()) {
                // Has to be set before StartGame, because FinishProfile reads it to decide whether
                // the local profile may be pushed to the cloud.
                s->m_CloudUnknown = true;
                s->StartGame();
            }
        });
}

// Both outcomes lead to StartGame; they differ only in the logged text. The two messages are
// captured as bare pointers, so they must outlive the request, as string literals do.
void StartScene::UploadLocal(const char* success, const char* failure) {
    Engine::Handle<StartScene> self(this);
    CloudDataManager::Save(
        PlayerDataManager::SavedData(),
        [self, success] {
            Log::Info(success);
            if (auto* s = self.Get()) s->StartGame();
        },
        [self, failure] {
            Log::Info(failure);
            if (auto* s = self.Get()) s->StartGame();
        });
}

void StartScene::OnCloudLoaded(std::shared_ptr<PlayerData> cloud) {
    // From here the conflict rules decide between the two copies.
    PlayerDataManager::ConfirmFallback("the cloud copy was read");
    // A null copy means the load succeeded but found no cloud profile, so the local one becomes
    // the first.
    if (!cloud) {
        Log::Info("Saving Initialized Data into Cloud...");
        UploadLocal("Upload Success", "Upload Failed");
        return;
    }
    // The copy with more play time wins. With 7200 local and 3600 in the cloud, the cloud copy is
    // set aside and the local one uploaded; with the numbers swapped, the local profile is
    // replaced. Equal totals change neither copy.
    const double local = PlayerDataManager::SavedData().totalPlayTime;
    const double remote = cloud->totalPlayTime;
    Log::Info("Total Play Time(Local): " + WholeNumber(local));
    Log::Info("Total Play Time(Cloud): " + WholeNumber(remote));
    if (remote < local) {
        Log::Info("Cloud Data is outdated, updating...");
        // The losing copy may still hold something the local one lacks: it
        // is kept as a losing local copy is, or not replaced at all.
        if (!CloudDataManager::KeepAside(*cloud, "cloud-replaced")) {
            Log::Warning("The cloud copy is left as it is this time.");
            StartGame();
            return;
        }
        UploadLocal("Sync Completed, start Game.", "Failed to upload data to cloud.");
    } else if (remote > local) {
        Log::Info("Local Data is outdated. Saving into local.");
        // The contents are moved out of the cloud copy, so it must not be read after this step.
        Step("taking the cloud copy", [&cloud] { PlayerDataManager::ReplaceSavedData(std::move(*cloud), "replaced"); });
        m_TookCloudCopy = true;
        StartGame();
    } else {
        Log::Info("No Conflict Found.");
        StartGame();
    }
}

void StartScene::FinishProfile() {
    // A reference to the saved profile, so the user id written below is part of what Save stores.
    // It is fetched here, after a cloud copy may have replaced the profile.
    PlayerData& data = PlayerDataManager::SavedData();
    if (SocialManager::Authenticated()) {
        const std::string id = SocialManager::UserId();
        Log::Info("Authenticated Account. Saving User ID: " + Utils::ShortId(id));
        data.LoginID = id;
    }
    Log::Info("Current User ID: " + Utils::ShortId(data.LoginID));
    // Migration comes before both saves, so the local file and the cloud receive the migrated
    // profile.
    PlayerDataManager::Migrate();
    PlayerDataManager::Save();
    if (m_CloudUnknown || CloudDataManager::IsCopyUnread())
        Log::Warning("The cloud copy could not be read; it is left as it is until the next start.");
    else
        CloudDataManager::Save(PlayerDataManager::SavedData());
    Log::Info("Migration Completed.");
}

void StartScene::StartGame() {
    // Several callbacks can end here; once the flag is set, a late one returns without saving or
    // opening screens again.
    if (m_GameStarted) return;
    Step("profile", [this] { FinishProfile(); });
    // Reached even when the profile step failed, since Step has caught the exception. It also
    // keeps the long loading hint from appearing.
    m_GameStarted = true;
    OpenScreens();
}

// Each part runs in its own Step, so a failing popup, for example, does not keep the first screen
// from opening. Without a ViewManager nothing is switched, but the remaining steps still run.
void StartScene::OpenScreens() {
    using View::ViewManager;
    ViewManager* views = ViewManager::Instance();
    Step("screens", [views] {
        if (views)
            views->Initialize();
        else
            Log::Info("Start: no screen manager in this scene.");
    });
    Engine::Handle<Engine::UI::UIAnimator> cover;
    Step("black cover", [this, &cover] {
        if (!m_BlackscreenAnimator) return;
        // The handle is taken before the field is cleared below, because CoQuitOnceShown needs it
        // to follow the fade.
        cover = Engine::Handle<Engine::UI::UIAnimator>(m_BlackscreenAnimator->GetComponent<Engine::UI::UIAnimator>());
        UI::Widgets::CrossFade(m_BlackscreenAnimator, "FadeOut", 0.01f);
        Engine::Destroy(m_BlackscreenAnimator, 0.5f);
        m_BlackscreenAnimator = nullptr;
    });
    Step("limited sale", [this, views] {
        // The cast gives null both for a missing view and for one that does not implement the
        // offer; either way there is no popup.
        auto* offer = dynamic_cast<ILimitedSaleOffer*>(m_ItemDiscountView);
        if (!views || !offer || !offer->HasItemLeftToSale()) return;
        if (PrefsData::LimitedSaleCount() < GameSettings::LimitedSaleCheck) return;
        // Reset before the popup opens, so the count has to reach LimitedSaleCheck again before
        // the next one.
        PrefsData::SetLimitedSaleCount(0);
        ViewManager::DisplayAsPopup(m_ItemDiscountView);
    });
    View::ViewBase* shown = nullptr;
    // SceneLoader holds this queue while a scene loads, so it is released here, after the screens
    // were initialized.
    Step("network queue", [] { Engine::Network::SetMessageQueueRunning(true); });
    Step("first screen", [this, views, &shown] {
        // Offline or unconnected players get the main view, players in a room its lobby, and
        // connected players outside a room the server list. The choice is stored before the
        // switch, so the started event carries it even if switching throws.
        if (Engine::Network::OfflineMode() || !Engine::Network::IsConnectedAndReady())
            shown = m_MainView;
        else
            shown = Engine::Network::InRoom() ? m_ServerLobbyView : m_ServerListView;
        if (views && shown) ViewManager::SwitchView(shown);
    });
    Step("profile problem", [this] { TellLoadProblem(); });
    Step("started", [shown] { OnGameStarted().Invoke(shown); });
    if (g_QuitOnceShown) StartRoutine(CoQuitOnceShown(cover));
}

Engine::Routine StartScene::CoQuitOnceShown(Engine::Handle<Engine::UI::UIAnimator> cover) {
    // Routines run before the frame is drawn: the frame that first finds the
    // cover lifted is the first that shows the menus, and the last one.
    while (true) {
        const Engine::UI::UIAnimator* a = cover.Get();
        // A null animator means the cover is already destroyed or never existed, which counts as
        // lifted; otherwise the blend must have ended with the alpha at zero.
        if (!a || (!a->IsBlending() && a->Alpha() <= 0.0f)) break;
        co_await Engine::NextFrame{};
    }
    Engine::Runtime::Get().RequestDrawnFrame();
    Engine::Runtime::Get().RequestQuit();
}

void StartScene::TellLoadProblem() {
    using Kind = PlayerDataManager::LoadProblem::Kind;
    const auto problem = PlayerDataManager::TakeLoadProblem();
    // A cloud copy with more play time has brought the progress back.
    if (problem.kind == Kind::None || m_TookCloudCopy) return;
    const auto& common = I18N::LanguageManager::Data().common;
    // A damaged profile is reported with the name it was kept under, one that could not be opened
    // with the reason.
    std::string message = problem.kind == Kind::Damaged ? WithValue(common.ProfileKeptAside, problem.keptAs)
                                                        : WithValue(common.ProfileCannotOpen, problem.reason);
    // A start that read the cloud copy has already called ConfirmFallback in OnCloudLoaded, so the
    // question below is for a fallback still awaiting confirmation.
    if (!PlayerDataManager::IsUnconfirmedFallback()) {
        View::Dialog::Alert({message, "", {}});
        return;
    }
    // The player may let the new profile replace the cloud save that could
    // not be checked; otherwise it stays untouched.
    View::Dialog::Confirm({message + "\n" + common.ProfileCloudUnconfirmed, common.Yes, common.No, [](bool goOn) {
                               if (goOn) PlayerDataManager::ConfirmFallback("the player chose to go on with it");
                           }});
}

} // namespace Tarvex
