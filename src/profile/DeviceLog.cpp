/*
 * Turns a device log into JSON text and back through RecordJson; reading fills a default log from
 * the parsed object.
 */
#include "profile/DeviceLog.h"

#include "profile/RecordJson.h"

namespace Tarvex {

std::string DeviceLog::ToJsonText() const { return RecordJson::Dump(RecordJson::Write(*this)); }

DeviceLog DeviceLog::FromJsonText(std::string_view text) {
    const Engine::Json json = RecordJson::ParseObject(text, "Device log");
    DeviceLog log;
    RecordJson::Reader reader;
    reader.ReadObject(json, log);
    return log;
}

} // namespace Tarvex
