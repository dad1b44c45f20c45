/*
 * Tests a chat event's values in order and returns at the first broken rule. The content is
 * changed only after the last check, so a refused event keeps the sender it came with.
 */
#include "ChatFilter.h"

#include <charconv>
#include <cstdint>

#include "GameKeys.h"

namespace Tarvex::Rooms {

using Engine::Wire::RefuseCode;

bool IsDecimalNumber(const std::string& text) {
    // Eleven characters is the longest int32, "-2147483648".
    if (text.empty() || text.size() > 11) return false;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A value out of range sets ec; the ptr test refuses a tail, as in "12a", where parsing stops
    // at the "a".
    return ec == std::errc() && ptr == end;
}

ChatVerdict FilterChat(Engine::Wire::Array& content, const std::string& nickname, std::size_t maxTextBytes) {
    if (content.size() != 3) return {RefuseCode::InvalidContent, "chat needs 3 values"};
    const auto* kind = content[0].Get<std::int32_t>();
    const auto* sender = content[1].Get<std::string>();
    const auto* text = content[2].Get<std::string>();
    if (!kind || !sender || !text) return {RefuseCode::InvalidContent, "chat values of the wrong type"};
    // Has its own refuse code: the event is well formed, but players may not send this kind.
    if (*kind == GameKeys::ChatSystem) return {RefuseCode::NotAllowed, "system chat from a player"};
    if (*kind != GameKeys::ChatUser && *kind != GameKeys::ChatQuick)
        return {RefuseCode::InvalidContent, "unknown chat kind " + std::to_string(*kind)};
    if (text->empty()) return {RefuseCode::InvalidContent, "empty chat text"};
    if (text->size() > maxTextBytes) return {RefuseCode::InvalidContent, "chat text too long"};
    if (*kind == GameKeys::ChatQuick && !IsDecimalNumber(*text))
        return {RefuseCode::InvalidContent, "quick message is not a number"};
    content[1] = Engine::Wire::Value(nickname);
    return {};
}

}  // namespace Tarvex::Rooms
