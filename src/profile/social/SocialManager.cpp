/*
 * Runs sign-in as a chain: a stored refusal stops it, then the service's availability is checked,
 * then a silent attempt is made, and only if that fails with network access does the user get a
 * prompt. The outcome is written back to the automatic sign-in preference, which decides whether
 * the next SignIn gets past its first step. The static flags last for the run, while the
 * preference is saved. The e-mail calls stand apart from the chain and ask the service directly.
 */
#include "profile/social/SocialManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/GamesService.h"
#include "engine/storage/Prefs.h"

namespace Tarvex {

ENGINE_REGISTER(SocialManager, Engine::Component) {}

SocialManager* SocialManager::m_Instance = nullptr;
bool SocialManager::m_LoggedIn = false;
bool SocialManager::m_Authenticated = false;

using Engine::GamesService;
using Engine::Log;

namespace {
const char* PermissionName(Engine::PermissionStatus status) {
    using enum Engine::PermissionStatus;
    switch (status) {
    case Success:
        return "Success";
    case UiSignInRequired:
        return "UiSignInRequired";
    case DeveloperError:
        return "DeveloperError";
    case NetworkError:
        return "NetworkError";
    case InternalError:
        return "InternalError";
    case Canceled:
        return "Canceled";
    case AlreadyInProgress:
        return "AlreadyInProgress";
    case Failed:
        return "Failed";
    case NotAuthenticated:
        return "NotAuthenticated";
    }
    return "Failed";
}
} // namespace

void SocialManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
}

void SocialManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

bool SocialManager::Authenticated() { return GamesService::IsAuthenticated(); }
std::string SocialManager::UserId() { return GamesService::UserId(); }

void SocialManager::SetAutoSignIn(bool value) {
    // Stored as 1 or 0 and saved at once, so the choice doesn't wait for some later save.
    Engine::Prefs::SetInt(m_AutoSignInKey, value ? 1 : 0);
    Engine::Prefs::Save();
}

// A missing key reads as 1, so a user who has never chosen counts as willing to sign in
// automatically.
bool SocialManager::GetAutoSignIn() { return Engine::Prefs::GetInt(m_AutoSignInKey, 1) == 1; }

void SocialManager::ResetAutoSignIn() {
    Engine::Prefs::DeleteKey(m_AutoSignInKey);
    Engine::Prefs::Save();
}

void SocialManager::SignIn(SocialCallback onSuccess, SocialCallback onFailed) {
    if (!onSuccess) onSuccess = [] {};
    if (!onFailed) onFailed = [] {};
    // Only a stored 0 stops here; a missing key or a stored 1 goes on. After a declined prompt or
    // a SignOut, SignIn keeps ending here until SetAutoSignIn(true) or ResetAutoSignIn is called.
    if (Engine::Prefs::HasKey(m_AutoSignInKey) && !GetAutoSignIn()) {
        Log::Info("No AutoLogin Choosed. Skip Authentication.");
        onFailed();
        return;
    }
    if (!GamesService::IsAvailable()) {
        // Not a refusal by the user: the automatic sign-in stays as it is.
        Log::Info("Games service not available. Skip Authentication.");
        m_LoggedIn = true;
        m_Authenticated = false;
        onFailed();
        return;
    }
    GamesService::SignInSilently([onSuccess, onFailed](bool ok) {
        Log::Info(ok ? "Authentication: True" : "Authentication: False");
        // Set whatever the answer and before any prompt, so LoggedIn can be true while the
        // interactive attempt is still undecided.
        m_LoggedIn = true;
        m_Authenticated = ok;
        if (ok) {
            Log::Info("Login Success, set Auto Login to true.");
            SetAutoSignIn(true);
            onSuccess();
        } else if (GamesService::HasNetworkAccess()) {
            // Both callbacks are passed on and the prompt's answer calls one of them, so this
            // branch must not call either itself.
            SignInInteractively(onSuccess, onFailed);
        } else {
            // Being offline says nothing about the user's wish, so the preference is left alone
            // and a later SignIn can try again.
            Log::Info("Authentication Failed but no internet access. Try next time.");
            onFailed();
        }
    });
}

void SocialManager::SignInInteractively(SocialCallback onSuccess, SocialCallback onFailed) {
    GamesService::SignInInteractively([onSuccess, onFailed](bool ok) {
        Log::Info("Failed to auto silent login, attempting to ask with prompt.");
        m_Authenticated = ok;
        if (ok) {
            Log::Info("Prompt Login Success, set Auto Login to true.");
            SetAutoSignIn(true);
            onSuccess();
        } else {
            Log::Info("Prompt Login Failed, set Auto Login to false.");
            // A failed prompt is taken as a refusal and stored, which keeps later calls to SignIn
            // from prompting again.
            SetAutoSignIn(false);
            onFailed();
        }
    });
}

void SocialManager::SignOut() {
    GamesService::SignOut();
    // Without this the next SignIn would silently sign the user back in.
    SetAutoSignIn(false);
    m_Authenticated = false;
}

bool SocialManager::HasEmailPermission() {
    // Sign-in is tested first, so the permission is not queried for a signed-out user.
    return Authenticated() && GamesService::HasPermission("email");
}

void SocialManager::RequestEmailPermission(std::function<void()> onSuccess,
                                           std::function<void(const std::string&)> onFailed) {
    if (!onSuccess) onSuccess = [] {};
    if (!onFailed) onFailed = [](const std::string&) {};
    GamesService::RequestPermission("email", [onSuccess, onFailed](Engine::PermissionStatus status) {
        // Success is the only status that grants the permission; the others reach onFailed as
        // their name, for example "Canceled".
        if (status == Engine::PermissionStatus::Success)
            onSuccess();
        else
            onFailed(PermissionName(status));
    });
}

std::string SocialManager::GetUserEmail() { return Authenticated() ? GamesService::UserEmail() : std::string(); }

void SocialManager::ResetForTests() {
    // The stored preference is not touched, so a test that needs a fresh user must also call
    // ResetAutoSignIn.
    m_LoggedIn = false;
    m_Authenticated = false;
}

} // namespace Tarvex
