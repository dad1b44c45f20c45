/*
 * Keeps one registry of weapon templates alive across scenes and turns an equipment value into a
 * template name. Awake settles which copy is the instance, moving the registry to an object of its
 * own where needed. A lookup goes from the value to its field name, then to the scene's assignment
 * in m_Templates or else to a name built from the field. ReadWeaponName is separate and reads the
 * template data itself.
 */
#include "app/PrefabManager.h"

#include <stdexcept>

#include "app/DependencyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

namespace Tarvex {

Engine::Handle<PrefabManager> PrefabManager::m_Instance;

ENGINE_REGISTER(PrefabManager, Engine::Component) { c.Field("m_Templates", &PrefabManager::m_Templates); }

void PrefabManager::Awake() {
    // The registry is an object of its own. Scene data may put it beside
    // other components (a battle's managers): those must neither go along
    // into later scenes nor be destroyed with a second copy of the registry,
    // or the next battle would lose its managers and never start.
    const bool shared = GetGameObject().Components().size() > 1 || GetTransform().ChildCount() > 0;
    if (m_Instance && m_Instance.Get() != this) {
        if (shared) Engine::Destroy(this);
        else Engine::Destroy(&GetGameObject());
        return;
    }
    // The first copy sits on a shared object, so a new object takes over its assignments and only
    // this component goes. m_Instance is not set here: that is left to the new copy's own Awake.
    if (shared) {
        PrefabManager* own = Engine::CreateObject("PrefabManager")->AddComponent<PrefabManager>();
        own->m_Templates = m_Templates;
        Engine::Destroy(this);
        return;
    }
    m_Instance = this;
    GetTransform().SetParent(nullptr);
    Engine::Runtime::Get().DontDestroyOnLoad(&GetGameObject());
    DependencyController::SetLoaded("PrefabManager", DependencyType::Global);
}

void PrefabManager::OnDestroy() {
    // A discarded second copy also ends up here and must not clear the instance that stays.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

bool PrefabManager::HasWeaponTemplate(Equipment equipment) {
    const auto name = Engine::FindEnumName(equipment);
    if (!name) return false;
    const int v = static_cast<int>(equipment);
    // The number range applies to the WeaponGadget_ names alone; a Weapon_ name counts whatever
    // its number.
    return name->starts_with("Weapon_") || (v >= 1800 && v <= 1830 && name->starts_with("WeaponGadget_"));
}

std::string PrefabManager::FieldName(Equipment equipment) {
    if (!HasWeaponTemplate(equipment)) return {};
    // These fields do not follow the naming rule: Weapon_M1911_VWAR would come out as
    // m_WeaponM1911_VWAR, because the rule drops only the first underscore.
    switch (equipment) {
        case Equipment::Weapon_ColtPython: return "m_WeaponPython";
        case Equipment::Weapon_M1911_VWAR: return "m_WeaponM1911VWAR";
        case Equipment::Weapon_Spas12: return "m_WeaponSPAS12";
        case Equipment::Weapon_Spas15: return "m_WeaponSPAS15";
        default: break;
    }
    std::string name(*Engine::FindEnumName(equipment));
    name.erase(name.find('_'), 1);
    return "m_" + name;
}

std::string PrefabManager::GetWeaponByEquipment(Equipment equipment) const {
    const std::string field = FieldName(equipment);
    if (field.empty())
        throw std::invalid_argument(std::string("Invalid Equipment or Not valid Weapon: ") +
                                    std::string(Engine::EnumName(equipment)));
    // Scene data wins over the built name. Without an entry, m_WeaponPython loses its first two
    // characters and gives weapons/WeaponPython.
    auto it = m_Templates.find(field);
    if (it != m_Templates.end()) return it->second;
    return "weapons/" + field.substr(2);
}

std::string PrefabManager::ReadWeaponName(const std::string& templateName) {
    const Engine::Json* spec = Engine::Templates::Find(templateName);
    // Looks in the template itself first and then in the one it is based on, so the nearest name
    // wins. The limit of 8 templates ends a chain that leads back to itself.
    for (int depth = 0; spec && depth < 8; ++depth) {
        if (auto comps = spec->find("components"); comps != spec->end() && comps->is_array()) {
            for (const auto& c : *comps) {
                auto fields = c.find("fields");
                if (fields == c.end() || !fields->is_object()) continue;
                auto name = fields->find("m_WeaponName");
                if (name != fields->end() && name->is_string()) return name->get<std::string>();
            }
        }
        auto base = spec->find("template");
        if (base == spec->end() || !base->is_string()) break;
        spec = Engine::Templates::Find(base->get<std::string>());
    }
    return {};
}

}  // namespace Tarvex
