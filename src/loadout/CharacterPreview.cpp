#include "loadout/CharacterPreview.h"

#include <algorithm>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/art/WeaponArt.h"
#include "characters/CosmeticController.h"
#include "characters/HumanoidRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "loadout/EquipmentInfo.h"
#include "loadout/PreviewFigure.h"
#include "loadout/PreviewPose.h"
#include "profile/PlayerDataManager.h"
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

// A light rim around a picture: a dark gun on dark trousers keeps its shape.
// Made once per picture from its pixels, as "<picture>/Rim".
std::string RimPicture(const std::string& picture) {
    const std::string name = picture + "/Rim";
    if (Engine::Gfx::Sprites::Has(name)) return name;
    const Engine::Gfx::Sprite* source = Engine::Gfx::Sprites::Get(picture);
    if (!source || source->width <= 0 || source->height <= 0) return {};
    const int w = source->width, h = source->height;
    // As wide as a few hundredths of the gun, whatever its picture's size.
    const int kRadius = std::max(4, static_cast<int>(std::lround(w * 0.03)));
    std::vector<std::uint8_t> solid(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::uint8_t> pixels;
    if (Engine::Gfx::Sprites::ReadPixels(*source, pixels))
        for (std::size_t i = 0; i < solid.size(); ++i) solid[i] = pixels[i * 4 + 3] >= 96 ? 1 : 0;
    const int cw = w + 2 * kRadius, ch = h + 2 * kRadius;
    Engine::Gfx::Canvas canvas(cw, ch);
    const Engine::Color rim{0.95f, 0.89f, 0.70f, 1.0f};
    auto covered = [&](int cx, int cy) {
        for (int dy = -kRadius; dy <= kRadius; ++dy)
            for (int dx = -kRadius; dx <= kRadius; ++dx) {
                if (dx * dx + dy * dy > kRadius * kRadius) continue;
                const int x = cx - kRadius + dx, y = cy - kRadius + dy;
                if (x >= 0 && y >= 0 && x < w && y < h && solid[y * w + x]) return true;
            }
        return false;
    };
    // One box per run of covered pixels in a row.
    for (int y = 0; y < ch; ++y) {
        int start = -1;
        for (int x = 0; x <= cw; ++x) {
            const bool on = x < cw && covered(x, y);
            if (on && start < 0) start = x;
            if (!on && start >= 0) {
                // A little taller than the row, so the rows join without seams.
                canvas.Fill(Engine::Gfx::Shape::Rect(static_cast<float>(start), static_cast<float>(y) - 0.5f,
                                                     static_cast<float>(x - start), 2.0f),
                            rim, 0.5f);
                start = -1;
            }
        }
    }
    const Engine::Vector2 pivot{source->pivot.x * w + kRadius, (1.0f - source->pivot.y) * h + kRadius};
    Engine::Gfx::Sprites::Add(name, canvas, pivot, source->pixelsPerUnit);
    return name;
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
    // The secondary rides in a holster on the outside of the near thigh,
    // muzzle down, over the leg and under the arm; it swings with the leg.
    if (Engine::Transform* thigh = rig->Bone("UpperLegR")) {
        // On the leg's layer, above its own parts (thigh, shin, boot), below the near arm.
        const auto* leg = thigh->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>(true);
        const int order = (leg ? leg->m_SortingOrder : 12) + 3;
        Engine::GameObject* holster = Engine::CreateObject("Holster", thigh);
        holster->GetTransform().SetLocalPosition({-0.05f, -0.12f, 0});
        holster->GetTransform().SetLocalEulerAngles({0, 0, -100});
        // The picture on a child, so fitting it keeps the holster's place.
        auto* r = Engine::CreateObject("Picture", &holster->GetTransform())->AddComponent<Engine::Gfx::SpriteRenderer>();
        r->m_SortingOrder = order + 1;
        if (leg) r->m_SortingLayer = leg->m_SortingLayer;
        r->SetEnabled(false);
        // Its light rim just behind it, over the trousers.
        auto* rim = Engine::CreateObject("Rim", &r->GetTransform())->AddComponent<Engine::Gfx::SpriteRenderer>();
        rim->m_SortingOrder = order;
        if (leg) rim->m_SortingLayer = leg->m_SortingLayer;
        rim->SetEnabled(false);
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

void CharacterPreview::ShowCurrentPerk() {
    PlayerData& data = PlayerDataManager::SavedData();
    const PerkType perk = GlobalData::GetCurrentPerkType();
    if (data.HasPerkEquipment(perk)) Show(data.GetPerkEquipment(perk), data.playerColor);
}

void CharacterPreview::ShowPublished(const PerkEquipment& published, const std::string& colour) {
    Show(ProfileRepair::CheckPeerLoadout(published), ProfileRepair::CheckPeerColor(colour));
}

void CharacterPreview::Show(const PerkEquipment& loadout, const std::string& colour) {
    m_Shown = loadout;
    HumanoidRig* rig = EnsureBody();
    Engine::Color body =
        ColorUtil::HexToColor(colour.empty() ? std::string(GameSettings::PlayerDefaultColor) : colour,
                              ColorUtil::HexToColor(GameSettings::PlayerDefaultColor));
    body.a = 1;  // the figure is drawn whole, whatever opacity a colour text names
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
            if (Engine::GameObject* rimObject = r->GetGameObject().Find("Rim"))
                if (auto* rim = rimObject->GetComponent<Engine::Gfx::SpriteRenderer>()) {
                    rim->m_Sprite = shown ? RimPicture(r->m_Sprite) : std::string();
                    rim->SetEnabled(shown && !rim->m_Sprite.empty());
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
