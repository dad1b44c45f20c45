#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex::Promotion {

// The built-in promotion codes a profile has redeemed (stored as integers).
#define TARVEX_PROMOTION_TYPE_VALUES(X)        \
    X(Unknown, 0)                              \
    X(WelcomePromotion, 1)                     \
    X(NewYear2021, 100)                        \
    X(Xmas2020, 200)                           \
    X(OneYearAnniversary, 300)
ENGINE_ENUM(PromotionType, std::int32_t, TARVEX_PROMOTION_TYPE_VALUES)

} // namespace Tarvex::Promotion
