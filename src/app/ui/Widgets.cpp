/*
 * Reads and writes widgets through whichever engine component the object carries, and falls back
 * to a WidgetState component where none fits. Setters create that state on demand, while getters
 * only look it up, so reading adds no component. Getters test the components in the same order as
 * the matching setters, so a written value is read back from the place it went to.
 */
#include "app/ui/Widgets.h"

#include "engine/core/Event.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAnimator.h"

namespace Tarvex::UI {

namespace {

// The state a widget object holds for the game's side: its text, hint,
// value, click listeners and animator state.
class WidgetState : public Engine::Component {
    ENGINE_COMPONENT(WidgetState)
public:
    std::string m_Text;
    std::string m_Placeholder;
    // Written beside a filled image too, but GetValue then reads the image; this copy counts only
    // where there is neither a slider nor a filled image.
    float m_Value = 0;
    std::string m_AnimatorState;
    // Run only by Widgets::Click, for buttons without a Button component.
    Engine::Event<> m_OnClick;
};

ENGINE_REGISTER(WidgetState, Engine::Component) {
    c.Field("m_Text", &WidgetState::m_Text);
    c.Field("m_Placeholder", &WidgetState::m_Placeholder);
    c.Field("m_Value", &WidgetState::m_Value);
}

WidgetState* StateOf(const Engine::GameObject* widget) { return widget ? widget->GetComponent<WidgetState>() : nullptr; }

// Returns the existing state if there is one, so repeated writes share one component and earlier
// listeners are kept.
WidgetState* MakeState(Engine::GameObject* widget) {
    if (!widget) return nullptr;
    if (auto* state = widget->GetComponent<WidgetState>()) return state;
    return widget->AddComponent<WidgetState>();
}

// The image that shows a bar's value: the widget's own filled image, else
// the first filled image below it.
Engine::UI::Image* FillImage(const Engine::GameObject* widget) {
    if (!widget) return nullptr;
    for (auto* image : widget->GetComponentsInChildren<Engine::UI::Image>(true))
        if (image->GetFillMethod() != Engine::UI::FillMethod::None) return image;
    return nullptr;
}

} // namespace

// The input field is tested before the text, so an object with both gets its field written. The
// field is set without notifying, so setting text from code does not look like typing to the
// field's listeners.
void Widgets::SetText(Engine::GameObject* widget, const std::string& text) {
    if (!widget) return;
    if (auto* field = widget->GetComponent<Engine::UI::InputField>()) {
        field->SetTextWithoutNotify(text);
        return;
    }
    if (auto* t = widget->GetComponent<Engine::UI::Text>()) {
        t->SetText(text);
        return;
    }
    if (auto* s = MakeState(widget)) s->m_Text = text;
}

namespace {

// A widget's size from its anchors and its parent's size (the last layout
// pass may be older than a change of either). A parent without a rectangle
// counts as the whole canvas.
Engine::Vector2 BoxSize(const Engine::UI::RectTransform& rect) {
    // The share of the parent that the anchors span on each axis. Anchors 0 to 1 with a size delta
    // of -20 below a 400 wide parent give -20 + 400 * 1 = 380.
    const Engine::Vector2 span{rect.AnchorMax().x - rect.AnchorMin().x, rect.AnchorMax().y - rect.AnchorMin().y};
    const Engine::Vector2 size = rect.SizeDelta();
    // With both spans zero the parent's size has no effect, so the walk up the tree stops here.
    if (span.x == 0 && span.y == 0) return size;
    Engine::Vector2 parent{Engine::UI::Canvas::Width, Engine::UI::Canvas::Height};
    if (const Engine::Transform* p = rect.GetTransform().Parent())
        if (const auto* box = p->GetGameObject().GetComponent<Engine::UI::RectTransform>()) parent = BoxSize(*box);
    return {size.x + parent.x * span.x, size.y + parent.y * span.y};
}

}  // namespace

void Widgets::SetTextFitted(Engine::GameObject* label, const std::string& content, float designSize, float smallest) {
    SetText(label, content);
    auto* text = label ? label->GetComponent<Engine::UI::Text>() : nullptr;
    auto* rect = label ? label->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!text || !rect) return;
    // Glyphs are requested and built before measuring; if the fonts are still not built, the loop
    // is skipped and the label takes designSize.
    Engine::UI::Fonts::RequestGlyphs(content);
    Engine::UI::Fonts::EnsureBuilt();
    float size = designSize;
    if (Engine::UI::Fonts::IsBuilt()) {
        const Engine::Vector2 box = BoxSize(*rect);
        Engine::UI::TextSettings settings = text->Settings();
        // From 24 down to 20 this tries 24, 23.5 and on to 20.5; if none fits, the loop ends at
        // 20, which is used unmeasured.
        for (; size > smallest; size -= 0.5f) {
            settings.fontSize = size;
            // Words are measured unwrapped, since wrapping could break a long word and hide that
            // it is too wide.
            settings.wrap = false;
            bool fits = true;
            for (std::size_t start = 0; start < content.size() && fits;) {
                std::size_t end = content.find_first_of(" \n", start);
                if (end == std::string::npos) end = content.size();
                fits = Engine::UI::MeasureText(content.substr(start, end - start), settings, 0).x <= box.x;
                start = end + 1;
            }
            // The height test needs the wrapped layout at the label's width, and runs only once
            // every word fits.
            settings.wrap = true;
            if (fits && Engine::UI::MeasureText(content, settings, box.x).y <= box.y) break;
        }
    }
    text->SetFontSize(size);
}

std::string Widgets::GetText(const Engine::GameObject* widget) {
    if (!widget) return {};
    if (auto* field = widget->GetComponent<Engine::UI::InputField>()) return field->GetText();
    if (auto* t = widget->GetComponent<Engine::UI::Text>()) return t->GetText();
    const auto* s = StateOf(widget);
    return s ? s->m_Text : std::string{};
}

void Widgets::SetPlaceholder(Engine::GameObject* widget, const std::string& text) {
    if (!widget) return;
    if (auto* field = widget->GetComponent<Engine::UI::InputField>()) {
        field->SetPlaceholder(text);
        return;
    }
    if (auto* s = MakeState(widget)) s->m_Placeholder = text;
}

std::string Widgets::GetPlaceholder(const Engine::GameObject* widget) {
    if (!widget) return {};
    if (auto* field = widget->GetComponent<Engine::UI::InputField>()) return field->Placeholder();
    const auto* s = StateOf(widget);
    return s ? s->m_Placeholder : std::string{};
}

void Widgets::SetValue(Engine::GameObject* widget, float value) {
    if (!widget) return;
    if (auto* slider = widget->GetComponent<Engine::UI::Slider>()) {
        slider->SetValueWithoutNotify(value);
        return;
    }
    if (auto* fill = FillImage(widget)) fill->SetFillAmount(value);
    if (auto* s = MakeState(widget)) s->m_Value = value;
}

float Widgets::GetValue(const Engine::GameObject* widget) {
    if (!widget) return 0.0f;
    if (auto* slider = widget->GetComponent<Engine::UI::Slider>()) return slider->Value();
    if (auto* fill = FillImage(widget)) return fill->FillAmount();
    const auto* s = StateOf(widget);
    return s ? s->m_Value : 0.0f;
}

void Widgets::OnClick(Engine::GameObject* button, const Engine::Object& owner, std::function<void()> listener) {
    if (!button) return;
    if (auto* b = button->GetComponent<Engine::UI::Button>()) {
        b->OnClick.AddListener(owner, std::move(listener));
        return;
    }
    if (auto* s = MakeState(button)) s->m_OnClick.AddListener(owner, std::move(listener));
}

void Widgets::Click(Engine::GameObject* button) {
    // An inactive button, or one below an inactive parent, ignores the press.
    if (!button || !button->ActiveInHierarchy()) return;
    if (auto* b = button->GetComponent<Engine::UI::Button>()) {
        b->Click();
        return;
    }
    if (auto* s = StateOf(button)) s->m_OnClick.Invoke();
}

// Searches the children in order, each with what lies below it, and takes the first text found.
// With no text below, the first child stands in, and a button without children is its own label,
// so a non-null button gives a non-null result.
Engine::GameObject* Widgets::ButtonLabel(Engine::GameObject* button) {
    if (!button) return nullptr;
    for (Engine::Transform* child : button->GetTransform().Children())
        if (auto* text = child->GetGameObject().GetComponentInChildren<Engine::UI::Text>(true))
            return &text->GetGameObject();
    const auto& children = button->GetTransform().Children();
    return children.empty() ? button : &children.front()->GetGameObject();
}

void Widgets::CrossFade(Engine::GameObject* animator, const std::string& state, float seconds) {
    if (!animator) return;
    if (auto* a = animator->GetComponent<Engine::UI::UIAnimator>()) {
        a->CrossFade(state, seconds);
        return;
    }
    // Without an animator nothing blends: the name is stored at once and seconds is unused.
    if (auto* s = MakeState(animator)) s->m_AnimatorState = state;
}

std::string Widgets::AnimatorState(const Engine::GameObject* animator) {
    if (!animator) return {};
    if (auto* a = animator->GetComponent<Engine::UI::UIAnimator>()) return a->CurrentState();
    const auto* s = StateOf(animator);
    return s ? s->m_AnimatorState : std::string{};
}

// The argument is ignored: the update is not limited to the given widget.
void Widgets::RebuildLayout(Engine::GameObject*) { Engine::UI::Canvas::ForceUpdateCanvases(); }

} // namespace Tarvex::UI
