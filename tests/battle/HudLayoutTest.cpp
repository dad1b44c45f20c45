/*
 * Checks that the battle HUD's displays stay apart and that its texts fit their boxes, with keys
 * and with touch controls. The layout test shows everything together and compares rectangles,
 * while the text tests go through the languages and measure each label. A change of control scheme
 * goes through the input manager first and then UpdateControl on the HUD, unless the HUD is
 * created afterwards. Measuring has an order as well: set the text, request its glyphs, build the
 * fonts, update the canvases, then read the sizes.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/i18n/LanguageManager.h"
#include "app/TextFormat.h"
#include "app/settings/GameSettingManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameUIManager.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/TextLayout.h"
#include "battle/GameModeBase.h"
#include "support/TextFit.h"
#include "app/ui/Widgets.h"

using namespace Tarvex;

namespace {

// The battle HUD on its 1280 x 720 canvas: every display that can be up at
// the same moment (status, counters, pop-ups, prompts) has its own place, off
// the others and off the touch controls, so no text is ever drawn over
// another. The touch controls themselves may be moved by the player.
class HudLayoutTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Engine::Input::Reset();
        Engine::Input::Attach();
        settings = Engine::CreateObject("Settings")->AddComponent<GameSettingManager>();
        // The graphic and layout managers are only marked as loaded, not created; the HUD needs no
        // more of them here.
        DependencyController::SetLoaded("GraphicManager", DependencyType::Global);
        DependencyController::SetLoaded("InGameLayoutManager", DependencyType::Local);
        // The keyboard setting stays Off, and the tests choose between keys and touch through
        // SetEmulatePCInput alone.
        settings->m_KeyboardControl = KeyboardControl::Off;
        ui = Engine::Templates::Instantiate("battle/HUD")->GetComponent<InGameUIManager>();
        input = Engine::CreateObject("Input")->AddComponent<InGameInputManager>();
        // Lets the settings, the HUD and the input manager start before a test touches them.
        Step(3);
    }
    void TearDown() override {
        Engine::Input::Reset();
        BattleTest::TearDown();
    }
    // A HUD made afresh in each of the ten languages (it writes its texts
    // when it starts), with keys or touch controls, for `check`.
    void InEveryLanguage(bool keyboard, const std::function<void(InGameUIManager&)>& check) {
        // The HUD passed to `check` is a second one beside the fixture's `ui`, so a check must
        // work on its argument. An ASSERT that fails inside a check ends only that call; the loop
        // goes on to the next language.
        auto* languages = Engine::CreateObject("LanguageManager")->AddComponent<I18N::LanguageManager>();
        Step(2);
        // The index is cast straight to the enum, so the languages must be numbered from 0 without
        // gaps, and a language added after the tenth is covered only once this bound grows.
        for (int i = 0; i < 10; ++i) {
            const auto language = static_cast<I18N::Language>(i);
            SCOPED_TRACE(Engine::EnumName(language));
            languages->SetLanguage(language);
            TestSupport::RequestLanguageGlyphs(language);
            // Created after the language is set, since a HUD made earlier would keep its old
            // texts. The control scheme is chosen before the Step in which the new HUD starts.
            auto* hud = Engine::Templates::Instantiate("battle/HUD")->GetComponent<InGameUIManager>();
            input->SetEmulatePCInput(keyboard);
            Step(3);
            check(*hud);
            Engine::Destroy(&hud->GetGameObject());
            // Lets the old HUD go before the next one is created.
            Step(1);
        }
        languages->SetLanguage(I18N::Language::English);
    }

    // The name serves the failure messages and also carries the "Controls/" prefix by which
    // ExpectApart knows a touch control.
    struct Placed {
        std::string name;
        Engine::UI::Rect rect;
    };

    // Shows every display at once and answers where each one is drawn, with
    // the touch controls that are up.
    std::vector<Placed> Layout(bool keyboard) {
        // Works on whatever control scheme is in force; `keyboard` only tells which one that is,
        // so callers switch the scheme and call UpdateControl first.
        Engine::GameObject& hud = ui->GetGameObject();
        std::vector<std::string> names = {"Status", "AbilityList", "WeaponPanel", "Counters", "PauseButton",
                                          "ObjectiveText", "ETAText", "Notifier", "GotScoreText",
                                          "SwitchWeaponButton", "InteractButton", "UnhideButton",
                                          "UsePerkAbilityButton", "RespawnIndicator", "QuickMessageDisplay",
                                          "OpenChatButton", "OpenQuickMessageButton"};
        if (keyboard) names.push_back("KeyHints");
        // A missing display is passed over here and reported by the second loop, so one renamed
        // object does not hide the results for the others.
        for (const std::string& n : names)
            if (Engine::Transform* t = hud.GetTransform().Find(n)) t->GetGameObject().SetActive(true);
        // The rectangles are valid only after a layout pass, which has to follow the activation
        // above.
        Engine::UI::Canvas::ForceUpdateCanvases();
        std::vector<Placed> out;
        auto add = [&out](const std::string& name, Engine::GameObject& o) {
            // An object without a RectTransform is left out without a word.
            if (auto* rt = o.GetComponent<Engine::UI::RectTransform>()) out.push_back({name, rt->WorldRect()});
        };
        for (const std::string& n : names) {
            Engine::Transform* t = hud.GetTransform().Find(n);
            EXPECT_TRUE(t) << n;
            if (t) add(n, t->GetGameObject());
        }
        // Unlike the displays, touch controls are not switched on here. Which of them are up
        // depends on the settings, so only the active ones are taken.
        if (!keyboard)
            for (Engine::Transform* c : ui->m_Controls->GetTransform().Children())
                if (c->GetGameObject().ActiveInHierarchy()) add("Controls/" + c->GetGameObject().Name(), c->GetGameObject());
        return out;
    }

    // Compares each pair once: the 17 displays and the key hints make 18 x 17 / 2 = 153 pairs.
    static void ExpectApart(const std::vector<Placed>& placed, const std::string& what) {
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                // rfind with position 0 can match only at the start, so this is a prefix test. Two
                // touch controls may overlap each other, but a touch control and a display may
                // not.
                const bool controls = placed[i].name.rfind("Controls/", 0) == 0 && placed[j].name.rfind("Controls/", 0) == 0;
                if (controls) continue;
                const Engine::UI::Rect both = placed[i].rect.Intersect(placed[j].rect);
                // Both sides must be positive, so displays that merely touch are fine: one ending
                // at x = 100 beside one starting there share a width of 0.
                EXPECT_FALSE(both.w > 0 && both.h > 0)
                    << what << ": " << placed[i].name << " and " << placed[j].name << " overlap by " << both.w << " x "
                    << both.h;
            }
        for (const Placed& p : placed) {
            // Edges exactly on the border of the canvas are allowed.
            EXPECT_GE(p.rect.x, 0) << what << ": " << p.name;
            EXPECT_GE(p.rect.y, 0) << what << ": " << p.name;
            EXPECT_LE(p.rect.x + p.rect.w, Engine::UI::Canvas::Width) << what << ": " << p.name;
            EXPECT_LE(p.rect.y + p.rect.h, Engine::UI::Canvas::Height) << what << ": " << p.name;
        }
    }

    // Switches the battle to a language and shows it.
    std::function<void(I18N::Language)> SetLanguage(I18N::LanguageManager& languages) {
        // Holds the manager by reference, so the manager must outlive the returned function. The
        // Step lets the HUD take up the new language before anything is measured.
        return [this, &languages](I18N::Language language) {
            languages.SetLanguage(language);
            Step(1);
        };
    }

    // Set afresh by SetUp and never deleted here; the objects they belong to are part of the
    // engine's scene.
    GameSettingManager* settings = nullptr;
    InGameUIManager* ui = nullptr;
    InGameInputManager* input = nullptr;
};

TEST_F(HudLayoutTest, DisplaysKeepApartWithKeysAndWithEachTouchLayout) {
    input->SetEmulatePCInput(true);
    ui->UpdateControl();
    ExpectApart(Layout(true), "keys and mouse");

    input->SetEmulatePCInput(false);
    struct Case {
        MovementControl movement;
        FireControl fire;
        GrenadeControl grenade;
    } cases[] = {{MovementControl::Joystick, FireControl::TwoButtons, GrenadeControl::Button},
                 {MovementControl::Button, FireControl::OneButton, GrenadeControl::Joystick},
                 {MovementControl::Joystick, FireControl::Joystick, GrenadeControl::Button}};
    // The three cases cover each fire control once and both kinds of movement and grenade control,
    // not every combination.
    for (const Case& c : cases) {
        settings->m_MovementControl = c.movement;
        settings->m_FireControl = c.fire;
        settings->m_GrenadeControl = c.grenade;
        // Without this call the HUD would still show the controls of the previous case, and the
        // check would pass or fail on the wrong layout.
        ui->UpdateControl();
        ExpectApart(Layout(false), "touch, fire control " + std::to_string(static_cast<int>(c.fire)));
    }

    // Back to keys: the weapon panel returns to its corner.
    input->SetEmulatePCInput(true);
    ui->UpdateControl();
    const std::vector<Placed> placed = Layout(true);
    for (const Placed& p : placed) {
        if (p.name == "WeaponPanel") {
            // Touch layouts may move the panel, so this catches a switch back to keys that leaves
            // it where touch had put it.
            EXPECT_LT(p.rect.x, 40);
        }
    }
}

// The key-hint line under the battle is one line in every language: its font
// steps down for the long ones (Russian, Portuguese) and never below 10.
TEST_F(HudLayoutTest, TheKeyHintLineStaysOnOneLineInEveryLanguage) {
    InEveryLanguage(true, [](InGameUIManager& hud) {
        Engine::Transform* at = hud.GetGameObject().GetTransform().Find("KeyHints");
        ASSERT_NE(at, nullptr);
        auto* text = at->GetGameObject().GetComponent<Engine::UI::Text>();
        auto* rect = at->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        ASSERT_TRUE(text && rect);
        // Compared with the language data first, so that a shortened or stale line cannot pass the
        // width check.
        EXPECT_EQ(text->GetText(), I18N::LanguageManager::Data().game.keyHints);
        EXPECT_GE(text->FontSize(), 10);
        Engine::UI::Fonts::RequestGlyphs(text->GetText());
        Engine::UI::Fonts::EnsureBuilt();
        Engine::UI::TextSettings one = text->Settings();
        // With wrapping off, the measured width is that of the whole text on a single line. Left
        // on, a line too long for its box could break in two and hide the problem.
        one.wrap = false;
        EXPECT_LE(Engine::UI::MeasureText(text->GetText(), one, 0).x, rect->SizeDelta().x);
    });
}

// The touch controls are labelled in the player's language, each label whole
// on its button (a long word steps its font down), the chat and radio
// buttons of online play too.
TEST_F(HudLayoutTest, TheTouchControlsAreLabelledInEveryLanguage) {
    InEveryLanguage(false, [](InGameUIManager& hud) {
        // The chat's send button too ("Отправить" on a button for "Send").
        hud.UpdateMultiplayerControlTexts();
        hud.SendChatMessageButton()->SetActive(true);
        hud.m_ChatContainer->SetActive(true);
        Engine::UI::Canvas::ForceUpdateCanvases();
        Engine::GameObject* send = UI::Widgets::ButtonLabel(hud.SendChatMessageButton());
        const auto sent = TestSupport::FitOf(*send->GetComponent<Engine::UI::Text>(), *send->GetComponent<Engine::UI::RectTransform>());
        EXPECT_FALSE(sent.overflows) << sent.text;
        // The chat was opened only to measure its button and is closed again before the touch
        // controls are checked.
        hud.m_ChatContainer->SetActive(false);
        const auto labels = hud.TouchControlLabels();
        // Guards against a control dropping out of the list unnoticed. Adding or removing a
        // labelled control means changing this number.
        ASSERT_EQ(labels.size(), 13u);
        for (const auto& [button, expected] : labels) {
            ASSERT_NE(button, nullptr);
            SCOPED_TRACE(button->Name());
            // Some buttons are up only in certain situations, so each is switched on to be laid
            // out and measured.
            button->SetActive(true);
            Engine::GameObject* label = button->Find("Label");
            ASSERT_NE(label, nullptr);
            // Without this, a missing translation would pass, since an empty label equals an empty
            // expected text.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(UI::Widgets::GetText(label), expected);
            Engine::UI::Canvas::ForceUpdateCanvases();
            const auto fit = TestSupport::FitOf(*label->GetComponent<Engine::UI::Text>(),
                                                *label->GetComponent<Engine::UI::RectTransform>());
            EXPECT_FALSE(fit.overflows) << fit.text << " needs " << fit.needW << " x " << fit.needH << " in "
                                        << fit.boxW << " x " << fit.boxH;
        }
    });
}

// The banner and the objective line carry the game's longest texts: every
// mode's mission banner, the phase and result banners and the objectives,
// in every language, fit where their English does.
TEST_F(HudLayoutTest, BannersAndObjectivesFitInEveryLanguage) {
    auto* languages = Engine::CreateObject("LanguageManager")->AddComponent<I18N::LanguageManager>();
    Step(2);
    // Gathers the texts by the names of the language fields, so a new mode's texts are covered if
    // they follow the naming. It is called again for each measurement because the texts change
    // with the language.
    const auto banners = [] {
        std::vector<std::pair<std::string, std::string>> out;
        I18N::LanguageSchemeGame::Visit(I18N::LanguageManager::Data().game, [&](const char* name, const std::string& text) {
            const std::string n = name;
            // The search is case-sensitive, so missionCompleted does not match "Mission" and is
            // listed by name. The length test keeps out a field called just "Mission", which has
            // seven letters. Names with "MissionText" match as well but are objectives, so the
            // next line turns them away.
            const bool banner = n.size() > 7 && (n.find("Mission") != std::string::npos || n == "missionCompleted" ||
                                                 n == "nextPhase" || n == "KillRestAndBoss");
            if (banner && n.find("MissionText") == std::string::npos) out.emplace_back("banner " + n, text);
            if (n.find("MissionText") != std::string::npos || n.find("ObjectiveText") != std::string::npos)
                out.emplace_back("objective " + n, text);
        });
        // The failure banners are fetched through the same function the mode offers, so they are
        // measured as it composes them.
        for (const MissionFailureType type : {MissionFailureType::AllPlayersDead, MissionFailureType::PilotDead,
                                              MissionFailureType::HQDestroyed, MissionFailureType::MissionFailed})
            out.emplace_back("banner failure " + std::string(Engine::EnumName(type)), GameModeBase::GetMissionFailureText(type));
        return out;
    };
    const auto measure = [&] {
        std::map<std::string, TestSupport::Fit> out;
        const auto texts = banners();
        // All glyphs are requested first, so that the fonts are built once for the whole set and
        // not once for each text.
        for (const auto& [name, text] : texts) Engine::UI::Fonts::RequestGlyphs(text);
        Engine::UI::Fonts::EnsureBuilt();
        for (const auto& [name, text] : texts) {
            // The prefix given by `banners` picks the place. A banner's text sits inside the
            // notifier, which must be active too, while the objective line is its own box.
            Engine::GameObject* shown = name.rfind("banner", 0) == 0 ? ui->m_NotifierText : ui->m_ObjectiveText;
            Engine::GameObject* box = name.rfind("banner", 0) == 0 ? ui->m_Notifier : shown;
            box->SetActive(true);
            shown->SetActive(true);
            UI::Widgets::SetText(shown, text);
            Engine::UI::Canvas::ForceUpdateCanvases();
            // The name is the key by which a text is matched across languages, so it must not
            // contain anything translated.
            out.emplace(name, TestSupport::FitOf(*shown->GetComponent<Engine::UI::Text>(),
                                                 *shown->GetComponent<Engine::UI::RectTransform>()));
        }
        return out;
    };
    std::map<std::string, TestSupport::Fit> english;
    const auto problems = TestSupport::FitProblemsInEveryLanguage(SetLanguage(*languages), measure, &english);
    // If the name filter matched nothing, there would be no problems to report and the test would
    // pass empty. This and the height check below prove that real texts were measured.
    ASSERT_GT(english.size(), 20u);
    for (const auto& [name, fit] : english) ASSERT_GT(fit.needH, 0) << name << " was not laid out";
    EXPECT_TRUE(problems.empty()) << TestSupport::FitReport(problems);
}

// The pick-up, use and unhide prompts with keys (where they are shorter, in
// the band under the soldier's feet) and with touch controls carry their
// longest texts whole in every language: a long weapon's name and the
// stronghold's two-line shop labels.
TEST_F(HudLayoutTest, ThePromptsFitTheirLongestTextsInEveryLanguage) {
    auto* languages = Engine::CreateObject("LanguageManager")->AddComponent<I18N::LanguageManager>();
    Step(2);
    const auto measure = [&] {
        std::map<std::string, TestSupport::Fit> out;
        const auto& g = I18N::LanguageManager::Data().game;
        // Built inside the lambda so that each language supplies its own words. The first label
        // becomes the translated action, then a line break and "(150 ...)" with the translated
        // word for resources. For the base, the inner Format puts 2500 into its sentence before
        // the outer one joins the two lines.
        const std::vector<std::pair<std::string, std::string>> uses = {
            {"rocket sentry", TextFormat::Format("{0}\n({1} {2})", {g.DeployRocketSentryGun, 150, g.Resources})},
            {"barricade", TextFormat::Format("{0}\n({1} {2})", {g.ConstructBarricade, 40, g.Resources})},
            {"base unlock", TextFormat::Format("{0}\n{1}", {g.BaseLocked, TextFormat::Format(g.ResourcesToUnlock, {2500})})},
            {"camera", g.DisableSecurityCam},
            {"ammunition", I18N::LanguageManager::Data().Interaction.TakeAmmo}};
        for (const bool keyboard : {true, false}) {
            input->SetEmulatePCInput(keyboard);
            ui->UpdateControl();
            // Keeps the two schemes apart in the result: each prompt is measured twice, and
            // without the prefix emplace would drop the second measurement. Seven prompts in two
            // schemes give 14 entries.
            const std::string mode = keyboard ? "keys " : "touch ";
            // Reads the text back from the label, so the matching Show call must come first.
            const auto fit = [&](const std::string& name, Engine::GameObject* text) {
                Engine::UI::Fonts::RequestGlyphs(UI::Widgets::GetText(text));
                Engine::UI::Fonts::EnsureBuilt();
                Engine::UI::Canvas::ForceUpdateCanvases();
                out.emplace(mode + name, TestSupport::FitOf(*text->GetComponent<Engine::UI::Text>(),
                                                            *text->GetComponent<Engine::UI::RectTransform>()));
            };
            ui->ShowSwitchWeaponButton("Benelli M4 Super 90");
            fit("switch", ui->m_SwitchWeaponButtonText);
            for (const auto& [name, text] : uses) {
                // All uses share one button and each call replaces the last text, so each must be
                // measured before the next is shown.
                ui->ShowInteractButton(text);
                fit("use " + name, ui->m_InteractButtonText);
            }
            ui->ShowUnhideButton();
            fit("unhide", ui->m_UnhideButtonText);
        }
        return out;
    };
    const auto problems = TestSupport::FitProblemsInEveryLanguage(SetLanguage(*languages), measure);
    EXPECT_TRUE(problems.empty()) << TestSupport::FitReport(problems);
}

}  // namespace
