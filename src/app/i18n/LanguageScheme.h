/*
 * Gathers all texts of one language in a single object and offers one way to walk them. Visit
 * hands a visitor the name and the reference of one section after another; the sections shown here
 * have a Visit of the same shape, so a visitor that calls it on what it receives gets down to the
 * single strings. The same walk serves filling and reading, because Self is deduced as const or
 * non-const from the object passed in. The structs hold plain values and no shared state, and the
 * names handed out are string literals that must keep matching the JSON text.
 */
#pragma once

#include "app/i18n/LanguageSchemeTopBar.h"
#include "app/i18n/LanguageSchemeMainView.h"
#include "app/i18n/LanguageSchemeGameModeView.h"
#include "app/i18n/LanguageSchemeDifficultyView.h"
#include "app/i18n/LanguageSchemeEquipmentView.h"
#include "app/i18n/LanguageSchemeAbilityView.h"
#include "app/i18n/LanguageSchemeSkillsView.h"
#include "app/i18n/LanguageSchemeOptionsView.h"
#include "app/i18n/LanguageSchemeLayoutCustomizeView.h"
#include "app/i18n/LanguageSchemeShopView.h"
#include "app/i18n/LanguageSchemeLanguageSelectView.h"
#include "app/i18n/LanguageSchemeItemDiscountView.h"
#include "app/i18n/LanguageSchemeShareView.h"
#include "app/i18n/LanguageSchemeDailyMissionsView.h"
#include "app/i18n/LanguageSchemeRewardCodeView.h"
#include "app/i18n/LanguageSchemeCommon.h"
#include "app/i18n/LanguageSchemeDifficulty.h"
#include "app/i18n/LanguageSchemeGameMode.h"
#include "app/i18n/LanguageSchemePerk.h"
#include "app/i18n/LanguageSchemeEquipment.h"
#include "app/i18n/LanguageSchemeLoading.h"
#include "app/i18n/LanguageSchemeGame.h"
#include "app/i18n/LanguageSchemeGameResult.h"
#include "app/i18n/LanguageSchemeTutorial.h"
#include "app/i18n/LanguageSchemeWarShop.h"
#include "app/i18n/LanguageSchemeWaveDefenseShop.h"
#include "app/i18n/LanguageSchemeGameLengthView.h"
#include "app/i18n/LanguageSchemeSpawnSpeedView.h"
#include "app/i18n/LanguageSchemeTime.h"
#include "app/i18n/LanguageSchemeJukebox.h"
#include "app/i18n/LanguageSchemeCharacterUpgradeView.h"
#include "app/i18n/LanguageSchemeShootingRange.h"
#include "app/i18n/LanguageSchemeInteraction.h"
#include "app/i18n/LanguageSchemeTier.h"
#include "app/i18n/LanguageSchemePrivilege.h"
#include "app/i18n/LanguageSchemeStronghold.h"
#include "app/i18n/LanguageSchemeTotallyRandomMess.h"
#include "app/i18n/LanguageSchemeDataRecovery.h"
#include "app/i18n/LanguageSchemeDataRecoveryView.h"
#include "app/i18n/LanguageSchemeXHR.h"
#include "app/i18n/LanguageSchemeDataConflictResolutionView.h"
#include "app/i18n/LanguageSchemeServerListView.h"
#include "app/i18n/LanguageSchemeCreateServerView.h"
#include "app/i18n/LanguageSchemeServerLobbyView.h"
#include "app/i18n/LanguageSchemeMultiplayer.h"

namespace Tarvex::I18N {

// Every text of one language, one section per screen or topic. Field names
// are the member names of the language's JSON text, case included.
struct LanguageScheme {
    // Sections are held by value, so copying a LanguageScheme copies the texts of the sections
    // too. A new section needs its include, a field here and a line in Visit; with the field alone
    // the code still compiles, but no visitor ever reaches that section.
    LanguageSchemeTopBar topBar;
    LanguageSchemeMainView mainView;
    LanguageSchemeGameModeView gameModeView;
    LanguageSchemeDifficultyView difficultyView;
    LanguageSchemeEquipmentView equipmentView;
    LanguageSchemeAbilityView abilityView;
    LanguageSchemeSkillsView skillsView;
    LanguageSchemeOptionsView optionsView;
    LanguageSchemeLayoutCustomizeView layoutCustomizeView;
    LanguageSchemeShopView shopView;
    LanguageSchemeLanguageSelectView languageSelectView;
    LanguageSchemeItemDiscountView itemDiscountView;
    LanguageSchemeShareView shareView;
    LanguageSchemeDailyMissionsView dailyMissionsView;
    LanguageSchemeRewardCodeView rewardCodeView;
    LanguageSchemeCommon common;
    // The names with and without View are different sections with their own types: difficultyView
    // holds the descriptions, while this one holds the names such as easy and hard. The same split
    // applies to equipment and gameMode.
    LanguageSchemeDifficulty difficulty;
    LanguageSchemeGameMode gameMode;
    LanguageSchemePerk perk;
    LanguageSchemeEquipment equipment;
    LanguageSchemeLoading loading;
    LanguageSchemeGame game;
    LanguageSchemeGameResult gameResult;
    LanguageSchemeTutorial tutorial;
    LanguageSchemeWarShop warShop;
    LanguageSchemeWaveDefenseShop waveDefenseShop;
    // From here on the section names start with a capital letter, unlike those above. The spelling
    // is part of the JSON name, so changing the case of a field means changing its literal in
    // Visit and the text of the languages as well.
    LanguageSchemeGameLengthView GameLengthView;
    LanguageSchemeSpawnSpeedView SpawnSpeedView;
    LanguageSchemeTime Time;
    LanguageSchemeJukebox Jukebox;
    LanguageSchemeCharacterUpgradeView CharacterUpgradeView;
    LanguageSchemeShootingRange ShootingRange;
    LanguageSchemeInteraction Interaction;
    LanguageSchemeTier Tier;
    LanguageSchemePrivilege Privilege;
    LanguageSchemeStronghold Stronghold;
    LanguageSchemeTotallyRandomMess TotallyRandomMess;
    // DataRecovery and DataRecoveryView are two sections; the first has just the two sign-in texts
    // and the second the texts of the recovery centre.
    LanguageSchemeDataRecovery DataRecovery;
    LanguageSchemeDataRecoveryView DataRecoveryView;
    LanguageSchemeXHR XHR;
    LanguageSchemeDataConflictResolutionView DataConflictResolutionView;
    LanguageSchemeServerListView ServerListView;
    LanguageSchemeCreateServerView CreateServerView;
    LanguageSchemeServerLobbyView ServerLobbyView;
    LanguageSchemeMultiplayer Multiplayer;

    // Calls visit(name, section) for every section of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Each section has its own type, so the visitor needs a templated or overloaded call
        // operator, for instance a lambda with an auto& parameter. It is called by its name each
        // time and not forwarded, so one visitor object sees the whole walk and can keep state
        // such as a path or a count. What it returns is dropped; only an exception ends the walk
        // early.
        visit("topBar", self.topBar);
        visit("mainView", self.mainView);
        visit("gameModeView", self.gameModeView);
        visit("difficultyView", self.difficultyView);
        visit("equipmentView", self.equipmentView);
        visit("abilityView", self.abilityView);
        visit("skillsView", self.skillsView);
        visit("optionsView", self.optionsView);
        visit("layoutCustomizeView", self.layoutCustomizeView);
        visit("shopView", self.shopView);
        visit("languageSelectView", self.languageSelectView);
        visit("itemDiscountView", self.itemDiscountView);
        visit("shareView", self.shareView);
        visit("dailyMissionsView", self.dailyMissionsView);
        visit("rewardCodeView", self.rewardCodeView);
        visit("common", self.common);
        visit("difficulty", self.difficulty);
        visit("gameMode", self.gameMode);
        visit("perk", self.perk);
        visit("equipment", self.equipment);
        visit("loading", self.loading);
        visit("game", self.game);
        visit("gameResult", self.gameResult);
        visit("tutorial", self.tutorial);
        visit("warShop", self.warShop);
        visit("waveDefenseShop", self.waveDefenseShop);
        // The literal has to repeat the field's capital letter: a lookup of "gameLengthView" in
        // the JSON text would be a different member, as JSON names are case-sensitive.
        visit("GameLengthView", self.GameLengthView);
        visit("SpawnSpeedView", self.SpawnSpeedView);
        visit("Time", self.Time);
        visit("Jukebox", self.Jukebox);
        visit("CharacterUpgradeView", self.CharacterUpgradeView);
        visit("ShootingRange", self.ShootingRange);
        visit("Interaction", self.Interaction);
        visit("Tier", self.Tier);
        visit("Privilege", self.Privilege);
        visit("Stronghold", self.Stronghold);
        visit("TotallyRandomMess", self.TotallyRandomMess);
        visit("DataRecovery", self.DataRecovery);
        visit("DataRecoveryView", self.DataRecoveryView);
        visit("XHR", self.XHR);
        visit("DataConflictResolutionView", self.DataConflictResolutionView);
        visit("ServerListView", self.ServerListView);
        visit("CreateServerView", self.CreateServerView);
        visit("ServerLobbyView", self.ServerLobbyView);
        // The calls match the fields one to one, from topBar to Multiplayer. Keep that when adding
        // or moving a section, since a visitor that writes out the texts takes its order from
        // here.
        visit("Multiplayer", self.Multiplayer);
    }
};

} // namespace Tarvex::I18N
