#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/i18n/Language.h"
#include "engine/core/Component.h"

namespace Tarvex::Menus {

// The games service's own screens of achievements and leaderboards, as the
// stand-in service of this desktop build shows them: what the signed-in
// player has unlocked and their best scores, read from the service's records.
// On a phone the platform draws these screens itself.
class GamesServiceScreen : public Engine::Component {
    ENGINE_COMPONENT(GamesServiceScreen)
public:
    enum class Kind { Achievements, Leaderboards };
    struct Row {
        std::string name;   // the entry's name in words
        std::string state;  // unlocked or locked; the best score or none yet
        bool done = false;  // unlocked, or a score is recorded
    };
    // The stand-in's own words (the platform's, not the game's texts).
    struct Words {
        std::string achievements, leaderboards, unlocked, locked, noScore, unlockedCount, scoredCount, close;
    };

    // Opens the screen over `parent` (made there the first time).
    static GamesServiceScreen* Open(Kind kind, Engine::Transform& parent);
    static std::vector<Row> Rows(Kind kind, const Words& words);
    static const Words& WordsFor(I18N::Language language);
    // An identifier's words: "PerkMasterGunslinger" is "Perk Master Gunslinger".
    static std::string SpacedName(std::string_view name);

    void Close();
    bool IsOpen() const;
    Kind Shown() const { return m_Kind; }

    Engine::GameObject* m_Overlay = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_SummaryText = nullptr;
    Engine::GameObject* m_List = nullptr;
    Engine::GameObject* m_CloseButton = nullptr;

private:
    void BuildOnce();
    void Fill(Kind kind);
    Kind m_Kind = Kind::Achievements;
};

} // namespace Tarvex::Menus
