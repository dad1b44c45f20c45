#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tarvex::UI {

// The stored layout of one battle control, shared by the layout editor's
// copy and the real control: floats "layout_" + key + "_x", "_y" and
// "_scale" in the key-value store. A position is the control's centre in
// the 1280x720 logical screen (y up).
class CustomLayout {
public:
    static constexpr float MinScale = 0.5f;
    static constexpr float MaxScale = 1.5f;

    static std::string KeyX(const std::string& saveKey) { return "layout_" + saveKey + "_x"; }
    static std::string KeyY(const std::string& saveKey) { return "layout_" + saveKey + "_y"; }
    static std::string KeyScale(const std::string& saveKey) { return "layout_" + saveKey + "_scale"; }

    // A stored value, or nothing when absent or not finite (a scale must
    // also be above 0).
    static std::optional<float> StoredX(const std::string& saveKey);
    static std::optional<float> StoredY(const std::string& saveKey);
    static std::optional<float> StoredScale(const std::string& saveKey);
    // Writes nothing for an empty key.
    static void StorePosition(const std::string& saveKey, Engine::Vector2 position);
    static void StoreScale(const std::string& saveKey, float scale);
    static void Delete(const std::string& saveKey);

    // The control's centre on the logical screen, from its RectTransform
    // (the parent taken as the whole screen), or its transform position.
    static Engine::Vector2 Position(const Engine::GameObject& control);
    // Moves the control's centre there, held inside the logical screen.
    static void SetPosition(Engine::GameObject& control, Engine::Vector2 position);
    // Uniform local scale, held within MinScale..MaxScale.
    static void SetScale(Engine::GameObject& control, float scale);
    static float Scale(const Engine::GameObject& control);
};

} // namespace Tarvex::UI
