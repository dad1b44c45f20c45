#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "profile/PlayerData.h"

namespace Tarvex::Menus {

// The maker's service orders that change the profile and are then closed by
// a second call (a confiscation, a restoration ticket). Each applied order's
// id is recorded in the profile in the same save as its change, and never
// applied again; its close stays pending in the profile until the service
// answers it with 200, and is tried again at later starts.
class ServiceOrders {
public:
    ServiceOrders() = delete;

    // Ids of orders: a confiscation by its code, a restoration by its ticket.
    static std::string ConfiscationId(const std::string& encodedCode);
    static std::string RestorationId(const std::string& ticket);
    // Pending closes: the investigation of an account, a restoration ticket.
    static std::string InvestigationClose(const std::string& userId);
    static std::string RestorationClose(const std::string& ticket);

    static bool WasApplied(const PlayerData& data, const std::string& orderId);
    // Records the order and its pending close on the profile (not saved).
    static void Record(PlayerData& data, const std::string& orderId, const std::string& close);
    // The service answered the close with 200: it is no longer pending (saved).
    static void CloseConfirmed(const std::string& close);

    // Sends every pending close once, one after another; each that the
    // service confirms is forgotten. Logged only.
    static Engine::Routine CoRetryPendingCloses();
    // Whether a retry pass is running (one at a time).
    static bool Retrying();

    // How many applied order ids a profile keeps (the oldest go first).
    static constexpr std::size_t KeptOrders = 100;
};

} // namespace Tarvex::Menus
