/*
 * Converts a language record to and from JSON by sending small visitors through the Visit
 * templates of the records. Each visitor sorts a field at compile time into text, list of texts or
 * nested section, and goes into a section with a visitor of its own kind, or with Counter when
 * Reader finds no usable section. Nested visitors share their output through references or a
 * pointer, so they add to the same result. After Read, read plus missing equals KeyCount().
 */
#include "app/i18n/LanguageSchemeJson.h"

#include <type_traits>

namespace Tarvex::I18N {

using Engine::Json;

namespace {

// The match is exact, so const std::string would not count as a text. Counter, Writer and
// EmptyFinder take const Field&, which strips the const; Reader takes Field& and so needs a
// mutable record.
template <class T>
constexpr bool IsText = std::is_same_v<T, std::string>;
template <class T>
constexpr bool IsTextList = std::is_same_v<T, std::vector<std::string>>;

struct Counter {
    std::size_t* count;
    template <class Field>
    void operator()(const char*, const Field& field) const {
        if constexpr (IsText<Field> || IsTextList<Field>) {
            ++*count;
        } else {
            Field::Visit(field, *this);
        }
    }
};

struct Reader {
    const Json& object;
    std::string path;
    LanguageSchemeReadResult& result;

    template <class Field>
    void operator()(const char* name, Field& field) const {
        auto it = object.find(name);
        if (it == object.end()) {
            if constexpr (IsText<Field> || IsTextList<Field>) {
                ++result.missing;
            } else {
                // An absent section costs as many misses as it has texts, 2 for Chat in
                // Multiplayer. No problem is logged, unlike for a member of the wrong kind.
                Field::Visit(field, Counter{&result.missing});
            }
            return;
        }
        const std::string where = path + name;
        if constexpr (IsText<Field>) {
            if (it->is_string()) {
                // An empty string is still a text: it replaces the old value and counts as read.
                // EmptyKeys is what finds it.
                field = it->template get<std::string>();
                ++result.read;
            } else {
                ++result.missing;
                result.problems.push_back(where + " is not a text");
            }
        } else if constexpr (IsTextList<Field>) {
            // Collected apart from the field so that a list with no usable entry leaves the old
            // texts in place. ["a", 3] gives one text, one problem and one read; [] counts as
            // missing.
            std::vector<std::string> texts;
            if (it->is_array())
                for (const Json& entry : *it)
                    if (entry.is_string()) texts.push_back(entry.get<std::string>());
            if (texts.empty()) {
                ++result.missing;
                result.problems.push_back(where + " is not a list of texts");
            } else {
                if (texts.size() != it->size()) result.problems.push_back(where + " holds entries that are not texts");
                field = std::move(texts);
                ++result.read;
            }
        } else {
            if (it->is_object()) {
                // With path "Multiplayer." and name "Chat" the nested Reader gets
                // "Multiplayer.Chat.", so a bad Send is reported as "Multiplayer.Chat.Send is not
                // a text".
                Field::Visit(field, Reader{*it, where + ".", result});
            } else {
                Field::Visit(field, Counter{&result.missing});
                result.problems.push_back(where + " is not a section");
            }
        }
    }
};

struct Writer {
    Json& object;
    template <class Field>
    void operator()(const char* name, const Field& field) const {
        if constexpr (IsText<Field>) {
            object[name] = field;
        } else if constexpr (IsTextList<Field>) {
            object[name] = Json(field);
        } else {
            Json section = Json::object();
            Field::Visit(field, Writer{section});
            object[name] = std::move(section);
        }
    }
};

struct EmptyFinder {
    std::string path;
    std::vector<std::string>& out;
    template <class Field>
    void operator()(const char* name, const Field& field) const {
        if constexpr (IsText<Field> || IsTextList<Field>) {
            if (field.empty()) out.push_back(path + name);
        } else {
            Field::Visit(field, EmptyFinder{path + name + ".", out});
        }
    }
};

} // namespace

LanguageSchemeReadResult LanguageSchemeJson::Read(const Json& json, LanguageScheme& scheme) {
    LanguageSchemeReadResult result;
    if (!json.is_object()) {
        // No field is visited, so the scheme stays unchanged and the whole record counts as
        // missing.
        result.missing = KeyCount();
        result.problems.push_back("the text is not a JSON object");
        return result;
    }
    LanguageScheme::Visit(scheme, Reader{json, "", result});
    return result;
}

Json LanguageSchemeJson::Write(const LanguageScheme& scheme) {
    Json out = Json::object();
    LanguageScheme::Visit(scheme, Writer{out});
    return out;
}

std::size_t LanguageSchemeJson::KeyCount() {
    // Counted once, on the first call, and kept: the number depends on the record's type, not on
    // the values in it.
    static const std::size_t count = [] {
        std::size_t n = 0;
        const LanguageScheme empty;
        LanguageScheme::Visit(empty, Counter{&n});
        return n;
    }();
    return count;
}

std::vector<std::string> LanguageSchemeJson::EmptyKeys(const LanguageScheme& scheme) {
    std::vector<std::string> out;
    LanguageScheme::Visit(scheme, EmptyFinder{"", out});
    return out;
}

} // namespace Tarvex::I18N
