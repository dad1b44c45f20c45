/*
 * Builds a popup with two choices for a profile conflict and carries out the transfer the player
 * picks. A press goes through Ask, which wants a confirmation before either transfer starts. Both
 * transfers turn the busy state on, read the cloud slot and finish in callbacks that reach the
 * view through a handle. Success hides the popup; failure leaves it up with both buttons enabled,
 * so the player can choose again.
 */
#include "menus/DataConflictResolutionView.h"

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/ConfirmForView.h"
#include "app/view/Dialog.h"
#include "app/view/Toast.h"
#include "app/view/ViewManager.h"
#include "menus/MenuKit.h"
#include "menus/TopBarView.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::Widgets;

ENGINE_REGISTER(DataConflictResolutionView, ViewBase) {}

namespace {
// Looked up on each call and not kept, so a message raised by a late callback takes its words from
// the language data of that moment.
const I18N::LanguageSchemeDataConflictResolutionView& Texts() {
    return I18N::LanguageManager::Data().DataConflictResolutionView;
}
} // namespace

void DataConflictResolutionView::OnInitialized() {
    // Widgets are built only while no view object is set; the click handlers below are attached in
    // either case.
    if (!m_ViewObject) {
        m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#000000B8", 0), &GetGameObject().GetTransform());
        auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
        add(Panel("Card", At(0.5f, 0.5f, 0, 0, 760, 420), Color::Panel, 20));
        m_TitleText = add(Label("Title", At(0.5f, 0.5f, 0, 150, 680, 56), "", 34, Color::Gold, "MiddleCenter", true));
        m_InfoText = add(Label("Info", At(0.5f, 0.5f, 0, 40, 660, 150), "", 22, Color::Text, "MiddleCenter"));
        m_UseLocalDataButton = add(Button("UseLocal", At(0.5f, 0.5f, -170, -130, 300, 66), Color::Accent, "", 22));
        m_UseCloudDataButton = add(Button("UseCloud", At(0.5f, 0.5f, 170, -130, 300, 66), "#2F6FA8", "", 22));
        m_Loading = add(Panel("Loading", Fill(), "#00000080", 0,
                              Json::array({Label("Text", At(0.5f, 0.5f, 0, 0, 300, 60), "...", 40, Color::Text)})));
    }
    Widgets::OnClick(m_UseLocalDataButton, *this, [this] { AskUseLocalData(); });
    Widgets::OnClick(m_UseCloudDataButton, *this, [this] { AskUseCloudData(); });
}

// A new showing starts idle, whatever state the last one ended in.
void DataConflictResolutionView::OnShow() { SetBusy(false); }

void DataConflictResolutionView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& t = l.DataConflictResolutionView;
    Widgets::SetText(m_TitleText, t.DataConflictDetected);
    Widgets::SetText(m_InfoText, t.DataConflictResolutionInfo);
    Widgets::SetText(Widgets::ButtonLabel(m_UseLocalDataButton), t.UseLocalData);
    Widgets::SetText(Widgets::ButtonLabel(m_UseCloudDataButton), t.UseCloudData);
}

// While a transfer runs the two choices cannot be pressed again.
void DataConflictResolutionView::SetBusy(bool busy) {
    // The flag backs up the disabled buttons: Ask tests it too, since the public Ask methods can
    // be called without a press.
    m_Busy = busy;
    SetActive(m_Loading, busy);
    SetInteractable(m_UseLocalDataButton, !busy);
    SetInteractable(m_UseCloudDataButton, !busy);
}

void DataConflictResolutionView::AskUseLocalData() {
    Ask(Texts().AskUseLocalData, Texts().UseLocalDataYes, Texts().UseLocalDataNo,
        &DataConflictResolutionView::UploadLocalDataToCloud);
}

void DataConflictResolutionView::AskUseCloudData() {
    Ask(Texts().AskUseCloudData, Texts().UseCloudDataYes, Texts().UseCloudDataNo,
        &DataConflictResolutionView::DownloadCloudDataToDevice);
}

// Shared path of both questions. The chosen method is called on the view handed to the callback,
// so no raw this is held while the question is open.
void DataConflictResolutionView::Ask(const std::string& question, const std::string& yesText, const std::string& noText,
                                     void (DataConflictResolutionView::*onYes)()) {
    if (m_Busy) return;
    PlayClickSound();
    ConfirmForView<DataConflictResolutionView>(*this, question, yesText, noText,
                                               [onYes](DataConflictResolutionView& v) { (v.*onYes)(); });
}

void DataConflictResolutionView::UploadLocalDataToCloud() {
    SetBusy(true);
    // The account id is stamped and saved before anything is sent, so the uploaded profile carries
    // it. The stamp stays in the local save even when the transfer fails.
    PlayerDataManager::SavedData().LoginID = SocialManager::UserId();
    PlayerDataManager::Save();
    // The callbacks can arrive after the view is gone; the handle then gives null and they leave
    // without touching it.
    Engine::Handle<DataConflictResolutionView> self(this);
    auto failed = [self] {
        auto* v = self.Get();
        if (!v) return;
        v->SetBusy(false);
        v->PlayErrorSound();
        // The alert can outlive the view as well, so its own callback asks the handle again.
        Dialog::Alert({Texts().UseLocalDataFailure, "", [self] {
                           if (auto* w = self.Get()) w->PlayCancelSound();
                       }});
    };
    auto uploaded = [self] {
        auto* v = self.Get();
        if (!v) return;
        v->SetBusy(false);
        Toast::Show(Texts().UseLocalDataSuccess, 8);
        ViewManager::HidePopup();
    };
    // The cloud copy the player chose against is kept aside first, as the
    // local one is when the cloud copy wins; a slot that cannot be read, or a
    // copy that cannot be kept, is not written over.
    CloudDataManager::Load(
        [failed, uploaded](std::shared_ptr<PlayerData> cloud) {
            // An empty slot arrives as null: there is nothing to keep, and the upload goes
            // straight on.
            if (cloud && !CloudDataManager::KeepAside(*cloud, "cloud-replaced")) {
                failed();
                return;
            }
            // The profile is fetched here, after the load came back, not when the button was
            // pressed.
            CloudDataManager::Save(PlayerDataManager::SavedData(), uploaded, failed);
        },
        failed);
}

void DataConflictResolutionView::DownloadCloudDataToDevice() {
    SetBusy(true);
    Engine::Handle<DataConflictResolutionView> self(this);
    auto failed = [self] {
        auto* v = self.Get();
        if (!v) return;
        v->SetBusy(false);
        v->PlayErrorSound();
        Dialog::Alert({Texts().UseCloudDataFailure, "", [self] {
                           if (auto* w = self.Get()) w->PlayCancelSound();
                       }});
    };
    CloudDataManager::Load(
        [self, failed](std::shared_ptr<PlayerData> cloud) {
            // With the view gone the downloaded copy is dropped and the local profile stays as it
            // was.
            auto* v = self.Get();
            if (!v) return;
            // An emptied slot is no copy to take.
            if (!cloud) {
                failed();
                return;
            }
            v->SetBusy(false);
            // Must come before the move below, after which the contents of cloud are no longer to
            // be read.
            cloud->LoginID = SocialManager::UserId();
            // The replaced profile is kept aside; the cloud copy is brought up
            // to date before anything reads it.
            PlayerDataManager::ReplaceSavedData(std::move(*cloud), "replaced-by-cloud");
            PlayerDataManager::Migrate();
            // Saved last, so that what is written is the migrated form.
            PlayerDataManager::Save();
            Toast::Show(Texts().UseCloudDataSuccess, 8);
            ViewManager::HidePopup();
            // The top bar would otherwise go on showing the amounts of the replaced profile.
            TopBarView::UpdateCashAndGoldText();
        },
        failed);
}

} // namespace Tarvex::View
