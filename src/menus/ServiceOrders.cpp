/*
 * Keeps two lists on the profile, the ids of applied orders and the closes still owed to the web
 * service, and works through the second one. Record fills both without saving, so the caller has
 * to save them together with the change the order made. CoRetryPendingCloses later sends the
 * pending closes, and CloseConfirmed removes a confirmed one and saves.
 */
#include "menus/ServiceOrders.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/Log.h"
#include "menus/WebService.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::Menus {

namespace {

// The prefixes are stored in the profile as part of the entries, and the retry picks its call by
// them, so changing one would orphan closes already saved.
constexpr const char* InvestigationPrefix = "investigation:";
constexpr const char* RestorationPrefix = "restoration:";

// Each byte becomes two lowercase digits, 10 giving 0a, so the 32-byte digest makes 64 characters.
std::string Sha256Hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return text;
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool& RetryRunning() {
    static bool running = false;
    return running;
}

} // namespace

std::string ServiceOrders::ConfiscationId(const std::string& encodedCode) {
    return "confiscation:" + Sha256Hex(encodedCode);
}

std::string ServiceOrders::RestorationId(const std::string& ticket) { return RestorationPrefix + ticket; }

std::string ServiceOrders::InvestigationClose(const std::string& userId) { return InvestigationPrefix + userId; }

std::string ServiceOrders::RestorationClose(const std::string& ticket) { return RestorationPrefix + ticket; }

bool ServiceOrders::WasApplied(const PlayerData& data, const std::string& orderId) {
    const auto& ids = data.appliedServiceOrders;
    return std::find(ids.begin(), ids.end(), orderId) != ids.end();
}

void ServiceOrders::Record(PlayerData& data, const std::string& orderId, const std::string& close) {
    auto& ids = data.appliedServiceOrders;
    if (std::find(ids.begin(), ids.end(), orderId) == ids.end()) ids.push_back(orderId);
    // Drops from the front, where the oldest ids are: with 101 ids and a limit of 100, the first
    // one goes.
    if (ids.size() > KeptOrders) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(KeptOrders));
    auto& closes = data.pendingServiceCloses;
    if (!close.empty() && std::find(closes.begin(), closes.end(), close) == closes.end()) closes.push_back(close);
}

void ServiceOrders::CloseConfirmed(const std::string& close) {
    auto& closes = PlayerDataManager::SavedData().pendingServiceCloses;
    const auto it = std::find(closes.begin(), closes.end(), close);
    if (it == closes.end()) return;
    closes.erase(it);
    PlayerDataManager::Save();
}

bool ServiceOrders::Retrying() { return RetryRunning(); }

Engine::Routine ServiceOrders::CoRetryPendingCloses() {
    if (RetryRunning()) co_return;
    RetryRunning() = true;
    // The destructor clears the flag when the routine ends or its frame is destroyed during a
    // wait, so later passes are not blocked.
    struct Done {
        ~Done() { RetryRunning() = false; }
    } done;
    // A copy: the list changes as closes are confirmed.
    const std::vector<std::string> pending = PlayerDataManager::SavedData().pendingServiceCloses;
    for (const std::string& close : pending) {
        std::shared_ptr<Engine::WebCall> call;
        std::string what;
        if (StartsWith(close, InvestigationPrefix)) {
            // Only the part after the prefix is sent: investigation:u1 gives u1.
            call = WebService::InvestigationClose(close.substr(std::char_traits<char>::length(InvestigationPrefix)));
            what = "Investigation close (again)";
        } else if (StartsWith(close, RestorationPrefix)) {
            call = WebService::RestorationClose(close.substr(std::char_traits<char>::length(RestorationPrefix)));
            what = "Restoration close (again)";
        } else {
            // An entry with neither prefix is passed over and stays pending.
            continue;
        }
        co_await WebService::Await(call, what);
        // Each success is saved before the next call starts, so a pass that is cut short keeps its
        // progress.
        if (WebService::Outcome(call->response) == WebOutcome::Success)
            CloseConfirmed(close);
        else
            Engine::Log::Warning(what + " failed; it is tried again at the next start.");
    }
}

} // namespace Tarvex::Menus
