/*
 * Lends out the battle's objects from named groups of ready-made copies and takes them back
 * instead of destroying them. Start collects the groups from the scene's data, the perks in play
 * and the weapon table, fills them, and puts this object in place as the network's pool. Get and
 * NetworkGet share one path: find an inactive object, extend the group if there is none, drop old
 * timers, place it and run its hooks. Return switches the object off again, at once or after a
 * delay. Being inactive is what marks an object as free, so its active state must not be used for
 * anything else.
 */
#include "battle/InGamePoolManager.h"

#include "app/GlobalData.h"
#include "profile/PerkData.h"

#include <algorithm>

#include "app/DependencyController.h"
#include "app/PrefabManager.h"
#include "battle/GuestSpawnRule.h"
#include "battle/IPooledObject.h"
#include "battle/Net.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/net/Network.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

Engine::Handle<InGamePoolManager> InGamePoolManager::m_Instance;

// These three members are registered as fields. The weapon groups, the combined list and the
// caches are built at run time.
ENGINE_REGISTER(InGamePoolManager, Engine::Component) {
    c.Field("m_PoolGroups", &InGamePoolManager::m_PoolGroups);
    c.Field("m_SceneOnlyPoolGroups", &InGamePoolManager::m_SceneOnlyPoolGroups);
    c.Field("m_CreateWeaponPools", &InGamePoolManager::m_CreateWeaponPools);
}

// Built once, at the first call. The order of the result is that of the runs and not of the
// numbers, and it becomes the order of the weapon groups.
const std::vector<Equipment>& InGamePoolManager::WeaponTable() {
    static const std::vector<Equipment> table = [] {
        // Both ends of a run are included, and numbers the enum does not define are skipped below.
        // The runs 1900, 1910 and 1901 to 1909 put 1910 ahead of 1901.
        const int runs[][2] = {{1, 19},       {1100, 1130}, {20, 39},     {1600, 1614}, {40, 59},     {1500, 1528},
                               {60, 79},      {1900, 1900}, {1910, 1910}, {1901, 1909}, {80, 99},     {2200, 2205},
                               {1000, 1029},  {1200, 1215}, {1225, 1225}, {1216, 1224}, {1300, 1317}, {1400, 1413},
                               {2000, 2009},  {2100, 2103}, {2300, 2300}, {2302, 2302}, {2301, 2301}, {2303, 2304},
                               {1702, 1702},  {1800, 1803}, {1810, 1810}, {1820, 1820}, {1830, 1830}, {1700, 1700},
                               {1703, 1707},  {1701, 1701}};
        std::vector<Equipment> out;
        for (auto& run : runs)
            for (int v = run[0]; v <= run[1]; ++v)
                if (Engine::IsDefinedEnum(static_cast<Equipment>(v))) out.push_back(static_cast<Equipment>(v));
        return out;
    }();
    return table;
}

void InGamePoolManager::Start() {
    // Kept so that OnDisable can put the earlier pool back.
    m_OriginalNetworkPool = Net::Pool();
    Net::SetPool(this);
    GuestSpawnRule::Install();
    m_Installed = true;

    // Every battle pools its distance sounds, also when its data names no pool for them.
    const auto named = [](const std::vector<PoolGroup>& groups, const std::string& name) {
        return std::any_of(groups.begin(), groups.end(), [&](const PoolGroup& g) { return g.name == name; });
    };
    // A group the data already defines under this name wins, and none is added beside it.
    if (!named(m_PoolGroups, DistanceSoundPoolName) && !named(m_SceneOnlyPoolGroups, DistanceSoundPoolName))
        m_PoolGroups.push_back(PoolGroup{DistanceSoundPoolName, DistanceSoundPoolName, 6, 4, {}});
    // The perk devices of the battle's soldier, where the scene does not pool them.
    // Online, the host makes those of every soldier in the room.
    std::vector<PerkType> perks;
    if (GlobalData::ActivePerk) perks.push_back(GlobalData::ActivePerk->perkType);
    // Players without the property are skipped. Duplicates in the list do no harm, as it is just
    // asked whether a perk occurs: three players with one perk still give one group, which grows
    // on demand.
    if (Engine::Network::InRoom())
        for (const Engine::NetPlayer* p : Engine::Network::PlayerList())
            if (const auto type = p ? p->Property<int>("PerkType") : std::nullopt)
                perks.push_back(static_cast<PerkType>(*type));
    const auto device = [&](const char* name, const char* templateName, int size) {
        if (!named(m_PoolGroups, name) && !named(m_SceneOnlyPoolGroups, name))
            m_PoolGroups.push_back(PoolGroup{name, templateName, size, 1, {}});
    };
    const auto any = [&](PerkType perk) { return std::find(perks.begin(), perks.end(), perk) != perks.end(); };
    if (any(PerkType::Technician)) device("AllySentryGun", "battle/AllySentryGun", 1);
    if (any(PerkType::Support)) device("SupportAmmoBox", "battle/field/SupportAmmoBox", 3);
    // From here on m_TotalPoolGroups holds pointers into these vectors. A later push_back could
    // move the elements and leave the pointers dangling, so groups must be added before their
    // loop. The order also decides a shared name, since GetPoolGroup takes the first match.
    for (PoolGroup& g : m_PoolGroups) m_TotalPoolGroups.push_back(&g);
    for (PoolGroup& g : m_SceneOnlyPoolGroups) m_TotalPoolGroups.push_back(&g);
    // Must be complete before the next loop takes the addresses of its groups.
    if (m_CreateWeaponPools) CreateWeaponPoolGroups();
    for (PoolGroup& g : m_WeaponPoolGroups) m_TotalPoolGroups.push_back(&g);
    for (PoolGroup* g : m_TotalPoolGroups) ExtendPool(*g, std::max(g->defaultSize, 0));

    // Set after the groups are filled, so whoever finds the instance finds its objects too. The
    // loaded state is reported last for the same reason.
    m_Instance = this;
    DependencyController::SetLoaded("InGamePoolManager", DependencyType::Local);
}

// Can run twice, as OnDestroy calls it again. m_Installed lets the second call, or one before
// Start, do nothing.
void InGamePoolManager::OnDisable() {
    // If another pool has been set since, it stays, as it is not this object's to replace.
    if (m_Installed && Net::Pool() == this) Net::SetPool(m_OriginalNetworkPool);
    if (m_Installed) GuestSpawnRule::Remove();
    m_Installed = false;
}

void InGamePoolManager::OnDestroy() {
    OnDisable();
    if (m_Instance.Get() == this) m_Instance.Reset();
}

// Makes one group for each weapon that has a template and a name. A weapon that fails is logged
// and skipped, so one bad entry does not cost the battle the others.
void InGamePoolManager::CreateWeaponPoolGroups() {
    PrefabManager* prefabs = PrefabManager::Instance();
    if (!prefabs) {
        Engine::Log::Error("InGamePoolManager: no PrefabManager; the battle has no weapon pools.");
        return;
    }
    m_WeaponPoolGroups.reserve(WeaponTable().size());
    for (Equipment e : WeaponTable()) {
        std::string templateName;
        try {
            templateName = prefabs->GetWeaponByEquipment(e);
        } catch (const std::exception& ex) {
            Engine::Log::Error(ex.what());
            continue;
        }
        const std::string weaponName = PrefabManager::ReadWeaponName(templateName);
        if (weaponName.empty()) {
            Engine::Log::Error(Engine::Str("Weapon template ", templateName, " has no WeaponBase with a name; ",
                                           Engine::EnumName(e), " gets no pool."));
            continue;
        }
        // The group goes by the name read from the template, not by the template's own.
        // m_WeaponPoolNames leads from the equipment to that name, which GetWeaponPoolName looks
        // up.
        m_WeaponPoolGroups.push_back(PoolGroup{weaponName, templateName, 1, 1, {}});
        m_WeaponPoolNames[e] = weaponName;
    }
}

IPooledObject* InGamePoolManager::Hooks(Engine::GameObject* go) const {
    auto it = m_CachedInterfaces.find(go);
    return it == m_CachedInterfaces.end() ? nullptr : it->second;
}

// Adds up to size inactive objects to the group. If the template cannot be created it stops there,
// and the group keeps what it has, so callers must look again for a free object.
void InGamePoolManager::ExtendPool(PoolGroup& group, int size) {
    for (int i = 0; i < size; ++i) {
        Engine::Templates::Placement placement;
        // Created inactive, so the object does not come to life in the scene before someone asks
        // for it.
        placement.active = false;
        Engine::GameObject* go = Engine::Templates::Instantiate(group.targetPrefab, placement);
        if (!go) return;  // logged by the templates
        go->SetActive(false);
        // The first component with the pool's hooks is the one that gets the calls. A second one
        // on the same object would not be called, because the search stops here.
        for (auto& c : go->Components()) {
            if (auto* hooks = dynamic_cast<IPooledObject*>(c.get())) {
                m_CachedInterfaces[go] = hooks;
                hooks->OnPooledObjectInstantiated();
                break;
            }
        }
        if (auto* body = go->GetComponent<Engine::Rigidbody2D>()) m_CachedRigidbodies[go] = body;
        group.objectList.push_back(go);
    }
}

PoolGroup* InGamePoolManager::GetPoolGroup(const std::string& name) {
    for (PoolGroup* g : m_TotalPoolGroups)
        if (g->name == name) return g;
    return nullptr;
}

const PoolGroup* InGamePoolManager::FindPoolGroup(const std::string& name) const {
    // GetPoolGroup just searches, so dropping const here changes nothing, and the result is const
    // again.
    return const_cast<InGamePoolManager*>(this)->GetPoolGroup(name);
}

Engine::GameObject* InGamePoolManager::GetAvailableFromPool(PoolGroup& group) {
    // An object about to be destroyed may look inactive, but it would vanish from under its new
    // user.
    for (Engine::GameObject* go : group.objectList)
        if (!go->ActiveSelf() && !go->IsDestroyPending()) return go;
    return nullptr;
}

// Finds or creates a free object and leaves it inactive. The position and rotation are not used
// here, as the callers pass them to Place.
Engine::GameObject* InGamePoolManager::InternalGet(const std::string& name, Engine::Vector3, Engine::Quaternion) {
    PoolGroup* group = GetPoolGroup(name);
    if (!group) {
        Engine::Log::Error(Engine::Str("Can't find PoolGroup named ", name));
        return nullptr;
    }
    Engine::GameObject* go = GetAvailableFromPool(*group);
    if (!go) {
        // At least one, so a group with an extend size of 0 still grows when all its objects are
        // out.
        ExtendPool(*group, std::max(group->extendSize, 1));
        go = GetAvailableFromPool(*group);
    }
    if (!go) {
        Engine::Log::Error(Engine::Str("PoolGroup ", name, " could not create an object."));
        return nullptr;
    }
    // A new life starts with nothing pending from the last one.
    RemoveAutoDestroyCoroutineIfExists(go);
    RemoveAutoDestroyFromNetworkCoroutineIfExists(go);
    return go;
}

// Moves the object with its physics body switched off and kinematic, so the jump to the new place
// is not simulated as motion. Afterwards simulation is on, and a body that was not kinematic
// before is set back.
void InGamePoolManager::Place(Engine::GameObject& go, Engine::Vector3 position, Engine::Quaternion rotation) {
    auto it = m_CachedRigidbodies.find(&go);
    Engine::Rigidbody2D* body = it == m_CachedRigidbodies.end() ? nullptr : it->second;
    const bool kinematic = body && body->IsKinematic();
    if (body) {
        body->SetSimulated(false);
        body->SetIsKinematic(true);
    }
    go.GetTransform().SetPosition(position);
    go.GetTransform().SetRotation(rotation);
    if (body) {
        body->SetSimulated(true);
        if (!kinematic) body->SetIsKinematic(false);
    }
}

Engine::GameObject* InGamePoolManager::Get(const std::string& name) {
    return Get(name, {}, Engine::Quaternion::Identity());
}

Engine::GameObject* InGamePoolManager::Get(const std::string& name, Engine::Vector3 position,
                                           Engine::Quaternion rotation) {
    Engine::GameObject* go = InternalGet(name, position, rotation);
    if (!go) return nullptr;
    // Placing and the first hook come before SetActive, so components that wake up with the object
    // already find it at its new position and prepared.
    Place(*go, position, rotation);
    IPooledObject* hooks = Hooks(go);
    if (hooks) hooks->OnPooledObjectBeforeActive();
    go->SetActive(true);
    if (hooks) hooks->OnPooledObjectAfterActive();
    return go;
}

// Unlike Get it hands the object over inactive, and OnPooledObjectAfterActive is not called. The
// caller has to activate it before the next request for this group, which would otherwise find the
// same object free.
Engine::GameObject* InGamePoolManager::NetworkGet(const std::string& name, Engine::Vector3 position,
                                                  Engine::Quaternion rotation) {
    Engine::GameObject* go = InternalGet(name, position, rotation);
    if (!go) return nullptr;
    Place(*go, position, rotation);
    if (IPooledObject* hooks = Hooks(go)) hooks->OnPooledObjectBeforeActive();
    return go;
}

void InGamePoolManager::Return(Engine::GameObject* go) {
    if (!go) return;
    // Taken off its parent, so that it does not vanish when the unit or effect it hung on is
    // destroyed.
    go->GetTransform().SetParent(nullptr);
    go->SetActive(false);
    // Delayed calls from this life must not fire on an object that is waiting in the pool or
    // already lent out again.
    for (auto& c : go->Components()) c->CancelInvoke();
    if (IPooledObject* hooks = Hooks(go)) hooks->OnPooledObjectReturn();
    RemoveAutoDestroyCoroutineIfExists(go);
    RemoveAutoDestroyFromNetworkCoroutineIfExists(go);
}

// A new delay replaces the old one: 5 seconds, then a second call with 2, returns the object 2
// seconds after the second call.
void InGamePoolManager::Return(Engine::GameObject* go, float time) {
    if (!go) return;
    RemoveAutoDestroyCoroutineIfExists(go);
    m_AutoDestroyCoroutines[go] = StartRoutine(CoReturnAfterTime(go, time));
}

Engine::Routine InGamePoolManager::CoReturnAfterTime(Engine::GameObject* go, float time) {
    // The object may go with its parent (a unit, a scene) while this waits.
    const Engine::Handle<Engine::GameObject> object(go);
    co_await Engine::WaitForSeconds(time);
    // Erased before Return, which stops any routine still listed for the object and would
    // otherwise stop this one while it runs. The pointer serves just as a key here, so this also
    // works when the object is gone.
    m_AutoDestroyCoroutines.erase(go);
    if (Engine::GameObject* alive = object.Get()) Return(alive);
}

// Like the delayed Return, but the object ends through Net::Destroy. The two kinds of timer are
// kept in separate maps, so setting one leaves the other running.
void InGamePoolManager::DestroyFromNetworkAfter(Engine::GameObject* go, float time) {
    if (!go) return;
    RemoveAutoDestroyFromNetworkCoroutineIfExists(go);
    m_AutoDestroyFromNetworkCoroutines[go] = StartRoutine(CoDestroyFromNetworkAfterTime(go, time));
}

Engine::Routine InGamePoolManager::CoDestroyFromNetworkAfterTime(Engine::GameObject* go, float time) {
    const Engine::Handle<Engine::GameObject> object(go);
    co_await Engine::WaitForSeconds(time);
    m_AutoDestroyFromNetworkCoroutines.erase(go);
    if (Engine::GameObject* alive = object.Get()) Net::Destroy(alive);
}

void InGamePoolManager::RemoveAutoDestroyCoroutineIfExists(Engine::GameObject* go) {
    auto it = m_AutoDestroyCoroutines.find(go);
    if (it == m_AutoDestroyCoroutines.end()) return;
    // The handle is copied first, because the erase invalidates the iterator.
    const Engine::RoutineHandle handle = it->second;
    m_AutoDestroyCoroutines.erase(it);
    StopRoutine(handle);
}

void InGamePoolManager::RemoveAutoDestroyFromNetworkCoroutineIfExists(Engine::GameObject* go) {
    auto it = m_AutoDestroyFromNetworkCoroutines.find(go);
    if (it == m_AutoDestroyFromNetworkCoroutines.end()) return;
    const Engine::RoutineHandle handle = it->second;
    m_AutoDestroyFromNetworkCoroutines.erase(it);
    StopRoutine(handle);
}

// An equipment without a group, such as one skipped in CreateWeaponPoolGroups, logs an error and
// gives an empty name.
std::string InGamePoolManager::GetWeaponPoolName(Equipment equipment) const {
    auto it = m_WeaponPoolNames.find(equipment);
    if (it == m_WeaponPoolNames.end()) {
        Engine::Log::Error(Engine::Str("No weapon pool for ", Engine::EnumName(equipment)));
        return {};
    }
    return it->second;
}

bool InGamePoolManager::IsWeaponPool(const std::string& name) const {
    for (const PoolGroup& g : m_WeaponPoolGroups)
        if (g.name == name) return true;
    for (const auto& [equipment, pool] : m_WeaponPoolNames)
        if (pool == name) return true;
    return false;
}

Engine::GameObject* InGamePoolManager::Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                                   const Engine::Quaternion& rotation) {
    // The network's template name is looked up as a group name, so an object spawned over the
    // network needs a group of exactly that name.
    return NetworkGet(templateName, position, rotation);
}

// When the network destroys an object it goes back to its group and can be lent out again, so
// pointers kept to it may later show another life.
void InGamePoolManager::Destroy(Engine::GameObject* object) { Return(object); }

}  // namespace Tarvex
