/*
 * Turns the enum's number ranges into lists that are built once on first use, and its names into
 * text keys and sprite paths.
 */
#include "modes/arena/TRMMutation.h"

#include <stdexcept>

namespace Tarvex::TRM {

const std::vector<TRMMutation>& EnemyMutations() {
    static const std::vector<TRMMutation> list = [] {
        std::vector<TRMMutation> out;
        // These bounds repeat the enum's numbering, as does IsEnemyMutation; a new enemy has to be
        // added to both.
        for (int v = 0; v <= 9; ++v) out.push_back(static_cast<TRMMutation>(v));
        return out;
    }();
    return list;
}

const std::vector<TRMMutation>& RuleMutations() {
    static const std::vector<TRMMutation> list = [] {
        std::vector<TRMMutation> out;
        for (int v = 100; v <= 113; ++v) out.push_back(static_cast<TRMMutation>(v));
        return out;
    }();
    return list;
}

const std::vector<TRMMutation>& RuleMutationsMP() {
    static const std::vector<TRMMutation> list = [] {
        std::vector<TRMMutation> out;
        // Filtering the full list keeps its order and leaves 12 of the 14 rules.
        for (TRMMutation m : RuleMutations())
            if (m != TRMMutation::Rule_InfinitePower && m != TRMMutation::Rule_Bomberman) out.push_back(m);
        return out;
    }();
    return list;
}

bool IsEnemyMutation(TRMMutation m) {
    const int v = static_cast<int>(m);
    return v >= 0 && v <= 9;
}

bool IsRuleMutation(TRMMutation m) {
    const int v = static_cast<int>(m);
    return v >= 100 && v <= 113;
}

std::string Key(TRMMutation m) {
    // Unknown (-1) lies in neither range, so it throws here instead of yielding a key that no text
    // or icon has.
    if (!IsEnemyMutation(m) && !IsRuleMutation(m))
        throw std::invalid_argument("Invalid TRMMutation: " + Engine::EnumToString(m));
    std::string name(Engine::EnumName(m));
    std::erase(name, '_');
    return name;
}

std::string IconSprite(TRMMutation m) { return "Icon/Mutation/" + Key(m); }

}  // namespace Tarvex::TRM
