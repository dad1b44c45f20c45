#pragma once
#include <memory>
#include <string>

#include "app/view/ViewBase.h"
#include "engine/core/Routine.h"
#include "menus/DataRestoration.h"
#include "profile/PlayerData.h"

namespace Tarvex::View {

// Where a player who lost progress gets it back through the maker's web
// service: a snapshot of the profile kept in the cloud's snapshot slot, a
// restoration ticket from the maker, and the ticket's state followed here
// until the confirmed values are applied and the ticket closed.
class DataRecoveryCenterView : public ViewBase {
    ENGINE_COMPONENT(DataRecoveryCenterView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void Update() override;

    void LoadSnapshot();
    void UpdateSnapshotText();
    void CreateSnapshot();
    void GoToRestorationPanel();
    void HandleRestorationSubmit();
    void ProceedRestoration();
    void BackToMainPanel();
    void SwitchToMainView();
    void ShowErrorMessage(const std::string& message);

    bool IsValidatingTicket() const { return m_IsValidatingTicket; }
    bool IsClosingTicket() const { return m_IsClosingTicket; }
    bool HasSnapshot() const { return m_Snapshot != nullptr; }
    const std::string& Ticket() const { return m_Ticket; }
    // The panel now shown, by name: "Main", "Restoration", "Reviewing",
    // "Rejected", "Confirmed", "Completed"; empty when none is.
    std::string ShownPanel() const;

    ViewBase* m_MainView = nullptr;
    Engine::GameObject* m_MainPanel = nullptr;
    Engine::GameObject* m_RestorationPanel = nullptr;
    Engine::GameObject* m_RestorationReviewingPanel = nullptr;
    Engine::GameObject* m_RestorationRejectedPanel = nullptr;
    Engine::GameObject* m_RestorationConfirmedPanel = nullptr;
    Engine::GameObject* m_RestorationCompletedPanel = nullptr;
    Engine::GameObject* m_LoadingSnapshot = nullptr;
    Engine::GameObject* m_SnapshotText = nullptr;
    Engine::GameObject* m_CreateSnapshotButton = nullptr;
    Engine::GameObject* m_RestorationButton = nullptr;
    Engine::GameObject* m_RestorationPanelInputField = nullptr;
    Engine::GameObject* m_RestorationPanelSubmitButton = nullptr;
    Engine::GameObject* m_RejectedReasonText = nullptr;
    Engine::GameObject* m_RestoreButton = nullptr;
    // Seconds between a ticket's submit and its request.
    float m_WaitSeconds = 5;

private:
    void Build();
    Engine::GameObject* BuildPanel(const std::string& name, bool withStatus);
    void HideSubPanels();
    void ShowMainPanel();
    void ShowPanel(Engine::GameObject* panel);
    void ShowRejected(int reason);
    void SetTicketBusy(bool busy);
    Engine::Routine CoSendRestorationTicket(std::string ticket);
    Engine::Routine CoSendSnapshot(std::string ticket);
    Engine::Routine CoSendInvalidClose(std::string ticket);
    Engine::Routine CoCloseTicket(std::string ticket);

    std::shared_ptr<PlayerData> m_Snapshot;
    std::string m_Ticket;
    DataRestoration::DataRestorationData m_RestorationData;
    bool m_IsValidatingTicket = false;
    bool m_IsClosingTicket = false;
    float m_SpinnerTime = 0;
};

} // namespace Tarvex::View
