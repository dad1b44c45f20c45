#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EnumTable.h"

namespace Tarvex {

class Hidable;
class StealthDetector;

#define TARVEX_STEALTH_STATUS_VALUES(X) \
    X(Stealth, 0)                       \
    X(Loud, 1)
ENGINE_ENUM(StealthStatus, std::uint8_t, TARVEX_STEALTH_STATUS_VALUES)

// What the battle's guards, cameras and hiding spots ask of a stealth
// mission: whether it is still quiet, its watchers, raising the alarm, and
// hiding the local soldier. A mission mode implements it.
class IStealthMode {
public:
    virtual ~IStealthMode() = default;

    virtual Tarvex::StealthStatus StealthStatus() const = 0;
    virtual const std::vector<StealthDetector*>& Watchers() const = 0;
    // A detection: the mission turns loud (once) and every watcher detects.
    virtual void SwitchStealthToLoud() = 0;
    // The local soldier hides at the spot (not once the mission is loud),
    // and comes out again.
    virtual void Hide(Hidable& spot) = 0;
    virtual void Unhide() = 0;
    // The local soldier is in a hiding spot.
    virtual bool Hiding() const { return false; }

    // The running mode when it is a stealth mission, else null.
    static IStealthMode* Active();
};

}  // namespace Tarvex
