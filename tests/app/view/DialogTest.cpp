/*
 * Tests the alert, confirm and prompt dialogs through their static calls and simulated clicks. A
 * dialog counts as active as soon as it is requested but appears only after a short delay, so most
 * tests wait before they click or look. Closing one runs its callback, and the shared canvas goes
 * away with the last open dialog. The cases at the end cover callbacks that open another dialog or
 * throw, and a second dialog object.
 */
#include "app/view/Dialog.h"

#include "app/view/DialogTestSupport.h"
#include "app/view/ViewTestSupport.h"

using namespace Tarvex::View;
using Tarvex::UI::Widgets;
using namespace ViewTest;

class DialogTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        SpawnLanguage();
        dialog = MakeDialog();
    }
    // Steps of 10 ms. Adding 0.5 rounds to the nearest count, so a product just under a whole
    // number does not lose a step: 0.07 gives 7.
    static void Wait(float seconds) { Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
    // Asks for visibility in the hierarchy, so a kind under a hidden canvas counts as hidden too.
    bool Shown(Engine::GameObject* kind) const { return kind->ActiveInHierarchy(); }
    Dialog* dialog = nullptr;
};

TEST_F(DialogTest, OpenAtOnceVisibleAfterATenthOfARealSecond) {
    EXPECT_FALSE(Shown(dialog->m_DialogCanvasObject));
    Engine::Time::SetTimeScale(0);  // a paused battle does not hold dialogs back
    Dialog::Confirm({"Leave the battle?", "", "", nullptr});
    // Active from the call on, although nothing is on screen for the next tenth of a second.
    EXPECT_TRUE(Dialog::HasActiveDialog());
    EXPECT_FALSE(Shown(dialog->m_ConfirmObject));
    Wait(0.05f);
    EXPECT_FALSE(Shown(dialog->m_ConfirmObject));
    // 0.05 s and 0.07 s add up to 0.12 s, just past the delay.
    Wait(0.07f);
    EXPECT_TRUE(Shown(dialog->m_ConfirmObject));
    EXPECT_EQ(Widgets::GetText(dialog->m_ConfirmText), "Leave the battle?");
    // Without texts the buttons read the shared confirm and close texts.
    EXPECT_EQ(Label(dialog->m_ConfirmOkButton), "Confirm");
    EXPECT_EQ(Label(dialog->m_ConfirmCloseButton), "Close");
}

TEST_F(DialogTest, ButtonsAnswerTheCallbacks) {
    std::vector<std::string> answers;
    Dialog::Alert({"Saved.", "Great", [&] { answers.push_back("alert"); }});
    Dialog::Confirm({"Buy?", "Buy", "No", [&](bool ok) { answers.push_back(ok ? "yes" : "no"); }});
    // The answer is optional: the text on submit, and no value when the prompt is closed.
    Dialog::Prompt({"Name?", "", "", "Rambo", "Your name", [&](std::optional<std::string> t) {
                        answers.push_back(t ? *t : "none");
                    }});
    Wait(0.2f);
    EXPECT_EQ(Label(dialog->m_AlertCloseButton), "Great");
    EXPECT_EQ(Label(dialog->m_PromptOkButton), "Submit");
    EXPECT_EQ(Widgets::GetPlaceholder(dialog->m_PromptInputField), "Your name");
    EXPECT_EQ(Widgets::GetText(dialog->m_PromptInputField), "Rambo");
    Widgets::SetText(dialog->m_PromptInputField, "Ripley");
    Widgets::Click(dialog->m_PromptOkButton);
    Widgets::Click(dialog->m_ConfirmOkButton);
    // The layer stays while another dialog is still on screen.
    EXPECT_TRUE(Shown(dialog->m_AlertObject));
    Widgets::Click(dialog->m_AlertCloseButton);
    // Answers come in the order of the clicks, not of the opening, and the prompt returns the
    // edited text instead of the preset one.
    EXPECT_EQ(answers, (std::vector<std::string>{"Ripley", "yes", "alert"}));
    EXPECT_FALSE(Dialog::HasActiveDialog());
    EXPECT_FALSE(Shown(dialog->m_DialogCanvasObject));
}

TEST_F(DialogTest, CloseAllAnswersNoToEveryOpenDialog) {
    std::vector<std::string> answers;
    Dialog::Confirm({"Q", "", "", [&](bool ok) { answers.push_back(ok ? "yes" : "no"); }});
    Dialog::Prompt({"P", "", "", "", "", [&](std::optional<std::string> t) { answers.push_back(t ? *t : "none"); }});
    Wait(0.2f);
    Dialog::CloseAll();
    // Closing is an answer too: false for the confirm and no value for the prompt.
    EXPECT_EQ(answers, (std::vector<std::string>{"no", "none"}));
    EXPECT_FALSE(Dialog::HasActiveDialog());
    EXPECT_FALSE(Shown(dialog->m_DialogCanvasObject));
}

TEST_F(DialogTest, ClosedBeforeItAppearsStaysHidden) {
    Dialog::Alert({"Quick", "", nullptr});
    Dialog::CloseAll();
    // Well past the delay, so a pending appearance that survived the closing would show up here.
    Wait(0.3f);
    EXPECT_FALSE(Shown(dialog->m_AlertObject));
    EXPECT_FALSE(Shown(dialog->m_DialogCanvasObject));
}

TEST_F(DialogTest, AlertOpenedFromItsOwnCallbackKeepsItsCallbackAndStaysOpen) {
    int second = 0;
    // The inner alert is requested while the first is still closing. The closing must not wipe the
    // new callback or mark the new dialog as closed.
    Dialog::Alert({"First", "", [&] { Dialog::Alert({"Second", "", [&] { ++second; }}); }});
    Wait(0.2f);
    Widgets::Click(dialog->m_AlertCloseButton);
    EXPECT_TRUE(Dialog::HasActiveDialog());
    // The same object serves both alerts: it hides for the first and waits out the delay again for
    // the second.
    EXPECT_FALSE(Shown(dialog->m_AlertObject));
    Wait(0.12f);
    EXPECT_TRUE(Shown(dialog->m_AlertObject));
    EXPECT_EQ(Widgets::GetText(dialog->m_AlertText), "Second");
    Widgets::Click(dialog->m_AlertCloseButton);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Dialog::HasActiveDialog());
}

TEST_F(DialogTest, ACallbackThatThrowsStillClosesTheDialog) {
    Dialog::Alert({"Boom", "", [] { throw std::runtime_error("bad"); }});
    Wait(0.2f);
    Widgets::Click(dialog->m_AlertCloseButton);
    EXPECT_FALSE(Dialog::HasActiveDialog());
    // The exception does not reach the click; it ends up in the log.
    EXPECT_TRUE(Logged("callback failed"));
}

TEST_F(DialogTest, ASecondDialogObjectGivesWay) {
    MakeDialog();
    Step();
    // The first object stays the instance, and after one step the second component is gone.
    EXPECT_EQ(Dialog::Instance(), dialog);
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<Dialog>().size(), 1u);
}
