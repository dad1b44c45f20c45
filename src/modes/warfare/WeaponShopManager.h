#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "modes/warfare/WaveDefenseServiceShops.h"

namespace Engine {
class GameObject;
}

namespace Tarvex {

class WaveDefenseModeBase;

// The weapon panel of the wave defence: the weapons of the shop it was
// opened at, each with its picture, name and DP price; a chosen weapon is
// bought with the purchase button and replaces the held one. A refusal
// shows the error box. The back key closes the open panel.
class WeaponShopManager : public Engine::Component {
    ENGINE_COMPONENT(WeaponShopManager)
public:
    WeaponShopManager();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static WeaponShopManager* Instance() { return m_Instance.Get(); }
    bool Opened() const { return m_Opened; }
    void Open(const std::vector<WeaponShopItem>& availableWeapons);
    void Close();
    void CloseWithoutSound();
    // True when the weapon was bought.
    bool Purchase();
    void Select(std::size_t index);
    void OpenErrorPanel(const std::string& message);
    void CloseErrorPanel();

    const std::vector<WeaponShopItem>& Items() const { return m_Items; }
    const std::vector<Engine::GameObject*>& Buttons() const { return m_Buttons; }
    int SelectedIndex() const { return m_SelectedIndex; }
    int Sold() const { return m_Sold; }

    // Scene data.
    Engine::GameObject* m_WeaponShop = nullptr;
    Engine::GameObject* m_Title = nullptr;
    Engine::GameObject* m_AvailablePointsText = nullptr;
    Engine::GameObject* m_WeaponContainer = nullptr;
    std::string m_WeaponButton = "battle/WeaponShopButton";
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_PurchaseButton = nullptr;
    Engine::GameObject* m_ErrorPanel = nullptr;
    Engine::GameObject* m_ErrorText = nullptr;
    Engine::GameObject* m_CloseErrorButton = nullptr;
    Engine::Color m_ButtonActiveColor;
    Engine::Color m_ButtonInactiveColor{1, 1, 1, 1};

private:
    void GenerateWeaponButtons();
    void UpdatePoints();
    WaveDefenseModeBase* Mode() const;

    bool m_Opened = false;
    std::vector<WeaponShopItem> m_Items;
    std::vector<Engine::GameObject*> m_Buttons;
    int m_SelectedIndex = -1;
    int m_Sold = 0;
    int m_EscapeId = 0;
    std::string m_ShownPoints;
    static Engine::Handle<WeaponShopManager> m_Instance;
};

}  // namespace Tarvex
