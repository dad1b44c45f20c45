#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIAnimator.h"

namespace Tarvex {

struct PlayerData;

namespace View {
class ViewBase;
}

// A screen that offers the limited sale; the start-up opens it as a popup
// when it is due and the offer still has something to sell.
class ILimitedSaleOffer {
public:
    virtual ~ILimitedSaleOffer() = default;
    virtual bool HasItemLeftToSale() const = 0;
};

// The scene "Start": waits for the managers, starts the menu music, signs in
// once per run and settles the local against the cloud profile, then, once
// per visit, finishes the profile's start-up (user id, migration, local and
// cloud save) and opens the menu screens. Every failure on the way still
// ends in StartGame.
class StartScene : public Engine::Component {
    ENGINE_COMPONENT(StartScene)
public:
    void Awake() override;
    void Start() override;

    // The success callback of the sign-in.
    void ResolveConflicts();
    // The final step; runs once, later calls return at once.
    void StartGame();
    Engine::Routine CoDisplayLongLoadingHelperText();

    bool GameStarted() const { return m_GameStarted; }
    bool LongLoadingHintShown() const { return m_LongLoadingHintShown; }
    // Raised at the end of StartGame with the screen it switched to (null
    // when the scene has none), for whatever builds on the menus.
    static Engine::Event<View::ViewBase*>& OnGameStarted();
    // Benchmarks: end the program after the first frame that shows the menus
    // in full (the black cover lifted), with that frame drawn.
    static void SetQuitOnceShown(bool on);

    // Scene references.
    Engine::GameObject* m_BlackscreenAnimator = nullptr;
    View::ViewBase* m_ItemDiscountView = nullptr;
    Engine::GameObject* m_LongLoadingHelperText = nullptr;
    View::ViewBase* m_MainView = nullptr;
    View::ViewBase* m_ServerListView = nullptr;
    View::ViewBase* m_ServerLobbyView = nullptr;
    // Seconds of real time start-up waits for the audio, graphics, settings
    // and language managers before it goes on without the missing ones.
    float m_ManagerGraceSeconds = 3.0f;
    float m_LongLoadingSeconds = 20.0f;

private:
    Engine::Routine CoStart();
    Engine::Routine CoWaitManagers(std::vector<std::string> required, std::vector<std::string> optional);
    void PlayMenuMusic();
    void OnCloudLoaded(std::shared_ptr<PlayerData> cloud);
    void UploadLocal(const char* success, const char* failure);
    void FinishProfile();
    void OpenScreens();
    // Tells the player, once, that the profile file could not be read.
    void TellLoadProblem();
    Engine::Routine CoQuitOnceShown(Engine::Handle<Engine::UI::UIAnimator> cover);

    bool m_GameStarted = false;
    bool m_LongLoadingHintShown = false;
    // The cloud copy could not be read this visit: the local profile is not
    // pushed over it at start-up.
    bool m_CloudUnknown = false;
    // The cloud copy replaced the local profile this visit.
    bool m_TookCloudCopy = false;
};

} // namespace Tarvex
