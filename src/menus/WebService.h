#pragma once
#include <memory>
#include <string>

#include "app/i18n/LanguageScheme.h"
#include "engine/core/Routine.h"
#include "engine/net/WebClient.h"

namespace Tarvex::Menus {

// What a call to the maker's web service came to.
enum class WebOutcome { Success, BadRequest, AuthError, ServerOffline, UnknownError, FormatError };

// The calls of the maker's web service and the one way their replies are
// read: the status from the response code only (a "Status:" header in the
// reply changes nothing), no reply at all meaning the server is offline.
// Logs carry the status and the reply's length, never addresses, forms,
// e-mail addresses or ids.
class WebService {
public:
    static constexpr const char* GameId = "tarvexiv";

    static WebOutcome Outcome(const Engine::WebResponse& response);
    static std::string OutcomeText(const I18N::LanguageScheme& locale, WebOutcome outcome);
    // Waits for the call to end, then logs its status.
    static Engine::Routine Await(std::shared_ptr<Engine::WebCall> call, std::string what);

    // Device fields, the same on every run.
    static std::string DeviceType() { return "Desktop"; }
    static std::string DeviceUID();
    static std::string DeviceModel();
    static std::string OperatingSystem();

    static std::shared_ptr<Engine::WebCall> BlacklistLookup(const std::string& userId, const std::string& email,
                                                            const std::string& nickname, const std::string& analytics);
    static std::shared_ptr<Engine::WebCall> InvestigationState(const std::string& userId);
    static std::shared_ptr<Engine::WebCall> InvestigationUpload(const std::string& userId, const std::string& savedData,
                                                                const std::string& txList);
    static std::shared_ptr<Engine::WebCall> InvestigationClose(const std::string& userId);
    static std::shared_ptr<Engine::WebCall> RewardCode(const std::string& code);

    // The device and account fields of the restoration forms.
    static Engine::WebFields RestorationAccountFields();
    // The snapshot upload's form: the account fields, then both profiles as
    // plain JSON text.
    static Engine::WebFields RestorationSnapshotForm(const std::string& snapshot, const std::string& savedData);
    // The restoration ticket calls; each names the ticket as one path segment.
    static std::shared_ptr<Engine::WebCall> RestorationState(const std::string& ticket);
    static std::shared_ptr<Engine::WebCall> RestorationSnapshotUpload(const std::string& ticket, const std::string& snapshot,
                                                                      const std::string& savedData);
    static std::shared_ptr<Engine::WebCall> RestorationClose(const std::string& ticket);
    static std::shared_ptr<Engine::WebCall> RestorationInvalidClose(const std::string& ticket);
};

} // namespace Tarvex::Menus
