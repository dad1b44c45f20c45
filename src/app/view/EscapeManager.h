#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tarvex::View {

// The panels of a battle that take the back key before anything else, in
// the order they are asked.
enum class EscapeStage { WarShop, WeaponShop, CommandPanel, ShootingRangeSetup, BattleChat };

// What the escape manager plays when a panel took the back key.
enum class EscapeSound { None, Click, Cancel };

// The running battle as the back key sees it: whether a battle (controller
// and game mode) exists, and what the battle does with the key (the
// tutorial step that asks for it, else the pause).
struct BattleEscape {
    std::function<bool()> IsBattleRunning;
    std::function<void()> HandleEscape;
};

// Handles the back key, once per frame, in a fixed order: the open battle
// panels (war shop, weapon shop, command panel, shooting-range set-up,
// battle chat); then, in a battle whose screens are not in charge, the
// battle; otherwise all open dialogs are closed, or else the popup or the
// current screen receives it. One instance lives for the whole run.
//
// Battle code registers its panels and the battle itself here; each entry is
// tied to an owner object and is dropped when that object goes.
class EscapeManager : public Engine::Component {
    ENGINE_COMPONENT(EscapeManager)
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static EscapeManager* Instance() { return m_Instance; }

    // handler closes its panel and returns true when the panel was open.
    static int AddPanel(EscapeStage stage, const Engine::Object& owner, std::function<bool()> handler,
                        EscapeSound sound = EscapeSound::None);
    static int SetBattle(const Engine::Object& owner, BattleEscape battle);
    static void Remove(int id);
    static void ClearParticipants();

    // Replaces the input layer's back key (Escape or the device's back
    // button) as the source of "went down this frame"; null restores it.
    static void SetBackKeySource(std::function<bool()> source);

    static void HandleEscape();
    static void HandleInGameEscape();
    static void HandleViewEscape();

private:
    static EscapeManager* m_Instance;
};

} // namespace Tarvex::View
