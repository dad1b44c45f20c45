/*
 * Defines the enum types of the gameplay and graphics options, each from a list macro of names and
 * numbers handed to ENGINE_ENUM. The settings managers store these numbers in the preferences, so
 * they are part of the saved data: renumbering an entry would change the meaning of what players
 * have already saved, and a new entry needs an unused number.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Each list needs a macro name of its own, since macros ignore the namespace and reach every file
// that includes this header.
#define TARVEX_BLOOD_CONTROL(X) X(Off, 0) X(On, 1)
// Numbers do not always rise with strength: PhysicsQuality goes from Low at 0 to High at 2, but
// EvasiveJumpDetectSpeed goes from Fast at 0 to Slow at 2, so compare by name.
ENGINE_ENUM(BloodControl, std::int32_t, TARVEX_BLOOD_CONTROL)
#define TARVEX_BLOOD_LEVEL(X) X(VeryLess, 0) X(Less, 1) X(Plenty, 2)
ENGINE_ENUM(BloodLevel, std::int32_t, TARVEX_BLOOD_LEVEL)
#define TARVEX_BODY_AMPUTATION(X) X(Off, 0) X(On, 1)
ENGINE_ENUM(BodyAmputation, std::int32_t, TARVEX_BODY_AMPUTATION)
#define TARVEX_CASE_EJECTION(X) X(Off, 0) X(On, 1)
ENGINE_ENUM(CaseEjection, std::int32_t, TARVEX_CASE_EJECTION)
#define TARVEX_PHYSICS_QUALITY(X) X(Low, 0) X(Medium, 1) X(High, 2)
ENGINE_ENUM(PhysicsQuality, std::int32_t, TARVEX_PHYSICS_QUALITY)
#define TARVEX_MOVEMENT_CONTROL(X) X(Button, 0) X(Joystick, 1)
ENGINE_ENUM(MovementControl, std::int32_t, TARVEX_MOVEMENT_CONTROL)
#define TARVEX_JOYSTICK_CROUCH_CONTROL(X) X(Off, 0) X(On, 1)
ENGINE_ENUM(JoystickCrouchControl, std::int32_t, TARVEX_JOYSTICK_CROUCH_CONTROL)
#define TARVEX_EVASIVE_JUMP_DETECT_SPEED(X) X(Fast, 0) X(Normal, 1) X(Slow, 2)
ENGINE_ENUM(EvasiveJumpDetectSpeed, std::int32_t, TARVEX_EVASIVE_JUMP_DETECT_SPEED)
#define TARVEX_FIRE_CONTROL(X) X(TwoButtons, 0) X(OneButton, 1) X(Joystick, 2)
ENGINE_ENUM(FireControl, std::int32_t, TARVEX_FIRE_CONTROL)
#define TARVEX_GRENADE_CONTROL(X) X(Button, 0) X(Joystick, 1)
ENGINE_ENUM(GrenadeControl, std::int32_t, TARVEX_GRENADE_CONTROL)
#define TARVEX_CROSSHAIR(X) X(Off, 0) X(On, 1)
ENGINE_ENUM(Crosshair, std::int32_t, TARVEX_CROSSHAIR)
// Battle controls by keys and mouse (on by default on desktop) or by touch.
#define TARVEX_KEYBOARD_CONTROL(X) X(Off, 0) X(On, 1)
ENGINE_ENUM(KeyboardControl, std::int32_t, TARVEX_KEYBOARD_CONTROL)

#define TARVEX_GRAPHIC_QUALITY(X) X(VeryLow, 0) X(Low, 1) X(Medium, 2) X(High, 3) X(VeryHigh, 4) X(Ultra, 5)
ENGINE_ENUM(GraphicQuality, std::int32_t, TARVEX_GRAPHIC_QUALITY)
#define TARVEX_GRAPHIC_ANTI_ALIASING(X) X(None, 0) X(FXAA, 1)
ENGINE_ENUM(GraphicAntiAliasing, std::int32_t, TARVEX_GRAPHIC_ANTI_ALIASING)
#define TARVEX_GRAPHIC_VERTICAL_SYNC(X) X(Off, 0) X(On, 1)
ENGINE_ENUM(GraphicVerticalSync, std::int32_t, TARVEX_GRAPHIC_VERTICAL_SYNC)

} // namespace Tarvex
