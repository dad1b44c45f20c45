/*
 * Keeps the command panel texts in two parallel halves: fourteen command names first, then
 * fourteen descriptions in the same order. Five commands in each half are for producing units and
 * nine are for upgrades. Visit walks the first half completely before it reaches the second, so a
 * visitor that wants a name together with its description has to remember the names or look the
 * second text up by name.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for stronghold command panel.
struct LanguageSchemeStronghold {
    // A command at position n, counted from 1, has its description at n+14. UpgradeHQHealth is
    // field 11, so its description is field 25. A new command therefore needs an entry at the same
    // place in both halves, or the offset no longer holds.
    std::string ProduceInfantry;
    std::string ProduceAntiTank;
    std::string ProduceHMGV;
    std::string ProduceIFV;
    std::string ProduceMBT;
    std::string UpgradeBarricade;
    std::string UpgradeSentryGun;
    std::string UpgradeRocketSentryGun;
    std::string UpgradeAutoRepair;
    std::string UpgradeMachineGunner;
    std::string UpgradeHQHealth;
    std::string UpgradeHQAutoRepair;
    std::string UpgradeMoreResources;
    std::string UpgradePlayerRespawnTime;
    // Each name in this half is the command name with "Description" added, which makes lookup by
    // name independent of the order. The perk texts are laid out differently, with each name
    // directly followed by its effect, so code that relies on positions cannot be shared between
    // the two structs.
    std::string ProduceInfantryDescription;
    std::string ProduceAntiTankDescription;
    std::string ProduceHMGVDescription;
    std::string ProduceIFVDescription;
    std::string ProduceMBTDescription;
    std::string UpgradeBarricadeDescription;
    std::string UpgradeSentryGunDescription;
    std::string UpgradeRocketSentryGunDescription;
    std::string UpgradeAutoRepairDescription;
    std::string UpgradeMachineGunnerDescription;
    std::string UpgradeHQHealthDescription;
    std::string UpgradeHQAutoRepairDescription;
    std::string UpgradeMoreResourcesDescription;
    std::string UpgradePlayerRespawnTimeDescription;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // The struct must be passed as a named object, because Self& does not bind to a non-const
        // temporary. Writing through the references changes that object directly, with no copy to
        // store back.
        visit("ProduceInfantry", self.ProduceInfantry);
        visit("ProduceAntiTank", self.ProduceAntiTank);
        visit("ProduceHMGV", self.ProduceHMGV);
        visit("ProduceIFV", self.ProduceIFV);
        visit("ProduceMBT", self.ProduceMBT);
        visit("UpgradeBarricade", self.UpgradeBarricade);
        visit("UpgradeSentryGun", self.UpgradeSentryGun);
        visit("UpgradeRocketSentryGun", self.UpgradeRocketSentryGun);
        visit("UpgradeAutoRepair", self.UpgradeAutoRepair);
        visit("UpgradeMachineGunner", self.UpgradeMachineGunner);
        visit("UpgradeHQHealth", self.UpgradeHQHealth);
        visit("UpgradeHQAutoRepair", self.UpgradeHQAutoRepair);
        visit("UpgradeMoreResources", self.UpgradeMoreResources);
        visit("UpgradePlayerRespawnTime", self.UpgradePlayerRespawnTime);
        visit("ProduceInfantryDescription", self.ProduceInfantryDescription);
        visit("ProduceAntiTankDescription", self.ProduceAntiTankDescription);
        visit("ProduceHMGVDescription", self.ProduceHMGVDescription);
        visit("ProduceIFVDescription", self.ProduceIFVDescription);
        visit("ProduceMBTDescription", self.ProduceMBTDescription);
        visit("UpgradeBarricadeDescription", self.UpgradeBarricadeDescription);
        visit("UpgradeSentryGunDescription", self.UpgradeSentryGunDescription);
        visit("UpgradeRocketSentryGunDescription", self.UpgradeRocketSentryGunDescription);
        visit("UpgradeAutoRepairDescription", self.UpgradeAutoRepairDescription);
        visit("UpgradeMachineGunnerDescription", self.UpgradeMachineGunnerDescription);
        visit("UpgradeHQHealthDescription", self.UpgradeHQHealthDescription);
        visit("UpgradeHQAutoRepairDescription", self.UpgradeHQAutoRepairDescription);
        visit("UpgradeMoreResourcesDescription", self.UpgradeMoreResourcesDescription);
        visit("UpgradePlayerRespawnTimeDescription", self.UpgradePlayerRespawnTimeDescription);
    }
};

} // namespace Tarvex::I18N
