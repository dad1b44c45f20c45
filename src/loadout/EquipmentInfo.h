#pragma once
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Equipment.h"
#include "app/i18n/LanguageScheme.h"
#include "profile/EquipmentCatalogue.h"

namespace Tarvex::View {

// The catalogue record of one item in the language of its build. Images are sprite
// names of the sprite registry.
struct EquipmentInfo {
    std::string name;
    std::string description;
    int cost = 0;
    int overrideGoldCost = 0;
    bool goldOnly = false;
    std::string sprite;
    std::string fitSprite;           // weapons only
    std::string overrideGlowSprite;  // character gadgets only
};

// Sprite names of the catalogue's pictures.
struct EquipmentSprites {
    static std::string Icon(Equipment item);     // "Equipment/Weapon_Glock17", "Equipment/None"
    static std::string FullImage(Equipment weapon);  // "EquipmentFit/Weapon_Glock17"
    static constexpr const char* GlowBlue = "Glow/Blue";
    static constexpr const char* GlowGreen = "Glow/Green";
    static constexpr const char* GlowRed = "Glow/Red";
    static constexpr const char* GlowOrange = "Glow/Orange";
    static constexpr const char* Lock = "Equipment/Lock";
};

// The localised catalogue: one record per entry, built anew for each language.
class EquipmentInfoCatalogue {
public:
    // Builds every record from the language's texts. A missing text leaves its key
    // visible; a broken format keeps its placeholder (both reported once per key).
    void Build(const I18N::LanguageScheme& texts);
    bool Built() const { return m_Built; }
    std::size_t Size() const { return m_Info.size(); }
    // Null for a value without an entry: callers skip or show the empty slot.
    const EquipmentInfo* Find(Equipment item) const;

    // Glow frame of an item picture: the record's own, else by cash price.
    static std::string GetGlowImage(const EquipmentInfo& info);
    // Gold price of a record: the fixed one when above 0, else cost / 50, at least 1.
    static int GoldPrice(const EquipmentInfo& info);
    // Display order: cash items, then gold-only items, then pack items, each by cost
    // (stable for equal costs). Values without an entry are left out.
    std::vector<Equipment> GetOrderedEquipments(std::span<const Equipment> items) const;

    // A text of the "equipment" section by its key; null when the section has none.
    static const std::string* EquipmentText(const I18N::LanguageScheme& texts, std::string_view key);

private:
    std::unordered_map<Equipment, EquipmentInfo> m_Info;
    bool m_Built = false;
};

} // namespace Tarvex::View
