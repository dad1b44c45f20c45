#pragma once
#include <functional>

#include "profile/ProfilePurchase.h"

namespace Tarvex::View {

// The answers every seller gives to a purchase that did not go through.
struct PurchaseDialogs {
    // Short of money: the error sound and the question whether to visit the
    // shop; a yes plays the click and runs goToShop.
    static void AskForShop(PurchaseCurrency currency, std::function<void()> goToShop);
    // Any other refusal: the error sound, and an alert when the save failed.
    static void Refused(PurchaseResult result);
    // True when the purchase went through; otherwise gives the answer above
    // that fits the result (goToShop for a shortage).
    static bool Settled(PurchaseResult result, PurchaseCurrency currency, std::function<void()> goToShop);
};

} // namespace Tarvex::View
