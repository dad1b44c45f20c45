#pragma once
#include <cstdint>

namespace Tarvex {

// The byte codes of the room's control events.
class MultiplayerEventCode {
public:
    MultiplayerEventCode() = delete;
    static const std::uint8_t LoadScene;
    static const std::uint8_t SyncGame;
    static const std::uint8_t Chat;
    static const std::uint8_t SetPlayerID;
    static const std::uint8_t SyncInGameManagerViewID;
    static const std::uint8_t SyncInGameReady;
};

} // namespace Tarvex
