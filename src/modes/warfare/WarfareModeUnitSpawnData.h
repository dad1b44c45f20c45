#pragma once
#include <cstdint>
#include <map>

#include "engine/core/EnumTable.h"

namespace Tarvex {

#define TARVEX_WARFARE_UNIT_DATA_TYPE_VALUES(X) \
    X(HP, 0)                                   \
    X(AP, 1)                                   \
    X(MoveSpeed, 2)                            \
    X(SpawnRate, 3)                            \
    X(WeaponLevel, 4)                          \
    X(VehicleEndurance, 10)                    \
    X(VehicleFirePower, 11)
ENGINE_ENUM(WarfareModeUnitDataType, std::int32_t, TARVEX_WARFARE_UNIT_DATA_TYPE_VALUES)

// One side's unit levels in a warfare battle (0 to MaxLevel each) and the
// figures the spawns take from them.
class WarfareModeUnitSpawnData {
public:
    WarfareModeUnitSpawnData();

    static int MaxLevel() { return m_MaxLevel; }

    int GetLevel(WarfareModeUnitDataType type) const;
    // Throws for a level above MaxLevel (the stored level stays).
    void SetLevel(WarfareModeUnitDataType type, int newLevel);
    // One level up, nothing at MaxLevel.
    void IncreaseLevel(WarfareModeUnitDataType type);

    int HP() const { return 100 + 20 * GetLevel(WarfareModeUnitDataType::HP); }
    int AP() const { return 20 * GetLevel(WarfareModeUnitDataType::AP); }
    int MaxAP() const { return 20 * MaxLevel(); }
    float MoveSpeed() const { return 0.2f + 0.01f * static_cast<float>(GetLevel(WarfareModeUnitDataType::MoveSpeed)); }
    // Seconds between two spawns of a stream.
    float SpawnRate() const;
    int WeaponLevel() const { return GetLevel(WarfareModeUnitDataType::WeaponLevel); }

private:
    static constexpr int m_MaxLevel = 10;
    std::map<WarfareModeUnitDataType, int> m_Levels;
};

}  // namespace Tarvex
