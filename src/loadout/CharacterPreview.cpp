#include "loadout/CharacterPreview.h"

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/art/SoldierArt.h"
#include "engine/ui/Image.h"
#include "loadout/EquipmentInfo.h"
#include "profile/ProfileRepair.h"

namespace Tarvex::View {

ENGINE_REGISTER(CharacterPreview, Engine::Component) {}

namespace {

void Set(Engine::GameObject* root, const char* child, const std::string& sprite, bool visible,
         Engine::Color tint = {1, 1, 1, 1}) {
    Engine::GameObject* o = root->Find(child);
    if (!o) return;
    o->SetActive(visible && !sprite.empty());
    if (auto* image = o->GetComponent<Engine::UI::Image>()) {
        image->SetSprite(sprite);
        image->SetColor(tint);
    }
}

} // namespace

void CharacterPreview::ShowPublished(const PerkEquipment& published, const std::string& colour) {
    Show(ProfileRepair::CheckPeerLoadout(published), ProfileRepair::CheckPeerColor(colour));
}

void CharacterPreview::Show(const PerkEquipment& loadout, const std::string& colour) {
    m_Shown = loadout;
    Engine::GameObject& root = GetGameObject();
    const Engine::Color body =
        ColorUtil::HexToColor(colour.empty() ? std::string(GameSettings::PlayerDefaultColor) : colour,
                              ColorUtil::HexToColor(GameSettings::PlayerDefaultColor));
    const Engine::Color tint = {0.55f + 0.45f * body.r, 0.55f + 0.45f * body.g, 0.55f + 0.45f * body.b, 1};
    const auto part = [](const char* name) { return Art::SoldierArt::PartName(UnitTeam::Ally, name); };
    Set(&root, "LegBack", part("UpperLeg"), true, tint);
    Set(&root, "LegFront", part("UpperLeg"), true, tint);
    Set(&root, "ShinBack", part("LowerLeg"), true, tint);
    Set(&root, "ShinFront", part("LowerLeg"), true, tint);
    Set(&root, "Torso", part("Torso"), true, tint);
    Set(&root, "Head", part("Head"), true);
    Set(&root, "Arm", part("UpperArm"), true, tint);
    const WeaponEquipment& w = loadout.Equipment;
    Set(&root, "Primary", EquipmentSprites::FullImage(w.primaryWeapon), w.primaryWeapon != Equipment::None);
    Set(&root, "Secondary", EquipmentSprites::FullImage(w.secondaryWeapon), w.secondaryWeapon != Equipment::None);
    Set(&root, "Hat", EquipmentSprites::Icon(loadout.Hat), loadout.Hat != Equipment::None);
    Set(&root, "Back", EquipmentSprites::Icon(loadout.Back), loadout.Back != Equipment::None);
    const Equipment gadgets[] = {w.primaryWeaponGadget1, w.primaryWeaponGadget2, w.primaryWeaponGadget3, w.primaryWeaponGadget4};
    const char* names[] = {"Gadget1", "Gadget2", "Gadget3", "Gadget4"};
    for (int i = 0; i < 4; ++i) Set(&root, names[i], EquipmentSprites::Icon(gadgets[i]), gadgets[i] != Equipment::None);
}

} // namespace Tarvex::View
