/*
 * Holds the transaction reasons as name and number pairs in one macro, which ENGINE_ENUM expands
 * into a 32-bit type. The numbers are written out because ledgers keep them: renumbering an entry
 * would change the meaning of what is already stored. A new reason takes a free number inside its
 * band, as 57 falls in 50 to 99 and so is income.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The reason recorded with every cash or gold change (stored in the ledgers).
// Three bands: corrections from 0, income from 50, spending from 100.
#define TARVEX_TRANSACTION_TYPE_VALUES(X)        \
    /* corrections */                            \
    X(Unknown, 0)                                \
    X(Rollback, 1)                               \
    X(DataRecovery, 2)                           \
    X(Cheat, 3)                                  \
    X(Confiscation, 4)                           \
    /* income */                                 \
    X(GameClearReward, 50)                       \
    X(LevelupReward, 51)                         \
    X(ExtraLevelupRewardByAd, 52)                \
    X(DailyMission, 53)                          \
    X(TierUpReward, 54)                          \
    X(RewardCodePromotion, 55)                   \
    X(RewardCode, 56)                            \
    X(SocialMediaShareReward, 57)                \
    X(WatchAdvertisement, 58)                    \
    X(RefundAbility, 60)                         \
    /* spending */                               \
    X(PurchaseAbility, 100)                      \
    X(PurchaseCharacterUpgrade, 101)             \
    X(PurchaseEquipment, 102)                    \
    X(PurchaseWeaponUpgrade, 103)                \
    X(PurchaseDiscountedWeapon, 104)             \
    X(PurchaseSkill, 105)
// The list is passed by name and applied to each pair. An entry added at its end needs a backslash
// on the line before it.
ENGINE_ENUM(TransactionType, std::int32_t, TARVEX_TRANSACTION_TYPE_VALUES)

} // namespace Tarvex
