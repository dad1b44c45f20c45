/*
 * Classifies one sequence by its lead byte, then checks the bytes after it; the sign of the result
 * tells the caller to keep or replace them.
 */
#include "app/Utf8.h"

namespace Tarvex::Utf8 {

int ScanSequence(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a lower byte would be an overlong form; after ED a higher one would be a
        // surrogate.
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
        // Bytes before k were accepted: E2 82 41 gives -2, so scanning resumes at 41.
        if (c < lo || c > hi) return -k;
    }
    return length;
}

} // namespace Tarvex::Utf8
