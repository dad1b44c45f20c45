#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Tarvex {

// The one way numbers are written into texts shown to the player.
class NumberFormat {
public:
    NumberFormat() = delete;

    // General form: at most 7 significant digits for a float, 15 for a double, no
    // trailing zeros (0.15f x 100 is "15"). Not-a-number and infinities as "NaN", "∞", "-∞".
    static std::string General(float value);
    static std::string General(double value);
    static std::string General(std::int64_t value);
    // Grouped in thousands with the language's separator, no decimals ("N0"); the value
    // is rounded half to even first.
    static std::string Grouped(double value);
    static std::string Grouped(std::int64_t value);
    // Grouped with the separator of a given language (an I18N::Language value).
    static std::string Grouped(std::int64_t value, int language);
    // Fixed decimals ("F2"), halves to the even digit, with the language's decimal mark.
    static std::string Fixed(double value, int decimals);
    // Rounds half to even (banker's rounding).
    static double RoundHalfEven(double value, int decimals = 0);

    // Separators of the selected language; English ones until set.
    static void SetSeparators(std::string group, std::string decimal);
    // The separators of a language (an I18N::Language value): "." and "," for Turkish,
    // German, Spanish and Portuguese, a no-break space and "," for Russian, else "," and ".".
    static void SetLanguage(int language);
    static const std::string& DecimalSeparator();
};

// One argument of a composite format.
struct FormatArg {
    std::variant<std::int64_t, float, double, std::string> Value;

    FormatArg(int v) : Value(std::int64_t{v}) {}
    FormatArg(long v) : Value(std::int64_t{v}) {}
    FormatArg(long long v) : Value(std::int64_t{v}) {}
    FormatArg(unsigned v) : Value(std::int64_t{v}) {}
    FormatArg(float v) : Value(v) {}
    FormatArg(double v) : Value(v) {}
    FormatArg(const char* v) : Value(std::string(v)) {}
    FormatArg(std::string v) : Value(std::move(v)) {}
    FormatArg(std::string_view v) : Value(std::string(v)) {}

    // The argument in general form, or with a format spec: "N0" grouped, "Fk" fixed.
    std::string ToText(std::string_view spec = {}) const;
};

// The one safe composite formatter: "{0}" to "{9}..." take the arguments in order,
// "{0:N0}" and "{1:F1}" a number form, "{{" and "}}" are braces. It never throws: a
// placeholder without an argument or a malformed one stays in the text as written and
// is reported once per key (the text's name, e.g. "equipment.silencerDescription").
class TextFormat {
public:
    TextFormat() = delete;

    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args,
                              std::string_view key = {});
    // Whether the text holds a placeholder at all.
    static bool HasPlaceholder(std::string_view format);
    // Forget which keys were reported (tests).
    static void ResetReports();
};

} // namespace Tarvex
