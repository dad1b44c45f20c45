#include "app/GameLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"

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
    // A side's projectiles pass through that side's soldiers, cover and shots.
    using Engine::Physics2D;
    const auto layer = [](const char* name) { return Layers::NameToLayer(name); };
    for (const char* own : {"Player", "Ally", "AllyObstacle", "AllyProjectile"})
        Physics2D::IgnoreLayerCollision(layer("AllyProjectile"), layer(own));
    for (const char* own : {"Enemy", "EnemyObstacle", "EnemyProjectile"})
        Physics2D::IgnoreLayerCollision(layer("EnemyProjectile"), layer(own));
    // Spent brass and debris fall to the ground; they push nothing and nobody.
    for (const char* other : {"Decal", "Player", "Ally", "Enemy", "AllyProjectile", "EnemyProjectile", "Item"})
        Physics2D::IgnoreLayerCollision(layer("Decal"), layer(other));
    // Soldiers of one side walk through each other: a squad never jams or
    // shoves its leader, a wave never stacks on one spot.
    for (const char* a : {"Player", "Ally"})
        for (const char* b : {"Player", "Ally"}) Physics2D::IgnoreLayerCollision(layer(a), layer(b));
    Physics2D::IgnoreLayerCollision(layer("Enemy"), layer("Enemy"));
    // The fallen lie on the ground and the scenery: the living and their
    // machines pass over them, and bodies never stack.
    for (const char* other : {"Player", "Ally", "Enemy", "Vehicle", "Aircraft", "DeadBody", "Item"})
        Physics2D::IgnoreLayerCollision(layer("DeadBody"), layer(other));
    // Loot and dropped weapons lie where they fall and block nobody.
    for (const char* other : {"Player", "Ally", "Enemy", "Item", "AllyProjectile", "EnemyProjectile"})
        Physics2D::IgnoreLayerCollision(layer("Item"), layer(other));
}

} // namespace Tarvex
