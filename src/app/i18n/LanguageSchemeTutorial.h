/*
 * Carries the tutorial prompts in two sets, one general and one for keys and mouse, and walks both
 * through Visit. The caller decides which set to show, as Visit always delivers all thirty-seven
 * fields whatever the control option is. Prompts that do not depend on the controls, such as
 * enemySpawn, exist once and serve both sets.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for tutorial prompts and tips.
struct LanguageSchemeTutorial {
    std::string clearTutorial;
    std::string close;
    std::string moveCharacter;
    std::string movementTip;
    std::string enemySpawn;
    std::string fireWeapon;
    std::string fireControlTip;
    std::string switchInfo;
    std::string tryPickupWeapon;
    std::string swapWeapon;
    std::string sprint;
    std::string toggleCrouch;
    std::string joystickCrouch;
    std::string crouchTip;
    std::string dodgeWithCrouch;
    std::string evasiveJumpInfo;
    // The evasive jump has one prompt for the button and one for the joystick, while the keys set
    // has the single doEvasiveJumpKeys. Adding "Keys" to either of these two names gives no
    // existing field.
    std::string doEvasiveJumpButton;
    std::string doEvasiveJumpJoystick;
    std::string reload;
    std::string grenadeInfo;
    std::string killAndPickupGrenade;
    std::string throwGrenade;
    std::string medikitInfo;
    std::string useMedikit;
    // The same prompts for keys and mouse (the keyboard control option).
    std::string moveCharacterKeys;
    // Twelve of the thirteen names in this set are a general name with "Keys" added, as with
    // reload and reloadKeys. A caller that builds names this way needs a special case for the
    // evasive jump and has to fall back to the general text where no variant exists, for example
    // for crouchTip.
    std::string movementTipKeys;
    std::string fireWeaponKeys;
    std::string fireControlTipKeys;
    std::string switchInfoKeys;
    std::string tryPickupWeaponKeys;
    std::string swapWeaponKeys;
    std::string sprintKeys;
    std::string toggleCrouchKeys;
    std::string doEvasiveJumpKeys;
    std::string reloadKeys;
    std::string throwGrenadeKeys;
    std::string useMedikitKeys;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // The visited name is the full member name, including the "Keys" ending, so both sets can
        // share one flat table of names without clashing. A prompt added to both sets needs two
        // lines here, one in each run.
        visit("clearTutorial", self.clearTutorial);
        visit("close", self.close);
        visit("moveCharacter", self.moveCharacter);
        visit("movementTip", self.movementTip);
        visit("enemySpawn", self.enemySpawn);
        visit("fireWeapon", self.fireWeapon);
        visit("fireControlTip", self.fireControlTip);
        visit("switchInfo", self.switchInfo);
        visit("tryPickupWeapon", self.tryPickupWeapon);
        visit("swapWeapon", self.swapWeapon);
        visit("sprint", self.sprint);
        visit("toggleCrouch", self.toggleCrouch);
        visit("joystickCrouch", self.joystickCrouch);
        visit("crouchTip", self.crouchTip);
        visit("dodgeWithCrouch", self.dodgeWithCrouch);
        visit("evasiveJumpInfo", self.evasiveJumpInfo);
        visit("doEvasiveJumpButton", self.doEvasiveJumpButton);
        visit("doEvasiveJumpJoystick", self.doEvasiveJumpJoystick);
        visit("reload", self.reload);
        visit("grenadeInfo", self.grenadeInfo);
        visit("killAndPickupGrenade", self.killAndPickupGrenade);
        visit("throwGrenade", self.throwGrenade);
        visit("medikitInfo", self.medikitInfo);
        visit("useMedikit", self.useMedikit);
        visit("moveCharacterKeys", self.moveCharacterKeys);
        visit("movementTipKeys", self.movementTipKeys);
        visit("fireWeaponKeys", self.fireWeaponKeys);
        visit("fireControlTipKeys", self.fireControlTipKeys);
        visit("switchInfoKeys", self.switchInfoKeys);
        visit("tryPickupWeaponKeys", self.tryPickupWeaponKeys);
        visit("swapWeaponKeys", self.swapWeaponKeys);
        visit("sprintKeys", self.sprintKeys);
        visit("toggleCrouchKeys", self.toggleCrouchKeys);
        visit("doEvasiveJumpKeys", self.doEvasiveJumpKeys);
        visit("reloadKeys", self.reloadKeys);
        visit("throwGrenadeKeys", self.throwGrenadeKeys);
        visit("useMedikitKeys", self.useMedikitKeys);
    }
};

} // namespace Tarvex::I18N
