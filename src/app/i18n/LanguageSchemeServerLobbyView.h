/*
 * Provides the strings for the room lobby, from the ready state to the host's kick, ban and unban
 * steps. The fields for each of those actions follow the course of the dialogue: choose a user,
 * confirm, then see the result. Visit hands them out in the same order, but it attaches no meaning
 * to the sequence, so the caller has to select the text for the current step.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for room lobby and host administration.
struct LanguageSchemeServerLobbyView {
    std::string MultiplayerLobby;
    std::string Leave;
    std::string Play;
    std::string AskLeaveServer;
    std::string NeedMorePlayers;
    std::string NeedAllReady;
    std::string Ready;
    std::string Unready;
    std::string DefaultMOTD;
    std::string ServerSettings;
    std::string Users;
    std::string Kick;
    std::string Ban;
    std::string BannedUsers;
    std::string Unban;
    // Kick and ban each have four texts: select, ask, success and failure. Unban has three, as its
    // group ends with PlayerUnbanned, so code that builds names from a common pattern must allow
    // for the difference.
    std::string SelectToKick;
    std::string AskKick;
    std::string PlayerKicked;
    std::string FailedToKick;
    std::string SelectToBan;
    std::string AskBan;
    std::string PlayerBanned;
    std::string FailedToBan;
    std::string SelectToUnban;
    std::string AskUnban;
    std::string PlayerUnbanned;
    std::string Empty;
    std::string Host;
    // Four warnings cover two roles, Host and Puppet, at two degrees, high and very high. A caller
    // needs both the role and the degree to choose one.
    std::string WarningHostHighPing;
    std::string WarningHostVeryHighPing;
    std::string WarningPuppetHighPing;
    std::string WarningPuppetVeryHighPing;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("MultiplayerLobby", self.MultiplayerLobby);
        visit("Leave", self.Leave);
        visit("Play", self.Play);
        visit("AskLeaveServer", self.AskLeaveServer);
        visit("NeedMorePlayers", self.NeedMorePlayers);
        visit("NeedAllReady", self.NeedAllReady);
        visit("Ready", self.Ready);
        visit("Unready", self.Unready);
        visit("DefaultMOTD", self.DefaultMOTD);
        visit("ServerSettings", self.ServerSettings);
        visit("Users", self.Users);
        visit("Kick", self.Kick);
        visit("Ban", self.Ban);
        visit("BannedUsers", self.BannedUsers);
        visit("Unban", self.Unban);
        visit("SelectToKick", self.SelectToKick);
        visit("AskKick", self.AskKick);
        visit("PlayerKicked", self.PlayerKicked);
        visit("FailedToKick", self.FailedToKick);
        visit("SelectToBan", self.SelectToBan);
        visit("AskBan", self.AskBan);
        visit("PlayerBanned", self.PlayerBanned);
        visit("FailedToBan", self.FailedToBan);
        visit("SelectToUnban", self.SelectToUnban);
        visit("AskUnban", self.AskUnban);
        visit("PlayerUnbanned", self.PlayerUnbanned);
        visit("Empty", self.Empty);
        visit("Host", self.Host);
        visit("WarningHostHighPing", self.WarningHostHighPing);
        visit("WarningHostVeryHighPing", self.WarningHostVeryHighPing);
        visit("WarningPuppetHighPing", self.WarningPuppetHighPing);
        visit("WarningPuppetVeryHighPing", self.WarningPuppetVeryHighPing);
    }
};

} // namespace Tarvex::I18N
