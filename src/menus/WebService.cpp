/*
 * Builds the requests to the web service and turns their replies into a WebOutcome and a message.
 * A request method joins path segments and fields, hands them to WebClient and returns a shared
 * call that may still be running. The caller waits for its done flag, as Await does, then gives
 * the response to Outcome and that result to OutcomeText. No state is kept here: device fields are
 * read again for each request that needs them, and the restoration forms take the account from
 * DataRestoration when they are built.
 */
#include "menus/WebService.h"

#include <sys/utsname.h>

#include <fstream>

#include "engine/core/Log.h"
#include "menus/DataRestoration.h"
#include "online/MultiplayerManager.h"

namespace Tarvex::Menus {

using Engine::WebClient;

// Missing headers are tested first, because without a reply the status says nothing. 500 and 502
// count as the server being down, while other unlisted codes, such as 404 or 503, become
// UnknownError. The body is not looked at, so FormatError never comes from here.
WebOutcome WebService::Outcome(const Engine::WebResponse& r) {
    if (!r.hasHeaders) return WebOutcome::ServerOffline;
    switch (r.status) {
        case 200: return WebOutcome::Success;
        case 400: return WebOutcome::BadRequest;
        case 401: return WebOutcome::AuthError;
        case 500:
        case 502: return WebOutcome::ServerOffline;
        default: return WebOutcome::UnknownError;
    }
}

// Success gives an empty string, so an empty result means there is nothing to show.
std::string WebService::OutcomeText(const I18N::LanguageScheme& l, WebOutcome outcome) {
    switch (outcome) {
        case WebOutcome::Success: return {};
        case WebOutcome::BadRequest: return l.XHR.BadRequest;
        case WebOutcome::AuthError: return l.XHR.AuthError;
        case WebOutcome::ServerOffline: return l.XHR.ServerOffline;
        case WebOutcome::FormatError: return l.XHR.FormatError;
        case WebOutcome::UnknownError: return l.XHR.UnknownError;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new outcome is added without a text.
    return l.XHR.UnknownError;
}

// Looks at the call once per frame until it is done. Both parameters are taken by value so that
// the suspended routine owns them; references could outlive the caller's variables.
Engine::Routine WebService::Await(std::shared_ptr<Engine::WebCall> call, std::string what) {
    while (!call->done) co_await Engine::NextFrame{};
    const auto& r = call->response;
    if (!r.hasHeaders)
        Engine::Log::Info(what + ": no reply");
    else
        Engine::Log::Info(Engine::Str(what, ": status ", r.status, ", reply of ", r.body.size(), " bytes"));
}

std::string WebService::DeviceUID() { return MultiplayerManager::DeviceUniqueIdentifier(); }

// Takes the first line of the system's product name. If the file can't be read, or holds nothing
// but spaces, the string ends up empty and "Unknown" is returned; "Box 5  " becomes "Box 5".
std::string WebService::DeviceModel() {
    std::ifstream in("/sys/class/dmi/id/product_name");
    std::string model;
    std::getline(in, model);
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) model.pop_back();
    return model.empty() ? "Unknown" : model;
}

// Joins kernel name and release, as in "Linux 6.1.0"; if uname fails, the name alone is given.
std::string WebService::OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::shared_ptr<Engine::WebCall> WebService::BlacklistLookup(const std::string& userId, const std::string& email,
                                                             const std::string& nickname, const std::string& analytics) {
    return WebClient::Get({"blacklist", "public"}, {{"userId", userId},
                                                    {"userEmail", email},
                                                    {"deviceUID", DeviceUID()},
                                                    {"userNickname", nickname},
                                                    {"analystics", analytics}});
}

std::shared_ptr<Engine::WebCall> WebService::InvestigationState(const std::string& userId) {
    return WebClient::Get({"investigation", "public", userId});
}

// Uses the same path as InvestigationState; the POST with a form is what makes it an upload.
std::shared_ptr<Engine::WebCall> WebService::InvestigationUpload(const std::string& userId, const std::string& savedData,
                                                                 const std::string& txList) {
    return WebClient::PostForm({"investigation", "public", userId}, {{"savedData", savedData}, {"txList", txList}});
}

// The path says it all, with "close" ahead of the id, so the form stays empty.
std::shared_ptr<Engine::WebCall> WebService::InvestigationClose(const std::string& userId) {
    return WebClient::PostForm({"investigation", "public", "close", userId}, {});
}

std::shared_ptr<Engine::WebCall> WebService::RewardCode(const std::string& code) {
    return WebClient::PostForm({"tarvexiv", "public", "reward"}, {{"code", code},
                                                                  {"deviceModel", DeviceModel()},
                                                                  {"deviceType", DeviceType()},
                                                                  {"operatingSystem", OperatingSystem()}});
}

// Shared by the snapshot upload and the invalid close, so both describe the account with the same
// eight fields. The DataRestoration values must be set before this is called.
Engine::WebFields WebService::RestorationAccountFields() {
    return {{"deviceModel", WebService::DeviceModel()},
            {"deviceType", WebService::DeviceType()},
            {"deviceUID", WebService::DeviceUID()},
            {"userName", DataRestoration::UserName()},
            {"userEmail", DataRestoration::UserEmail()},
            {"userId", DataRestoration::UserId()},
            {"operatingSystem", WebService::OperatingSystem()},
            {"gameId", WebService::GameId}};
}

// The account fields come as a fresh copy, so appending here leaves other forms alone; the result
// has ten fields.
Engine::WebFields WebService::RestorationSnapshotForm(const std::string& snapshot, const std::string& savedData) {
    Engine::WebFields form = RestorationAccountFields();
    form.push_back({"snapshot", snapshot});
    form.push_back({"savedData", savedData});
    return form;
}

std::shared_ptr<Engine::WebCall> WebService::RestorationState(const std::string& ticket) {
    return WebClient::Get({"restoration", "public", ticket});
}

std::shared_ptr<Engine::WebCall> WebService::RestorationSnapshotUpload(const std::string& ticket, const std::string& snapshot,
                                                                       const std::string& savedData) {
    return WebClient::PostForm({"restoration", "public", ticket}, RestorationSnapshotForm(snapshot, savedData));
}

std::shared_ptr<Engine::WebCall> WebService::RestorationClose(const std::string& ticket) {
    return WebClient::PostForm({"restoration", "public", "close", ticket}, {});
}

// Same path as RestorationClose; the account fields and the separate "invalid" argument tell the
// two apart.
std::shared_ptr<Engine::WebCall> WebService::RestorationInvalidClose(const std::string& ticket) {
    return WebClient::PostForm({"restoration", "public", "close", ticket}, RestorationAccountFields(), {{"invalid", "true"}});
}

} // namespace Tarvex::Menus
