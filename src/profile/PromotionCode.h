#pragma once
#include <string>
#include <string_view>

#include "profile/PromotionType.h"

namespace Tarvex::Promotion {

// The four promotion codes built into the client. Each can be redeemed once
// per profile; the comparison is exact and case-sensitive.
class PromotionCode {
public:
    PromotionCode() = delete;

    static const std::string WelcomePromotion;
    static const std::string NewYear2021;
    static const std::string Xmas2020;
    static const std::string OneYearAnniversary;

    static bool IsValidPromotionCode(std::string_view code);
    // The type of a built-in code; Unknown for any other text.
    static PromotionType ToPromotionType(std::string_view code);
};

} // namespace Tarvex::Promotion
