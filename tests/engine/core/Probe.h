/*
 * Provides the component through which the tests watch the engine, and two helpers that search
 * what it recorded. Each overridden callback appends "tag:callback" to one static journal, which
 * CountOf and IndexOf read afterwards. The journal lives as long as the program, so a test that
 * counts entries must clear it first.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A component that records its callbacks into a shared journal.
class Probe : public Engine::Component {
    ENGINE_COMPONENT(Probe)
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void Note(const std::string& what) { Journal().push_back(m_Tag + ":" + what); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        // Written before the hook, so a frame in which onUpdate throws still counts as an Update.
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    void Add(int a, float b) { sum += static_cast<float>(a) + b; }

    std::string m_Tag = "p";
    int m_Count = 0;
    Engine::Transform* m_Target = nullptr;
    std::vector<Engine::GameObject*> m_Points;
    float sum = 0;
    std::function<void()> onUpdate;
    std::function<void()> onStart;
};

// Counts journal entries that match exactly.
inline int CountOf(const std::string& entry) {
    int n = 0;
    for (auto& e : Probe::Journal())
        if (e == entry) ++n;
    return n;
}

// Gives the position of the first match only, or -1 when there is none.
inline int IndexOf(const std::string& entry) {
    auto& j = Probe::Journal();
    for (std::size_t i = 0; i < j.size(); ++i)
        if (j[i] == entry) return static_cast<int>(i);
    return -1;
}
