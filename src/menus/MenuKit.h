#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Tarvex::Menus {

// The building blocks of the menu screens. Each call returns the object data
// SceneBuilder reads (the same form as scene files), so a screen's layout is
// scene data assembled in one place; Build turns it into objects.
namespace Kit {

using Engine::Json;
using Engine::Vector2;

// Where a widget sits in its parent: anchors, pivot, offset and size, as a
// RectTransform holds them.
struct Box {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
};

// Stretches over the parent, inset on every side.
Box Fill(float inset = 0);
// A fixed-size box whose pivot sits on the anchor point (ax, ay) of the parent.
Box At(float ax, float ay, float x, float y, float w, float h);
// A fixed-size box hung by its top-left corner from the parent's, x to the
// right and y down.
Box TopLeft(float x, float y, float w, float h);
// Stretched across the parent's width at the top (or bottom) edge.
Box TopStrip(float height, float y = 0, float inset = 0);
Box BottomStrip(float height, float y = 0, float inset = 0);

// The palette of the menus.
namespace Color {
inline constexpr const char* Backdrop = "#10151BE0";
inline constexpr const char* Panel = "#1B2128F2";
inline constexpr const char* Card = "#26303AFF";
inline constexpr const char* CardEdge = "#000000A0";
inline constexpr const char* Accent = "#3E9E5B";
inline constexpr const char* Warn = "#C9852B";
inline constexpr const char* Danger = "#B8423A";
inline constexpr const char* Neutral = "#5A6673";
inline constexpr const char* Gold = "#E7B93E";
inline constexpr const char* Text = "#E8EDF2";
inline constexpr const char* Dim = "#9AA7B4";
inline constexpr const char* Lock = "#0B0E12EC";
} // namespace Color

Json RectSpec(const Box& box);
Json Node(const std::string& name, const Box& box, Json components = Json::array(), Json children = Json::array());
Json Panel(const std::string& name, const Box& box, const std::string& color, float rounding = 0,
           Json children = Json::array());
Json Label(const std::string& name, const Box& box, const std::string& text, float fontSize,
           const std::string& color = Color::Text, const std::string& alignment = "MiddleCenter", bool bold = false);
Json Picture(const std::string& name, const Box& box, const std::string& sprite, const std::string& tint = "#FFFFFF");
// A rounded button with its label in a child "Label".
Json Button(const std::string& name, const Box& box, const std::string& color, const std::string& label,
            float fontSize = 24, Json children = Json::array());
// A one-line text field on a dark rounded box, holding at most limit characters.
Json TextField(const std::string& name, const Box& box, float fontSize, int limit);
// A choice card: a button with children "Title", "Description", an optional
// "Picture", and a "Lock" overlay (hidden) holding a child "Text".
Json ChoiceCard(const std::string& name, const Box& box, const std::string& picture, const std::string& accent,
                bool lockable);
// A vertical scroll list: the object "List" with its content "List/Content"
// laid out top to bottom.
Json ScrollList(const std::string& name, const Box& box, float spacing, float padding = 0);
// A row or column that lays its children out.
Json Layout(const std::string& name, const Box& box, bool horizontal, float spacing, bool fitContent,
            bool controlChildSize = false);

// Builds the data as a child of parent (or a root object) and wakes it.
Engine::GameObject* Build(const Json& spec, Engine::Transform* parent);

// The named descendant, or null.
Engine::GameObject* Find(Engine::GameObject* root, const std::string& path);
void SetActive(Engine::GameObject* object, bool active);
// Makes a button (and its look) pressable or not.
void SetInteractable(Engine::GameObject* button, bool interactable);
bool Interactable(Engine::GameObject* button);
// Sets an Image's tint or sprite; nothing for a null object.
void SetColor(Engine::GameObject* graphic, const std::string& hex);
void SetSprite(Engine::GameObject* image, const std::string& sprite);

} // namespace Kit
} // namespace Tarvex::Menus
