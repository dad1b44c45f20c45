// Every shipped language file against the English one: the same keys, every
// text filled, and each text keeping the placeholders, colour and style tags
// and line breaks of its English original.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/i18n/LanguageFiles.h"

using namespace TestSupport::Texts;

namespace {

// Indents each entry and puts it on its own line, so the failure message stays readable with many
// problems.
std::string Join(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& line : lines) out << "  " << line << "\n";
    return out.str();
}

} // namespace

// Problems of all languages are gathered before the single check at the end, so one run lists the
// faults of every file instead of halting at the first.
TEST(LanguageFilesTest, EveryLanguageHoldsTheEnglishKeysWithTheirPlaceholdersAndMarkup) {
    const Engine::Json english = ReadJson(TextFile("us-en"));
    // Without a proper English object there is nothing to compare with, so the test stops here.
    ASSERT_TRUE(english.is_object()) << "us-en.json is not a JSON object";
    std::vector<std::string> problems, missing;
    for (const std::string& code : TranslatedLanguages()) {
        const auto path = TextFile(code);
        // Existence is tested before reading, because ReadJson answers a missing file and a broken
        // one alike.
        if (!std::filesystem::exists(path)) {
            missing.push_back(code);
            continue;
        }
        const Engine::Json json = ReadJson(path);
        // A file such as "[1, 2]" parses but is no object, and the comparison relies on named
        // keys.
        if (json.is_discarded() || !json.is_object()) {
            problems.push_back(code + ": not a valid JSON object");
            continue;
        }
        for (const auto& problem : CompareWithEnglish(english, json)) problems.push_back(code + ": " + problem);
    }
    for (const auto& code : missing)
        if (!LanguageMayBeMissing(code)) problems.push_back(code + ": the file " + code + ".json is missing");
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Join(problems);
}

// The comparison itself, on small hand-made files.
TEST(LanguageFilesTest, ComparisonNamesEveryKindOfFault) {
    // In a raw string \n stays as two characters, which the JSON parser then turns into a real
    // line break. The sample has a section in a section, a list and a tag holding a placeholder,
    // so each branch of the comparison is reached.
    const Engine::Json english = Engine::Json::parse(R"({
        "a": {"plain": "Kills", "count": "Killed: {0} of {1}", "tag": "<color={0}>{1}</color> left",
              "lines": "One\nTwo", "list": "x"},
        "loading": {"tips": ["Reload often.", "Aim well."]},
        "Multiplayer": {"Chat": {"Send": "Send"}}
    })");
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> expected;
    };
    // The expected lines are compared in order: English key order first, then the extra keys of
    // that section, which is why a.extra stands before loading.tips. In the first case "{1}: {0}"
    // passes because placeholders may change places. In the third, "{0} {0}" fails since repeats
    // count. In the last, the tags are the right ones but the closing one comes first.
    const std::vector<Case> cases = {
        {"same shape passes",
         R"({"a": {"plain": "K", "count": "{1}: {0}", "tag": "<color={0}>{1}</color> x", "lines": "1\n2", "list": "y"},
             "loading": {"tips": ["t"]}, "Multiplayer": {"Chat": {"Send": "S"}}})",
         {}},
        {"missing, extra, empty and wrong type",
         R"({"a": {"count": "{0} {1}", "tag": "<color={0}>{1}</color>", "lines": "1\n2", "list": ["y"], "extra": "e", "plain": ""},
             "loading": {"tips": []}, "Multiplayer": {"Chat": {}}})",
         {"a.plain: empty", "a.list: not a text", "a.extra: not an English key", "loading.tips: an empty list",
          "Multiplayer.Chat.Send: missing"}},
        {"placeholders, tags and line breaks",
         R"({"a": {"plain": "K {0}", "count": "{0} {0}", "tag": "<color={0}>{1} left", "lines": "1 2", "list": "y"},
             "loading": {"tips": ["t {0}"]}, "Multiplayer": {"Chat": {"Send": "S"}}})",
         {"a.plain: placeholders {0} where English has none", "a.count: placeholders {0}{0} where English has {0}{1}",
          "a.tag: markup <color={0}> where English has <color={0}></color>", "a.lines: 0 line breaks where English has 1",
          "loading.tips[0]: placeholders {0} where English has none"}},
        {"unpaired tags",
         R"({"a": {"plain": "K", "count": "{1}: {0}", "tag": "</color>{1}<color={0}> x", "lines": "1\n2", "list": "y"},
             "loading": {"tips": ["t"]}, "Multiplayer": {"Chat": {"Send": "S"}}})",
         {"a.tag: tags not in matching pairs"}},
    };
    for (const auto& c : cases) {
        // The whole list must match, so a surplus message fails a case just as a missing one does.
        const auto problems = CompareWithEnglish(english, Engine::Json::parse(c.json));
        EXPECT_EQ(problems, c.expected) << c.name;
    }
}
