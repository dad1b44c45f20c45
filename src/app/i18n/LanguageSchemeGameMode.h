/*
 * Supplies the display names of the game modes and of the categories they fall into. The record
 * holds no logic of its own: Visit pairs each field with its key, and the visitor decides whether
 * the field is read, written, counted or checked for being empty. A field declared here but left
 * out of Visit would go unnoticed by all of those passes.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for mode categories and one name per mode.
struct LanguageSchemeGameMode {
    std::string gameMode;
    // Six category texts come first; the names of the modes start at tutorial.
    std::string classicModes;
    std::string objectiveModes;
    std::string warfareModes;
    // The capital S is part of the key. JSON lookup is case-sensitive, so "stealthModes" in a
    // language text would be ignored and this field counted as missing.
    std::string StealthModes;
    std::string zombieModes;
    std::string otherModes;
    std::string tutorial;
    std::string bodycount;
    std::string gunGame;
    std::string onslaught;
    std::string termination;
    std::string zombieInvasion;
    std::string zombieGunGame;
    std::string trainAssault;
    std::string frontLine;
    std::string armoredStrike;
    std::string Stronghold;
    std::string waveDefense;
    // A Z name is a text of its own beside the plain one. If trainAssaultZ is absent from the
    // JSON, nothing here falls back to trainAssault.
    std::string trainAssaultZ;
    std::string waveDefenseZ;
    std::string frontLineZ;
    std::string pilotRescue;
    std::string pilotRescueZ;
    std::string Siege;
    std::string SiegeZ;
    std::string BaseInfiltration;
    std::string TotallyRandomMess;
    std::string ShootingRange;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("gameMode", self.gameMode);
        visit("classicModes", self.classicModes);
        visit("objectiveModes", self.objectiveModes);
        visit("warfareModes", self.warfareModes);
        visit("StealthModes", self.StealthModes);
        visit("zombieModes", self.zombieModes);
        visit("otherModes", self.otherModes);
        visit("tutorial", self.tutorial);
        visit("bodycount", self.bodycount);
        visit("gunGame", self.gunGame);
        visit("onslaught", self.onslaught);
        visit("termination", self.termination);
        visit("zombieInvasion", self.zombieInvasion);
        visit("zombieGunGame", self.zombieGunGame);
        visit("trainAssault", self.trainAssault);
        visit("frontLine", self.frontLine);
        visit("armoredStrike", self.armoredStrike);
        visit("Stronghold", self.Stronghold);
        visit("waveDefense", self.waveDefense);
        visit("trainAssaultZ", self.trainAssaultZ);
        visit("waveDefenseZ", self.waveDefenseZ);
        visit("frontLineZ", self.frontLineZ);
        visit("pilotRescue", self.pilotRescue);
        visit("pilotRescueZ", self.pilotRescueZ);
        visit("Siege", self.Siege);
        visit("SiegeZ", self.SiegeZ);
        visit("BaseInfiltration", self.BaseInfiltration);
        visit("TotallyRandomMess", self.TotallyRandomMess);
        visit("ShootingRange", self.ShootingRange);
    }
};

} // namespace Tarvex::I18N
