#pragma once
#include <cstddef>
#include <string_view>

namespace Tarvex::Utf8 {

// Number of bytes of the well-formed UTF-8 sequence at text[i] (1 for
// ASCII); for an ill-formed one, the length of its maximal valid prefix (at
// least 1) as a negative number. i must be inside text.
int ScanSequence(std::string_view text, std::size_t i);

} // namespace Tarvex::Utf8
