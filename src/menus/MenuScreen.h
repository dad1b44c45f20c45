#pragma once
#include <string>

#include "app/view/ViewBase.h"
#include "engine/core/Json.h"

namespace Tarvex::Menus {

// The common frame of the menu screens below the top bar: a panel, a title,
// a back button at the bottom left, and a scrolling list of cards. The frame
// is built once, when the screen is initialised, unless the scene gave the
// screen its own view object.
class MenuScreen : public View::ViewBase {
    ENGINE_COMPONENT(MenuScreen)
public:
    // Height the top bar keeps free at the top of the screen.
    static constexpr float TopBarHeight = 76;

    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_ScrollRect = nullptr;

    // The list's content object (rows and cards go under it).
    Engine::GameObject* ListContent() const;
    void ScrollToTop();

protected:
    // False for battle screens, which have no top bar above them.
    bool m_UnderTopBar = true;
    // Builds the frame; listWidth is the width of the centred list.
    void BuildFrame(float listWidth = 1000);
    // A horizontal row of cards in the list.
    Engine::GameObject* AddRow(float height, float spacing = 16);
    Engine::GameObject* AddGroupTitle(const std::string& name);
    Engine::GameObject* AddCard(Engine::GameObject* parent, const std::string& name, float width, float height,
                                const std::string& picture, const std::string& accent, bool lockable);
    // Adds built object data under the view object.
    Engine::GameObject* AddToView(const Engine::Json& spec);

    static void SetCardTexts(Engine::GameObject* card, const std::string& title, const std::string& description);
    static void SetLockText(Engine::GameObject* card, const std::string& text);
    static void ShowLock(Engine::GameObject* card, bool locked);

    void OnLanguageChanged(const I18N::LanguageScheme&) override {}
};

// An alert with the error sound whose closing plays the view's cancel sound.
void ShowErrorAlert(View::ViewBase& view, const std::string& message);

// "{0}", "{1}", ... of a format replaced by the values in order.
std::string FormatText(std::string format, std::initializer_list<std::string> values);

} // namespace Tarvex::Menus
