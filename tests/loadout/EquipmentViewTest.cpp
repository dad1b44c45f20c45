/*
 * Drives the loadout, shop, skills, upgrade and sale screens in the real start scene, by button
 * presses, injected pointers and keys. The fixture boots the game, gives the profile 5000 cash and
 * 200 gold, saves it and opens the loadout view. Data() is the live profile, while Reread() and
 * RereadLedger() decode the files again, so a purchase can be checked in memory and on disk.
 * Presses are followed by a few stepped frames, because views and input react during those. Prices
 * and balances carry on from one press to the next within a test, so inserting a purchase shifts
 * the numbers after it.
 */
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/StartScene.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Sprites.h"
#include "loadout/CharacterPreview.h"
#include "loadout/EquipmentView.h"
#include "loadout/LoadoutTexts.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "menus/MainView.h"
#include "loadout/ShopView.h"
#include "loadout/SkillsView.h"
#include "loadout/ItemDiscountView.h"
#include "loadout/CharacterUpgradeView.h"
#include "app/i18n/LanguageManager.h"
#include "engine/ui/Selectable.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIAnimator.h"
#include "characters/HumanoidRig.h"
#include "engine/gfx/SpriteRenderer.h"
#include "characters/CosmeticController.h"
#include "menus/MenuPictures.h"
#include <cmath>
#include "engine/storage/Prefs.h"
#include "engine/services/AdvertService.h"
#include "profile/AccountBookManager.h"
#include "profile/EncipheredFile.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileTestSupport.h"
#include "support/UnwritableDir.h"

using namespace Tarvex;
using namespace Tarvex::View;
using UI::Widgets;

namespace {

// The game's start scene with the loadout screen opened as the main menu opens it.
class LoadoutScreen : public TestSupport::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        AttachInput();
        // The language is chosen: no first-run picker over the screens.
        Engine::Prefs::SetInt("LanguageSelected", 1);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Boot"));
        // Boot leads on to the Start scene over several frames. The limit is 400 steps of 0.05 s,
        // 20 simulated seconds, after which the next line fails instead of the loop hanging.
        for (int i = 0; i < 400 && !Started(); ++i) Step(1, 0.05f);
        ASSERT_TRUE(Started());
        // The day's reward calendar is claimed: nothing lies over the screens.
        if (auto* popup = ViewManager::Instance()->PopupView(); popup && popup->ClassName() == "DailyRewardView")
            ViewManager::HidePopup();
        view = EquipmentView::Instance();
        ASSERT_NE(view, nullptr);
        // Fixed balances that the expected amounts below count from. They are saved so that memory
        // and file agree before a test changes either.
        Data().cash = 5000;
        Data().gold = 200;
        ASSERT_TRUE(PlayerDataManager::Save());
        GlobalData::GameMode = GameMode::None;
        // The exit button goes back to this view, so it must be set before the loadout view
        // becomes the current one.
        EquipmentView::SetReturningView(ViewManager::CurrentView());
        ViewManager::SwitchView(view);
        Step(2, 0.05f);
    }
    // Both conditions are needed: the scene can be active before its StartScene object reports
    // that the game has started, and the object may not exist yet.
    static bool Started() {
        auto* start = Engine::Runtime::Get().FindObjectOfType<StartScene>();
        return Engine::SceneManager::ActiveSceneName() == "Start" && start && start->GameStarted();
    }
    // Returned by reference: tests write through it to set up levels and items without going
    // through a purchase.
    static PlayerData& Data() { return PlayerDataManager::SavedData(); }
    // Reads the profile from its file, past the copy in memory. A file that cannot be loaded gives
    // a blank profile, so comparisons with a bought item or a balance then fail.
    static PlayerData Reread() {
        auto d = EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
        return d ? *d : PlayerData{};
    }
    // Counts the cash and gold entries in the saved account book, with 0 for a book that cannot be
    // loaded.
    static std::size_t RereadLedger() {
        auto b = EncipheredFile::Load<AccountBook>(AccountBookManager::FilePath(), "Account book", AccountBook::FromJsonText);
        return b ? b->c.size() + b->g.size() : 0;
    }
    // Refuses a button that a player could not see, so a press also proves that its panel is open.
    // A failed ASSERT leaves this helper but not the calling test.
    void Press(Engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << button->Name();
        Widgets::Click(button);
        Step(2, 0.05f);
    }
    void OpenSlot(const char* slot) { Press(view->m_Slots->Find(slot)); }
    void Cell(Equipment item) {
        ASSERT_TRUE(view->PressCell(item)) << static_cast<int>(item);
        Step(1, 0.05f);
    }
    // The confirm dialog must already be open; the frames afterwards let its answer take effect.
    void AnswerDialog(bool yes) {
        ASSERT_TRUE(Dialog::ConfirmActive());
        Dialog::Instance()->CloseConfirm(yes);
        Step(2, 0.05f);
    }
    // An item not owned whose cell shows inside the list now.
    Equipment VisibleUnownedCell() const {
        const auto nodes = Engine::UI::Canvas::BuildNodes();
        for (const auto& grid : view->ShownGrids())
            for (Equipment item : grid) {
                if (Data().HasEquipment(item)) continue;
                Engine::GameObject* cell = view->CellButton(item);
                for (const auto& n : nodes)
                    if (n.object == cell && n.clip.Contains(n.rect.Center()) && n.rect.Center().y > 60) return item;
            }
        return Equipment::None;
    }
    // Press and release fall into separate frames, so the input system sees the key go down before
    // it comes up.
    static void Key(const char* name) {
        Engine::Input::InjectKeyDown(name);
        Step(1, 0.05f);
        Engine::Input::InjectKeyUp(name);
        Step(1, 0.05f);
    }
    EquipmentView* view = nullptr;
};

} // namespace

TEST_F(LoadoutScreen, BuyEquipFitUpgradeAndTierUpByTheButtons) {
    // Reached as a player reaches it: the main menu's loadout button.
    auto* hub = dynamic_cast<View::MainView*>(Menus::SetupRoute::FindView("MainView"));
    ASSERT_NE(hub, nullptr);
    ViewManager::SwitchView(hub);
    Step(2, 0.05f);
    Press(hub->m_EquipmentsButton);
    ASSERT_EQ(ViewManager::CurrentView(), view);
    Press(view->m_PerkButtons->Find("Rifleman"));
    EXPECT_EQ(view->SelectedPerk(), PerkType::Rifleman);
    // Compares addresses: ActivePerk must point into the live profile, since a copy would miss
    // later changes to level and tier.
    EXPECT_EQ(GlobalData::ActivePerk, &Data().GetPerkData(PerkType::Rifleman));

    // The Rifleman's own class comes first, no heavy weapons.
    OpenSlot("PrimaryWeapon");
    ASSERT_TRUE(view->SelectPanelOpen());
    ASSERT_EQ(view->ShownGrids().size(), 13u);
    EXPECT_EQ(view->ShownGrids()[0].front(), Equipment::Weapon_K1);  // the cheapest cash rifle

    // Buy an AK-47 with cash: 1200.
    const std::size_t ledgerBefore = AccountBookManager::AccountBook().c.size();
    Cell(Equipment::Weapon_AK47);
    ASSERT_TRUE(view->ConfirmPanelOpen());
    EXPECT_NE(view->LastStatsText().find("RPM"), std::string::npos);
    Press(view->m_BuyEquipmentWithCashButton);
    // 5000 - 1200 = 3800. The same amount and the item are then read back from the file, and the
    // book must have grown by one entry in memory and on disk.
    EXPECT_EQ(Data().cash, 3800);
    EXPECT_TRUE(Data().HasEquipment(Equipment::Weapon_AK47));
    EXPECT_EQ(AccountBookManager::AccountBook().c.size(), ledgerBefore + 1);
    EXPECT_EQ(Reread().cash, 3800);
    EXPECT_TRUE(Reread().HasEquipment(Equipment::Weapon_AK47));
    EXPECT_EQ(RereadLedger(), ledgerBefore + 1);
    EXPECT_TRUE(view->SelectPanelOpen());  // a weapon is bought, not equipped
    EXPECT_FALSE(view->ConfirmPanelOpen());

    // Equip it.
    Cell(Equipment::Weapon_AK47);
    Press(view->m_EquipButton);
    EXPECT_EQ(Data().GetPerkWeaponEquipment(PerkType::Rifleman).primaryWeapon, Equipment::Weapon_AK47);
    EXPECT_FALSE(view->SelectPanelOpen());
    // The figure must show the new weapon at once, not only after the view is opened again.
    EXPECT_EQ(view->m_Preview->GetComponent<CharacterPreview>()->Shown().Equipment.primaryWeapon, Equipment::Weapon_AK47);

    // Fit a gadget bought with gold: a gadget is equipped at once.
    OpenSlot("PrimaryWeaponGadget1");
    EXPECT_EQ(view->ShownGrids()[0].front(), Equipment::None);
    Cell(Equipment::WeaponGadget_AmmoRifleHP);  // 1000 g: 20 gold
    Press(view->m_BuyEquipmentWithGoldOnlyButton);
    // 200 - 20 = 180. No press of the equip button follows, yet the next line expects the gadget
    // in its slot.
    EXPECT_EQ(Data().gold, 180);
    EXPECT_EQ(Data().GetPerkWeaponEquipment(PerkType::Rifleman).primaryWeaponGadget1, Equipment::WeaponGadget_AmmoRifleHP);
    // The next gadget slot offers no second ammunition.
    OpenSlot("PrimaryWeaponGadget2");
    for (Equipment e : view->ShownGrids()[0]) EXPECT_NE(e, Equipment::WeaponGadget_AmmoRifleFMJ);
    Press(view->m_SelectEquipmentExitButton);

    // A gold upgrade: Penetration Power of the AK-47 (1200 x 0.25 x 2 = 600 cash: 12 gold).
    Press(view->m_PrimaryWeaponUpgradeButton);
    ASSERT_TRUE(view->UpgradePanelOpen());
    Engine::GameObject* rows = view->m_WeaponUpgradeGroupContainer;
    Step(1, 0.05f);
    Engine::GameObject* penetration = nullptr;
    std::vector<Engine::GameObject*> live;
    // Inactive children are left out so that the index counts the rows a player sees. There must
    // be six, one per upgrade.
    for (Engine::Transform* row : rows->GetTransform().Children())
        if (row->GetGameObject().ActiveSelf()) live.push_back(&row->GetGameObject());
    ASSERT_EQ(live.size(), 6u);
    // The fourth row is Penetration Power; the level checked below proves that the right button
    // was found.
    penetration = live[3]->Find("BuyUpgradeButton");
    Press(penetration);
    EXPECT_EQ(Data().gold, 168);
    EXPECT_EQ(Data().GetWeaponUpgradeLevel(Equipment::Weapon_AK47, WeaponUpgradeType::PenetrationPower), 1);
    Press(view->m_WeaponUpgradeCloseButton);

    // Tier up once the class is at the top level.
    Data().GetPerkData(PerkType::Rifleman).level = 50;
    Press(view->m_PerkButtons->Find("Rifleman"));
    Press(view->m_TierUpButton);
    ASSERT_TRUE(view->m_ConfirmTierUpPanel->ActiveSelf());
    // The panel announces the 3000 cash that is added to the balance at the end of this test.
    EXPECT_NE(Widgets::GetText(view->m_ConfirmTierUpBonusText).find("3000"), std::string::npos);
    Press(view->m_ConfirmTierUpConfirmButton);
    AnswerDialog(true);
    ASSERT_TRUE(view->m_TierUpPanel->ActiveSelf());
    // The old tier stays on show while the intro plays, although the tier-up has already been
    // confirmed.
    EXPECT_EQ(Widgets::GetText(view->m_TierUpPerkTierText), "T0");
    auto state = [](Engine::GameObject* o) { return o->GetComponent<Engine::UI::UIAnimator>()->CurrentState(); };
    EXPECT_EQ(state(view->m_TierUpPanel->Find("Box")), "Intro");
    EXPECT_EQ(state(view->m_TierUpPerkIcon), "Intro");
    // 60 steps of 0.05 s make 3 s, and the two steps after the dialog add 0.1 s: still short of
    // the change at 3.6 s. The next 20 steps bring it to 4.1 s.
    Step(60, 0.05f);
    EXPECT_EQ(Widgets::GetText(view->m_TierUpPerkTierText), "T0");
    Step(20, 0.05f);  // the intro: the new tier after 3.6 s
    EXPECT_EQ(Widgets::GetText(view->m_TierUpPerkTierText), "T1");
    EXPECT_EQ(state(view->m_TierUpPerkTierText), "Reveal");
    Press(view->m_TierUpAcceptButton);
    EXPECT_TRUE(view->m_EquipmentBaseContainer->ActiveSelf());
    Press(view->m_ShowTierBonusButton);
    EXPECT_TRUE(view->m_TierExplanationText->ActiveSelf());
    EXPECT_NE(Widgets::GetText(view->m_TierExplanationBonusText).find("Max HP +50"), std::string::npos);
    Press(view->m_TierExplanationCloseButton);
    // Tiering up trades the level for the tier: level 50 goes back to 0, and 3000 cash and 10 gold
    // are paid out.
    EXPECT_EQ(Data().GetPerkData(PerkType::Rifleman).tier, 1);
    EXPECT_EQ(Data().GetPerkData(PerkType::Rifleman).level, 0);
    EXPECT_EQ(Data().cash, 3800 + 3000);
    EXPECT_EQ(Data().gold, 168 + 10);
    EXPECT_EQ(Reread().GetPerkData(PerkType::Rifleman).tier, 1);
    // At level 0 the class no longer qualifies, so the button has to disappear again.
    EXPECT_FALSE(view->m_TierUpButton->ActiveSelf());
}

TEST_F(LoadoutScreen, WithAnUnwritableDataFolderNothingIsBoughtOrChanged) {
    Press(view->m_PerkButtons->Find("Rifleman"));
    Data().GetPerkData(PerkType::Rifleman).level = 50;
    // Saved before the folder is locked, so that the snapshots of memory and file below start from
    // the same state.
    ASSERT_TRUE(PlayerDataManager::Save());
    Press(view->m_PerkButtons->Find("Rifleman"));
    const std::string memory = Data().ToJsonText();
    const std::string file = Engine::FileSystem::Read(PlayerDataManager::FilePath()).value_or("");
    const std::size_t ledger = RereadLedger();
    // Compares memory, the profile file and both forms of the ledger with the snapshots. A failed
    // purchase must put the profile in memory back as well, or the next successful save would
    // write it out.
    auto unchanged = [&](const char* what) {
        PlayerData now = Data();
        const PlayerData before = PlayerData::FromJsonText(memory);
        // Play time and the update stamp move on with the stepped frames. They are taken from the
        // snapshot in a copy of the profile, so that only real changes count.
        now.totalPlayTime = before.totalPlayTime;
        now.lastUpdatedTime = before.lastUpdatedTime;
        EXPECT_EQ(now.ToJsonText(), memory) << what;
        EXPECT_EQ(Engine::FileSystem::Read(PlayerDataManager::FilePath()).value_or(""), file) << what;
        EXPECT_EQ(RereadLedger(), ledger) << what;
        EXPECT_EQ(AccountBookManager::AccountBook().c.size() + AccountBookManager::AccountBook().g.size(), ledger) << what;
    };
    // Named, so that it lives to the end of the test: a temporary would be gone after this
    // statement and the presses below would save normally.
    TestSupport::UnwritableDir locked(PlayerDataManager::FilePath().parent_path());

    OpenSlot("PrimaryWeapon");
    Cell(Equipment::Weapon_AK47);
    Press(view->m_BuyEquipmentWithCashButton);
    unchanged("weapon with cash");
    EXPECT_TRUE(Logged("could not be saved"));
    // Press demands a visible button, so this also shows that the confirm panel stays open after
    // the failed cash purchase.
    Press(view->m_BuyEquipmentWithGoldButton);
    unchanged("weapon with gold");
    Press(view->m_BuyEquipmentExitButton);
    Press(view->m_SelectEquipmentExitButton);

    OpenSlot("Hat");
    Cell(Equipment::Hat_Cowboy);
    Press(view->m_BuyEquipmentWithCashButton);
    unchanged("hat");
    Press(view->m_BuyEquipmentExitButton);
    Press(view->m_SelectEquipmentExitButton);

    Press(view->m_PrimaryWeaponUpgradeButton);
    std::vector<Engine::GameObject*> live;
    for (Engine::Transform* row : view->m_WeaponUpgradeGroupContainer->GetTransform().Children())
        if (row->GetGameObject().ActiveSelf()) live.push_back(&row->GetGameObject());
    ASSERT_EQ(live.size(), 6u);
    Press(live[0]->Find("BuyUpgradeButton"));
    // Opening the panel created the weapon's upgrade group in memory only.
    PlayerData now = Data();
    EXPECT_EQ(now.GetWeaponUpgradeLevel(Data().GetPerkWeaponEquipment(PerkType::Rifleman).primaryWeapon,
                                        WeaponUpgradeType::Accuracy), 0);
    Press(view->m_WeaponUpgradeCloseButton);

    Press(view->m_TierUpButton);
    Press(view->m_ConfirmTierUpConfirmButton);
    AnswerDialog(true);
    // The tier-up was confirmed but could not be saved, so the tier is back at 0.
    EXPECT_EQ(Data().GetPerkData(PerkType::Rifleman).tier, 0);
    // Undoing the change must not leave ActivePerk pointing at a discarded profile object.
    EXPECT_EQ(GlobalData::ActivePerk, &Data().GetPerkData(PerkType::Rifleman));
}

TEST_F(LoadoutScreen, TheShopPaysOneAdvertAtATimeAndOnce) {
    Engine::AdvertService::Configure({true, 1.0f, true});
    ShopView* shop = ShopView::Instance();
    ASSERT_NE(shop, nullptr);
    ShopView::SetReturningView(view);
    ViewManager::SwitchView(shop);
    Step(2, 0.05f);
    // The balances are taken before the first advert, so that the reward can be checked as an
    // exact difference.
    const int cash = Data().cash, gold = Data().gold;
    const std::size_t ledger = AccountBookManager::AccountBook().c.size() + AccountBookManager::AccountBook().g.size();
    Press(shop->m_WatchAdsCashButton);
    ASSERT_TRUE(shop->AdsPlaying());
    Press(shop->m_WatchAdsGoldButton);  // refused while the first runs
    Press(shop->m_WatchAdsCashButton);
    // Watched to the end, then closed by its close button.
    for (int i = 0; i < 100 && Engine::AdvertService::SecondsLeft() > 0; ++i) Step(1, 0.05f);
    Engine::AdvertService::Close();
    // The shop may notice the closed advert some frames later, so it gets up to one simulated
    // second.
    for (int i = 0; i < 20 && shop->AdsPlaying(); ++i) Step(1, 0.05f);
    EXPECT_FALSE(shop->AdsPlaying());
    // Two presses on the cash button and one on the gold button pay 100 cash once, with no gold
    // and a single entry in the book.
    EXPECT_EQ(Data().cash, cash + 100);
    EXPECT_EQ(Data().gold, gold);
    ASSERT_EQ(AccountBookManager::AccountBook().c.size() + AccountBookManager::AccountBook().g.size(), ledger + 1);
    EXPECT_EQ(AccountBookManager::AccountBook().c.back().y, TransactionType::WatchAdvertisement);
    EXPECT_EQ(Reread().cash, cash + 100);
    // An open alert would still lie over the shop when its exit button is pressed.
    if (Dialog::AlertActive()) Dialog::CloseAll();
    Press(shop->m_ExitButton);
    EXPECT_EQ(ViewManager::CurrentView(), view);
}

TEST_F(LoadoutScreen, SkillsSellTheNextLevelUpToTen) {
    SkillsView* skills = SkillsView::Instance();
    ASSERT_NE(skills, nullptr);
    ViewManager::SwitchView(skills);
    Step(2, 0.05f);
    // The top bar's options come back to the skills.
    Press(TopBarView::Instance()->m_OptionsButton);
    ASSERT_EQ(ViewManager::CurrentView()->ClassName(), "OptionsView");
    ViewManager::HandleEscape();
    Step(2, 0.05f);
    EXPECT_EQ(ViewManager::CurrentView(), skills);
    // No skill has been chosen yet, so there is nothing to buy and the button must be disabled.
    EXPECT_FALSE(skills->m_BuySkillWithCashButton->GetComponent<Engine::UI::Selectable>()->IsInteractable());
    Press(skills->ItemOf(Skill::FastReload));
    EXPECT_EQ(skills->SelectedSkill(), Skill::FastReload);
    const int cash = Data().cash;
    Press(skills->m_BuySkillWithCashButton);
    EXPECT_EQ(Data().GetSkillLevel(Skill::FastReload), 1);
    EXPECT_EQ(Data().cash, cash - 50);
    EXPECT_EQ(Reread().GetSkillLevel(Skill::FastReload), 1);
    // Set directly to the last level but one. Selecting the skill again brings the view up to date
    // before the final purchase.
    Data().SetSkillLevel(Skill::FastReload, 9);
    skills->SelectSkill(Skill::FastReload);
    const int gold = Data().gold;
    Press(skills->m_BuySkillWithGoldButton);
    EXPECT_EQ(Data().gold, gold - 10);
    EXPECT_EQ(Data().GetSkillLevel(Skill::FastReload), 10);
    // Level 10 is the end: the button is disabled, and the item's label reads (10/10).
    EXPECT_FALSE(skills->m_BuySkillWithGoldButton->GetComponent<Engine::UI::Selectable>()->IsInteractable());
    EXPECT_EQ(Widgets::GetText(skills->ItemOf(Skill::FastReload)->Find("SkillLevel")), "(10/10)");
    // The effects are looked up at fixed levels: 7.5 for FastReload at 3, 12 for ToughSkin at 3
    // and 200 for ReinforcedObstacle at 10.
    EXPECT_NE(SkillsView::GetSkillEffect(Skill::FastReload, 3, "#fff", I18N::LanguageManager::Data()).find("7.5"), std::string::npos);
    EXPECT_NE(SkillsView::GetSkillEffect(Skill::ToughSkin, 3, "#fff", I18N::LanguageManager::Data()).find("12"), std::string::npos);
    EXPECT_NE(SkillsView::GetSkillEffect(Skill::ReinforcedObstacle, 10, "#fff", I18N::LanguageManager::Data()).find("200"),
              std::string::npos);
}

TEST_F(LoadoutScreen, CharacterUpgradesSellCashLevelsThenGoldOnly) {
    CharacterUpgradeView* screen = CharacterUpgradeView::Instance();
    ASSERT_NE(screen, nullptr);
    ViewManager::SwitchView(screen);
    Step(2, 0.05f);
    Engine::GameObject* item = screen->ItemOf(CharacterUpgradeType::GlobalDamageResistance);
    ASSERT_NE(item, nullptr);
    const int cash = Data().cash;
    Press(item->Find("Body/BuyCashButton"));
    EXPECT_EQ(Data().GetCharacterUpgrade(CharacterUpgradeType::GlobalDamageResistance).Level, 1);
    EXPECT_EQ(Data().cash, cash - 300);
    EXPECT_EQ(Reread().GetCharacterUpgrade(CharacterUpgradeType::GlobalDamageResistance).Level, 1);
    EXPECT_NE(screen->GetStatusText().find("(+1)"), std::string::npos);
    // From level 8 on only gold is offered: level 9 costs 54 gold.
    Data().GetCharacterUpgrade(CharacterUpgradeType::GlobalDamageResistance).Level = 8;
    // The level was changed in the profile only, so the list is generated again. The item is then
    // looked up anew, because the old pointer belongs to the former list.
    screen->GenerateUpgradeItems();
    item = screen->ItemOf(CharacterUpgradeType::GlobalDamageResistance);
    // The cash button is hidden and not merely disabled once an upgrade is sold for gold alone.
    EXPECT_FALSE(item->Find("Body/BuyCashButton")->ActiveSelf());
    const int gold = Data().gold;
    Press(item->Find("Body/BuyGoldButton"));
    EXPECT_EQ(Data().gold, gold - 54);
    EXPECT_EQ(Data().GetCharacterUpgrade(CharacterUpgradeType::GlobalDamageResistance).Level, 9);
}

TEST_F(LoadoutScreen, TheSaleChecksTheOfferAgainAndSellsItOnce) {
    ItemDiscountView* sale = ItemDiscountView::Instance();
    ASSERT_NE(sale, nullptr);
    // Two known candidates replace the sale's own, so that after one is gone exactly one is left
    // to offer.
    sale->m_DiscountCandiates = {Equipment::Weapon_SCARL, Equipment::Weapon_AK47};  // 1050 and 1200
    // The rate is the share still to be paid, so 0.75 is shown as -25%.
    sale->SetDiscountRate(0.75f);
    sale->UpdateView();
    const Equipment first = sale->EquipmentForSale();
    // Either candidate may come up, so the test works out the other one and its price from what
    // was offered.
    ASSERT_TRUE(first == Equipment::Weapon_SCARL || first == Equipment::Weapon_AK47);
    const Equipment other = first == Equipment::Weapon_SCARL ? Equipment::Weapon_AK47 : Equipment::Weapon_SCARL;
    EXPECT_EQ(Widgets::GetText(sale->m_DiscountedRateText), "-25%");
    ViewManager::DisplayAsPopup(sale);
    Step(1, 0.05f);
    // The offered item is bought on the loadout screen meanwhile: the sale offers the other.
    Data().AddEquipment(first);
    const int cash = Data().cash;
    // The offer is checked again at the press: the item is owned by now, so nothing is charged and
    // the sale moves on to the other candidate.
    Press(sale->m_BuyButton);
    EXPECT_EQ(Data().cash, cash);
    EXPECT_EQ(sale->EquipmentForSale(), other);
    Press(sale->m_BuyButton);
    // The price is cut down to whole cash: 0.75 x 1200 = 900 for the AK-47, and 0.75 x 1050 =
    // 787.5 becomes 787 for the other.
    const int price = static_cast<int>(0.75f * (other == Equipment::Weapon_AK47 ? 1200.0f : 1050.0f));
    EXPECT_EQ(Data().cash, cash - price);
    EXPECT_TRUE(Data().HasEquipment(other));
    EXPECT_EQ(AccountBookManager::AccountBook().c.back().y, TransactionType::PurchaseDiscountedWeapon);
    EXPECT_FALSE(sale->HasItemLeftToSale());
    // 0.75 x 2500 = 1875 cash. At 50 cash to one gold that is 37.5, and the fraction is dropped.
    EXPECT_EQ(ItemDiscountView::GetGoldCost(static_cast<int>(0.75f * 2500)), 37);
}

namespace {
// Where a widget sits on the logical screen (y down), as pointers see it.
Engine::Vector2 ScreenCentre(Engine::GameObject* widget) {
    for (const auto& node : Engine::UI::Canvas::BuildNodes())
        if (node.object == widget) return {node.rect.x + node.rect.w * 0.5f, Engine::UI::Canvas::Height - (node.rect.y + node.rect.h * 0.5f)};
    ADD_FAILURE() << "not drawn: " << (widget ? widget->Name() : "null");
    return {};
}
} // namespace

TEST_F(LoadoutScreen, ADragThatStartsOnACellScrollsAndNeverOpensOrBuys) {
    OpenSlot("PrimaryWeapon");
    ASSERT_TRUE(view->SelectPanelOpen());
    // A cell under the clip edge would not receive the pointer, and an owned item could not show
    // that nothing was bought.
    const Equipment item = VisibleUnownedCell();
    ASSERT_NE(item, Equipment::None);
    Engine::GameObject* cell = view->CellButton(item);
    const Engine::Vector2 start = ScreenCentre(cell);
    auto* scroll = view->m_SelectItemScrollRect->GetComponent<Engine::UI::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    const float before = scroll->NormalizedPosition().y;
    const int cash = Data().cash;
    // Up the screen in steps, the way a finger scrolls the list.
    Engine::Input::InjectPointerDown(3, start);
    Step(1, 0.016f);
    // Eight moves of 12 make 96, the point where the pointer is released below. A single jump
    // would not exercise the scrolling that follows the finger.
    for (int i = 1; i <= 8; ++i) {
        Engine::Input::InjectPointerMove(3, {start.x, start.y - 12.0f * i});
        Step(1, 0.016f);
    }
    Engine::Input::InjectPointerUp(3, {start.x, start.y - 96});
    Step(3, 0.016f);
    EXPECT_FALSE(view->ConfirmPanelOpen());
    EXPECT_EQ(Data().cash, cash);
    EXPECT_FALSE(Data().HasEquipment(item));
    // Without this check the test would also pass if the drag had been ignored altogether.
    EXPECT_NE(scroll->NormalizedPosition().y, before);
    // A drag that comes back to where it began is still no tap.
    const Engine::Vector2 again = ScreenCentre(cell);
    Engine::Input::InjectPointerDown(3, again);
    Step(1, 0.016f);
    Engine::Input::InjectPointerMove(3, {again.x + 30, again.y});
    Step(1, 0.016f);
    // The pointer ends where it went down. Comparing only the start and end points would take this
    // for a tap, so the press has to remember that it moved 30 away in between.
    Engine::Input::InjectPointerMove(3, again);
    Step(1, 0.016f);
    Engine::Input::InjectPointerUp(3, again);
    Step(2, 0.016f);
    EXPECT_FALSE(view->ConfirmPanelOpen());
    // A plain tap on the same cell opens it, and only that.
    Engine::Input::InjectPointerDown(3, again);
    Step(1, 0.016f);
    Engine::Input::InjectPointerUp(3, again);
    Step(2, 0.016f);
    // The counterpart to the two drags: the same cell and the same point do react to a press
    // without movement.
    EXPECT_TRUE(view->ConfirmPanelOpen());
    EXPECT_EQ(Data().cash, cash);
}

// The loadout opened once from a room lobby and later from the battle
// setup: back goes to the setup's step, and the setup's Next is there.
TEST_F(LoadoutScreen, AVisitFromTheLobbyLeavesNoBackTargetForALaterVisit) {
    ViewBase* lobby = Menus::SetupRoute::FindView("ServerLobbyView");
    ViewBase* spawnSpeed = Menus::SetupRoute::FindView("SpawnSpeedView");
    ViewBase* hub = Menus::SetupRoute::FindView("MainView");
    ASSERT_TRUE(lobby && spawnSpeed && hub);
    // Leaves the lobby behind as the return target, as a visit from there would. The later visit
    // must override it.
    EquipmentView::SetReturningView(lobby);
    ViewManager::SwitchView(hub);
    Step(2, 0.05f);
    // The battle setup opens it after the spawn speed is chosen.
    GlobalData::GameMode = GameMode::Bodycount;
    // Set before the switch, as for any visit, so that the view opens with the new return target
    // in place.
    Menus::SetupRoute::SetEquipmentReturn(spawnSpeed);
    ViewManager::SwitchView(view);
    Step(2, 0.05f);
    EXPECT_TRUE(view->m_NextButton->ActiveSelf());
    Widgets::Click(view->m_ExitButton);
    Step(2, 0.05f);
    EXPECT_EQ(ViewManager::CurrentView(), spawnSpeed);
    // The mode is global and outlives the view, so it is put back to none.
    GlobalData::GameMode = GameMode::None;
}

TEST_F(LoadoutScreen, KeysMoveAVisibleFocusPressAndGoBack) {
    using Engine::UI::EventSystem;
    // No focus is shown until a key asks for it, so a player using a pointer sees none.
    EXPECT_EQ(EventSystem::Focused(), nullptr);
    Key("Tab");
    ASSERT_NE(EventSystem::Focused(), nullptr);
    // Tab steps on; Shift+Tab steps back to where it was.
    auto* first = EventSystem::Focused();
    Key("Tab");
    EXPECT_NE(EventSystem::Focused(), first);
    // Shift is held down across the two frames of the Tab press and let go only afterwards;
    // otherwise Tab would step forward again.
    Engine::Input::InjectKeyDown("LeftShift");
    Key("Tab");
    Engine::Input::InjectKeyUp("LeftShift");
    EXPECT_EQ(EventSystem::Focused(), first);

    // Enter on a slot opens its list; an arrow moves into the cells.
    Engine::GameObject* slot = view->m_Slots->Find("PrimaryWeapon");
    EventSystem::SetFocused(slot->GetComponent<Engine::UI::Selectable>());
    Key("Return");
    ASSERT_TRUE(view->SelectPanelOpen());
    EXPECT_NE(EventSystem::Focused(), nullptr);
    // The slot under the list is no longer reachable by the keys.
    for (int i = 0; i < 40; ++i) {
        // 40 steps are meant to go round the reachable widgets. If the slot were still among them,
        // Return could press a button hidden behind the list.
        Key("Tab");
        ASSERT_NE(&EventSystem::Focused()->GetGameObject(), slot);
    }
    Engine::GameObject* cell = view->CellButton(VisibleUnownedCell());
    ASSERT_NE(cell, nullptr);
    EventSystem::SetFocused(cell->GetComponent<Engine::UI::Selectable>());
    // Right and then Left must end on the same cell, so the two directions have to undo each other
    // within a row.
    Key("Right");
    EXPECT_NE(EventSystem::Focused(), cell->GetComponent<Engine::UI::Selectable>());
    Key("Left");
    EXPECT_EQ(EventSystem::Focused(), cell->GetComponent<Engine::UI::Selectable>());
    // Down past the last row in view scrolls the list to the focused cell.
    auto* scroll = view->m_SelectItemScrollRect->GetComponent<Engine::UI::ScrollView>();
    const float top = scroll->NormalizedPosition().y;
    for (int i = 0; i < 6; ++i) Key("Down");
    // The normalized position falls as the list scrolls down, so a smaller value means that the
    // list followed the focus.
    EXPECT_LT(scroll->NormalizedPosition().y, top);
    Engine::GameObject* focused = &EventSystem::Focused()->GetGameObject();
    bool inView = false;
    // Scrolling alone is not enough: the centre of the focused cell must lie inside its clip
    // rectangle. A cell that is not drawn leaves inView false.
    for (const auto& n : Engine::UI::Canvas::BuildNodes())
        if (n.object == focused) inView = n.clip.Contains(n.rect.Center());
    EXPECT_TRUE(inView);
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("LoadoutKeyFocus.png"));
    for (int i = 0; i < 6; ++i) Key("Up");
    // Six steps up need not end on the starting cell, so the focus is set to it directly before
    // Return.
    EventSystem::SetFocused(cell->GetComponent<Engine::UI::Selectable>());
    Key("Return");
    ASSERT_TRUE(view->ConfirmPanelOpen());
    // Escape closes the panels one at a time, then leaves.
    Key("Escape");
    EXPECT_FALSE(view->ConfirmPanelOpen());
    EXPECT_TRUE(view->SelectPanelOpen());
    Key("Escape");
    EXPECT_FALSE(view->SelectPanelOpen());
    // A pointer press hides the focus again.
    Key("Tab");
    ASSERT_NE(EventSystem::Focused(), nullptr);
    // A press near the corner is enough: the focus goes away whether or not a widget was hit.
    Engine::Input::InjectPointerDown(3, {5, 5});
    Step(1, 0.016f);
    Engine::Input::InjectPointerUp(3, {5, 5});
    Step(1, 0.016f);
    EXPECT_EQ(EventSystem::Focused(), nullptr);
}

TEST_F(LoadoutScreen, ThePreviewHoldsEachClassAsInBattle) {
    auto* preview = view->m_Preview->GetComponent<CharacterPreview>();
    ASSERT_NE(preview, nullptr);
    struct Case {
        Equipment primary;
        const char* pose;
    };
    // The pose follows the weapon's class, so the AK-47 and the M21 share IdleRifle while the
    // other weapons each have their own.
    const Case cases[] = {{Equipment::Weapon_Glock17, "IdlePistol"},  {Equipment::Weapon_AK47, "IdleRifle"},
                          {Equipment::Weapon_CoachGun, "IdleShotgun"}, {Equipment::Weapon_RPG7, "IdleRocketLauncher"},
                          {Equipment::Weapon_Minigun, "IdleMinigun"},  {Equipment::Weapon_M21, "IdleRifle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        // A copy, so that trying on weapons and gear leaves the profile as it is.
        PerkEquipment loadout = Data().GetPerkEquipment(PerkType::Rifleman);
        loadout.Equipment.primaryWeapon = c.primary;
        loadout.Equipment.secondaryWeapon = Equipment::Weapon_Glock17;
        loadout.Hat = Equipment::Hat_Cowboy;
        loadout.Back = Equipment::Back_MilitaryBackpack;
        preview->Show(loadout, "#3A78C2");
        Step(2, 0.05f);
        EXPECT_EQ(preview->Pose(), c.pose);
        HumanoidRig* rig = preview->Body();
        ASSERT_NE(rig, nullptr);
        // The primary's own picture in the hands, the hands on it.
        auto* held = rig->Bone("HeldWeapon")->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
        EXPECT_TRUE(held->Enabled());
        EXPECT_EQ(held->m_Sprite, EquipmentSprites::FullImage(c.primary));
        // The secondary on the thigh.
        auto* holster = rig->Bone("Holster")->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>(true);
        EXPECT_TRUE(holster->Enabled());
        EXPECT_EQ(holster->m_Sprite, EquipmentSprites::FullImage(Equipment::Weapon_Glock17));
        // A light rim behind it keeps the dark gun readable on dark trousers.
        auto* rim = holster->GetGameObject().Find("Rim")->GetComponent<Engine::Gfx::SpriteRenderer>();
        EXPECT_TRUE(rim->Enabled());
        // A lower sorting order draws the rim before the gun, and its picture is wider, so it
        // shows around the gun's edge.
        EXPECT_LT(rim->m_SortingOrder, holster->m_SortingOrder);
        const Engine::Gfx::Sprite* rimSprite = Engine::Gfx::Sprites::Get(rim->m_Sprite);
        const Engine::Gfx::Sprite* gunSprite = Engine::Gfx::Sprites::Get(holster->m_Sprite);
        ASSERT_NE(rimSprite, nullptr);
        EXPECT_GT(rimSprite->width, gunSprite->width);
        // It rides on the near thigh, drawn over the leg.
        EXPECT_TRUE(holster->GetTransform().IsChildOf(*rig->Bone("UpperLegR")));
        auto* thigh = rig->Bone("UpperLegR")->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
        ASSERT_NE(thigh, nullptr);
        // Sorting orders are compared within one layer, so the layers must agree before the order
        // against the thigh means anything.
        EXPECT_EQ(rim->m_SortingLayer, thigh->m_SortingLayer);
        EXPECT_GT(rim->m_SortingOrder, thigh->m_SortingOrder);
        const auto hand = rig->Bone("HandR")->Position(), grip = rig->Bone("GripRear")->Position();
        // The right hand must lie within 0.1 of the weapon's rear grip. This fails when a pose and
        // a weapon's grip point no longer fit together.
        EXPECT_LT(std::hypot(hand.x - grip.x, hand.y - grip.y), 0.1f);
        // The battle's hat and back gear, the uniform in the player's colour.
        auto* gear = rig->GetGameObject().GetComponent<CosmeticController>();
        ASSERT_NE(gear->CosmeticHatObject(), nullptr);
        EXPECT_TRUE(gear->CosmeticHatObject()->ActiveSelf());
        ASSERT_NE(gear->CosmeticBackObject(), nullptr);
        EXPECT_TRUE(gear->CosmeticBackObject()->ActiveSelf());
        // The blue part of #3A78C2 is C2, which is 194 / 255 or about 0.76. The tolerance allows
        // for rounding in the colour conversion.
        EXPECT_NEAR(rig->Tint().b, 0xC2 / 255.0f, 0.01f);
        if (c.primary == Equipment::Weapon_AK47) {
            TestSupport::MenuPictures::Start(m_Root / "cloud");
            EXPECT_TRUE(TestSupport::MenuPictures::Write("LoadoutPreviewRifle.png"));
        }
    }
    // A published loadout from another player that names a foreign item shows it safely.
    PerkEquipment odd;
    // A hat in the weapon slot falls back to the Glock with its pistol pose, and the unreadable
    // colour must not stop the figure from being shown.
    odd.Equipment.primaryWeapon = Equipment::Hat_Cowboy;
    preview->ShowPublished(odd, "not a colour");
    EXPECT_EQ(preview->Shown().Equipment.primaryWeapon, Equipment::Weapon_Glock17);
    EXPECT_EQ(preview->Pose(), "IdlePistol");
}

// Each perk button names its class in the player's language, under its icon
// and level, and follows a change of language.
TEST_F(LoadoutScreen, ThePerkButtonsNameTheirClassesInThePlayersLanguage) {
    auto* languages = I18N::LanguageManager::Instance();
    ASSERT_NE(languages, nullptr);
    for (const auto language : {I18N::Language::English, I18N::Language::Russian, I18N::Language::Korean}) {
        SCOPED_TRACE(Engine::EnumName(language));
        // Switched while the view is open, so the labels have to follow the change without the
        // screen being opened again.
        languages->SetLanguage(language);
        Step(2, 0.05f);
        for (const auto perk : Engine::AllEnumValues<PerkType>()) {
            // The path is the perk's enum name plus "/Name", so a new perk needs a button child
            // named after it.
            Engine::GameObject* name = view->m_PerkButtons->Find(Engine::Str(Engine::EnumName(perk), "/Name"));
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(name->ActiveInHierarchy());
            EXPECT_EQ(Widgets::GetText(name), LoadoutTexts::GetPerkText(perk, I18N::LanguageManager::Data()));
            // Two empty strings would pass the comparison above, so a missing translation is
            // caught here.
            EXPECT_FALSE(Widgets::GetText(name).empty());
        }
    }
    languages->SetLanguage(I18N::Language::English);
    Step(2, 0.05f);
}
