#include "app/GameLayers.h"

#include "engine/core/Layers.h"

namespace Tarvex {

void DefineGameLayers() {
    using Engine::Layers;
    const char* names[] = {"Default",      "TransparentFX", "Ignore Raycast", "Water",
                           "UI",           "Player",        "Ally",           "Enemy",
                           "Ground",       "Obstacle",      "AllyObstacle",   "EnemyObstacle",
                           "AllyProjectile", "EnemyProjectile", "Shop",       "Item",
                           "Interactable", "Trigger",       "Vehicle",        "Aircraft",
                           "DeadBody",     "Platform",      "Detector",       "Decal"};
    int i = 0;
    for (const char* n : names) Layers::Define(i++, n);
}

} // namespace Tarvex
