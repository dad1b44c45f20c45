#pragma once
// Whether the texts on screen fit the widgets that show them: each text laid
// out with its widget's own font size and width needs no more height than the
// widget has, and no word runs past its width. Menu tests measure a screen in
// English and again in each other language, and report what a translation
// makes overflow where English fits (or a word broken inside itself).
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/i18n/Language.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TestSupport {

struct Fit {
    std::string text;
    float needW = 0, needH = 0, boxW = 0, boxH = 0;
    bool overflows = false;
    bool brokenWord = false;  // a word wider than the box, broken inside itself
};

inline std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

inline Fit FitOf(const Engine::UI::Text& text, const Engine::UI::RectTransform& rect) {
    const auto& r = rect.WorldRect();
    Engine::UI::TextSettings settings = text.Settings();
    const float scale = rect.WorldScale().y != 0 ? rect.WorldScale().y : 1;
    settings.fontSize *= scale;
    const Engine::Vector2 need = Engine::UI::MeasureText(text.GetText(), settings, settings.wrap ? r.w : 0);
    Fit fit{text.GetText(), need.x, need.y, r.w, r.h};
    const float slack = std::max(2.0f, settings.fontSize * 0.2f);
    fit.overflows = need.y > r.h + slack || need.x > r.w + slack;
    // A word wider than the box gets broken inside itself ("Charakter-Upgra/de").
    if (settings.wrap) {
        Engine::UI::TextSettings single = settings;
        single.wrap = false;
        std::size_t start = 0;
        const std::string& t = text.GetText();
        while (start < t.size() && !fit.brokenWord) {
            std::size_t end = t.find_first_of(" \n", start);
            if (end == std::string::npos) end = t.size();
            const std::string word = t.substr(start, end - start);
            const bool cjk = std::any_of(word.begin(), word.end(), [](char c) { return (c & 0xE0) == 0xE0; });
            if (!word.empty() && !cjk && Engine::UI::MeasureText(word, single, 0).x > r.w + slack)
                fit.overflows = fit.brokenWord = true;
            start = end + 1;
        }
    }
    return fit;
}

// Every shown text with a laid-out rectangle, keyed by its object path (and
// its rank among texts of the same path).
inline std::map<std::string, Fit> MeasureTexts() {
    Engine::UI::Canvas::ForceUpdateCanvases();
    Engine::UI::Fonts::EnsureBuilt();
    std::map<std::string, Fit> out;
    std::map<std::string, int> seen;
    for (Engine::UI::Text* text : Engine::Runtime::Get().FindObjectsOfType<Engine::UI::Text>()) {
        if (text->GetText().empty()) continue;
        auto* rect = text->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        if (!rect) continue;
        const auto& r = rect->WorldRect();
        if (r.w <= 1 || r.h <= 1) continue;
        const Fit fit = FitOf(*text, *rect);
        std::string path = PathOf(text->GetGameObject());
        path += "#" + std::to_string(seen[path]++);
        out[path] = fit;
    }
    return out;
}

// The lines of `measured` (in `language`) that overflow where the English
// measure of the same path fits; a word broken in two always counts.
inline void AddFitProblems(const std::string& language, const std::map<std::string, Fit>& measured,
                           const std::map<std::string, Fit>& english, std::vector<std::string>& problems) {
    for (const auto& [path, fit] : measured) {
        if (!fit.overflows) continue;
        const auto base = english.find(path);
        if (!fit.brokenWord && base != english.end() && base->second.overflows) continue;
        std::ostringstream line;
        line << language << ": " << path << " \"" << fit.text << "\" needs " << fit.needW << "x" << fit.needH << " in "
             << fit.boxW << "x" << fit.boxH;
        problems.push_back(line.str());
    }
}

// Asks for every glyph of a language's texts at once, so that the atlas is
// built once for it.
inline void RequestLanguageGlyphs(Tarvex::I18N::Language language) {
    const auto json = Engine::Json::parse(*Engine::Resources::LoadText(*Tarvex::I18N::LanguageResource(language)));
    Engine::UI::Fonts::RequestGlyphs(json.dump());
}

// Measures in English and then in each other language (set through `set`,
// which also steps the battle or screen so that it shows the language), and
// answers what does not fit: in English, or in a language where its English
// fits. The English figures come back through `english` when it is given.
inline std::vector<std::string> FitProblemsInEveryLanguage(const std::function<void(Tarvex::I18N::Language)>& set,
                                                           const std::function<std::map<std::string, Fit>()>& measure,
                                                           std::map<std::string, Fit>* english = nullptr) {
    std::vector<std::string> problems;
    set(Tarvex::I18N::Language::English);
    const auto base = measure();
    for (const auto& [name, fit] : base)
        if (fit.overflows) problems.push_back("English: " + name + " \"" + fit.text + "\"");
    for (int i = 1; i < 10; ++i) {
        const auto language = static_cast<Tarvex::I18N::Language>(i);
        set(language);
        AddFitProblems(std::string(Engine::EnumName(language)), measure(), base, problems);
    }
    set(Tarvex::I18N::Language::English);
    if (english) *english = base;
    return problems;
}

// The problems as a failure message, one per line.
inline std::string FitReport(const std::vector<std::string>& problems) {
    std::string all = std::to_string(problems.size()) + " texts do not fit:\n";
    for (const auto& p : problems) all += "  " + p + "\n";
    return all;
}

}  // namespace TestSupport
