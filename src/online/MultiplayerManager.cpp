/*
 * Carries match start, chat, player ids, view ids and battle readiness between the devices of a
 * room as network events. The static senders raise an event; the instance set up by Awake listens
 * to the network, and OnEvent hands each known code to its handler. Both sides share one State,
 * reached through S(), so sending needs no instance. StartMatch fixes the order of ids, settings
 * and scene, because a scene load is accepted only after settings that name its mode. Readiness
 * reports are counted against the room's player count, and reaching it raises the event that every
 * player is ready.
 */
#include "online/MultiplayerManager.h"

#include <stdexcept>

#include "app/DependencyController.h"
#include "app/GameLength.h"
#include "app/GameSpawnSpeed.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"
#include "online/MultiplayerEventCode.h"
#include "online/OnlineModes.h"

namespace Tarvex {

using Engine::Log;
using Engine::Network;
using Engine::Str;
using Engine::Value;
using Engine::ValueList;

// These values go over the network, so the devices of a room must agree on them. They are
// initialised in the same file as the switch in OnEvent because a case label needs a constant
// whose value the compiler can see.
const std::uint8_t MultiplayerEventCode::LoadScene = 1;
const std::uint8_t MultiplayerEventCode::SyncGame = 2;
const std::uint8_t MultiplayerEventCode::Chat = 3;
const std::uint8_t MultiplayerEventCode::SetPlayerID = 4;
const std::uint8_t MultiplayerEventCode::SyncInGameManagerViewID = 5;
const std::uint8_t MultiplayerEventCode::SyncInGameReady = 6;

namespace {
// Null selects the process's own state in S().
MultiplayerManager::State* g_State = nullptr;

// Handlers run with the state their instance was woken with.
struct StateScope {
    MultiplayerManager::State* previous;
    // A null state leaves the current one in place. The destructor restores the previous one on
    // every way out, exceptions included, so scopes may nest.
    explicit StateScope(MultiplayerManager::State* own) : previous(g_State) {
        if (own) g_State = own;
    }
    ~StateScope() { g_State = previous; }
};

// Without a room the count is 1, so a single readiness report is enough.
int RoomPlayerCount() {
    const auto* room = Network::CurrentRoom();
    return room ? static_cast<int>(room->PlayerCount()) : 1;
}
}  // namespace

MultiplayerManager::State& MultiplayerManager::S() {
    // Built on the first call, so it can be used whatever the order in which other statics are
    // initialised.
    static State process;
    return g_State ? *g_State : process;
}

void MultiplayerManager::UseState(State* state) { g_State = state; }

ENGINE_REGISTER(MultiplayerManager, Engine::Component) {}

namespace {

// The event's contents must have exactly these kinds.
template <class... T>
bool Shaped(const ValueList& content) {
    // The size is compared first so that the indexing below stays in range. The fold runs left to
    // right and stops at the first mismatch: for an integer and two strings it tests content[0],
    // content[1], content[2] in that order. Handlers dereference As<T>() without a null check on
    // the strength of this result.
    if (content.size() != sizeof...(T)) return false;
    std::size_t i = 0;
    return (content[i++].Is<T>() && ...);
}

void DropEvent(const char* name, int sender, const char* why) {
    Log::Warning(Str("Room event ", name, " from player ", sender, " dropped: ", why));
}

// Logs the refusal itself, so a caller only has to return on false.
bool FromHost(const char* name, int sender) {
    if (sender == Network::HostActor()) return true;
    DropEvent(name, sender, "only the host sends it");
    return false;
}

const char* ManagerClassName(SyncInGameManagerType type) {
    // Anything but InGameManager gives the second name, so callers run ValidManagerType first.
    return type == SyncInGameManagerType::InGameManager ? "InGameManager" : "InGameUIManager";
}

// The scene's battle manager of that type, found by its class name.
Engine::Component* FindManager(SyncInGameManagerType type) {
    // Looking the class up by name spares this code the battle managers' headers. A name that
    // isn't registered gives null, as does a scene without a matching object.
    const Engine::ClassInfo* info = Engine::ClassRegistry::Find(ManagerClassName(type));
    if (!info) return nullptr;
    for (Engine::Component* c : Engine::Runtime::Get().FindObjectsOfType<Engine::Component>()) {
        if (!c->GetClass().IsA(*info)) continue;
        // A manager whose view another client registered is that device's
        // (two devices side by side in one process).
        const auto* view = c->GetGameObject().GetComponent<Engine::NetworkView>();
        if (view && view->HasViewId() && Network::FindView(view->ViewId()) != view) continue;
        return c;
    }
    return nullptr;
}

// The manager's view: the one its object has, else a new one that collects
// the object's streamed components.
Engine::NetworkView& ViewOf(Engine::Component& manager) {
    Engine::GameObject& object = manager.GetGameObject();
    if (auto* view = object.GetComponent<Engine::NetworkView>()) return *view;
    return *object.AddComponent<Engine::NetworkView>();
}

// Takes the raw integer because a value from the network may match no enumerator, and a cast to
// the enum would not reveal that.
bool ValidManagerType(std::int32_t value) {
    return value == static_cast<std::int32_t>(SyncInGameManagerType::InGameManager) ||
           value == static_cast<std::int32_t>(SyncInGameManagerType::InGameUIManager);
}

} // namespace

ChatEvent& MultiplayerManager::OnMessageReceived() { return S().m_OnMessageReceived; }

Engine::Event<>& MultiplayerManager::OnEveryPlayerInGameReady() { return S().m_OnEveryPlayerInGameReady; }

void MultiplayerManager::Awake() {
    State& state = S();
    // A second instance under the same state removes its whole object and returns before it adds
    // listeners; otherwise each room event would be handled twice.
    if (state.m_Instance && state.m_Instance != this) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    state.m_Instance = this;
    // Kept because a network callback can arrive while another state is selected; both listeners
    // switch back to this one for the time of the call.
    m_OwnState = &state;
    // Detached first, so that the object kept across scene loads doesn't hang under a parent
    // belonging to the scene.
    GetTransform().SetParent(nullptr);
    Engine::Runtime::Get().DontDestroyOnLoad(&GetGameObject());
    Network::Callbacks().EventReceived.AddListener(
        *this, [this](std::uint8_t code, const ValueList& content, int sender) { OnEvent(code, content, sender); });
    Network::Callbacks().PlayerLeft.AddListener(*this, [this](const Engine::NetPlayer& player, Engine::LeaveCause) {
        StateScope scope(m_OwnState);
        HandlePlayerLeft(player);
    });
    DependencyController::SetLoaded("MultiplayerManager", DependencyType::Global);
}

bool MultiplayerManager::IsMultiplayer() { return !Network::OfflineMode() && Network::IsConnected(); }

// ---------------------------------------------------------------- sending

void MultiplayerManager::SendChatMessage(MessageType messageType, const std::string& message) {
    // Goes straight to the local listeners. HandleChatMessage refuses this kind, so it could not
    // arrive through the network anyway.
    if (messageType == MessageType::System) {
        OnMessageReceived().Invoke(messageType, S().m_PlayerName, message);
        return;
    }
    // The name fills the second place that the receiver's shape check demands, but the receiver
    // shows the room's own name for the sender.
    Network::RaiseEvent(MultiplayerEventCode::Chat,
                        {static_cast<std::int32_t>(messageType), S().m_PlayerName, message}, Engine::EventTarget::All);
}

void MultiplayerManager::LoadScene(const std::string& sceneName) {
    Network::RaiseEvent(MultiplayerEventCode::LoadScene, {sceneName}, Engine::EventTarget::All);
}

void MultiplayerManager::SyncGame(GameMode gameMode, Difficulty difficulty) {
    // The sender is left out, so HandleSyncGame doesn't run on the host. StartMatch therefore
    // writes the host's GlobalData itself, and the mode is recorded below.
    Network::RaiseEvent(MultiplayerEventCode::SyncGame,
                        {static_cast<std::int32_t>(gameMode), static_cast<std::int32_t>(difficulty)},
                        Engine::EventTarget::Others);
    // The host's own scene load that follows is for this mode.
    if (IsOnlineMode(gameMode)) S().m_SyncedGameMode = gameMode;
    CreateMultiplayerGameHistory();
}

void MultiplayerManager::SetPlayerID(const Engine::NetPlayer& player, int playerID) {
    // Addressed to one actor, since each player gets a different id. The receiver stores it in
    // HandleSetPlayerID.
    Network::RaiseEvent(MultiplayerEventCode::SetPlayerID, {static_cast<std::int32_t>(playerID)},
                        Engine::EventTarget::Actors, {player.ActorNumber});
}

void MultiplayerManager::SyncInGameManagerViewID(SyncInGameManagerType managerType) {
    if (!Network::IsHost()) throw std::runtime_error("Only Master CLient can send sync manager view ID event.");
    const auto type = static_cast<std::int32_t>(managerType);
    if (!ValidManagerType(type))
        throw std::runtime_error(Str("Received Invalid InGameManager Type to sync ViewID: ", Engine::EnumName(managerType)));
    Engine::Component* manager = FindManager(managerType);
    if (!manager) throw std::runtime_error(Str("No ", ManagerClassName(managerType), " in the scene"));
    Engine::NetworkView& view = ViewOf(*manager);
    // An id the view already has is kept, so calling this again sends the same one. The id must
    // exist before the event is raised, because the others copy it onto their own manager's view.
    if (!view.HasViewId() && !view.AllocateViewId())
        throw std::runtime_error(Str("Failed allocate View ID of ", Engine::EnumName(managerType)));
    Network::RaiseEvent(MultiplayerEventCode::SyncInGameManagerViewID, {type, static_cast<std::int32_t>(view.ViewId())},
                        Engine::EventTarget::Others);
}

void MultiplayerManager::SyncInGameReady() {
    // Marks this device as waiting; HandlePlayerLeft may complete the wait only while this is set.
    S().m_InGameReadySent = true;
    Network::RaiseEvent(MultiplayerEventCode::SyncInGameReady, {}, Engine::EventTarget::All);
}

void MultiplayerManager::StartMatch(GameMode gameMode, Difficulty difficulty) {
    if (!Network::IsHost()) {
        Log::Warning("Match start ignored: only the host starts the match");
        return;
    }
    const auto players = Network::PlayerList();
    // Ids are list positions: three players get 0, 1 and 2, which fits the range HandleSetPlayerID
    // accepts.
    for (std::size_t i = 0; i < players.size(); ++i) SetPlayerID(*players[i], static_cast<int>(i));
    GlobalData::GameMode = gameMode;
    GlobalData::Difficulty = difficulty;
    // Must come before LoadScene: the receivers compare the scene with the mode these settings
    // leave behind.
    SyncGame(gameMode, difficulty);
    LoadScene(GlobalData::GetSceneNameByGameMode(gameMode));
}

// ---------------------------------------------------------------- receiving

void MultiplayerManager::OnEvent(std::uint8_t code, const ValueList& content, int sender) {
    // Covers the whole dispatch, so S() inside any handler means this instance's state.
    StateScope scope(m_OwnState);
    switch (code) {
        case MultiplayerEventCode::Chat: return HandleChatMessage(content, sender);
        case MultiplayerEventCode::SyncGame: return HandleSyncGame(content, sender);
        case MultiplayerEventCode::LoadScene: return HandleLoadScene(content, sender);
        case MultiplayerEventCode::SetPlayerID: return HandleSetPlayerID(content, sender);
        case MultiplayerEventCode::SyncInGameManagerViewID: return HandleSyncInGameManagerViewID(content, sender);
        case MultiplayerEventCode::SyncInGameReady: return HandleSyncInGameReady(sender);
        default: return;  // not a room event of ours
    }
}

void MultiplayerManager::HandleChatMessage(const ValueList& content, int sender) {
    if (!Shaped<std::int32_t, std::string, std::string>(content)) return DropEvent("Chat", sender, "wrong contents");
    const auto type = static_cast<MessageType>(*content[0].As<std::int32_t>());
    const std::string& text = *content[2].As<std::string>();
    // System notices are local, so one arriving from the room is refused, as is any undefined
    // value.
    if (type != MessageType::User && type != MessageType::Quick)
        return DropEvent("Chat", sender, "only user and quick messages come from other devices");
    if (type == MessageType::Quick) {
        // Checks the form only: digits with an optional leading minus, at most 11 characters. "50"
        // and "-5" pass; "5-" and "1a" don't. The empty test comes first because text[0] is read
        // after it, and a lone minus needs its own test since the digit search then starts past
        // its end and finds nothing wrong.
        const bool number = !text.empty() && text.size() <= 11 &&
                            text.find_first_not_of("0123456789", text[0] == '-' ? 1 : 0) == std::string::npos &&
                            text != "-";
        if (!number) return DropEvent("Chat", sender, "a quick message is a number");
    }
    // The name is the room's record of the sender, not what the message claims.
    const Engine::NetPlayer* player = Network::Player(sender);
    if (!player) return DropEvent("Chat", sender, "not a member of the room");
    OnMessageReceived().Invoke(type, player->NickName, text);
}

void MultiplayerManager::HandleSyncGame(const ValueList& content, int sender) {
    // All checks come before the first write, so a dropped event leaves the previous settings
    // whole.
    if (!FromHost("SyncGame", sender)) return;
    if (!Shaped<std::int32_t, std::int32_t>(content)) return DropEvent("SyncGame", sender, "wrong contents");
    const auto mode = static_cast<GameMode>(*content[0].As<std::int32_t>());
    const auto difficulty = static_cast<Difficulty>(*content[1].As<std::int32_t>());
    if (!Engine::IsDefinedEnum(mode) || !Engine::IsDefinedEnum(difficulty))
        return DropEvent("SyncGame", sender, "unknown mode or difficulty");
    if (!IsOnlineMode(mode)) return DropEvent("SyncGame", sender, "not a mode of online play");
    GlobalData::GameMode = mode;
    GlobalData::Difficulty = difficulty;
    // The match runs as the host set it up, whatever this device's menus last
    // chose; only a wave defence keeps this device's endless choice, which
    // stands its own upgrade and construction-level stalls (a length that pays
    // as the standard one does).
    const bool ownEndless = (mode == GameMode::WaveDefense || mode == GameMode::WaveDefenseZ) &&
                            GlobalData::GameLength == GameLength::Infinite;
    GlobalData::GameLength = ownEndless ? GameLength::Infinite : GameLength::Standard;
    GlobalData::GameSpawnSpeed = GameSpawnSpeed::Normal;
    // Allows one scene load; HandleLoadScene uses it up.
    S().m_SyncedGameMode = mode;
    CreateMultiplayerGameHistory();
}

void MultiplayerManager::HandleLoadScene(const ValueList& content, int sender) {
    if (!FromHost("LoadScene", sender)) return;
    if (!Shaped<std::string>(content)) return DropEvent("LoadScene", sender, "wrong contents");
    const std::string& scene = *content[0].As<std::string>();
    // Only the battle scene of the match the host just set up.
    const auto& mode = S().m_SyncedGameMode;
    // An empty mode means no settings have come since the last accepted load.
    if (!mode || scene != GlobalData::GetSceneNameByGameMode(*mode))
        return DropEvent("LoadScene", sender, "not the scene of the match's mode");
    if (!Engine::SceneManager::Exists(scene)) return DropEvent("LoadScene", sender, "no such scene");
    // Cleared before loading, so a repeated load event is dropped until new settings arrive. The
    // refusals above leave the mode in place, and a correct load can still follow them.
    S().m_SyncedGameMode.reset();
    SceneLoader::LoadScene(scene);
}

void MultiplayerManager::HandleSetPlayerID(const ValueList& content, int sender) {
    if (!FromHost("SetPlayerID", sender)) return;
    if (!Shaped<std::int32_t>(content)) return DropEvent("SetPlayerID", sender, "wrong contents");
    const std::int32_t id = *content[0].As<std::int32_t>();
    // The id picks a spawn point: one per place in the room.
    const int size = static_cast<int>(Network::PlayerList().size());
    // In a room of four, 0 to 3 pass and 4 is dropped.
    if (id < 0 || id >= size) return DropEvent("SetPlayerID", sender, "outside the room's places");
    S().m_PlayerID = id;
}

void MultiplayerManager::HandleSyncInGameManagerViewID(const ValueList& content, int sender) {
    if (!FromHost("SyncInGameManagerViewID", sender)) return;
    if (!Shaped<std::int32_t, std::int32_t>(content)) return DropEvent("SyncInGameManagerViewID", sender, "wrong contents");
    const std::int32_t type = *content[0].As<std::int32_t>();
    const std::int32_t id = *content[1].As<std::int32_t>();
    const auto managerType = static_cast<SyncInGameManagerType>(type);
    // An unknown type throws here, unlike the wrong contents above, which are only logged and
    // dropped.
    if (!ValidManagerType(type))
        throw std::runtime_error(Str("Received Invalid InGameManager Type to sync ViewID: ", Engine::EnumName(managerType),
                                     ", ", id));
    Engine::Component* manager = FindManager(managerType);
    if (!manager) {
        Log::Error(Str("No ", ManagerClassName(managerType), " in the scene for view id ", id));
        return;
    }
    // Taking over the host's id makes this view the counterpart of the host's manager under the
    // same number.
    ViewOf(*manager).SetViewId(id);
}

void MultiplayerManager::HandleSyncInGameReady(int sender) {
    State& state = S();
    // The total equals the sum of the reports per actor; change both together, since
    // HandlePlayerLeft subtracts an actor's entry from the total. Any player may report, so there
    // is no host check. In a room of two, the first report gives 1 of 2 and the second raises the
    // event.
    ++state.m_InGameReadyReports[sender];
    if (++state.m_InGameReadyPlayers >= RoomPlayerCount()) RaiseEveryPlayerInGameReady();
}

void MultiplayerManager::HandlePlayerLeft(const Engine::NetPlayer& player) {
    State& state = S();
    const auto reports = state.m_InGameReadyReports.find(player.ActorNumber);
    if (reports != state.m_InGameReadyReports.end()) {
        // Taken off before the comparison below, so a departed player's report can't stand in for
        // someone still loading.
        state.m_InGameReadyPlayers -= reports->second;
        state.m_InGameReadyReports.erase(reports);
    }
    if (!state.m_InGameReadySent || state.m_EveryPlayerInGameReadyRaised) return;
    // A departure can complete the wait: with two reports counted and the room's count down from
    // three to two, 2 >= 2 raises the event. The test above zero keeps a departure from raising it
    // when no report is counted.
    if (state.m_InGameReadyPlayers > 0 && state.m_InGameReadyPlayers >= RoomPlayerCount()) RaiseEveryPlayerInGameReady();
}

void MultiplayerManager::RaiseEveryPlayerInGameReady() {
    // Set before the listeners run, so a departure handled during the call doesn't raise the event
    // again.
    S().m_EveryPlayerInGameReadyRaised = true;
    OnEveryPlayerInGameReady().Invoke();
}

void MultiplayerManager::ResetMultiplayerInGameFeatures() {
    State& state = S();
    // Total and reports are cleared together to keep them equal, and both flags fall so that the
    // next battle can wait and raise anew.
    state.m_InGameReadyPlayers = 0;
    state.m_InGameReadyReports.clear();
    state.m_InGameReadySent = false;
    state.m_EveryPlayerInGameReadyRaised = false;
}

void MultiplayerManager::ResetState() {
    State& state = S();
    state.m_OnMessageReceived.RemoveAllListeners();
    state.m_OnEveryPlayerInGameReady.RemoveAllListeners();
    // Lets the next instance pass the duplicate check in Awake. Only the state selected at the
    // time of the call is reset.
    state.m_Instance = nullptr;
    state.m_ServerName.clear();
    state.m_PlayerName.clear();
    state.m_PlayerID = 0;
    state.m_ReadyToPlay = false;
    state.m_SyncedGameMode.reset();
    state.m_ForceDisconnected = false;
    state.m_ForceDisconnectedReason = ForceDisconnectedReason::HostLeft;
    state.m_GameOver = false;
    ResetMultiplayerInGameFeatures();
    SetHistorySink({});
}

} // namespace Tarvex
