// Every text of the shipped menus, in every language, fits the widget that
// shows it: laid out with the widget's own font size and width, it needs no
// more height than the widget has (and no word runs past its width). A text
// that already overflows in English is a layout matter, not a translation's,
// and is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "app/i18n/LanguageManager.h"
#include "app/StartScene.h"
#include "app/view/ViewManager.h"
#include "menus/ViewOpener.h"
#include "loadout/EquipmentView.h"
#include "loadout/SkillsView.h"
#include "engine/core/Json.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/ProfileTestSupport.h"
#include "support/TextFit.h"

using namespace Tarvex;

namespace {

using TestSupport::Fit;
using TestSupport::FitOf;
using TestSupport::PathOf;

class TextFit : public TestSupport::ProfileTest {
protected:
    void Boot() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Boot"));
        for (int i = 0; i < 400 && !Started(); ++i) Step(1, 0.05f);
        ASSERT_TRUE(Started());
        Step(12, 0.05f);
    }
    static bool Started() {
        auto* start = Engine::Runtime::Get().FindObjectOfType<StartScene>();
        return Engine::SceneManager::ActiveSceneName() == "Start" && start && start->GameStarted();
    }
    static std::map<std::string, Fit> Measure() { return TestSupport::MeasureTexts(); }
    // The panels a selection fills: each skill's details, each item's confirm
    // panel with its statistics block.
    void MeasureSelections(const std::string& screen, std::map<std::string, Fit>& all) {
        // The panel's widgets keep their rectangles; only their texts change.
        std::vector<std::pair<std::string, Engine::UI::Text*>> panel;
        auto keep = [&](const std::string& prefix, const std::string& under) {
            if (panel.empty()) {
                Engine::UI::Canvas::ForceUpdateCanvases();
                for (Engine::UI::Text* text : Engine::Runtime::Get().FindObjectsOfType<Engine::UI::Text>()) {
                    const std::string path = PathOf(text->GetGameObject());
                    if (path.find(under) != std::string::npos) panel.emplace_back(path, text);
                }
            }
            for (const auto& [path, text] : panel) {
                auto* rect = text->GetGameObject().GetComponent<Engine::UI::RectTransform>();
                if (!rect || text->GetText().empty() || rect->WorldRect().w <= 1 || rect->WorldRect().h <= 1) continue;
                all.emplace(prefix + path, FitOf(*text, *rect));
            }
        };
        if (screen == "SkillsView") {
            auto* view = Engine::Runtime::Get().FindObjectOfType<View::SkillsView>();
            if (!view) return;
            for (Skill skill : Engine::AllEnumValues<Skill>()) {
                if (skill == Skill::None) continue;
                view->SelectSkill(skill);
                keep(std::string(Engine::EnumName(skill)) + ": ", "DetailPanel");
            }
        } else if (screen == "EquipmentView") {
            auto* view = Engine::Runtime::Get().FindObjectOfType<View::EquipmentView>();
            if (!view) return;
            for (Equipment item : Engine::AllEnumValues<Equipment>()) {
                if (static_cast<int>(item) <= 0) continue;
                view->OpenEquipmentConfirmPanel(item);
                keep(std::string(Engine::EnumName(item)) + ": ", "Confirm");
                view->CloseEquipmentConfirmPanel();
            }
        }
    }
    // The texts of every menu screen and popup, each opened in turn.
    std::map<std::string, Fit> MeasureScreens() {
        static const char* const screens[] = {
            "MainView",        "GameModeView",   "DifficultyView",       "GameLengthView",   "SpawnSpeedView",
            "EquipmentView",   "AbilityView",    "SkillsView",           "OptionsView",      "CharacterUpgradeView",
            "ShopView",        "DailyMissionsView", "LayoutCustomizeView", "RewardCodeView", "ShareView",
            "ItemDiscountView",
        };
        std::map<std::string, Fit> all;
        for (const char* screen : screens) {
            if (!Menus::ViewOpener::Open(screen)) continue;
            Step(6, 0.05f);
            for (auto& [path, fit] : Measure()) all.emplace(path, fit);
            MeasureSelections(screen, all);
            if (Menus::ViewOpener::IsPopup(screen)) View::ViewManager::HidePopup();
            Step(2, 0.05f);
        }
        Menus::ViewOpener::Open("MainView");
        Step(6, 0.05f);
        return all;
    }
};

} // namespace

TEST_F(TextFit, EveryLanguageFitsTheMenuWidgetsWhereEnglishDoes) {
    Boot();
    auto* manager = I18N::LanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    const auto english = MeasureScreens();
    ASSERT_GT(english.size(), 20u) << "the menus should show many texts";
    int measured = 0;
    for (const auto& [path, fit] : english) measured += fit.needH > 0;
    ASSERT_GT(measured, 20) << "texts must be laid out with the real font";
    if (const char* dump = std::getenv("TARVEX_TEXT_FIT_DUMP")) {
        for (const auto& [path, fit] : english)
            std::printf("%s %.0fx%.0f in %.0fx%.0f%s\n", path.c_str(), fit.needW, fit.needH, fit.boxW, fit.boxH,
                        fit.overflows ? " OVER" : "");
        (void)dump;
    }
    std::vector<std::string> problems;
    for (int i = 1; i < 10; ++i) {
        const auto language = static_cast<I18N::Language>(i);
        manager->SetLanguage(language);
        Step(2, 0.05f);
        // Every glyph of the language at once, so the atlas is built once.
        TestSupport::RequestLanguageGlyphs(language);
        Engine::UI::Fonts::EnsureBuilt();
        TestSupport::AddFitProblems(std::string(Engine::EnumName(language)), MeasureScreens(), english, problems);
    }
    manager->SetLanguage(I18N::Language::English);
    EXPECT_TRUE(problems.empty()) << TestSupport::FitReport(problems);
}
