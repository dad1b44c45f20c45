#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/EnumTable.h"

namespace Tarvex::I18N {

// The languages of the game, stored as their integer.
#define TARVEX_LANGUAGE_VALUES(X)         \
    X(English, 0)                         \
    X(Korean, 1)                          \
    X(Turkish, 2)                         \
    X(Taiwan, 3)                          \
    X(Japanese, 4)                        \
    X(Russian, 5)                         \
    X(Chinese, 6)                         \
    X(German, 7)                          \
    X(Spanish, 8)                         \
    X(Portuguese, 9)
ENGINE_ENUM(Language, std::int32_t, TARVEX_LANGUAGE_VALUES)

// The text resource of a language ("Texts/us-en"); none for a value outside
// the ten languages.
std::optional<std::string> LanguageResource(Language language);
// The language of a resource code ("ko-kr"); none for an unknown code.
std::optional<Language> LanguageFromCode(const std::string& code);

} // namespace Tarvex::I18N
