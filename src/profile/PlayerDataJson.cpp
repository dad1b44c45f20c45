/*
 * Turns a profile into JSON text and back through RecordJson. Values that do not fit their field
 * are counted and logged rather than refused.
 */
#include "engine/core/Log.h"
#include "profile/PlayerData.h"
#include "profile/RecordJson.h"

namespace Tarvex {

std::string PlayerData::ToJsonText() const { return RecordJson::Dump(RecordJson::Write(*this)); }

PlayerData PlayerData::FromJsonText(std::string_view text) {
    const Engine::Json json = RecordJson::ParseObject(text, "Profile");
    PlayerData data;
    RecordJson::Reader reader;
    reader.ReadObject(json, data);
    if (reader.Mismatches > 0)
        Engine::Log::Warning(Engine::Str("Profile: ", reader.Mismatches, " value(s) of an unexpected type kept their defaults",
                                         reader.FirstMismatch.empty() ? "" : " (first: ", reader.FirstMismatch,
                                         reader.FirstMismatch.empty() ? "" : ")", "."));
    if (reader.Saturated > 0)
        Engine::Log::Warning(Engine::Str("Profile: ", reader.Saturated, " number(s) beyond their range were set to the nearest limit."));
    // Any count above zero makes the next Save put a copy of the file aside first.
    data.m_ValuesNotKept = reader.Mismatches + reader.Saturated;
    // Set only for a key that is present and null, not for a missing one; Migrate then hands out
    // the starting equipment.
    if (auto it = json.find("ownedEquipment"); it != json.end() && it->is_null()) data.m_OwnedEquipmentUnset = true;
    return data;
}

} // namespace Tarvex
