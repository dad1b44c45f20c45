#include "loadout/CharacterPreview.h"

#include <algorithm>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/art/WeaponArt.h"
#include "characters/CosmeticController.h"
#include "characters/HumanoidRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "loadout/EquipmentInfo.h"
#include "loadout/PreviewFigure.h"
#include "loadout/PreviewPose.h"
#include "profile/ProfileRepair.h"
#include "profile/WeaponGadgetFit.h"

namespace Tarvex::View {

ENGINE_REGISTER(CharacterPreview, Engine::Component) {}

namespace {

// Where the bodies stand: far below the battlefields, one spot per figure.
Engine::Vector3 NextBodySpot() {
    static int count = 0;
    return {-5000.0f - 10.0f * static_cast<float>(count++ % 64), -5000.0f, 0};
}

void SetMark(Engine::GameObject* root, const char* child, const std::string& sprite, bool visible) {
    Engine::GameObject* o = root->Find(child);
    if (!o) return;
    o->SetActive(visible && !sprite.empty());
    if (auto* image = o->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
}

// The weapon's own picture in place of the class picture: as long as the
// class picture and centred where it was, so the hands stay on it.
void FitPicture(Engine::Gfx::SpriteRenderer& renderer, const std::string& picture, const std::string& classPicture,
                float lengthShare) {
    const Engine::Gfx::Sprite* own = Engine::Gfx::Sprites::Get(picture);
    const Engine::Gfx::Sprite* held = Engine::Gfx::Sprites::Get(classPicture);
    if (!own || !held || own->width <= 0) return;
    const Engine::Vector2 ownSize = own->WorldSize(), heldSize = held->WorldSize();
    const float scale = heldSize.x * lengthShare / ownSize.x;
    const Engine::Vector2 heldCentre{(0.5f - held->pivot.x) * heldSize.x, (0.5f - held->pivot.y) * heldSize.y};
    const Engine::Vector2 ownCentre{(0.5f - own->pivot.x) * ownSize.x * scale, (0.5f - own->pivot.y) * ownSize.y * scale};
    renderer.m_Sprite = picture;
    renderer.GetTransform().SetLocalScale({scale, scale, 1});
    renderer.GetTransform().SetLocalPosition({heldCentre.x - ownCentre.x, heldCentre.y - ownCentre.y, 0});
}

} // namespace

HumanoidRig* CharacterPreview::Body() const {
    Engine::GameObject* body = m_Body.Get();
    return body ? body->GetComponent<HumanoidRig>() : nullptr;
}

HumanoidRig* CharacterPreview::EnsureBody() {
    if (HumanoidRig* rig = Body()) return rig;
    Engine::GameObject* body = Engine::CreateObject("PreviewBody");
    body->GetTransform().SetPosition(NextBodySpot());
    auto* rig = body->AddComponent<HumanoidRig>();
    rig->m_Look = "Player";
    rig->Build();
    body->AddComponent<CosmeticController>();
    // The secondary rides on the back of the hip, muzzle down.
    if (Engine::Transform* hips = rig->Bone("Hips")) {
        Engine::GameObject* holster = Engine::CreateObject("Holster", hips);
        holster->GetTransform().SetLocalPosition({-0.15f, -0.04f, 0});
        holster->GetTransform().SetLocalEulerAngles({0, 0, -105});
        // The picture on a child, so fitting it keeps the holster's place.
        auto* r = Engine::CreateObject("Picture", &holster->GetTransform())->AddComponent<Engine::Gfx::SpriteRenderer>();
        r->m_SortingOrder = 15;
        r->SetEnabled(false);
    }
    m_Body = body;
    body->SetActive(IsActiveAndEnabled());
    Engine::GameObject& root = GetGameObject();
    auto* figure = root.GetComponent<PreviewFigure>();
    if (!figure) figure = root.AddComponent<PreviewFigure>();
    figure->SetBody(body);
    // The body is drawn whole by the figure; the flat parts stay hidden.
    for (const char* part : {"Back", "LegBack", "LegFront", "ShinBack", "ShinFront", "Torso", "Secondary", "Head", "Hat",
                             "Primary", "Arm"})
        if (Engine::GameObject* o = root.Find(part)) o->SetActive(false);
    return rig;
}

void CharacterPreview::OnEnable() {
    if (Engine::GameObject* body = m_Body.Get()) body->SetActive(true);
}

void CharacterPreview::OnDisable() {
    if (Engine::GameObject* body = m_Body.Get()) body->SetActive(false);
}

void CharacterPreview::OnDestroy() {
    if (Engine::GameObject* body = m_Body.Get()) Engine::Runtime::Get().Destroy(body);
}

void CharacterPreview::ShowPublished(const PerkEquipment& published, const std::string& colour) {
    Show(ProfileRepair::CheckPeerLoadout(published), ProfileRepair::CheckPeerColor(colour));
}

void CharacterPreview::Show(const PerkEquipment& loadout, const std::string& colour) {
    m_Shown = loadout;
    HumanoidRig* rig = EnsureBody();
    const Engine::Color body =
        ColorUtil::HexToColor(colour.empty() ? std::string(GameSettings::PlayerDefaultColor) : colour,
                              ColorUtil::HexToColor(GameSettings::PlayerDefaultColor));
    rig->SetTint(body);
    const WeaponEquipment& w = loadout.Equipment;
    // The pose and the picture of the primary weapon's class.
    const WeaponType type = WeaponGadgetFit::GetWeaponClass(w.primaryWeapon);
    const bool armed = w.primaryWeapon != Equipment::None && type != WeaponType::Uncategorized;
    rig->HoldWeapon(armed ? type : WeaponType::Uncategorized, armed);
    m_Pose = PreviewPoseName(armed ? type : WeaponType::Pistol);
    if (auto* animator = rig->Animator()) animator->CrossFade(m_Pose, 0, PreviewPoseLayer());
    if (Engine::Transform* held = rig->Bone("HeldWeapon"))
        if (auto* r = held->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>(); r && armed)
            FitPicture(*r, EquipmentSprites::FullImage(w.primaryWeapon), r->m_Sprite, 1.35f);
    if (Engine::Transform* holster = rig->Bone("Holster"))
        if (auto* r = holster->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>(true)) {
            const bool shown = w.secondaryWeapon != Equipment::None;
            r->SetEnabled(shown);
            if (shown) {
                const WeaponType secondary = WeaponGadgetFit::GetWeaponClass(w.secondaryWeapon);
                const std::string classPicture = Art::WeaponArt::HasSprite(secondary)
                                                     ? Art::WeaponArt::SpriteName(secondary)
                                                     : Art::WeaponArt::SpriteName(WeaponType::Pistol);
                FitPicture(*r, EquipmentSprites::FullImage(w.secondaryWeapon), classPicture, 1.0f);
            }
        }
    // Hat and back gear as in battle.
    if (auto* cosmetics = rig->GetGameObject().GetComponent<CosmeticController>()) {
        cosmetics->SetHeadGear(loadout.Hat);
        cosmetics->SetBackGear(loadout.Back);
        cosmetics->UpdateCosmetics();
    }
    Engine::GameObject& root = GetGameObject();
    const Equipment gadgets[] = {w.primaryWeaponGadget1, w.primaryWeaponGadget2, w.primaryWeaponGadget3, w.primaryWeaponGadget4};
    const char* names[] = {"Gadget1", "Gadget2", "Gadget3", "Gadget4"};
    for (int i = 0; i < 4; ++i) SetMark(&root, names[i], EquipmentSprites::Icon(gadgets[i]), gadgets[i] != Equipment::None);
}

} // namespace Tarvex::View
