// A fresh runtime for a battle played offline (unconnected): the game's
// layers and physics settings, no dependencies loaded yet, simulated time.
#pragma once

#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/Physics2D.h"

namespace OfflineBattle {

inline void ResetRuntime() {
    Engine::Log::SetConsole(false);
    Engine::Runtime::Get().Reset();
    Engine::Physics2D::ResetSettings();
    Engine::Network::Reset();
    Tarvex::DependencyController::Clear();
    Engine::Layers::Clear();
    Tarvex::DefineGameLayers();
    Engine::Time::Reset();
    Engine::Time::State().simulatedRealtime = true;
}

} // namespace OfflineBattle
