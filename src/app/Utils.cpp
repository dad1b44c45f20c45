#include "app/Utils.h"

#include "engine/core/Runtime.h"

#include "app/Base64.h"

#include <utility>

namespace Tarvex {

namespace {

// Number of bytes of the well-formed UTF-8 sequence at text[i]; for an
// ill-formed one, the length of its maximal valid prefix (at least 1) as a
// negative number, so the caller replaces that many bytes with one U+FFFD.
int ScanSequence(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        if (i + k >= text.size()) return -k;
        const auto c = static_cast<unsigned char>(text[i + k]);
        const unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
        if (c < lo || c > hi) return -k;
    }
    return length;
}

std::string SanitizeUtf8(std::string bytes) {
    std::string out;
    std::size_t i = 0;
    bool changed = false;
    while (i < bytes.size()) {
        const int n = ScanSequence(bytes, i);
        if (n > 0) {
            if (changed) out.append(bytes, i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
        } else {
            if (!changed) {
                out.assign(bytes, 0, i);
                changed = true;
            }
            out += "\xEF\xBF\xBD";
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
    for (Engine::Transform* child : container.Children()) Engine::Destroy(&child->GetGameObject());
}

} // namespace Tarvex
