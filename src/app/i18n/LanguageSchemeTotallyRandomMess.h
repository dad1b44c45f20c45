/*
 * Names the enemy groups and rules of the random-mutation mode, ten groups first and fourteen
 * rules after them. The prefix "Enemy" or "Rule" is what separates the two kinds, because Visit
 * passes all twenty-four through the same call. The struct gives no effect to a rule and no
 * members to a group; it only supplies the text to show.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for random-mutation mode: enemy groups and rules.
struct LanguageSchemeTotallyRandomMess {
    // Names must be compared in full: "EnemyZombie" is the start of both EnemyZombies and
    // EnemyZombieHorde.
    std::string EnemyZombies;
    std::string EnemyClassic;
    std::string EnemySkynet;
    std::string EnemySoldiers;
    std::string EnemyGangsters;
    std::string EnemyBigGameHunters;
    std::string EnemyDemolitionists;
    std::string EnemyAntiTankSquad;
    std::string EnemyZombieHorde;
    std::string EnemyHouseCleaners;
    // The rules begin at position 11, counted from 1, so the third rule, RuleMegaHeal, is field
    // 13. A group added above moves every rule by one, which matters to code that selects a rule
    // by its position.
    std::string RuleBombardment;
    std::string RuleInfinitePower;
    std::string RuleMegaHeal;
    std::string RuleBomberman;
    std::string RuleOnTheMoon;
    std::string RuleGottaGoFast;
    std::string RuleQuadDamage;
    std::string RuleMatrix;
    std::string RuleZeroingFire;
    std::string RuleCloseAirSupport;
    std::string RuleAirSupport;
    std::string RuleHyperSpeed;
    std::string RuleInvisibility;
    std::string RuleRainingRockets;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("EnemyZombies", self.EnemyZombies);
        visit("EnemyClassic", self.EnemyClassic);
        visit("EnemySkynet", self.EnemySkynet);
        visit("EnemySoldiers", self.EnemySoldiers);
        visit("EnemyGangsters", self.EnemyGangsters);
        visit("EnemyBigGameHunters", self.EnemyBigGameHunters);
        visit("EnemyDemolitionists", self.EnemyDemolitionists);
        visit("EnemyAntiTankSquad", self.EnemyAntiTankSquad);
        visit("EnemyZombieHorde", self.EnemyZombieHorde);
        visit("EnemyHouseCleaners", self.EnemyHouseCleaners);
        visit("RuleBombardment", self.RuleBombardment);
        visit("RuleInfinitePower", self.RuleInfinitePower);
        visit("RuleMegaHeal", self.RuleMegaHeal);
        visit("RuleBomberman", self.RuleBomberman);
        visit("RuleOnTheMoon", self.RuleOnTheMoon);
        visit("RuleGottaGoFast", self.RuleGottaGoFast);
        visit("RuleQuadDamage", self.RuleQuadDamage);
        visit("RuleMatrix", self.RuleMatrix);
        visit("RuleZeroingFire", self.RuleZeroingFire);
        visit("RuleCloseAirSupport", self.RuleCloseAirSupport);
        visit("RuleAirSupport", self.RuleAirSupport);
        visit("RuleHyperSpeed", self.RuleHyperSpeed);
        visit("RuleInvisibility", self.RuleInvisibility);
        visit("RuleRainingRockets", self.RuleRainingRockets);
    }
};

} // namespace Tarvex::I18N
