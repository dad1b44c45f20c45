#pragma once
#include "profile/Skill.h"

namespace Tarvex {

// Level of one skill; a skill without a record has level 0.
struct SkillData {
    Tarvex::Skill skill = Tarvex::Skill::None;
    int level = 0;  // 0 .. GameSettings::MaxSkillLevel

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("skill", r.skill);
        v("level", r.level);
    }
};

} // namespace Tarvex
