#pragma once
// What a mode that draws new rules for each wave shows a player: the draw
// on its reels and whether a rule holds now. The battle floor (the scripted
// player among others) reads a mode's rules through this alone.
#include <string>
#include <string_view>

namespace Tarvex {

class IRoundRules {
public:
    virtual ~IRoundRules() = default;
    // Whether the rule of this key ("RuleBomberman", "RuleGottaGoFast", …:
    // the rule's name without its "_") holds in the running wave.
    virtual bool RuleHolds(std::string_view key) const = 0;
    // The wave's draw as the reels show it (" wave N enemies rule rule"),
    // or "" before the first draw.
    virtual std::string DrawnRules() const = 0;
};

}  // namespace Tarvex
