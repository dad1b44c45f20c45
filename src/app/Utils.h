#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Tarvex {

class Utils {
public:
    // Maps `from` linearly from [fromMin, fromMax] to [toMin, toMax], without
    // clamping. An empty source range gives an infinite or NaN result.
    static float Remap(float from, float fromMin, float fromMax, float toMin, float toMax);

    // Standard Base64 of the UTF-8 bytes of `text`.
    static std::string Base64Encode(std::string_view text);
    // The UTF-8 text of the decoded bytes; ill-formed sequences become U+FFFD.
    // Throws Base64FormatError (a std::invalid_argument) on a bad text.
    static std::string Base64Decode(std::string_view encoded);
    // As Base64Decode; nothing for a bad text.
    static std::optional<std::string> TryBase64Decode(std::string_view encoded);

    // An id as logs and the top bar show it: the first 7 and the last 5
    // characters of a long one; a short one keeps only its first quarter,
    // so no id appears whole in a log line.
    static std::string ShortId(std::string_view id);

    // Destroys every child object of the container. They go at the end of the
    // frame, so they still count as children until then.
    static void RemoveAllChildren(Engine::Transform& container);
};

} // namespace Tarvex
