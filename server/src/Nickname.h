#pragma once
// The rules for players' nicknames.
#include <cstddef>
#include <string>

namespace Tarvex::Rooms {

// The one check of a name, at hello and at rename: why the name is
// refused, or empty when it is fine (1..max bytes of valid UTF-8, no
// control characters or direction marks, not blank).
std::string NicknameProblem(const std::string& text, std::size_t max);

}  // namespace Tarvex::Rooms
