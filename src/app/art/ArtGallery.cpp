/*
 * Fills a scene with sprites when the component starts. Start generates the art, takes the list of
 * sprite names and flows the matching ones into rows, moving a cursor right and down from the top
 * left corner. Without chosen prefixes it then adds a strip of ground, figures from BuildFigure
 * and a fire. Sprites and body parts are both created through Piece, which leaves final placement
 * to its caller.
 */
#include "app/art/ArtGallery.h"

#include <algorithm>
#include <vector>

#include "app/art/GameArt.h"
#include "app/art/SoldierArt.h"
#include "app/art/WeaponArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex::Art {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Gfx::SpriteRenderer;
using Engine::Gfx::Sprites;

// Each field is registered under its own name; a new setting needs a line here too.
ENGINE_REGISTER(ArtGallery, Engine::Component) {
    c.Field("m_Only", &ArtGallery::m_Only);
    c.Field("m_RowHeight", &ArtGallery::m_RowHeight);
    c.Field("m_Left", &ArtGallery::m_Left);
    c.Field("m_Right", &ArtGallery::m_Right);
    c.Field("m_Top", &ArtGallery::m_Top);
}

namespace {
// The sprite name also names the object. Position and rotation are relative to the parent; Start
// passes no parent and sets the position afterwards.
Engine::GameObject* Piece(const std::string& sprite, Engine::Transform* parent, Vector3 local, float degrees, int layer,
                          int order) {
    auto* o = Engine::CreateObject(sprite, parent);
    o->GetTransform().SetLocalPosition(local);
    o->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, degrees));
    auto* r = o->AddComponent<SpriteRenderer>();
    r->m_Sprite = sprite;
    r->m_SortingLayer = layer;
    r->m_SortingOrder = order;
    return o;
}
} // namespace

Engine::GameObject* ArtGallery::BuildFigure(const std::string& p, bool helmet, Vector3 feet, bool facesLeft,
                                            WeaponType weapon, int layer) {
    using S = SoldierArt;
    auto* root = Engine::CreateObject("Figure");
    auto& rt = root->GetTransform();
    const float legs = S::HipY + S::UpperLegLength + S::LowerLegLength + 0.06f;
    rt.SetPosition(feet);
    // Turning the root half round the vertical axis mirrors all parts, so the angles below are
    // written once, for a figure facing right.
    if (facesLeft) rt.SetRotation(Quaternion::Euler(0, 180, 0));
    auto* torso = Piece(p + "Torso", &rt, {0, legs, 0}, 0, layer, 10);
    auto& t = torso->GetTransform();
    // Legs: the back one behind the torso, a small stride.
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 1;
        // Orders decide what covers what: back limbs (2 to 6), torso 10, front leg 12 to 14, head
        // 15, helmet 16, weapon 20, front arm 30 to 32. The weapon thus lies over the body but
        // under the front hand.
        const int order = front ? 12 : 2;
        auto* upper = Piece(p + "UpperLeg", &t, {front ? 0.03f : -0.03f, S::HipY, 0}, front ? 8.0f : -10.0f, layer, order);
        auto* lower = Piece(p + "LowerLeg", &upper->GetTransform(), {0, -S::UpperLegLength, 0}, front ? -14.0f : 4.0f,
                            layer, order + 1);
        // Angles add up along the chain of parents. The front leg has 8 - 14 + 6 = 0 and the back
        // one -10 + 4 + 6 = 0, so both boots stay level; changing a leg angle means adjusting the
        // boot.
        auto* boot = Piece(p + "Boot", &lower->GetTransform(), {0, -S::LowerLegLength, 0}, front ? 6.0f : 6.0f, layer,
                           order + 2);
        if (!front) {
            for (auto* o : {upper, lower, boot})
                o->GetComponent<SpriteRenderer>()->m_Color = {0.82f, 0.82f, 0.86f, 1};
        }
    }
    auto* head = Piece(p + "Head", &t, {0.01f, S::NeckY, 0}, 0, layer, 15);
    if (helmet) Piece(p + "Helmet", &head->GetTransform(), {0, 0, 0}, 0, layer, 16);
    // Arms reaching forward to hold the weapon at chest height.
    Vector3 grip{};
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 1;
        const int order = front ? 30 : 4;
        auto* upper = Piece(p + "UpperArm", &t, {front ? 0.02f : -0.02f, S::ShoulderY, 0}, front ? 55.0f : 40.0f, layer,
                            order);
        // The sums are 55 + 40 = 95 degrees in front and 40 + 60 = 100 behind, which turns the
        // hanging forearms to point almost straight forward.
        auto* lower = Piece(p + "LowerArm", &upper->GetTransform(), {0, -S::UpperArmLength, 0}, front ? 40.0f : 60.0f,
                            layer, order + 1);
        auto* hand = Piece(p + "Hand", &lower->GetTransform(), {0, -S::LowerArmLength, 0}, 0, layer, order + 2);
        if (!front) {
            for (auto* o : {upper, lower, hand})
                o->GetComponent<SpriteRenderer>()->m_Color = {0.82f, 0.82f, 0.86f, 1};
        } else {
            // A world position, so it already includes the figure's place and facing. It can be
            // read only once the whole arm is attached.
            grip = hand->GetTransform().Position();
        }
    }
    if (WeaponArt::HasSprite(weapon)) {
        // Parented to the root, not the hand: it turns with the figure but stays level instead of
        // taking the arm's angles.
        auto* gun = Piece(WeaponArt::SpriteName(weapon), &rt, {}, 0, layer, 20);
        gun->GetTransform().SetPosition(grip + Vector3{0, 0.02f, 0});
    }
    return root;
}

void ArtGallery::Start() {
    // Must come before the names are read, since the list is copied once.
    GameArt::EnsureGenerated();
    std::vector<std::string> names = Sprites::Names();
    struct Group {
        std::vector<std::string> prefixes;
        float rowHeight;
    };
    std::vector<Group> groups = {
        {{"Vehicle/"}, 1.7f},
        {{"Weapon/"}, 0.6f},
        {{"Prop/", "Pickup/", "Grenade/"}, 1.0f},
        {{"Icon/Perk/", "Icon/Ability/"}, 0.75f},
        {{"Icon/PerkInGame/", "Icon/AbilityInGame/", "Icon/Ping/", "Icon/Stealth/"}, 0.75f},
    };
    const bool only = !m_Only.empty();
    if (only) {
        // Chosen prefixes replace the standard groups, each getting rows of its own.
        groups.clear();
        for (const std::string& prefix : m_Only) groups.push_back({{prefix}, m_RowHeight});
    }
    const float gap = 0.2f;
    const float left = only ? m_Left : m_Left + 5.0f;  // the figures stand at the left
    float y = m_Top;
    float x = left;
    for (const Group& g : groups) {
        // rowTop is the upper edge of the current row and rowH the tallest sprite placed in it so
        // far.
        float rowTop = y;
        float rowH = 0;
        x = left;
        for (const std::string& name : names) {
            // A chosen prefix shows its own sprites, not those of its sub-folders.
            const bool match = std::any_of(g.prefixes.begin(), g.prefixes.end(), [&](const std::string& pre) {
                // The prefix must match from the first character. With "Icon/" chosen,
                // "Icon/Ping/A" is left out because another slash follows; the standard groups do
                // include sub-folders.
                return name.rfind(pre, 0) == 0 && (!only || name.find('/', pre.size()) == std::string::npos);
            });
            if (!match) continue;
            const Engine::Gfx::Sprite* s = Sprites::Get(name);
            Engine::Vector2 size = s->WorldSize();
            // Everything in a row at about its height: small things enlarged;
            // chosen sprites at their size in the world, to compare.
            const float scale = only ? std::min(1.0f, g.rowHeight / size.y) : std::clamp(g.rowHeight / size.y, 0.3f, 3.0f);
            size = size * scale;
            // The check uses the scaled width and comes before placing, so the next row starts
            // below the tallest sprite of this one.
            if (x + size.x > m_Right) {
                x = left;
                rowTop -= rowH + gap;
                rowH = 0;
            }
            auto* o = Piece(name, nullptr, {}, 0, 0, 0);
            // Place by the sprite's pivot so its box lands at (x, rowTop).
            o->GetTransform().SetPosition({x + s->pivot.x * size.x, rowTop - size.y + s->pivot.y * size.y, 0});
            o->GetTransform().SetLocalScale({scale, scale, 1});
            x += size.x + gap;
            rowH = std::max(rowH, size.y);
        }
        // Uses the measured height, as a clamped scale can miss the group's row height. A group
        // without matches still moves down by 0.3.
        y = rowTop - rowH - gap * 1.5f;
    }
    if (only) return;
    // Ground of tiles along the bottom, figures and a fire on it.
    const float ground = -m_Top + 0.75f;
    const char* tiles[] = {"Tile/Grass", "Tile/Dirt", "Tile/Concrete", "Tile/Sand", "Tile/Metal"};
    for (int i = 0; i < 26; ++i) {
        // Tiles 0 to 9 are grass, then the kind follows i / 4: 10 and 11 concrete, 12 to 15 sand,
        // 16 to 19 metal, 20 to 23 grass, 24 and 25 dirt.
        const char* tile = tiles[i < 10 ? 0 : (i / 4) % 5];
        auto* o = Piece(tile, nullptr, {}, 0, -1, 0);
        o->GetTransform().SetPosition({m_Left + 0.5f + i, ground - 0.5f, 0});
    }
    BuildFigure(SoldierArt::PartName(UnitTeam::Ally, ""), true, {m_Left + 1.2f, ground, 0}, false,
                WeaponType::AssaultRifle);
    BuildFigure(SoldierArt::PartName(UnitTeam::Enemy, ""), true, {m_Left + 3.6f, ground, 0}, true, WeaponType::SMG);
    // The second pair stands 2.6 above the first, within the 5 units kept free at the left.
    BuildFigure(SoldierArt::ZombiePartName(""), false, {m_Left + 1.4f, ground + 2.6f, 0}, false,
                WeaponType::Uncategorized);
    BuildFigure(SoldierArt::PartName(UnitTeam::Ally, ""), true, {m_Left + 3.4f, ground + 2.6f, 0}, false,
                WeaponType::RocketLauncher);
    auto* fire = Engine::CreateObject("Fire");
    fire->GetTransform().SetPosition({m_Left + 2.4f, ground + 5.4f, 0});
    auto* ps = fire->AddComponent<Engine::Gfx::ParticleSystem>();
    ps->m_EmissionRate = 60;
    ps->m_Lifetime = {0.4f, 0.9f};
    ps->m_Speed = {0.6f, 1.4f};
    ps->m_Spread = 40;
    ps->m_Size = {0.25f, 0.45f};
    ps->m_EndSize = 0.3f;
    ps->m_StartColor = {1.0f, 0.75f, 0.2f, 0.95f};
    ps->m_EndColor = {0.8f, 0.15f, 0.05f, 0};
    ps->m_EmitRadius = 0.2f;
    ps->m_Bursts = {{0, 40}};
    ps->m_SortingLayer = 1;
    // Started last, when all settings are in place.
    ps->Play();
}

} // namespace Tarvex::Art
