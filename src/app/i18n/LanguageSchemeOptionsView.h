/*
 * Keeps the option texts as plain strings and offers one static walk over them, so code that fills
 * or reads the texts need not list the fields itself. A caller passes an object and a callable to
 * Visit, which hands over each field's name together with a reference to that field inside the
 * object. A const object yields const references, so the same list serves both reading and
 * writing. The struct owns its strings, which start out empty, and the references last only as
 * long as the object does.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for options: every option and value, volumes, layout editor entry, games-service and cloud data controls.
struct LanguageSchemeOptionsView {
    std::string gameSettings;
    std::string graphics;
    std::string volumeControl;
    std::string inputControl;
    std::string gameData;
    std::string language;
    std::string gameQuality;
    // The six quality steps are separate strings, from veryLow up to ultra. Nothing here ties a
    // level number to a step, but Visit does deliver them in this rising order.
    std::string veryLow;
    std::string low;
    std::string medium;
    std::string high;
    std::string veryHigh;
    std::string ultra;
    std::string antiAliasing;
    std::string vSync;
    std::string bloodControl;
    std::string none;
    std::string fxaa;
    std::string bloodLevel;
    std::string veryLess;
    std::string less;
    std::string plenty;
    std::string bodyAmputation;
    std::string on;
    std::string off;
    // The capital C is part of the name passed to visitors, unlike the fields around it. A
    // case-sensitive match on "caseEjection" finds nothing.
    std::string CaseEjection;
    std::string physicsQuality;
    std::string crosshair;
    std::string back;
    std::string musicVolume;
    std::string sfxVolume;
    std::string movementControl;
    std::string joystickCrouchControl;
    std::string button;
    std::string joystick;
    std::string layoutCustomizing;
    std::string customize;
    std::string evasiveJumpDetectSpeed;
    std::string fast;
    std::string normal;
    std::string slow;
    std::string fireControl;
    std::string twoButtons;
    std::string oneButton;
    std::string GrenadeControl;
    std::string GamesService;
    std::string SignIn;
    std::string SignOut;
    std::string FailedSignInGamesService;
    // Spelled "Close" here but "close" in the reward-code, share and tutorial structs, so a name
    // taken from one struct may not match in another.
    std::string Close;
    std::string SignOutGamesServiceAsk;
    std::string No;
    std::string FailedToLoadCloudData;
    std::string Retry;
    std::string SwitchingToDifferentAccountOverrideAsk;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Each line pairs a literal with a member, and the compiler does not check that the two
        // agree. Renaming a member leaves the visited name as it was until the literal is changed
        // too. A new field needs its own line here, at the same place as its declaration, or
        // visitors will not see it.
        visit("gameSettings", self.gameSettings);
        visit("graphics", self.graphics);
        visit("volumeControl", self.volumeControl);
        visit("inputControl", self.inputControl);
        visit("gameData", self.gameData);
        visit("language", self.language);
        visit("gameQuality", self.gameQuality);
        visit("veryLow", self.veryLow);
        visit("low", self.low);
        visit("medium", self.medium);
        visit("high", self.high);
        visit("veryHigh", self.veryHigh);
        visit("ultra", self.ultra);
        visit("antiAliasing", self.antiAliasing);
        visit("vSync", self.vSync);
        visit("bloodControl", self.bloodControl);
        visit("none", self.none);
        visit("fxaa", self.fxaa);
        visit("bloodLevel", self.bloodLevel);
        visit("veryLess", self.veryLess);
        visit("less", self.less);
        visit("plenty", self.plenty);
        visit("bodyAmputation", self.bodyAmputation);
        visit("on", self.on);
        visit("off", self.off);
        visit("CaseEjection", self.CaseEjection);
        visit("physicsQuality", self.physicsQuality);
        visit("crosshair", self.crosshair);
        visit("back", self.back);
        visit("musicVolume", self.musicVolume);
        visit("sfxVolume", self.sfxVolume);
        visit("movementControl", self.movementControl);
        visit("joystickCrouchControl", self.joystickCrouchControl);
        visit("button", self.button);
        visit("joystick", self.joystick);
        visit("layoutCustomizing", self.layoutCustomizing);
        visit("customize", self.customize);
        visit("evasiveJumpDetectSpeed", self.evasiveJumpDetectSpeed);
        visit("fast", self.fast);
        visit("normal", self.normal);
        visit("slow", self.slow);
        visit("fireControl", self.fireControl);
        visit("twoButtons", self.twoButtons);
        visit("oneButton", self.oneButton);
        visit("GrenadeControl", self.GrenadeControl);
        visit("GamesService", self.GamesService);
        visit("SignIn", self.SignIn);
        visit("SignOut", self.SignOut);
        visit("FailedSignInGamesService", self.FailedSignInGamesService);
        visit("Close", self.Close);
        visit("SignOutGamesServiceAsk", self.SignOutGamesServiceAsk);
        visit("No", self.No);
        visit("FailedToLoadCloudData", self.FailedToLoadCloudData);
        visit("Retry", self.Retry);
        visit("SwitchingToDifferentAccountOverrideAsk", self.SwitchingToDifferentAccountOverrideAsk);
    }
};

} // namespace Tarvex::I18N
