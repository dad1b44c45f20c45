/*
 * Builds menu interfaces from JSON specs. The Box helpers describe a rectangle's anchors, pivot,
 * offset and size; the node helpers turn boxes, texts and colours into nested specs without
 * creating any object; Build then makes the real objects from a finished spec. Names given here,
 * such as "Content", serve to find objects again after they are built, so renaming one breaks its
 * lookups. The small functions at the end read or change built objects and accept null.
 */
#include "menus/MenuKit.h"

#include "app/ColorUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Tarvex::Menus::Kit {

namespace {
Json Vec(Vector2 v) { return Json::array({v.x, v.y}); }
} // namespace

// Stretched over the parent: with the anchors in opposite corners the size is added to the
// parent's, so an inset of 6 gives -12 and a 200 by 60 parent holds a 188 by 48 box.
Box Fill(float inset) { return Box{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

// Uses one point as anchor and pivot, so the offset runs between like points: anchors 1, 0 with
// offset -10, 10 keep the box's bottom right corner 10 inside the parent's.
Box At(float ax, float ay, float x, float y, float w, float h) { return Box{{ax, ay}, {ax, ay}, {ax, ay}, {x, y}, {w, h}}; }

// y counts downwards here and is negated, because anchored positions grow upwards: 30 becomes -30.
Box TopLeft(float x, float y, float w, float h) { return Box{{0, 1}, {0, 1}, {0, 1}, {x, -y}, {w, h}}; }

Box TopStrip(float height, float y, float inset) {
    return Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * inset, height}};
}

Box BottomStrip(float height, float y, float inset) {
    // Unlike in TopStrip, y is not negated: it measures up from the parent's lower edge.
    return Box{{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * inset, height}};
}

Json RectSpec(const Box& box) {
    return Json{{"type", "RectTransform"},
                {"fields",
                 {{"m_AnchorMin", Vec(box.anchorMin)},
                  {"m_AnchorMax", Vec(box.anchorMax)},
                  {"m_Pivot", Vec(box.pivot)},
                  {"m_AnchoredPosition", Vec(box.position)},
                  {"m_SizeDelta", Vec(box.size)}}}};
}

Json Node(const std::string& name, const Box& box, Json components, Json children) {
    // The rectangle must stay the first component; ScrollList reaches the component after it by
    // index.
    Json all = Json::array({RectSpec(box)});
    for (auto& c : components) all.push_back(std::move(c));
    Json spec{{"name", name}, {"components", std::move(all)}};
    if (!children.empty()) spec["children"] = std::move(children);
    return spec;
}

Json Panel(const std::string& name, const Box& box, const std::string& color, float rounding, Json children) {
    return Node(name, box,
                Json::array({Json{{"type", "Image"},
                                  {"fields", {{"m_Color", color}, {"m_RaycastTarget", true}, {"m_Rounding", rounding}}}}}),
                std::move(children));
}

Json Label(const std::string& name, const Box& box, const std::string& text, float fontSize, const std::string& color,
           const std::string& alignment, bool bold) {
    // Not a raycast target, so a label lying on a button does not take the click meant for the
    // button.
    return Node(name, box,
                Json::array({Json{{"type", "Text"},
                                  {"fields",
                                   {{"m_Text", text},
                                    {"m_FontSize", fontSize},
                                    {"m_Color", color},
                                    {"m_Alignment", alignment},
                                    {"m_RaycastTarget", false},
                                    {"m_Bold", bold}}}}}));
}

Json Picture(const std::string& name, const Box& box, const std::string& sprite, const std::string& tint) {
    return Node(name, box,
                Json::array({Json{{"type", "Image"},
                                  {"fields",
                                   {{"m_Sprite", sprite},
                                    {"m_Color", tint},
                                    {"m_PreserveAspect", true},
                                    {"m_RaycastTarget", false}}}}}));
}

Json Button(const std::string& name, const Box& box, const std::string& color, const std::string& label,
            float fontSize, Json children) {
    Json kids = Json::array({Label("Label", Fill(6), label, fontSize, Color::Text, "MiddleCenter", true)});
    for (auto& c : children) kids.push_back(std::move(c));
    return Node(name, box,
                Json::array({Json{{"type", "Image"},
                                  {"fields", {{"m_Color", color}, {"m_RaycastTarget", true}, {"m_Rounding", 10}}}},
                             Json{{"type", "Outline"},
                                  {"fields", {{"m_EffectColor", Color::CardEdge}, {"m_EffectDistance", {2, -2}}}}},
                             Json{{"type", "Button"}, {"fields", Json::object()}}}),
                std::move(kids));
}

Json TextField(const std::string& name, const Box& box, float fontSize, int limit) {
    return Node(name, box,
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#0E1114"}, {"m_Rounding", 10}, {"m_RaycastTarget", true}}}},
                             Json{{"type", "InputField"},
                                  {"fields",
                                   {{"m_FontSize", fontSize},
                                    {"m_TextColor", "#FFFFFF"},
                                    {"m_PlaceholderColor", "#7D8A96"},
                                    {"m_CharacterLimit", limit}}}}}));
}

Json ChoiceCard(const std::string& name, const Box& box, const std::string& picture, const std::string& accent,
                bool lockable) {
    const bool hasPicture = !picture.empty();
    // With a picture the text starts 10 to the right of the frame: 18 + 104 + 10 = 132. Without
    // one it starts 14 past the stripe, which is 8 wide.
    const float textLeft = hasPicture ? 132.0f : 22.0f;
    Json kids = Json::array();
    kids.push_back(Panel("Stripe", Box{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {8, 0}}, accent, 4));
    if (hasPicture) {
        kids.push_back(Panel("Frame", Box{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {104, 104}}, "#151A20", 10,
                             Json::array({Picture("Picture", Fill(6), picture)})));
    }
    // The width is the card's less textLeft and a right margin of 14: on a card 400 wide with a
    // picture the title runs from 132 to 386. The text is left empty for the caller to fill.
    kids.push_back(Label("Title", Box{{0, 1}, {1, 1}, {0, 1}, {textLeft, -12}, {-textLeft - 14, 36}}, "", 24,
                         Color::Text, "MiddleLeft", true));
    // Starts 52 below the top, under the title that ends at 48, and being 60 shorter than the card
    // stops 8 above its lower edge.
    kids.push_back(Label("Description", Box{{0, 0}, {1, 1}, {0, 1}, {textLeft, -52}, {-textLeft - 14, -60}}, "", 19,
                         Color::Dim, "UpperLeft"));
    // The padlock's sprite name repeats MenuArt::LockIcon as plain text, so both must be changed
    // together. A card that is not lockable has no "Lock" child to find.
    if (lockable) {
        // Below the title, in place of the description: the title still
        // names what is locked, and nothing shows through the lock's text.
        Json lock = Panel("Lock", Box{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, -50}}, Color::Lock, 12,
                          Json::array({Picture("Padlock", At(0, 0.5f, 22, 0, 40, 40), "Icon/Lock", "#E7B93E"),
                                       Label("Text", Box{{0, 0}, {1, 1}, {0, 0.5f}, {74, 0}, {-90, -16}}, "", 21,
                                             "#F2D27A", "MiddleLeft", true)}));
        // Built hidden, so a card shows as open until its caller activates this child.
        lock["active"] = false;
        kids.push_back(std::move(lock));
    }
    return Node(name, box,
                Json::array({Json{{"type", "Image"},
                                  {"fields", {{"m_Color", Color::Card}, {"m_RaycastTarget", true}, {"m_Rounding", 12}}}},
                             Json{{"type", "Outline"},
                                  {"fields", {{"m_EffectColor", Color::CardEdge}, {"m_EffectDistance", {2, -2}}}}},
                             Json{{"type", "Button"}, {"fields", Json::object()}}}),
                std::move(kids));
}

Json Layout(const std::string& name, const Box& box, bool horizontal, float spacing, bool fitContent,
            bool controlChildSize) {
    return Node(name, box,
                Json::array({Json{{"type", "LayoutGroup"},
                                  {"fields",
                                   {{"m_Axis", horizontal ? "Horizontal" : "Vertical"},
                                    {"m_Spacing", spacing},
                                    {"m_FitContent", fitContent},
                                    {"m_ControlChildSize", controlChildSize}}}}}));
}

Json ScrollList(const std::string& name, const Box& box, float spacing, float padding) {
    // Anchored and pivoted at the top so that the content grows downwards; the height of 10 is a
    // starting value, as the group is told to fit its content.
    Json content = Layout("Content", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10}}, false, spacing, true, true);
    // Index 1 is the LayoutGroup, since Node puts the RectTransform at 0.
    content["components"][1]["fields"]["m_PaddingTop"] = padding;
    content["components"][1]["fields"]["m_PaddingBottom"] = padding;
    return Node(name, box, Json::array({Json{{"type", "ScrollView"}, {"fields", {{"m_Vertical", true}}}}}),
                Json::array({std::move(content)}));
}

Engine::GameObject* Build(const Json& spec, Engine::Transform* parent) {
    Engine::Runtime& rt = Engine::Runtime::Get();
    // Must be matched by EndBuild on every path, so a null root skips the block below and does not
    // return early.
    rt.BeginBuild();
    Engine::FieldContext ctx;
    Engine::GameObject* root = Engine::SceneBuilder::BuildObject(spec, parent, ctx);
    if (root) {
        // Set after BuildObject because it searches from the new root, and before
        // ResolveReferences, which is given ctx. An empty path or "." means the root itself; other
        // paths are searched from it.
        ctx.find = [root](const std::string& path) -> Engine::GameObject* {
            return (path.empty() || path == ".") ? root : root->Find(path);
        };
        Engine::SceneBuilder::ResolveReferences(ctx);
        // Scroll lists scroll their child "Content".
        for (auto* scroll : root->GetComponentsInChildren<Engine::UI::ScrollView>(true)) {
            // A list that already has its content is left alone.
            if (scroll->Content()) continue;
            if (auto* content = scroll->GetGameObject().Find("Content"))
                scroll->SetContent(content->GetComponent<Engine::UI::RectTransform>());
        }
    }
    rt.EndBuild();
    return root;
}

// Passes null through, so a lookup can be handed straight to the setters below, which ignore null.
Engine::GameObject* Find(Engine::GameObject* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetInteractable(Engine::GameObject* button, bool interactable) {
    if (!button) return;
    if (auto* b = button->GetComponent<Engine::UI::Button>()) b->SetInteractable(interactable);
}

// False for a null object or one without a Button, so a missing button reads as one that cannot be
// pressed.
bool Interactable(Engine::GameObject* button) {
    auto* b = button ? button->GetComponent<Engine::UI::Button>() : nullptr;
    return b && b->IsInteractable();
}

void SetColor(Engine::GameObject* graphic, const std::string& hex) {
    if (!graphic) return;
    if (auto* g = graphic->GetComponent<Engine::UI::Graphic>()) g->SetColor(ColorUtil::HexToColor(hex));
}

// Changes nothing, and reports nothing, when the object is null or has no Image.
void SetSprite(Engine::GameObject* image, const std::string& sprite) {
    if (!image) return;
    if (auto* i = image->GetComponent<Engine::UI::Image>()) i->SetSprite(sprite);
}

} // namespace Tarvex::Menus::Kit
