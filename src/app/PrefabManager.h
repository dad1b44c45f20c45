#pragma once
#include <map>
#include <string>

#include "app/Equipment.h"
#include "engine/core/Component.h"

namespace Tarvex {

// The registry of weapon templates: one object template for every weapon
// value (the Weapon_ values and the under-barrel weapons). A value's field
// name is "m_" and the value's name without the underscore after its
// category ("m_WeaponGlock17"); its template is "weapons/" and the same name
// without "m_" unless scene data assigns another in m_Templates.
class PrefabManager : public Engine::Component {
    ENGINE_COMPONENT(PrefabManager)
public:
    void Awake() override;
    void OnDestroy() override;
    static PrefabManager* Instance() { return m_Instance.Get(); }

    // The template name of a weapon value; throws std::invalid_argument
    // ("Invalid Equipment or Not valid Weapon: <name>") for any other value.
    std::string GetWeaponByEquipment(Equipment equipment) const;
    // "m_WeaponPython" for Weapon_ColtPython; empty for a value without a template.
    static std::string FieldName(Equipment equipment);
    static bool HasWeaponTemplate(Equipment equipment);
    // The m_WeaponName of the WeaponBase in a template; empty when none.
    static std::string ReadWeaponName(const std::string& templateName);

    // Scene data: field name -> template name, for templates kept elsewhere.
    std::map<std::string, std::string> m_Templates;

private:
    static Engine::Handle<PrefabManager> m_Instance;
};

}  // namespace Tarvex
