/*
 * Recognises a promotion code by hashing it with a fixed salt and comparing the hex digest with
 * the stored ones. ToPromotionType does the matching, and IsValidPromotionCode only asks whether
 * the answer differs from Unknown.
 */
#include "profile/PromotionCode.h"

#include <openssl/evp.h>

#include <array>

namespace Tarvex::Promotion {

const std::string PromotionCode::WelcomePromotion = "5f45e02109ed1d1168915b84f3bcb4ceeeccabf40c6ae8266a2125dd0c38b9a9";
const std::string PromotionCode::NewYear2021 = "51a286d41b9a84811fce013037e9c5417585d85b7fa34fb9a313ad61f5b3f207";
const std::string PromotionCode::Xmas2020 = "e9ec408b6d30849f12e2a497050305596af2f711697ad72191eecb8ad24d302e";
const std::string PromotionCode::OneYearAnniversary = "87d7f91b5aa3acc1733b43e2cf81e2f992e1c448065ade26c2cba5026e61df01";

std::string PromotionCode::Hash(std::string_view code) {
    std::string input(Salt);
    input.append(code);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A failed digest gives an empty text, which equals none of the stored hashes, so the code
    // counts as Unknown.
    if (EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: the byte 0x5f becomes "5", then "f".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

bool PromotionCode::IsValidPromotionCode(std::string_view code) {
    return ToPromotionType(code) != PromotionType::Unknown;
}

PromotionType PromotionCode::ToPromotionType(std::string_view code) {
    // Checked before hashing; a code of exactly 64 bytes is still accepted for comparison.
    if (code.empty() || code.size() > MaxLength) return PromotionType::Unknown;
    const std::string hash = Hash(code);
    if (hash == WelcomePromotion) return PromotionType::WelcomePromotion;
    if (hash == NewYear2021) return PromotionType::NewYear2021;
    if (hash == Xmas2020) return PromotionType::Xmas2020;
    if (hash == OneYearAnniversary) return PromotionType::OneYearAnniversary;
    return PromotionType::Unknown;
}

} // namespace Tarvex::Promotion
