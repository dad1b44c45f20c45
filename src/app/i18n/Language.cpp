/*
 * Maps languages to their text resources and back, with the forward switch as the single table for
 * both directions.
 */
#include "app/i18n/Language.h"

namespace Tarvex::I18N {

std::optional<std::string> LanguageResource(Language language) {
    switch (language) {
    case Language::English: return "Texts/us-en";
    case Language::Korean: return "Texts/ko-kr";
    case Language::Turkish: return "Texts/tr-tr";
    case Language::Taiwan: return "Texts/zh-tw";
    case Language::Japanese: return "Texts/ja-jp";
    case Language::Russian: return "Texts/ru-ru";
    case Language::Chinese: return "Texts/zh-cn";
    case Language::German: return "Texts/de-de";
    case Language::Spanish: return "Texts/es-es";
    case Language::Portuguese: return "Texts/pt-pt";
    }
    return std::nullopt;
}

std::optional<Language> LanguageFromCode(const std::string& code) {
    // Tries the values 0 to 9 through LanguageResource, so a new language needs its case there and
    // a higher bound here.
    for (int i = 0; i < 10; ++i) {
        const auto language = static_cast<Language>(i);
        if (LanguageResource(language) == "Texts/" + code) return language;
    }
    return std::nullopt;
}

} // namespace Tarvex::I18N
