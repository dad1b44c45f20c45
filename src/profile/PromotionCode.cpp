#include "profile/PromotionCode.h"

namespace Tarvex::Promotion {

const std::string PromotionCode::WelcomePromotion = "TARVEXWELCOME";
const std::string PromotionCode::NewYear2021 = "HAPPYNEWYEAR2021";
const std::string PromotionCode::Xmas2020 = "MERRYXMAS2020";
const std::string PromotionCode::OneYearAnniversary = "TARVEX1STANNIVERSARY";

bool PromotionCode::IsValidPromotionCode(std::string_view code) {
    return ToPromotionType(code) != PromotionType::Unknown;
}

PromotionType PromotionCode::ToPromotionType(std::string_view code) {
    if (code == WelcomePromotion) return PromotionType::WelcomePromotion;
    if (code == NewYear2021) return PromotionType::NewYear2021;
    if (code == Xmas2020) return PromotionType::Xmas2020;
    if (code == OneYearAnniversary) return PromotionType::OneYearAnniversary;
    return PromotionType::Unknown;
}

} // namespace Tarvex::Promotion
