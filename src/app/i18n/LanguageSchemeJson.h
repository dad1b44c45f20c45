#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/i18n/LanguageScheme.h"
#include "engine/core/Json.h"

namespace Tarvex::I18N {

// What reading a language text found besides the texts it took.
struct LanguageSchemeReadResult {
    std::size_t read = 0;     // texts taken from the JSON
    std::size_t missing = 0;  // texts the JSON lacks (the record keeps its value)
    std::vector<std::string> problems;  // members of the wrong kind, by path
};

// JSON form of a language's texts: one object whose members are the section
// names; a section is an object of texts (loading.tips a list of texts,
// Multiplayer also holds its six sub-sections).
class LanguageSchemeJson {
public:
    // Overlays the texts found in json onto scheme. Missing members and
    // members of the wrong kind leave the record's value as it was; unknown
    // members are ignored.
    static LanguageSchemeReadResult Read(const Engine::Json& json, LanguageScheme& scheme);
    static Engine::Json Write(const LanguageScheme& scheme);
    // Every text field of the record (a list counts as one).
    static std::size_t KeyCount();
    // The dotted paths of the record's empty texts ("game.missionCompleted").
    static std::vector<std::string> EmptyKeys(const LanguageScheme& scheme);
};

} // namespace Tarvex::I18N
