/*
 * Turns the equipment catalogue into a list of picture requests for the art kit, and the skill
 * table into a second list for the skill icons. The static initialiser registers EnsureGenerated
 * as an art set, so nothing in this file calls it directly. Each call passes the item list on, but
 * the skill icons follow only when the lock picture was missing at the start.
 */
#include "loadout/LoadoutArt.h"

#include "app/art/ArtKit.h"
#include "app/art/EquipmentArt.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/WeaponGadgetFit.h"
#include "engine/gfx/Sprites.h"
#include "loadout/SkillTable.h"

namespace Tarvex::View {

namespace {
// Defined with the game's art at start-up (drawn when first shown).
[[maybe_unused]] const bool kArt = (Art::AddArtSet(&LoadoutArt::EnsureGenerated), true);
} // namespace

void LoadoutArt::EnsureGenerated() {
    using Item = Art::EquipmentArt::Item;
    std::vector<Item> items;
    items.reserve(EquipmentCatalogue::EntryCount);
    for (const CatalogueEntry& e : EquipmentCatalogue::Entries()) {
        if (e.Group == EquipmentGroup::None) continue;
        Item item;
        item.Item = e.Equipment;
        item.Pack = e.Pack;
        switch (e.Group) {
            case EquipmentGroup::Weapon: item.Group = Item::Kind::Weapon; break;
            case EquipmentGroup::WeaponGadget: item.Group = Item::Kind::WeaponGadget; break;
            case EquipmentGroup::Armor: item.Group = Item::Kind::Armor; break;
            case EquipmentGroup::Med: item.Group = Item::Kind::Med; break;
            case EquipmentGroup::Grenade: item.Group = Item::Kind::Grenade; break;
            case EquipmentGroup::CharacterGadget: item.Group = Item::Kind::CharacterGadget; break;
            case EquipmentGroup::Hat: item.Group = Item::Kind::Hat; break;
            case EquipmentGroup::Back: item.Group = Item::Kind::Back; break;
            // This continue acts on the loop, not the switch: a group without a picture kind is
            // left out, so no item is pushed with its Group unset.
            default: continue;
        }
        item.WeaponClass = WeaponGadgetFit::GetWeaponClass(e.Equipment);
        item.Position = static_cast<int>(WeaponGadgetFit::GetGadgetAttachmentPosition(e.Equipment));
        items.push_back(item);
    }
    // Must be read before the item call, because it asks what existed beforehand.
    const bool fresh = !Engine::Gfx::Sprites::Has("Equipment/Lock");
    Art::EquipmentArt::EnsureGenerated(items);
    if (!fresh) return;
    std::vector<Art::EquipmentArt::SkillIcon> skills;
    // Category and index are plain positions in the table, so the third skill of the second
    // category gets 1 and 2. Reordering the table changes the numbers passed with each icon.
    int category = 0;
    for (const SkillCategoryRow& c : SkillTable::Categories()) {
        int index = 0;
        for (const SkillRow& s : c.Skills) skills.push_back({std::string(Engine::EnumName(s.Skill)), category, index++});
        ++category;
    }
    Art::EquipmentArt::GenerateSkillIcons(skills);
}

} // namespace Tarvex::View
