#include "profile/DeviceLog.h"

#include <stdexcept>

#include "profile/RecordJson.h"

namespace Tarvex {

std::string DeviceLog::ToJsonText() const { return RecordJson::Dump(RecordJson::Write(*this)); }

DeviceLog DeviceLog::FromJsonText(std::string_view text) {
    Engine::Json json;
    try {
        json = Engine::Json::parse(text);
    } catch (const Engine::Json::parse_error& e) {
        throw std::invalid_argument("Device log text is not JSON (error at byte " + std::to_string(e.byte) + ")");
    }
    if (!json.is_object()) throw std::invalid_argument("Device log text is not a JSON object.");
    DeviceLog log;
    RecordJson::Reader reader;
    reader.ReadObject(json, log);
    return log;
}

} // namespace Tarvex
