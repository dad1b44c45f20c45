/*
 * Holds the labels for setting up the shooting range, its targets and the damage readout, and
 * exposes them by name through Visit. The struct stores text alone; selecting a target or
 * resetting the range happens elsewhere.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the shooting-range set-up.
struct LanguageSchemeShootingRange {
    std::string TestYourEquipment;
    std::string TotalDamage;
    std::string Setup;
    std::string Ammo;
    std::string Exit;
    std::string Target;
    std::string Environment;
    // Four target names are followed by three type names, so the two groups cannot be matched one
    // to one by position. A table linking a target to its type has to be kept by the user of these
    // texts.
    std::string PracticeTarget;
    std::string HumanoidTarget;
    std::string IronBoxTarget;
    std::string VehicleTarget;
    std::string OrganicType;
    std::string ObstacleType;
    std::string VehicleType;
    std::string Use;
    std::string Reset;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("TestYourEquipment", self.TestYourEquipment);
        visit("TotalDamage", self.TotalDamage);
        visit("Setup", self.Setup);
        visit("Ammo", self.Ammo);
        visit("Exit", self.Exit);
        visit("Target", self.Target);
        visit("Environment", self.Environment);
        visit("PracticeTarget", self.PracticeTarget);
        visit("HumanoidTarget", self.HumanoidTarget);
        visit("IronBoxTarget", self.IronBoxTarget);
        visit("VehicleTarget", self.VehicleTarget);
        visit("OrganicType", self.OrganicType);
        visit("ObstacleType", self.ObstacleType);
        visit("VehicleType", self.VehicleType);
        visit("Use", self.Use);
        visit("Reset", self.Reset);
    }
};

} // namespace Tarvex::I18N
