/*
 * Gives view tests a screen that logs its lifecycle hooks and a fixture that builds such screens
 * on clean dependency, escape and preference state. MakeView points each view at the fixture's one
 * journal, so the entries of several screens land in a single list in the order their hooks ran.
 * TakeJournal then hands that list to the test and empties it.
 */
#pragma once
#include <string>
#include <vector>

#include "app/DependencyController.h"
#include "app/i18n/LanguageManager.h"
#include "app/view/EscapeManager.h"
#include "app/view/ViewBase.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "support/RuntimeTest.h"

namespace ViewTest {

// A screen that writes down its hooks as "<name>:<hook>".
class RecordingView : public Tarvex::View::ViewBase {
public:
    std::string m_Name;
    std::vector<std::string>* m_Journal = nullptr;
    std::string m_LastTitle;

    void OnInitialized() override { Note("init"); }
    void OnPostInitialize() override { Note("post"); }
    void OnEscaped() override { Note("escape"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnLanguageChanged(const Tarvex::I18N::LanguageScheme& locale) override {
        m_LastTitle = locale.mainView.play;
        Note("lang");
    }

private:
    void Note(const char* hook) {
        // Without a journal the hook is dropped, so whatever runs before MakeView has set the
        // pointer goes unrecorded.
        if (m_Journal) m_Journal->push_back(m_Name + ":" + hook);
    }
};

class Fixture : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Tarvex::DependencyController::Clear();
        Tarvex::View::EscapeManager::ClearParticipants();
        Engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        Tarvex::View::EscapeManager::ClearParticipants();
        RuntimeTest::TearDown();
    }
    static Tarvex::I18N::LanguageManager* SpawnLanguage() {
        return Engine::CreateObject("LanguageManager")->AddComponent<Tarvex::I18N::LanguageManager>();
    }
    template <class View = RecordingView>
    View* MakeView(const std::string& name, Engine::Transform* parent = nullptr) {
        auto* object = Engine::CreateObject(name, parent);
        auto* view = object->AddComponent<View>();
        // The view's root is a child of the object that carries the view: "Shop" gets a child
        // "ShopRoot".
        view->m_ViewObject = Engine::CreateObject(name + "Root", &object->GetTransform());
        view->m_Name = name;
        view->m_Journal = &m_Journal;
        return view;
    }
    // The exchange leaves an empty journal behind, so the next call returns just the hooks that
    // ran since this one.
    std::vector<std::string> TakeJournal() { return std::exchange(m_Journal, {}); }

    std::vector<std::string> m_Journal;
};

} // namespace ViewTest
