/*
 * Builds stand-alone scenery for test scenes as its components awake: a soldier figure, and a
 * strip of ground made of tiles. Both attach what they build to their own object and are set up
 * through the registered fields.
 */
#include "TestScenery.h"

#include "app/WeaponType.h"
#include "app/art/ArtGallery.h"
#include "app/art/SoldierArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/SpriteRenderer.h"

namespace Tarvex {

ENGINE_REGISTER(TestFigure, Engine::Component) {
    c.Field("m_Team", &TestFigure::m_Team);
    c.Field("m_FacesLeft", &TestFigure::m_FacesLeft);
}
ENGINE_REGISTER(TestGround, Engine::Component) {
    c.Field("m_From", &TestGround::m_From);
    c.Field("m_To", &TestGround::m_To);
}

void TestFigure::Awake() {
    // Only 1 means the enemy, and other numbers give an ally. The team also decides the weapon
    // below.
    const auto team = m_Team == 1 ? UnitTeam::Enemy : UnitTeam::Ally;
    Engine::GameObject* figure =
        Art::ArtGallery::BuildFigure(Art::SoldierArt::PartName(team, ""), true, {}, m_FacesLeft,
                                     team == UnitTeam::Ally ? WeaponType::AssaultRifle : WeaponType::SMG);
    figure->GetTransform().SetParent(&GetTransform(), false);
    // Puts the figure at this object's own origin once it is attached.
    figure->GetTransform().SetLocalPosition({});
}

void TestGround::Awake() {
    // Grass on the top of the ground collider (the object's y + 0.5), earth
    // below it down past the bottom of the view.
    const Engine::Vector3 at = GetTransform().Position();
    for (int row = 0; row < 8; ++row)
        for (float x = m_From; x < m_To; x += 1) {
            // Tiles are placed in world space, so m_From and m_To are world positions, while the
            // height follows the object. From -2 to 2 gives tiles centred at -1.5, -0.5, 0.5 and
            // 1.5.
            auto* tile = Engine::CreateObject("Tile", &GetTransform());
            tile->GetTransform().SetPosition({x + 0.5f, at.y - static_cast<float>(row), 0});
            auto* r = tile->AddComponent<Engine::Gfx::SpriteRenderer>();
            r->m_Sprite = row == 0 ? "Tile/Grass" : "Tile/Dirt";
            tile->GetTransform().SetLocalScale({1.03f, 1.03f, 1});  // no seams between tiles
            r->m_SortingLayer = -1;
        }
}

}  // namespace Tarvex
