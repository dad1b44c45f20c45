#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/PerkType.h"
#include "app/i18n/Language.h"
#include "app/i18n/LanguageEvent.h"
#include "app/i18n/LanguageScheme.h"
#include "engine/core/Component.h"

namespace Tarvex::I18N {

// The current language and its loaded texts. One instance lives for the
// whole run; it remembers the language in the key-value store ("Language",
// with "LanguageSet" marking that one was stored) and tells the screens
// through OnLanguageChanged when the language changes.
//
// Texts come from "Texts/<code>". English is the base: a language whose
// file is missing or broken shows English, and a text a language lacks stays
// English. A language value outside the ten also falls back to English.
class LanguageManager : public Engine::Component {
    ENGINE_COMPONENT(LanguageManager)
public:
    void Awake() override;
    void OnDestroy() override;

    static LanguageManager* Instance() { return m_Instance; }
    // The loaded texts; an empty record while no manager exists.
    static const LanguageScheme& Data();
    // The same record, kept alive for as long as the caller holds it.
    static std::shared_ptr<const LanguageScheme> DataPtr();
    static Tarvex::I18N::Language Language();
    LanguageEvent& OnLanguageChanged() { return m_OnLanguageChanged; }

    void SetLanguage(Tarvex::I18N::Language language);
    void Init();
    void Load();
    void Save();
    void Apply();

    // A development aid: start in this language whatever is stored, without
    // storing it (the first-run picker then stays closed). A later choice of
    // the player is stored as usual.
    static void ForceLanguage(std::optional<Tarvex::I18N::Language> language);
    static std::optional<Tarvex::I18N::Language> ForcedLanguage();

    static std::string GetPerkName(PerkType perkType);
    static std::string GetGameModeName(GameMode gameMode);
    static std::string GetDifficultyName(Difficulty difficulty);

    // The texts of a language with the English base under them (see above).
    static std::shared_ptr<LanguageScheme> LoadTexts(Tarvex::I18N::Language language);

private:
    std::shared_ptr<const LanguageScheme> m_Data = std::make_shared<LanguageScheme>();
    LanguageEvent m_OnLanguageChanged;
    Tarvex::I18N::Language m_Language = Tarvex::I18N::Language::English;

    static LanguageManager* m_Instance;
    static std::optional<Tarvex::I18N::Language> m_ForcedLanguage;
};

} // namespace Tarvex::I18N
