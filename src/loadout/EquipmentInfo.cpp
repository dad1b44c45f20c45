/*
 * Turns the equipment catalogue into records with names, descriptions, prices and picture names in
 * one language, and sorts items for display. Build indexes the language's equipment texts by key,
 * then makes one record for each catalogue entry; Find, the glow and the gold price work from
 * those records. Sorting reads the catalogue itself and so does not depend on Build.
 */
#include "loadout/EquipmentInfo.h"

#include <algorithm>
#include <map>

#include "app/GameSettings.h"
#include "app/TextFormat.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"

namespace Tarvex::View {

namespace {

FormatArg ToArg(const DescriptionArg& a) {
    if (a.IsFloat) return FormatArg(a.Float);
    return FormatArg(a.Int);
}

using KeyMap = std::unordered_map<std::string_view, const std::string*>;

// The map's values point into the language scheme, so a map may be used only while that scheme is
// alive; Build keeps its own just for the length of the call.
const std::string* Lookup(const KeyMap& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// A missing text yields its full key, such as "equipment.X" for the key X. A text without
// arguments is returned unformatted, so braces in it stay as written; counts above three pass four
// arguments.
std::string Described(const CatalogueEntry& e, const KeyMap& texts) {
    if (e.Equipment == Equipment::None) return {};
    const std::string* text = Lookup(texts, e.DescriptionKey);
    const std::string key = Engine::Str("equipment.", e.DescriptionKey);
    if (!text) return key;
    if (e.ArgCount == 0) return *text;
    switch (e.ArgCount) {
        case 1: return TextFormat::Format(*text, {ToArg(e.Args[0])}, key);
        case 2: return TextFormat::Format(*text, {ToArg(e.Args[0]), ToArg(e.Args[1])}, key);
        case 3: return TextFormat::Format(*text, {ToArg(e.Args[0]), ToArg(e.Args[1]), ToArg(e.Args[2])}, key);
        default:
            return TextFormat::Format(*text, {ToArg(e.Args[0]), ToArg(e.Args[1]), ToArg(e.Args[2]), ToArg(e.Args[3])}, key);
    }
}

// The pack is tested before the gold-only mark, so an item with both sorts among the pack items.
int GroupOf(Equipment item) {
    const CatalogueEntry* e = EquipmentCatalogue::Find(item);
    if (!e) return 3;
    if (e->Pack != DLCType::None) return 2;
    return e->GoldOnly ? 1 : 0;
}

} // namespace

std::string EquipmentSprites::Icon(Equipment item) { return Engine::Str("Equipment/", Engine::EnumName(item)); }
std::string EquipmentSprites::FullImage(Equipment weapon) { return Engine::Str("EquipmentFit/", Engine::EnumName(weapon)); }

const std::string* EquipmentInfoCatalogue::EquipmentText(const I18N::LanguageScheme& texts, std::string_view key) {
    const std::string* found = nullptr;
    I18N::LanguageSchemeEquipment::Visit(texts.equipment, [&](const char* name, const std::string& field) {
        if (!found && key == name) found = &field;
    });
    return found;
}

void EquipmentInfoCatalogue::Build(const I18N::LanguageScheme& texts) {
    KeyMap keys;
    keys.reserve(1024);
    I18N::LanguageSchemeEquipment::Visit(texts.equipment,
                                         [&keys](const char* name, const std::string& field) { keys.emplace(name, &field); });
    // Clearing destroys the old records, so pointers obtained from Find must not be kept across a
    // Build, for example over a change of language.
    m_Info.clear();
    m_Info.reserve(EquipmentCatalogue::EntryCount);
    for (const CatalogueEntry& e : EquipmentCatalogue::Entries()) {
        EquipmentInfo info;
        if (e.Equipment == Equipment::None) {
            info.name = texts.equipmentView.none;
        } else {
            const std::string* name = Lookup(keys, e.NameKey);
            info.name = name ? *name : Engine::Str("equipment.", e.NameKey);
        }
        info.description = Described(e, keys);
        info.cost = e.Cost;
        info.overrideGoldCost = e.OverrideGoldCost;
        info.goldOnly = e.GoldOnly;
        info.sprite = EquipmentSprites::Icon(e.Equipment);
        if (e.Group == EquipmentGroup::Weapon) info.fitSprite = EquipmentSprites::FullImage(e.Equipment);
        if (e.Group == EquipmentGroup::CharacterGadget) info.overrideGlowSprite = EquipmentSprites::GlowOrange;
        m_Info.emplace(e.Equipment, std::move(info));
    }
    m_Built = true;
}

const EquipmentInfo* EquipmentInfoCatalogue::Find(Equipment item) const {
    const auto it = m_Info.find(item);
    return it == m_Info.end() ? nullptr : &it->second;
}

// The record's own glow wins over the price. Otherwise the bounds are inclusive and tested from
// the top: a cost of 2000 or 2500 gives red, 3000 gives orange and 999 gives blue.
std::string EquipmentInfoCatalogue::GetGlowImage(const EquipmentInfo& info) {
    if (!info.overrideGlowSprite.empty()) return info.overrideGlowSprite;
    if (info.cost >= 3000) return EquipmentSprites::GlowOrange;
    if (info.cost >= 2000) return EquipmentSprites::GlowRed;
    if (info.cost >= 1000) return EquipmentSprites::GlowGreen;
    return EquipmentSprites::GlowBlue;
}

int EquipmentInfoCatalogue::GoldPrice(const EquipmentInfo& info) {
    if (info.overrideGoldCost > 0) return info.overrideGoldCost;
    return GameSettings::GetCashToGold(info.cost, 1);
}

std::vector<Equipment> EquipmentInfoCatalogue::GetOrderedEquipments(std::span<const Equipment> items) const {
    std::vector<Equipment> ordered;
    // Items without a catalogue entry are removed first because the comparison below reads the
    // cost through Find without a null check.
    for (Equipment e : items)
        if (EquipmentCatalogue::Has(e)) ordered.push_back(e);
    std::stable_sort(ordered.begin(), ordered.end(), [](Equipment a, Equipment b) {
        const int ga = GroupOf(a), gb = GroupOf(b);
        if (ga != gb) return ga < gb;
        return EquipmentCatalogue::Find(a)->Cost < EquipmentCatalogue::Find(b)->Cost;
    });
    return ordered;
}

} // namespace Tarvex::View
