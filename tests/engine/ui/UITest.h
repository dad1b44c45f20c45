#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/RuntimeTest.h"

namespace TestSupport {

// Widgets built from scene data, driven by injected pointers. Pointer
// helpers take canvas units (origin bottom-left, y up).
class UITest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Input::Reset();
        Engine::Input::Attach();
        Engine::UI::EventSystem::Attach();
        Engine::UI::EventSystem::Reset();
    }
    void TearDown() override {
        Engine::UI::EventSystem::Reset();
        Engine::Input::Reset();
        RuntimeTest::TearDown();
    }

    // Loads a scene whose objects are the given JSON array.
    static void Load(const std::string& objects) {
        Engine::SceneManager::Register("UITest", Engine::Json::parse("{\"objects\": " + objects + "}"));
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("UITest"));
        Step();
    }
    // "Root/Child/Grandchild".
    static Engine::GameObject* Object(const std::string& path) {
        const auto slash = path.find('/');
        Engine::GameObject* root = Engine::Runtime::Get().FindObject(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->Find(path.substr(slash + 1));
    }
    template <class T>
    static T* Get(const std::string& path) {
        Engine::GameObject* o = Object(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    static Engine::Vector2 Screen(Engine::Vector2 canvas) { return {canvas.x, Engine::UI::Canvas::Height - canvas.y}; }
    static void Down(int id, Engine::Vector2 p) { Engine::Input::InjectPointerDown(id, Screen(p)); }
    static void Move(int id, Engine::Vector2 p) { Engine::Input::InjectPointerMove(id, Screen(p)); }
    static void Up(int id, Engine::Vector2 p) { Engine::Input::InjectPointerUp(id, Screen(p)); }
    // Down and up at one point within one frame.
    static void Tap(Engine::Vector2 p, int id = Engine::Input::MousePointerId) {
        Down(id, p);
        Up(id, p);
        Step();
    }
};

// A full-screen canvas around the given children (JSON objects).
inline std::string CanvasWith(const std::string& children) {
    return R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + children + "]}]";
}

// A widget object: a rectangle placed by its bottom-left corner and size.
inline std::string Widget(const std::string& name, float x, float y, float w, float h, const std::string& components,
                          const std::string& children = "") {
    std::string rect = R"({"type": "RectTransform", "fields": {"m_AnchorMin": [0, 0], "m_AnchorMax": [0, 0],
        "m_Pivot": [0, 0], "m_AnchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) +
                       R"(], "m_SizeDelta": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}}";
    std::string out = R"({"name": ")" + name + R"(", "components": [)" + rect;
    if (!components.empty()) out += ", " + components;
    out += "]";
    if (!children.empty()) out += R"(, "children": [)" + children + "]";
    return out + "}";
}

} // namespace TestSupport
