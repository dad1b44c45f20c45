/*
 * Turns the result of a purchase into sounds and dialogs for the player. Settled is the entry
 * point that sorts results: success passes silently, a shortage goes to AskForShop and the rest to
 * Refused.
 */
#include "loadout/PurchaseDialogs.h"

#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/view/Dialog.h"

namespace Tarvex::View {

void PurchaseDialogs::AskForShop(PurchaseCurrency currency, std::function<void()> goToShop) {
    AudioManager::PlayErrorSound();
    const auto& c = I18N::LanguageManager::Data().common;
    // The callback owns goToShop by move, so it does not depend on this call's parameter still
    // existing when the player answers.
    Dialog::Confirm({currency == PurchaseCurrency::Cash ? c.dialogInsufficientCash : c.dialogInsufficientGold,
                     c.dialogRedirectShopOk, c.dialogRedirectShopClose, [goToShop = std::move(goToShop)](bool yes) {
                         if (!yes) return;
                         AudioManager::PlayClickSound();
                         // Calling an empty std::function would throw, so a caller may pass none.
                         if (goToShop) goToShop();
                     }});
}

void PurchaseDialogs::Refused(PurchaseResult result) {
    AudioManager::PlayErrorSound();
    if (result == PurchaseResult::SaveFailed) Dialog::Alert({I18N::LanguageManager::Data().common.saveFailed, {}, {}});
}

bool PurchaseDialogs::Settled(PurchaseResult result, PurchaseCurrency currency, std::function<void()> goToShop) {
    // Success makes no sound here; that is left to the caller.
    if (result == PurchaseResult::Done) return true;
    if (result == PurchaseResult::ShortOfMoney) AskForShop(currency, std::move(goToShop));
    else Refused(result);
    return false;
}

} // namespace Tarvex::View
