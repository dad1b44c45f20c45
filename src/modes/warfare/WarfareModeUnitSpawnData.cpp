/*
 * Keeps one level for each unit data type in a map, filled with zeros at construction, and turns
 * the spawn level into a delay. IncreaseLevel tests the ceiling before it calls SetLevel, so it
 * never meets the exception there.
 */
#include "modes/warfare/WarfareModeUnitSpawnData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarvex {

WarfareModeUnitSpawnData::WarfareModeUnitSpawnData() {
    for (WarfareModeUnitDataType type : Engine::AllEnumValues<WarfareModeUnitDataType>()) m_Levels[type] = 0;
}

int WarfareModeUnitSpawnData::GetLevel(WarfareModeUnitDataType type) const {
    auto it = m_Levels.find(type);
    return it == m_Levels.end() ? 0 : it->second;
}

void WarfareModeUnitSpawnData::SetLevel(WarfareModeUnitDataType type, int newLevel) {
    if (newLevel > MaxLevel())
        throw std::invalid_argument("The Level of " + std::string(Engine::EnumName(type)) + " cannot be bigger than " +
                                    std::to_string(MaxLevel()));
    m_Levels[type] = newLevel;
}

void WarfareModeUnitSpawnData::IncreaseLevel(WarfareModeUnitDataType type) {
    const int level = GetLevel(type);
    if (level < MaxLevel()) SetLevel(type, level + 1);
}

float WarfareModeUnitSpawnData::SpawnRate() const {
    // Level 4 gives 3.6 seconds; level 10 reaches 3.0, which is also the floor.
    return std::max(4.0f - 0.1f * static_cast<float>(GetLevel(WarfareModeUnitDataType::SpawnRate)), 3.0f);
}

}  // namespace Tarvex
