/*
 * Gives each region choice of online play its display name; the record holds wording only, and
 * nothing in it ties a name to a server.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for online play: Regions.
struct LanguageSchemeMultiplayerRegions {
    std::string Automatic;
    std::string USAEast;
    std::string USAWest;
    std::string Singapore;
    std::string Japan;
    std::string RepublicOfKorea;
    std::string Russia;
    std::string RussiaEast;
    std::string Canada;
    std::string Europe;
    std::string Australia;
    std::string India;
    std::string SouthAfrica;
    std::string SouthAmerica;
    std::string Turkey;
    // A merged name is not built from its parts: MergedUSA needs its own text even when USAEast
    // and USAWest are both given.
    std::string MergedUSA;
    std::string MergedAsia;
    std::string MergedRussia;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("Automatic", self.Automatic);
        visit("USAEast", self.USAEast);
        visit("USAWest", self.USAWest);
        visit("Singapore", self.Singapore);
        visit("Japan", self.Japan);
        visit("RepublicOfKorea", self.RepublicOfKorea);
        visit("Russia", self.Russia);
        visit("RussiaEast", self.RussiaEast);
        visit("Canada", self.Canada);
        visit("Europe", self.Europe);
        visit("Australia", self.Australia);
        visit("India", self.India);
        visit("SouthAfrica", self.SouthAfrica);
        visit("SouthAmerica", self.SouthAmerica);
        visit("Turkey", self.Turkey);
        visit("MergedUSA", self.MergedUSA);
        visit("MergedAsia", self.MergedAsia);
        // Visited last of the 18 texts, so it comes last when EmptyKeys lists blank region names.
        visit("MergedRussia", self.MergedRussia);
    }
};

} // namespace Tarvex::I18N
