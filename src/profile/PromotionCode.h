#pragma once
#include <string>
#include <string_view>

#include "profile/PromotionType.h"

namespace Tarvex::Promotion {

// The four promotion codes built into the client. Each can be redeemed once
// per profile; the comparison is exact and case-sensitive. The client keeps
// only salted SHA-256 hashes of the codes, never their text.
class PromotionCode {
public:
    PromotionCode() = delete;

    static constexpr std::size_t MaxLength = 64;
    static constexpr std::string_view Salt = "tarvex.promotion.1|";
    // Lower-case hex of SHA-256(Salt + code).
    static const std::string WelcomePromotion;
    static const std::string NewYear2021;
    static const std::string Xmas2020;
    static const std::string OneYearAnniversary;

    static std::string Hash(std::string_view code);
    static bool IsValidPromotionCode(std::string_view code);
    // The type of a built-in code; Unknown for any other text.
    static PromotionType ToPromotionType(std::string_view code);
};

} // namespace Tarvex::Promotion
