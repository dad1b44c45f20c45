#pragma once
// The rules for players' nicknames.
#include <cstddef>
#include <string>

namespace Tarvex::Rooms {

// Hello's lenient form: drops control characters and cuts to at most max
// bytes without splitting a UTF-8 sequence.
std::string CleanNickname(const std::string& text, std::size_t max);

// A rename is checked strictly: why the name is refused, or empty when it
// is fine (1..max bytes of valid UTF-8, no control characters, not blank).
std::string NicknameProblem(const std::string& text, std::size_t max);

}  // namespace Tarvex::Rooms
