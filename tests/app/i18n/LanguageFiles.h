#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"

// Reading and comparing the shipped text files (assets/Texts) in tests.
namespace TestSupport::Texts {

// The codes of the nine translated languages, in the order of Language.
const std::vector<std::string>& TranslatedLanguages();
// Whether a language file is still allowed to be absent.
bool LanguageMayBeMissing(const std::string& code);
std::filesystem::path TextFile(const std::string& code);
// The file's JSON; discarded when it is missing or not JSON.
Engine::Json ReadJson(const std::filesystem::path& path);

// One text of a file with its dotted key ("loading.tips[3]" for a tip).
struct KeyedText {
    std::string key;
    std::string text;
};
std::vector<KeyedText> AllTexts(const Engine::Json& json);

// What differs from the English file, one line per fault, each naming its
// key: missing, extra and empty keys, texts of the wrong type, an empty tip
// list, and per text the placeholders, markup tags and line breaks.
std::vector<std::string> CompareWithEnglish(const Engine::Json& english, const Engine::Json& translated);

} // namespace TestSupport::Texts
