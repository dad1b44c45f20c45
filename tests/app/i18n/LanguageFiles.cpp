/*
 * Reads the language files and reports how a translation departs from English. CompareWithEnglish
 * walks both JSON trees along the English keys; sections recurse, lists go to the tip comparison
 * and single texts to CompareText, and the findings gather in one shared vector in the order they
 * are met. The text checks extract placeholders and tags with two regular expressions and compare
 * them as sorted lists, so a translation may reorder them. AllTexts makes a similar walk over one
 * file and returns its strings with their dotted keys. The English tree is the reference and must
 * hold strings at its leaves, since they are read without a type check.
 */
#include "app/i18n/LanguageFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "engine/storage/Resources.h"

namespace TestSupport::Texts {

namespace {

// Languages whose file may be absent (none: every shipped language is required).
const std::set<std::string> kNotYetWritten = {};

// Matches a number in braces, such as {0} or {12}. The static local compiles the expression once
// and lets callers keep the reference.
const std::regex& PlaceholderPattern() {
    static const std::regex pattern(R"(\{\d+\})");
    return pattern;
}
// Rich-text tags of the widget layer: colour, size, italic and bold.
const std::regex& TagPattern() {
    // An opening tag may carry a value after "=", which runs up to the next ">", so <color={0}> is
    // one match with its placeholder inside. Only the colour tag is accepted with a capital first
    // letter.
    static const std::regex pattern(R"(</?(?:[cC]olor|size|i|b)(?:=[^>]*)?>)");
    return pattern;
}

// Returns the matches from left to right without overlap. The iterator refers to both arguments,
// so they must outlive the loop; the strings returned are copies.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Takes the list by value, so sorting leaves the caller's order alone. Sorting makes "{1}: {0}"
// and "{0} of {1}" both give "{0}{1}", while repeats still count. "none" stands for an empty list
// in the messages and cannot collide with a match, which starts with "{" or "<".
std::string Concat(std::vector<std::string> items, bool sorted) {
    if (sorted) std::sort(items.begin(), items.end());
    std::string out;
    for (const auto& s : items) out += s;
    return out.empty() ? "none" : out;
}

// Whether the tags open and close in matching pairs (case of the name kept).
bool TagsPaired(const std::vector<std::string>& tags) {
    std::vector<std::string> open;
    for (const auto& tag : tags) {
        if (tag.rfind("</", 0) == 0) {
            // Drops the leading "</" and the final ">": "</color>" has 8 characters, so 5 are
            // taken from position 2, giving "color".
            const std::string name = tag.substr(2, tag.size() - 3);
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
        } else {
            // The name ends at "=" or ">", whichever comes first. In "<color={0}>" that is
            // position 6, so 5 characters from position 1 give "color".
            const auto end = tag.find_first_of("=>", 1);
            open.push_back(tag.substr(1, end - 1));
        }
    }
    // A tag still open at the end counts as unpaired; a text without tags passes.
    return open.empty();
}

// Braces outside a placeholder ("{x", "0}"), which the formatter would show.
int StrayBraces(const std::string& text) {
    const std::string rest = std::regex_replace(text, PlaceholderPattern(), "");
    return static_cast<int>(std::count(rest.begin(), rest.end(), '{') + std::count(rest.begin(), rest.end(), '}'));
}

void CompareText(const std::string& key, const std::string& english, const std::string& text,
                 std::vector<std::string>& problems) {
    // Holds for an empty string as well as for one of blanks. Returning here keeps an empty text
    // from also being reported for each placeholder or tag it lacks.
    if (text.find_first_not_of(" \t\n") == std::string::npos) {
        problems.push_back(key + ": empty");
        return;
    }
    const auto ep = Concat(Matches(english, PlaceholderPattern()), true);
    const auto tp = Concat(Matches(text, PlaceholderPattern()), true);
    if (ep != tp) problems.push_back(key + ": placeholders " + tp + " where English has " + ep);
    // Compared with the English count and not with zero, so a brace that English itself shows is
    // allowed.
    if (StrayBraces(text) != StrayBraces(english)) problems.push_back(key + ": a brace outside a placeholder");
    // The sorted comparison accepts tags in another order, so pairing is checked separately:
    // "</color>..<color={0}>" has the right tags but fails there. Pairing is demanded only where
    // the English tags pair up too.
    const auto englishTags = Matches(english, TagPattern());
    const auto tags = Matches(text, TagPattern());
    if (Concat(englishTags, true) != Concat(tags, true))
        problems.push_back(key + ": markup " + Concat(tags, false) + " where English has " + Concat(englishTags, false));
    else if (!TagsPaired(tags) && TagsPaired(englishTags))
        problems.push_back(key + ": tags not in matching pairs");
    const auto eb = std::count(english.begin(), english.end(), '\n');
    const auto tb = std::count(text.begin(), text.end(), '\n');
    if (eb != tb)
        problems.push_back(key + ": " + std::to_string(tb) + " line breaks where English has " + std::to_string(eb));
}

// A tip has no English twin of its own: it must keep the markup of some
// English tip (none, so far).
void CompareTips(const std::string& key, const Engine::Json& english, const Engine::Json& tips,
                 std::vector<std::string>& problems) {
    if (!tips.is_array()) {
        problems.push_back(key + ": not a list of texts");
        return;
    }
    if (tips.empty()) {
        problems.push_back(key + ": an empty list");
        return;
    }
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const std::string tipKey = key + "[" + std::to_string(i) + "]";
        if (!tips[i].is_string()) {
            problems.push_back(tipKey + ": not a text");
            continue;
        }
        // Holds the shortest list of problems so far. A tip that matches any English tip cleanly
        // reports nothing; otherwise the closest one supplies the messages, and on a tie the
        // earlier one stays.
        std::vector<std::string> best;
        for (const auto& englishTip : english) {
            std::vector<std::string> found;
            CompareText(tipKey, englishTip.get<std::string>(), tips[i].get<std::string>(), found);
            if (found.empty()) {
                best.clear();
                break;
            }
            // An empty best means that no English tip has been tried yet, because a clean match
            // has already left the loop.
            if (best.empty() || found.size() < best.size()) best = found;
        }
        problems.insert(problems.end(), best.begin(), best.end());
    }
}

// The kind of the English value decides what the translation must hold. Findings follow the order
// of the English keys, with the extra keys of a section after them and before the next section.
// Both arguments must be objects, which the recursion checks before it descends.
void CompareObject(const std::string& prefix, const Engine::Json& english, const Engine::Json& translated,
                   std::vector<std::string>& problems) {
    for (auto it = english.begin(); it != english.end(); ++it) {
        const std::string key = prefix + it.key();
        const auto found = translated.find(it.key());
        if (found == translated.end()) {
            problems.push_back(key + ": missing");
            continue;
        }
        if (it->is_object()) {
            if (!found->is_object())
                problems.push_back(key + ": not a section");
            else
                CompareObject(key + ".", *it, *found, problems);
        } else if (it->is_array()) {
            CompareTips(key, *it, *found, problems);
        } else if (!found->is_string()) {
            problems.push_back(key + ": not a text");
        } else {
            CompareText(key, it->get<std::string>(), found->get<std::string>(), problems);
        }
    }
    for (auto it = translated.begin(); it != translated.end(); ++it)
        if (!english.contains(it.key())) problems.push_back(prefix + it.key() + ": not an English key");
}

// Values that are neither text, list nor section are passed over. A tip keeps its real position in
// the key, so skipping a wrong entry at [1] still leaves the next one named [2].
void Collect(const std::string& prefix, const Engine::Json& json, std::vector<KeyedText>& out) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string key = prefix + it.key();
        if (it->is_object()) {
            Collect(key + ".", *it, out);
        } else if (it->is_array()) {
            for (std::size_t i = 0; i < it->size(); ++i)
                if ((*it)[i].is_string()) out.push_back({key + "[" + std::to_string(i) + "]", (*it)[i].get<std::string>()});
        } else if (it->is_string()) {
            out.push_back({key, it->get<std::string>()});
        }
    }
}

} // namespace

const std::vector<std::string>& TranslatedLanguages() {
    static const std::vector<std::string> codes = {"ko-kr", "tr-tr", "zh-tw", "ja-jp", "ru-ru",
                                                   "zh-cn", "de-de", "es-es", "pt-pt"};
    return codes;
}

bool LanguageMayBeMissing(const std::string& code) { return kNotYetWritten.count(code) > 0; }

std::filesystem::path TextFile(const std::string& code) {
    return Engine::Resources::AssetDir() / "Texts" / (code + ".json");
}

// Gives a discarded value both for a file that cannot be opened and for broken JSON, so a caller
// who must tell them apart has to check for the file first. The last argument of parse turns
// exceptions off.
Engine::Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Engine::Json(Engine::Json::value_t::discarded);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Engine::Json::parse(text, nullptr, false);
}

std::vector<KeyedText> AllTexts(const Engine::Json& json) {
    std::vector<KeyedText> out;
    Collect("", json, out);
    return out;
}

std::vector<std::string> CompareWithEnglish(const Engine::Json& english, const Engine::Json& translated) {
    std::vector<std::string> problems;
    CompareObject("", english, translated, problems);
    return problems;
}

} // namespace TestSupport::Texts
