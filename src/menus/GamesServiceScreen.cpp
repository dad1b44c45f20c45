/*
 * Shows the player's achievements or leaderboards in one overlay, with a summary count and a
 * scrolling list. Open finds or creates the screen under a parent, builds the frame the first
 * time, and then has Fill replace the texts and rows. Rows reads the state from the games service,
 * so what is listed is as fresh as the last Open. Closing only hides the overlay, which the next
 * Open under the same parent uses again.
 */
#include "menus/GamesServiceScreen.h"

#include <cctype>
#include <iterator>

#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Runtime.h"
#include "engine/services/GamesService.h"
#include "engine/ui/ScrollView.h"
#include "menus/MenuKit.h"
#include "profile/social/Achievement.h"
#include "profile/social/AchievementManager.h"
#include "profile/social/Leaderboard.h"
#include "profile/social/LeaderboardManager.h"

namespace Tarvex::Menus {

using namespace Kit;
using UI::Widgets;

ENGINE_REGISTER(GamesServiceScreen, Engine::Component) {}

// Returns a reference into a static table, so it stays valid after the call. The counts use
// numbered placeholders, {0} for the entries done and {1} for the total, so a translation may put
// the total first, as the Korean one does.
const GamesServiceScreen::Words& GamesServiceScreen::WordsFor(I18N::Language language) {
    // In the order of the languages' values (English 0 ... Portuguese 9).
    static const Words words[] = {
        // english
        {"Achievements", "Leaderboards", "Unlocked", "Locked", "No score yet",
         "{0} of {1} unlocked", "{0} of {1} with a score", "Close"},
        // korean
        {"업적", "순위표", "달성", "미달성", "기록 없음",
         "{1}개 중 {0}개 달성", "{1}개 중 {0}개 기록", "닫기"},
        // turkish
        {"Başarımlar", "Skor tabloları", "Açıldı", "Kilitli", "Henüz skor yok",
         "{1} başarımdan {0} açıldı", "{1} tablodan {0} skorlu", "Kapat"},
        // taiwan
        {"成就", "排行榜", "已解鎖", "未解鎖", "尚無分數",
         "已解鎖 {0}／{1}", "已有分數 {0}／{1}", "關閉"},
        // japanese
        {"実績", "リーダーボード", "解除済み", "未解除", "スコアなし",
         "{1} 件中 {0} 件解除", "{1} 件中 {0} 件に記録", "閉じる"},
        // russian
        {"Достижения", "Таблицы рекордов", "Получено", "Не получено", "Рекорда пока нет",
         "Получено: {0} из {1}", "С рекордом: {0} из {1}", "Закрыть"},
        // chinese
        {"成就", "排行榜", "已解锁", "未解锁", "暂无分数",
         "已解锁 {0}／{1}", "已有分数 {0}／{1}", "关闭"},
        // german
        {"Erfolge", "Bestenlisten", "Freigeschaltet", "Gesperrt", "Noch keine Punkte",
         "{0} von {1} freigeschaltet", "{0} von {1} mit Punkten", "Schließen"},
        // spanish
        {"Logros", "Clasificaciones", "Desbloqueado", "Bloqueado", "Sin puntuación",
         "{0} de {1} desbloqueados", "{0} de {1} con puntuación", "Cerrar"},
        // portuguese
        {"Conquistas", "Classificações", "Desbloqueada", "Bloqueada", "Sem pontuação",
         "{0} de {1} desbloqueadas", "{0} de {1} com pontuação", "Fechar"},
    };
    const int i = static_cast<int>(language);
    // A language value outside the table falls back to English: with ten entries, both 10 and -1
    // give index 0.
    return words[i >= 0 && i < static_cast<int>(std::size(words)) ? i : 0];
}

// Turns an enumerator's name into a readable title. Digits of one number stay together, so
// "Wave10Boss2" becomes "Wave 10 Boss 2". A run of capitals is not split either: "HPBonus" stays
// as it is.
std::string GamesServiceScreen::SpacedName(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character tests take an int that must fit an unsigned char; a negative plain char
        // would be undefined behaviour.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const unsigned char before = i > 0 ? static_cast<unsigned char>(name[i - 1]) : 0;
        const bool upper = std::isupper(c), digit = std::isdigit(c);
        // A word starts at a capital after a small letter or a digit, and at
        // the first digit of a number ("ZombieSlayer1" is "Zombie Slayer 1").
        if (i > 0 && ((upper && (std::islower(before) || std::isdigit(before))) || (digit && !std::isdigit(before))))
            out += ' ';
        out += static_cast<char>(c);
    }
    return out;
}

// Makes one row for each enumerator, in enum order, whether or not the player has made progress on
// it. The done flag later drives the summary count, the sorting and the row's colours.
std::vector<GamesServiceScreen::Row> GamesServiceScreen::Rows(Kind kind, const Words& words) {
    std::vector<Row> rows;
    if (kind == Kind::Achievements) {
        for (const Achievement a : Engine::AllEnumValues<Achievement>()) {
            // Partial progress still counts as locked: 60 shows the locked word, 100 the unlocked
            // one.
            const bool done = Engine::GamesService::AchievementProgress(AchievementManager::GetAchievementID(a)) >= 100;
            rows.push_back({SpacedName(Engine::EnumName(a)), done ? words.unlocked : words.locked, done});
        }
    } else {
        for (const Leaderboard b : Engine::AllEnumValues<Leaderboard>()) {
            // What counts is whether a score exists, not its size, so a stored best of 0 is listed
            // as a score and counted in the summary.
            const auto best = Engine::GamesService::BestScore(LeaderboardManager::GetLeaderboardID(b));
            rows.push_back({SpacedName(Engine::EnumName(b)),
                            best ? NumberFormat::Grouped(static_cast<std::int64_t>(*best)) : words.noScore, best.has_value()});
        }
    }
    return rows;
}

// Opens the screen for the given kind under a parent and returns it. Calling it again with the
// same parent reuses the screen, so switching from achievements to leaderboards does not stack a
// second one.
GamesServiceScreen* GamesServiceScreen::Open(Kind kind, Engine::Transform& parent) {
    GamesServiceScreen* screen = nullptr;
    // Only direct children are searched. Each miss assigns null to screen, so it is still null
    // after the loop when none was found.
    for (Engine::Transform* child : parent.Children())
        if ((screen = child->GetGameObject().GetComponent<GamesServiceScreen>())) break;
    if (!screen) screen = Build(Node("GamesServiceScreen", Kit::Fill()), &parent)->AddComponent<GamesServiceScreen>();
    // The frame has to exist before Fill, which writes into its labels and list.
    screen->BuildOnce();
    screen->Fill(kind);
    return screen;
}

void GamesServiceScreen::BuildOnce() {
    // The overlay doubles as the mark that the frame is built. Without this check each Open would
    // add another frame and another click handler.
    if (m_Overlay) return;
    m_Overlay = Build(Panel("Overlay", Kit::Fill(), "#05080BD8", 0), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Build(spec, &m_Overlay->GetTransform()); };
    add(Panel("Card", At(0.5f, 0.5f, 0, 0, 980, 640), Color::Panel, 20));
    m_TitleText = add(Label("Title", At(0.5f, 1, 0, -70, 900, 56), "", 36, Color::Text, "MiddleCenter", true));
    m_SummaryText = add(Label("Summary", At(0.5f, 1, 0, -116, 900, 32), "", 22, Color::Gold, "MiddleCenter"));
    m_List = add(ScrollList("List", Box{{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 136}, {900, -286}}, 6, 4));
    m_CloseButton = add(Button("Close", At(0.5f, 0, 0, 62, 240, 58), Color::Neutral, "", 24));
    Widgets::OnClick(m_CloseButton, *this, [this] { Close(); });
}

// Rewrites everything that depends on the kind or the language, so a language changed since the
// last opening is picked up here.
void GamesServiceScreen::Fill(Kind kind) {
    m_Kind = kind;
    const Words& words = WordsFor(I18N::LanguageManager::Language());
    const std::vector<Row> rows = Rows(kind, words);
    int done = 0;
    for (const Row& r : rows) done += r.done ? 1 : 0;
    const bool achievements = kind == Kind::Achievements;
    Widgets::SetText(m_TitleText, achievements ? words.achievements : words.leaderboards);
    // With 3 of 12 achievements done, the English line reads "3 of 12 unlocked". The arguments
    // keep this order for both kinds and each language.
    Widgets::SetText(m_SummaryText, TextFormat::Format(achievements ? words.unlockedCount : words.scoredCount,
                                                       {done, static_cast<int>(rows.size())}, "gamesService.summary"));
    Widgets::SetText(Widgets::ButtonLabel(m_CloseButton), words.close);
    Engine::GameObject* content = Find(m_List, "Content");
    // Without a content object there is nowhere to put rows, and the function returns before it
    // activates the overlay.
    if (!content) return;
    // Last time's rows go (out of the layout at once, destroyed at the frame's end).
    for (Engine::Transform* child : std::vector<Engine::Transform*>(content->GetTransform().Children())) {
        // The loop walks a copy of the child list, so changes to the real list cannot disturb it.
        // Deactivating first keeps the old rows from taking up space beside the new ones.
        child->GetGameObject().SetActive(false);
        Engine::Destroy(&child->GetGameObject());
    }
    // Unlocked and scored entries first, each group in the service's order.
    for (const bool first : {true, false})
        for (const Row& r : rows) {
            // Two passes split the rows without reordering within a group: with A done, B not and
            // C done, the list reads A, C, B.
            if (r.done != first) continue;
            Json row = Panel("Row", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 44}}, r.done ? "#2D4A37FF" : Color::Card, 10,
                             Json::array({Label("Name", Box{{0, 0}, {0.7f, 1}, {0, 0.5f}, {20, 0}, {-20, 0}}, r.name, 20,
                                                Color::Text, "MiddleLeft", r.done),
                                          Label("State", Box{{0.7f, 0}, {1, 1}, {1, 0.5f}, {-20, 0}, {-20, 0}}, r.state, 20,
                                                r.done ? Color::Gold : Color::Dim, "MiddleRight")}));
            Build(row, &content->GetTransform());
        }
    SetActive(m_Overlay, true);
    if (auto* scroll = m_List->GetComponent<Engine::UI::ScrollView>()) {
        // Rebuilt before the position is set, so the scroll reset works with the new rows and not
        // with the length of the previous list.
        scroll->RebuildLayout();
        scroll->SetNormalizedPosition({0, 1});
    }
}

// Leaves the rows in place; the next Fill removes them.
void GamesServiceScreen::Close() {
    AudioManager::PlayCancelSound();
    SetActive(m_Overlay, false);
}

// Also false before the frame has been built, when there is no overlay to ask.
bool GamesServiceScreen::IsOpen() const { return m_Overlay && m_Overlay->ActiveSelf(); }

} // namespace Tarvex::Menus
