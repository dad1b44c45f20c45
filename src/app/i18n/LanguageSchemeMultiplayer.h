/*
 * Groups the wording for online play into twelve plain texts and six nested records. A visitor
 * receives a nested record through the same call as a string, and the JSON visitors tell them
 * apart by type: a string becomes a value, a record becomes an inner object walked through its own
 * Visit. The nested records are held by value, so their full definitions must be included here.
 */
#pragma once
#include <string>

#include "app/i18n/LanguageSchemeMultiplayerRegions.h"
#include "app/i18n/LanguageSchemeMultiplayerMessage.h"
#include "app/i18n/LanguageSchemeMultiplayerChat.h"
#include "app/i18n/LanguageSchemeMultiplayerQuickMessage.h"
#include "app/i18n/LanguageSchemeMultiplayerNetworkBannedReason.h"
#include "app/i18n/LanguageSchemeMultiplayerInvestigation.h"

namespace Tarvex::I18N {

// Texts for online play, with the region names, room messages, chat, quick messages, ban reasons and investigation notices.
struct LanguageSchemeMultiplayer {
    std::string Multiplayer;
    std::string Private;
    std::string Password;
    std::string ServerName;
    std::string GameMode;
    std::string Diffilculty;
    std::string MaxPlayers;
    std::string Players;
    std::string Ping;
    std::string PingLimit;
    std::string MOTD;
    std::string Region;
    // Regions is an object of names, while Region above is one text. A string under "Regions" is
    // reported as not a section and adds 18 to missing.
    LanguageSchemeMultiplayerRegions Regions;
    LanguageSchemeMultiplayerMessage Message;
    LanguageSchemeMultiplayerChat Chat;
    LanguageSchemeMultiplayerQuickMessage QuickMessage;
    LanguageSchemeMultiplayerNetworkBannedReason NetworkBannedReason;
    LanguageSchemeMultiplayerInvestigation Investigation;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("Multiplayer", self.Multiplayer);
        visit("Private", self.Private);
        visit("Password", self.Password);
        visit("ServerName", self.ServerName);
        visit("GameMode", self.GameMode);
        visit("Diffilculty", self.Diffilculty);
        visit("MaxPlayers", self.MaxPlayers);
        visit("Players", self.Players);
        visit("Ping", self.Ping);
        visit("PingLimit", self.PingLimit);
        visit("MOTD", self.MOTD);
        visit("Region", self.Region);
        // Counter goes into these six records and finds 18, 15, 2, 10, 7 and 4 texts; with the
        // twelve above that makes 68.
        visit("Regions", self.Regions);
        visit("Message", self.Message);
        visit("Chat", self.Chat);
        visit("QuickMessage", self.QuickMessage);
        visit("NetworkBannedReason", self.NetworkBannedReason);
        visit("Investigation", self.Investigation);
    }
};

} // namespace Tarvex::I18N
