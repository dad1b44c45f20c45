/*
 * Small stateless helpers for numbers, Base64 text, ids and scene objects. Both decoders pass
 * their bytes through SanitizeUtf8, so callers get well-formed UTF-8 whatever was encoded.
 */
#include "app/Utils.h"

#include "engine/core/Runtime.h"

#include "app/Base64.h"
#include "app/Utf8.h"

#include <utility>

namespace Tarvex {

namespace {

// Each ill-formed sequence (its maximal valid prefix) becomes one U+FFFD.
std::string SanitizeUtf8(std::string bytes) {
    std::string out;
    std::size_t i = 0;
    bool changed = false;
    while (i < bytes.size()) {
        const int n = Utf8::ScanSequence(bytes, i);
        if (n > 0) {
            if (changed) out.append(bytes, i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
        } else {
            // The copy starts at the first bad sequence, taking the good text before it;
            // well-formed input is returned without building one. For "a", FF, "b", out begins as
            // "a".
            if (!changed) {
                out.assign(bytes, 0, i);
                changed = true;
            }
            out += "\xEF\xBF\xBD";
            // n is at most -1 here, so the loop moves on.
            i += static_cast<std::size_t>(-n);
        }
    }
    return changed ? out : bytes;
}

} // namespace

float Utils::Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return toMin + (from - fromMin) / (fromMax - fromMin) * (toMax - toMin);
}

std::string Utils::Base64Encode(std::string_view text) { return Base64::Encode(text); }

std::string Utils::Base64Decode(std::string_view encoded) {
    return SanitizeUtf8(Base64::Decode(encoded));
}

std::optional<std::string> Utils::TryBase64Decode(std::string_view encoded) {
    auto bytes = Base64::TryDecode(encoded);
    if (!bytes) return std::nullopt;
    return SanitizeUtf8(std::move(*bytes));
}

void Utils::RemoveAllChildren(Engine::Transform& container) {
    // Destruction waits for the end of the frame, so the list being walked keeps its children.
    for (Engine::Transform* child : container.Children()) Engine::Destroy(&child->GetGameObject());
}

std::string Utils::ShortId(std::string_view id) {
    if (id.size() >= 12) return std::string(id.substr(0, 7)) + "_" + std::string(id.substr(id.size() - 5));
    if (id.empty()) return "";
    // Sizes are in bytes: 11 gives 11 / 4 = 2 kept, and under 4 leaves just the dots.
    return std::string(id.substr(0, id.size() / 4)) + "...";
}

} // namespace Tarvex
