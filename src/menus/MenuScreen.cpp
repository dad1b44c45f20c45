/*
 * Builds the frame shared by the menu screens and fills its list with rows, group titles and
 * cards. BuildFrame makes the view object, title, back button and scroll list, skipping each one
 * whose pointer is already set, so parts given beforehand are kept. AddRow and AddGroupTitle build
 * under the list's content and return null when there is none; AddCard passes a null parent on as
 * a null result. The card setters find their targets by the child names that ChoiceCard gives.
 */
#include "menus/MenuScreen.h"

#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "engine/ui/ScrollView.h"
#include "menus/MenuKit.h"

namespace Tarvex::Menus {

using namespace Kit;

ENGINE_REGISTER(MenuScreen, View::ViewBase) {
    c.Field("m_TitleText", &MenuScreen::m_TitleText);
    c.Field("m_ExitButton", &MenuScreen::m_ExitButton);
    c.Field("m_ScrollRect", &MenuScreen::m_ScrollRect);
}

void ShowErrorAlert(View::ViewBase& view, const std::string& message) {
    // The alert can outlive the view, so its closing callback holds a handle and plays nothing
    // once the view is gone.
    Engine::Handle<View::ViewBase> self(&view);
    View::Dialog::Alert({message, "", [self] {
                             if (auto* v = self.Get()) v->PlayCancelSound();
                         }});
    view.PlayErrorSound();
}

std::string FormatText(std::string format, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string key = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted value, so a value that contains its own key
        // cannot loop forever. "{0}/{1}" with "3" and "10" becomes "3/10".
        for (auto at = format.find(key); at != std::string::npos; at = format.find(key, at + value.size()))
            format.replace(at, key.size(), value);
    }
    return format;
}

Engine::GameObject* MenuScreen::AddToView(const Json& spec) {
    return Kit::Build(spec, m_ViewObject ? &m_ViewObject->GetTransform() : nullptr);
}

void MenuScreen::BuildFrame(float listWidth) {
    if (!m_ViewObject) {
        m_ViewObject = Kit::Build(Node("Content", Fill()), &GetGameObject().GetTransform());
        const float top = m_UnderTopBar ? TopBarHeight : 0;
        // The anchors span the parent and the pivot is at the bottom, so the negative height cuts
        // 76 units off the top under the top bar.
        AddToView(Panel("Backdrop", Box{{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -top}}, m_UnderTopBar ? Color::Backdrop : "#10151BF4"));
    }
    if (!m_TitleText)
        m_TitleText = AddToView(Label("Title", TopStrip(56, TopBarHeight + 14, 40), "", 40, Color::Text, "MiddleLeft", true));
    if (!m_ExitButton) m_ExitButton = AddToView(Kit::Button("Back", At(0, 0, 40, 24, 210, 58), Color::Neutral, "", 26));
    if (!m_ScrollRect) {
        // The list starts 158 below the top and ends 100 above the bottom: a parent 1080 high
        // leaves it 822.
        const float top = TopBarHeight + 82, bottom = 100;
        m_ScrollRect =
            AddToView(ScrollList("List", Box{{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, bottom}, {listWidth, -top - bottom}}, 14, 4));
    }
}

Engine::GameObject* MenuScreen::ListContent() const { return Kit::Find(m_ScrollRect, "Content"); }

void MenuScreen::ScrollToTop() {
    if (!m_ScrollRect) return;
    if (auto* scroll = m_ScrollRect->GetComponent<Engine::UI::ScrollView>()) {
        // The layout is brought up to date first, so that the position applies to the content as
        // it is now.
        scroll->RebuildLayout();
        scroll->SetNormalizedPosition({0, 1});
    }
}

Engine::GameObject* MenuScreen::AddRow(float height, float spacing) {
    Engine::GameObject* content = ListContent();
    if (!content) return nullptr;
    // The count includes group titles: after one title and one row, the next row is "Row2".
    const int index = static_cast<int>(content->GetTransform().Children().size());
    return Kit::Build(Layout("Row" + std::to_string(index), At(0, 1, 0, 0, 100, height), true, spacing, false, true),
                      &content->GetTransform());
}

Engine::GameObject* MenuScreen::AddGroupTitle(const std::string& name) {
    Engine::GameObject* content = ListContent();
    if (!content) return nullptr;
    return Kit::Build(Label(name, At(0, 1, 0, 0, 100, 44), "", 26, Color::Gold, "LowerLeft", true),
                      &content->GetTransform());
}

Engine::GameObject* MenuScreen::AddCard(Engine::GameObject* parent, const std::string& name, float width, float height,
                                        const std::string& picture, const std::string& accent, bool lockable) {
    if (!parent) return nullptr;
    return Kit::Build(ChoiceCard(name, At(0, 1, 0, 0, width, height), picture, accent, lockable), &parent->GetTransform());
}

void MenuScreen::SetCardTexts(Engine::GameObject* card, const std::string& title, const std::string& description) {
    UI::Widgets::SetText(Kit::Find(card, "Title"), title);
    UI::Widgets::SetText(Kit::Find(card, "Description"), description);
}

void MenuScreen::SetLockText(Engine::GameObject* card, const std::string& text) {
    UI::Widgets::SetText(Kit::Find(card, "Lock/Text"), text);
}

void MenuScreen::ShowLock(Engine::GameObject* card, bool locked) {
    Kit::SetActive(Kit::Find(card, "Lock"), locked);
    // Description and lock overlay are shown in turn, never together.
    Kit::SetActive(Kit::Find(card, "Description"), !locked);
}


} // namespace Tarvex::Menus
