/*
 * Carries the longer texts for choosing a mode: one description per mode of
 * LanguageSchemeGameMode, plus a back caption and a text for a locked mode. Nothing in the types
 * links the two records, so they have to be kept in step by hand. Visit offers the fields to the
 * JSON visitors, which match them by name and not by position.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for mode selection: a description per mode.
struct LanguageSchemeGameModeView {
    std::string back;
    // The key is the mode's name with "Description" added, so waveDefenseZ in
    // LanguageSchemeGameMode pairs with waveDefenseZDescription here. The 22 modes named there
    // each have an entry.
    std::string tutorialDescription;
    std::string bodycountDescription;
    std::string gunGameDescription;
    std::string onslaughtDescription;
    std::string terminationDescription;
    std::string zombieInvasionDescription;
    std::string zombieGunGameDescription;
    std::string trainAssaultDescription;
    std::string frontLineDescription;
    std::string armoredStrikeDescription;
    std::string StrongholdDescription;
    std::string waveDefenseDescription;
    std::string trainAssaultZDescription;
    std::string waveDefenseZDescription;
    std::string pilotRescueDescription;
    std::string SiegeDescription;
    std::string BaseInfiltrationDescription;
    // The order differs from LanguageSchemeGameMode, where frontLineZ comes before pilotRescue, so
    // the two records must not be paired by index.
    std::string frontLineZDescription;
    std::string pilotRescueZDescription;
    std::string SiegeZDescription;
    std::string TotallyRandomMessDescription;
    std::string ShootingRangeDescription;
    std::string LockedMode;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Lower case, unlike the Back key of LanguageSchemeGameLengthView; the two spellings are
        // not interchangeable.
        visit("back", self.back);
        visit("tutorialDescription", self.tutorialDescription);
        visit("bodycountDescription", self.bodycountDescription);
        visit("gunGameDescription", self.gunGameDescription);
        visit("onslaughtDescription", self.onslaughtDescription);
        visit("terminationDescription", self.terminationDescription);
        visit("zombieInvasionDescription", self.zombieInvasionDescription);
        visit("zombieGunGameDescription", self.zombieGunGameDescription);
        visit("trainAssaultDescription", self.trainAssaultDescription);
        visit("frontLineDescription", self.frontLineDescription);
        visit("armoredStrikeDescription", self.armoredStrikeDescription);
        visit("StrongholdDescription", self.StrongholdDescription);
        visit("waveDefenseDescription", self.waveDefenseDescription);
        visit("trainAssaultZDescription", self.trainAssaultZDescription);
        visit("waveDefenseZDescription", self.waveDefenseZDescription);
        visit("pilotRescueDescription", self.pilotRescueDescription);
        visit("SiegeDescription", self.SiegeDescription);
        visit("BaseInfiltrationDescription", self.BaseInfiltrationDescription);
        visit("frontLineZDescription", self.frontLineZDescription);
        visit("pilotRescueZDescription", self.pilotRescueZDescription);
        visit("SiegeZDescription", self.SiegeZDescription);
        visit("TotallyRandomMessDescription", self.TotallyRandomMessDescription);
        visit("ShootingRangeDescription", self.ShootingRangeDescription);
        // Visited last, so an empty LockedMode comes after the empty descriptions in the list from
        // EmptyKeys.
        visit("LockedMode", self.LockedMode);
    }
};

} // namespace Tarvex::I18N
