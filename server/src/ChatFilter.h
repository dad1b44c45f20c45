#pragma once
// Rules for the chat event's content {int32 kind, string sender, string
// text}: only User and Quick kinds come from the network, the text is
// bounded and not empty, a Quick text must be a decimal number, and the
// sender's name is replaced by the server's record of the nickname.
#include <cstddef>
#include <string>

#include "engine/wire/Protocol.h"

namespace Tarvex::Rooms {

struct ChatVerdict {
    Engine::Wire::RefuseCode code = Engine::Wire::RefuseCode::None;
    std::string why;
    bool Ok() const { return code == Engine::Wire::RefuseCode::None; }
};

// On success rewrites content's sender to nickname.
ChatVerdict FilterChat(Engine::Wire::Array& content, const std::string& nickname, std::size_t maxTextBytes);

// A decimal int32 with an optional leading minus, nothing else.
bool IsDecimalNumber(const std::string& text);

}  // namespace Tarvex::Rooms
