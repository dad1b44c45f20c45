// The lobby's play button: the host starts the match, the guest toggles
// its readiness.
#include "app/GameLength.h"
#include "app/GameSpawnSpeed.h"
#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/view/Dialog.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "menus/MenuKit.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/screens/ServerLobbyView.h"

namespace Tarvex::View {

using Engine::Network;
namespace RK = RoomPropertyKeys;
namespace PK = PlayerPropertyKeys;

// Handles the play button for both roles. A guest flips its ready flag and publishes it; the host
// passes the checks on player count, readiness and room settings before the match starts.
// IsAllPlayersReady counts the other players' published flags, so a guest's press takes effect for
// the host through its properties.
bool ServerLobbyView::IsAllPlayersReady() const {
    int ready = 0;
    for (const Engine::NetPlayer* p : Network::PlayerList())
        if (!p->IsLocal && p->Property<bool>(PK::Ready).value_or(false)) ++ready;
    // The local player is left out of both sides: with three in the room, two others must be
    // ready. Alone, 0 >= 0 holds, which is why PlayGame checks the player count first.
    return ready >= static_cast<int>(Network::PlayerList().size()) - 1;
}

void ServerLobbyView::PlayGame() {
    const auto& s = I18N::LanguageManager::Data().ServerLobbyView;
    auto refuse = [this](const std::string& message) {
        PlayErrorSound();
        Alert(message);
    };
    if (!Network::IsHost()) {
        // The flag changes before PublishLocalPlayer, so the new state is there when the
        // properties go out.
        MultiplayerManager::SetReadyToPlay(!MultiplayerManager::ReadyToPlay());
        PublishLocalPlayer();
        PlayClickSound();
        UpdatePlayButton();
        return;
    }
    if (Network::PlayerList().size() < 2) return refuse(s.NeedMorePlayers);
    if (!IsAllPlayersReady()) return refuse(s.NeedAllReady);
    // The room's settings must name a mode and a difficulty of the game:
    // anything else is refused before a thing is sent.
    const Engine::NetRoom* room = Network::CurrentRoom();
    const auto mode = room ? Engine::PropertyAs<std::int32_t>(room->Properties, RK::GameMode) : std::nullopt;
    const auto difficulty = room ? Engine::PropertyAs<std::int32_t>(room->Properties, RK::Difficulty) : std::nullopt;
    if (!mode || !difficulty || !Online::IsOnlineMode(static_cast<GameMode>(*mode)) ||
        !Online::IsDifficulty(static_cast<Difficulty>(*difficulty))) {
        Engine::Log::Warning("The match was not started: the room's mode or difficulty is not one of the game's.");
        PlayErrorSound();
        return;
    }
    Network::SetRoomFlags(false, true);
    // The globals are set from the values checked above, before StartMatch is called with them.
    GlobalData::GameMode = static_cast<GameMode>(*mode);
    GlobalData::Difficulty = static_cast<Difficulty>(*difficulty);
    GlobalData::GameLength = GameLength::Standard;
    GlobalData::GameSpawnSpeed = GameSpawnSpeed::Normal;
    MultiplayerManager::StartMatch(GlobalData::GameMode, GlobalData::Difficulty);
}

} // namespace Tarvex::View
