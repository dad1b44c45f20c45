#pragma once
#include <optional>
#include <string_view>

namespace Tarvex {

// Reads the status line the web service sends in its "STATUS" reply header,
// e.g. "HTTP/1.1 200 OK".
class HttpHelper {
public:
    // The second piece of the text split at every single space, as a decimal
    // integer (surrounding tabs or line breaks and a sign are allowed).
    // Throws std::out_of_range when there is no second piece or the number
    // does not fit an int, std::invalid_argument when it is not a number.
    static int GetStatusCode(std::string_view statusText);
    // As GetStatusCode; nothing instead of an exception.
    static std::optional<int> TryGetStatusCode(std::string_view statusText);
};

} // namespace Tarvex
