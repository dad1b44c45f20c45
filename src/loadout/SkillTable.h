#pragma once
#include <array>
#include <string_view>

#include "profile/Skill.h"
#include "profile/SkillCategory.h"

namespace Tarvex::View {

// The 48 skills in their 12 categories, with the texts' stem and the number the effect
// text shows per level.
struct SkillRow {
    Tarvex::Skill Skill;
    std::string_view Stem;
    float PerLevel;
    bool Decimal;  // shown as a single-precision number, else as an integer
};

struct SkillCategoryRow {
    Tarvex::SkillCategory Category;
    std::string_view TitleKey;
    std::array<SkillRow, 4> Skills;
};

class SkillTable {
public:
    static const std::array<SkillCategoryRow, 12>& Categories();
    static const SkillRow* Find(Skill skill);
};

} // namespace Tarvex::View
