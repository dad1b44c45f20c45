#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Tarvex {

using SocialCallback = std::function<void()>;

// Signs the user in and out of the platform games service and handles the
// e-mail permission. All operations are static.
class SocialManager : public Engine::Component {
    ENGINE_COMPONENT(SocialManager)
public:
    // The int preference remembering whether to sign in automatically.
    static constexpr const char* m_AutoSignInKey = "social_auto_sign_in";

    void Awake() override;
    void OnDestroy() override;

    static SocialManager* Instance() { return m_Instance; }
    // A first sign-in attempt of this run has completed.
    static bool LoggedIn() { return m_LoggedIn; }
    // The games service reports a signed-in user now.
    static bool Authenticated();
    static std::string UserId();

    static void SetAutoSignIn(bool value);
    static bool GetAutoSignIn();
    static void ResetAutoSignIn();

    static void SignIn(SocialCallback onSuccess, SocialCallback onFailed);
    static void SignOut();
    static bool HasEmailPermission();
    static void RequestEmailPermission(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);
    static std::string GetUserEmail();

    // Forgets the run's sign-in state (tests).
    static void ResetForTests();

private:
    static void SignInInteractively(SocialCallback onSuccess, SocialCallback onFailed);

    static SocialManager* m_Instance;
    static bool m_LoggedIn;
    static bool m_Authenticated;
};

} // namespace Tarvex
