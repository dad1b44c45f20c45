/*
 * Offers the player one randomly chosen item they don't own yet at a reduced price, in a popup.
 * Setup settles the candidate list and draws the discount rate, then UpdateView picks an item and
 * writes its pictures and prices, and BuyEquipment works out the same price again and commits the
 * purchase. The chosen item is kept in m_EquipmentForSale, where Equipment::None stands for no
 * offer. Ownership and balances are read from the saved profile, while names, costs and sprites
 * come through the EquipmentView instance, without which no offer can be written.
 */
#include "loadout/ItemDiscountView.h"

#include <algorithm>

#include "app/Extensions.h"
#include "app/GameSettings.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "loadout/EquipmentInfo.h"
#include "loadout/EquipmentView.h"
#include "loadout/LoadoutArt.h"
#include "loadout/PurchaseDialogs.h"
#include "loadout/ShopView.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfilePurchase.h"

namespace Tarvex::View {

using UI::Widgets;

// The registered name and the member pointer are separate, so renaming a member doesn't rename its
// entry. The spelling m_DiscountCandiates is therefore the same in both places.
ENGINE_REGISTER(ItemDiscountView, ViewBase) {
    c.Field("m_ExitButton", &ItemDiscountView::m_ExitButton);
    c.Field("m_BuyButton", &ItemDiscountView::m_BuyButton);
    c.Field("m_LimitedOfferText", &ItemDiscountView::m_LimitedOfferText);
    c.Field("m_EquipmentName", &ItemDiscountView::m_EquipmentName);
    c.Field("m_OriginalCostText", &ItemDiscountView::m_OriginalCostText);
    c.Field("m_DiscountedRateText", &ItemDiscountView::m_DiscountedRateText);
    c.Field("m_CashText", &ItemDiscountView::m_CashText);
    c.Field("m_EquipmentGlowImage", &ItemDiscountView::m_EquipmentGlowImage);
    c.Field("m_EquipmentWideImage", &ItemDiscountView::m_EquipmentWideImage);
    c.Field("m_EquipmentImage", &ItemDiscountView::m_EquipmentImage);
    c.Field("m_DiscountCandiates", &ItemDiscountView::m_DiscountCandiates);
}

ItemDiscountView* ItemDiscountView::m_Instance = nullptr;

// The list is built at the first call and shared by reference after that. OnInitialized copies it
// before filtering, so dropping an entry there leaves this one whole. The order carries no weight,
// because the pick is made after a shuffle.
const std::vector<Equipment>& ItemDiscountView::DefaultCandidates() {
    using E = Equipment;
    static const std::vector<Equipment> list = {
    E::Weapon_Glock18C,
    E::Weapon_Mac10,
    E::Weapon_DesertEagle,
    E::Weapon_Spas12,
    E::Weapon_Beretta93R,
    E::Weapon_BeneliM4,
    E::Weapon_AK47,
    E::Weapon_AUG,
    E::Weapon_MK18,
    E::Weapon_SCARL,
    E::Weapon_P90,
    E::Weapon_Vityaz,
    E::Weapon_G36C,
    E::Weapon_AN94,
    E::Weapon_UMP45,
    E::Weapon_RPK,
    E::Weapon_Ultimax,
    E::Weapon_M249,
    E::Weapon_MP7,
    E::Weapon_M500,
    E::Weapon_KrissVector,
    E::Weapon_AA12,
    E::Weapon_MG3,
    E::Weapon_DBLShotgun,
    E::Weapon_Judge,
    E::Weapon_KSG,
    E::Weapon_TAR21,
    E::Weapon_K1,
    E::Weapon_K2,
    E::Weapon_M870,
    E::Weapon_USAS12,
    E::Weapon_Negev,
    E::Weapon_RFB,
    E::Weapon_MK14,
    E::Weapon_G3,
    E::Weapon_CoachGun,
    E::Weapon_HK21,
    E::Weapon_SVD,
    E::Weapon_ArmselStriker,
    E::Weapon_AKS74U,
    E::Weapon_Famas,
    E::Weapon_SA80,
    E::Weapon_ASVAL,
    E::Weapon_QBZ95,
    E::Weapon_MG5,
    E::Weapon_Saiga12,
    E::Weapon_PX4,
    E::Weapon_SVU,
    E::Weapon_M79,
    E::Weapon_M320,
    E::Weapon_HK69,
    E::Weapon_XM25,
    E::Weapon_3GL,
    E::Weapon_M72,
    E::Weapon_RPG7,
    E::Weapon_PZF3,
    E::Weapon_G11K2,
    E::Weapon_9A91,
    E::Weapon_XM8,
    E::Weapon_F2000,
    E::Weapon_Stechkin,
    E::Weapon_CZ75,
    E::Weapon_Unica6,
    E::Weapon_MX4,
    E::Weapon_EVO,
    E::Weapon_HK416,
    E::Weapon_FMG,
    E::Weapon_PP2000,
    E::Weapon_M24,
    E::Weapon_SV98,
    E::Weapon_AWM,
    E::Weapon_M2010,
    E::Weapon_Crossbow,
    E::Weapon_DSR1,
    E::Weapon_M200,
    E::Weapon_SL8,
    E::Weapon_PSG1,
    E::Weapon_WA2000,
    E::Weapon_SPX,
    E::Weapon_Spas15,
    E::Weapon_MAG7,
    E::Weapon_MG4,
    E::Weapon_Stoner63,
    E::Weapon_AT4,
    E::Weapon_MK13,
    E::Weapon_AEK971,
    E::Weapon_FNFAL,
    E::Weapon_Type89,
    E::Weapon_Type20,
    E::Weapon_MPL,
    E::Weapon_MP9,
    E::Weapon_AUGPara,
    E::Weapon_SWMP40,
    E::Weapon_P30,
    E::Weapon_P250,
    E::Weapon_SAT8,
    E::Weapon_MCS,
    E::Weapon_SG570,
    E::Weapon_M76,
    E::Weapon_MSG90,
    E::Weapon_ChinaLake,
    E::Weapon_GL6,
    E::Weapon_RPK16,
    E::Weapon_LSAT,
    E::Weapon_Type88,
    E::Weapon_MG36,
    E::Weapon_R93,
    E::Weapon_T5000,
    E::Weapon_M82,
    E::Weapon_M95,
    E::Weapon_OTs14,
    E::Weapon_CombinationGun,
    E::Weapon_M30,
    E::Weapon_SCARH,
    E::Weapon_G36,
    E::Weapon_BoysATR,
    E::Weapon_AS50,
    E::Weapon_G2SASS,
    E::Weapon_SG12,
    E::Weapon_FNC,
    E::Weapon_SIG550,
    E::Weapon_FABGlock18,
    E::Weapon_PL14,
    E::Weapon_Rhino,
    E::Weapon_RagingBull,
    E::Weapon_NS2000,
    E::Weapon_DP12,
    E::Weapon_FN15,
    E::Weapon_Saiga,
    E::Weapon_M240,
    E::Weapon_Trident,
    E::Weapon_NTW20,
    E::Weapon_VSSK,
    E::Weapon_GM94,
    E::Weapon_RG6,
    E::Weapon_AF2011,
    E::Weapon_Six12,
    E::Weapon_P2000,
    E::Weapon_Uzi,
    E::Weapon_RoniKit,
    E::Weapon_AK74,
    E::Weapon_Galil,
    E::Weapon_SKS,
    E::Weapon_C96Carbine,
    E::Weapon_MK47,
    E::Weapon_AR249,
    E::Weapon_CZ95,
    E::Weapon_HK169,
    E::Weapon_Nova,
    E::Weapon_MicroUzi,
    E::Weapon_SR1,
    E::Weapon_VP9,
    E::Weapon_Maxim9,
    E::Weapon_SDK,
    E::Weapon_DeLisleCarbine,
    E::Weapon_SteyrGL40,
    E::Weapon_MBTLAW,
    E::Weapon_PSRL1,
    E::Weapon_X95SMG,
    E::Weapon_K12,
    E::Weapon_DesertEagle357,
    E::Weapon_PAW20,
    E::Weapon_KG9,
    E::Weapon_AKAlfa,
    E::Weapon_StonerLAMG,
    E::Weapon_TAC50,
    E::Weapon_MagnumRevolverCarbine,
    E::Hat_SkullBandana,
    E::Hat_Beret,
    E::Hat_OfficerCap,
    E::Hat_MilitaryHelmetWithSkullBandana    };
    return list;
}

namespace {

PlayerData& Data() { return PlayerDataManager::SavedData(); }

void SetSprite(Engine::GameObject* o, const std::string& sprite) {
    if (!o) return;
    if (auto* image = o->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
}

// Null when the loadout view doesn't exist or returns no entry for the item. Callers test for it
// before reading a cost or sprite.
const EquipmentInfo* InfoOf(Equipment item) {
    EquipmentView* loadout = EquipmentView::Instance();
    return loadout ? loadout->GetEquipmentInfo(item) : nullptr;
}

} // namespace

void ItemDiscountView::OnInitialized() {
    m_Instance = this;
    LoadoutArt::EnsureGenerated();
    // The built-in list is used only if none was set on the view. It is filled in before the check
    // below, so both sources are held to the same rule.
    if (m_DiscountCandiates.empty()) m_DiscountCandiates = DefaultCandidates();
    // Candidates from scene data must be items of the catalogue.
    const auto known = std::remove_if(m_DiscountCandiates.begin(), m_DiscountCandiates.end(), [](Equipment e) {
        // None is refused even if the catalogue should know it, because an offer of None would
        // read as having no offer at all.
        if (EquipmentCatalogue::Has(e) && e != Equipment::None) return false;
        Engine::Log::Warning(Engine::Str("Sale candidate ", static_cast<int>(e), " is not in the catalogue; left out."));
        return true;
    });
    // remove_if only moves the kept items to the front and returns where they end; this call cuts
    // off the leftover tail.
    m_DiscountCandiates.erase(known, m_DiscountCandiates.end());
    Widgets::OnClick(m_ExitButton, *this, [this] { Close(); });
    Widgets::OnClick(m_BuyButton, *this, [this] { BuyEquipment(); });
    // A purchase in the shop can change the balance shown beside the offer, so the line is
    // rewritten after each one.
    if (ShopView* shop = ShopView::Instance()) shop->OnPurchase().AddListener(*this, [this] { UpdateCashOrGoldText(); });
    // The rate is drawn once during setup, before UpdateView first needs it. When the item is
    // replaced later, the new one is offered at the same rate.
    m_DiscountRate = Rates[Engine::Random::Range(0, 23)];
}

void ItemDiscountView::OnPostInitialize() { UpdateView(); }

void ItemDiscountView::OnShow() {
    // Bought elsewhere since the offer was written: offer another one.
    if (m_EquipmentForSale == Equipment::None || Data().HasEquipment(m_EquipmentForSale)) UpdateView();
    // The balance may have changed while the view was hidden, so it is refreshed even when the
    // offer itself stays.
    UpdateCashOrGoldText();
}

void ItemDiscountView::OnEscaped() { Close(); }

void ItemDiscountView::OnLanguageChanged(const I18N::LanguageScheme& t) {
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), t.itemDiscountView.close);
    Widgets::SetText(m_LimitedOfferText, t.itemDiscountView.limitedSale);
}

// False for an empty list as well as for one whose items are all owned.
bool ItemDiscountView::HasItemLeftToSale() const {
    return std::any_of(m_DiscountCandiates.begin(), m_DiscountCandiates.end(),
                       [](Equipment e) { return !Data().HasEquipment(e); });
}

// Gathers the items not owned, shuffles them and takes the first. With three candidates of which
// one is owned, the choice is between the other two. None comes back when nothing is left.
Equipment ItemDiscountView::GetEquipmentForSale() const {
    std::vector<Equipment> left;
    for (Equipment e : m_DiscountCandiates)
        if (!Data().HasEquipment(e)) left.push_back(e);
    if (left.empty()) return Equipment::None;
    Extensions::Shuffle(left);
    return left.front();
}

// The rate is the share still to pay, not the part taken off. At 0.75 a cost of 1999 gives
// 1499.25, and the cast drops the fraction to 1499.
int ItemDiscountView::GetDiscountedCost(int cost) const { return static_cast<int>(m_DiscountRate * static_cast<float>(cost)); }

// Integer division rounds down, and the lower bound keeps a cheap item from costing nothing. If
// GoldPerCash were 1000, a cost of 2500 would be 2 gold and one of 400 would be 1 gold instead of
// 0.
int ItemDiscountView::GetGoldCost(int cash) { return std::max(1, cash / GameSettings::GoldPerCash); }

void ItemDiscountView::UpdateView() {
    // With everything owned the method leaves the view and m_EquipmentForSale as they were. A
    // caller that needs a fresh offer has to test ownership again afterwards, as BuyEquipment
    // does.
    if (!HasItemLeftToSale()) return;
    m_EquipmentForSale = GetEquipmentForSale();
    const EquipmentInfo* info = InfoOf(m_EquipmentForSale);
    if (m_EquipmentForSale == Equipment::None || !info) {
        Engine::Log::Warning("Can't found Equipment For Sale. This won't happen normally.");
        // Resetting to None makes BuyEquipment and the balance line do nothing, and lets the next
        // OnShow try for another offer. This branch is reached when no info can be had for the
        // chosen item.
        m_EquipmentForSale = Equipment::None;
        ViewManager::HidePopup();
        return;
    }
    const auto& t = I18N::LanguageManager::Data();
    // An item with a fitSprite uses the wide picture and any other the normal one. Both sprites
    // are set, but just one of the two images is made active.
    const bool wide = !info->fitSprite.empty();
    SetSprite(m_EquipmentWideImage, info->fitSprite);
    SetSprite(m_EquipmentImage, info->sprite);
    if (m_EquipmentWideImage) m_EquipmentWideImage->SetActive(wide);
    if (m_EquipmentImage) m_EquipmentImage->SetActive(!wide);
    SetSprite(m_EquipmentGlowImage, EquipmentInfoCatalogue::GetGlowImage(*info));
    Widgets::SetText(m_EquipmentName, info->name);
    // The discount is taken on the cash cost and only then turned into gold. BuyEquipment follows
    // the same order, and must go on doing so for the price on the button to be the price charged.
    const int discounted = GetDiscountedCost(info->cost);
    if (info->goldOnly) {
        Widgets::SetText(m_OriginalCostText, TextFormat::Format("{0}G", {GetGoldCost(info->cost)}));
        Widgets::SetText(Widgets::ButtonLabel(m_BuyButton), TextFormat::Format("{0} ({1}G)", {t.itemDiscountView.buy, GetGoldCost(discounted)}));
    } else {
        Widgets::SetText(m_OriginalCostText, TextFormat::Format("${0}", {NumberFormat::Grouped(std::int64_t{info->cost})}));
        Widgets::SetText(Widgets::ButtonLabel(m_BuyButton),
                         TextFormat::Format("{0} (${1})", {t.itemDiscountView.buy, NumberFormat::Grouped(std::int64_t{discounted})}));
    }
    // Shows the part taken off, the complement of the rate: 0.75 gives 25.
    Widgets::SetText(m_DiscountedRateText, TextFormat::Format("-{0}%", {(1.0f - m_DiscountRate) * 100.0f}));
    UpdateCashOrGoldText();
}

// Shows the balance in the currency the offer is sold for, gold for a goldOnly item and cash
// otherwise. Without an offer or its info the old text stays.
void ItemDiscountView::UpdateCashOrGoldText() {
    const EquipmentInfo* info = InfoOf(m_EquipmentForSale);
    if (m_EquipmentForSale == Equipment::None || !info) return;
    const auto& t = I18N::LanguageManager::Data();
    Widgets::SetText(m_CashText, info->goldOnly ? TextFormat::Format(t.itemDiscountView.remainGoldBalance, {Data().gold}, "itemDiscountView.remainGoldBalance")
                                                : TextFormat::Format(t.itemDiscountView.remainCashBalance, {Data().cash}, "itemDiscountView.remainCashBalance"));
}

void ItemDiscountView::BuyEquipment() {
    if (m_EquipmentForSale == Equipment::None) return;
    // Bought on the loadout screen meanwhile: never charge twice.
    if (Data().HasEquipment(m_EquipmentForSale)) {
        PlayErrorSound();
        UpdateView();
        // If UpdateView found another item, the popup stays open with the new offer and the player
        // has to press buy again. If none was left, the item is still the owned one or None, and
        // the popup goes away.
        if (m_EquipmentForSale == Equipment::None || Data().HasEquipment(m_EquipmentForSale)) ViewManager::HidePopup();
        return;
    }
    const EquipmentInfo* info = InfoOf(m_EquipmentForSale);
    if (!info) return;
    const bool gold = info->goldOnly;
    const int cash = GetDiscountedCost(info->cost);
    // For a gold item the discounted cash cost is an intermediate step, and the gold derived from
    // it is what gets charged.
    const int price = gold ? GetGoldCost(cash) : cash;
    const PurchaseResult result = ProfilePurchase::Commit(ProfilePurchase::EquipmentAt(
        m_EquipmentForSale, gold ? PurchaseCurrency::Gold : PurchaseCurrency::Cash, price, TransactionType::PurchaseDiscountedWeapon));
    // The callback leads to the shop. It hands this view to SetReactivatePopupView before hiding
    // the popup, and switches views only if a shop exists.
    const bool bought = PurchaseDialogs::Settled(result, gold ? PurchaseCurrency::Gold : PurchaseCurrency::Cash, [this] {
            ShopView::SetReactivatePopupView(this);
            ViewManager::HidePopup();
            if (ShopView::Instance()) ViewManager::SwitchView(ShopView::Instance());
        });
    // The sound, the balance notice and the closing below are for a completed purchase; otherwise
    // this method leaves the offer as it is.
    if (!bought) return;
    PlayPurchasedSound();
    EquipmentView::NotifyBalanceChanged();
    // m_EquipmentForSale still names the item just bought. The next OnShow finds it owned and has
    // UpdateView choose another.
    ViewManager::HidePopup();
}

void ItemDiscountView::Close() {
    // The exit button and the escape key both end up here. While the question is open, a further
    // press returns at once, so it neither repeats the sound nor stacks a second dialog.
    if (m_TryClosing) return;
    m_TryClosing = true;
    PlayCancelSound();
    const auto& t = I18N::LanguageManager::Data();
    Dialog::Confirm({t.itemDiscountView.closeOfferAsk, t.itemDiscountView.closeOfferYes, t.itemDiscountView.closeOfferNo,
                     [this](bool yes) {
                         if (yes) ViewManager::HidePopup();
                         // Cleared for either answer. After a no the offer stays as it was and
                         // closing can be asked for again; after a yes the view can be closed
                         // again the next time it is shown.
                         m_TryClosing = false;
                     }});
}

} // namespace Tarvex::View
