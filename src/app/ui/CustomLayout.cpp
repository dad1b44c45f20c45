/*
 * Reads and writes the saved position and scale of a control, and converts between its centre on a
 * fixed-size logical screen and the anchored offset its RectTransform uses. Position and
 * SetPosition are inverses built on the same two helpers, so a change to one formula needs the
 * matching change in the other. Limits are applied when a layout is put on a control, not when it
 * is stored.
 */
#include "app/ui/CustomLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"

namespace Tarvex::UI {

namespace {
constexpr float kWidth = 1280, kHeight = 720;

std::optional<float> Stored(const std::string& key) {
    if (!Engine::Prefs::HasKey(key)) return std::nullopt;
    const float v = Engine::Prefs::GetFloat(key);
    // std::clamp cannot bring a NaN into range, so such a value has to be dropped before it
    // reaches a control.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

Engine::Vector2 AnchorPoint(const Engine::UI::RectTransform& rt) {
    const Engine::Vector2 a = rt.AnchorMin(), b = rt.AnchorMax();
    return {(a.x + b.x) * 0.5f * kWidth, (a.y + b.y) * 0.5f * kHeight};
}

Engine::Vector2 Size(const Engine::UI::RectTransform& rt) {
    // With equal anchors the first term is zero and the size is SizeDelta itself. With x anchors 0
    // and 1 and a delta of -80, the width is 1280 - 80 = 1200.
    const Engine::Vector2 a = rt.AnchorMin(), b = rt.AnchorMax(), d = rt.SizeDelta();
    return {(b.x - a.x) * kWidth + d.x, (b.y - a.y) * kHeight + d.y};
}
} // namespace

std::optional<float> CustomLayout::StoredX(const std::string& k) { return Stored(KeyX(k)); }
std::optional<float> CustomLayout::StoredY(const std::string& k) { return Stored(KeyY(k)); }
std::optional<float> CustomLayout::StoredScale(const std::string& k) {
    auto s = Stored(KeyScale(k));
    // SetScale would raise such a value to MinScale; reporting it as absent lets the caller use
    // its default instead.
    if (s && *s <= 0) return std::nullopt;
    return s;
}

void CustomLayout::StorePosition(const std::string& k, Engine::Vector2 p) {
    if (k.empty()) return;
    Engine::Prefs::SetFloat(KeyX(k), p.x);
    Engine::Prefs::SetFloat(KeyY(k), p.y);
    Engine::Prefs::Save();
}

void CustomLayout::StoreScale(const std::string& k, float scale) {
    if (k.empty()) return;
    Engine::Prefs::SetFloat(KeyScale(k), scale);
    Engine::Prefs::Save();
}

void CustomLayout::Delete(const std::string& k) {
    if (k.empty()) return;
    Engine::Prefs::DeleteKey(KeyX(k));
    Engine::Prefs::DeleteKey(KeyY(k));
    Engine::Prefs::DeleteKey(KeyScale(k));
    Engine::Prefs::Save();
}

Engine::Vector2 CustomLayout::Position(const Engine::GameObject& control) {
    if (auto* rt = control.GetComponent<Engine::UI::RectTransform>()) {
        const Engine::Vector2 size = Size(*rt), pivot = rt->Pivot(), anchor = AnchorPoint(*rt);
        const Engine::Vector2 offset = rt->AnchoredPosition();
        // The offset places the pivot, and the last term moves from there to the centre. With
        // anchor 0, offset 100, pivot 0 and width 200, x is 0 + 100 + 0.5 * 200 = 200.
        return {anchor.x + offset.x + (0.5f - pivot.x) * size.x, anchor.y + offset.y + (0.5f - pivot.y) * size.y};
    }
    const Engine::Vector3 p = control.GetTransform().Position();
    return {p.x, p.y};
}

void CustomLayout::SetPosition(Engine::GameObject& control, Engine::Vector2 p) {
    // Only the centre is held inside, so a control at the edge may reach past it by half its size.
    p.x = std::clamp(p.x, 0.0f, kWidth);
    p.y = std::clamp(p.y, 0.0f, kHeight);
    if (auto* rt = control.GetComponent<Engine::UI::RectTransform>()) {
        const Engine::Vector2 size = Size(*rt), pivot = rt->Pivot(), anchor = AnchorPoint(*rt);
        rt->SetAnchoredPosition({p.x - anchor.x - (0.5f - pivot.x) * size.x, p.y - anchor.y - (0.5f - pivot.y) * size.y});
        return;
    }
    Engine::Transform& t = control.GetTransform();
    t.SetPosition({p.x, p.y, t.Position().z});
}

void CustomLayout::SetScale(Engine::GameObject& control, float scale) {
    scale = std::clamp(scale, MinScale, MaxScale);
    control.GetTransform().SetLocalScale({scale, scale, scale});
}

// Reads x alone; if the axes differ, x stands for all of them, and SetScale then makes them equal.
float CustomLayout::Scale(const Engine::GameObject& control) { return control.GetTransform().LocalScale().x; }

} // namespace Tarvex::UI
