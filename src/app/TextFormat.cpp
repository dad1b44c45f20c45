/*
 * Turns numbers into text with the separators of the current language and fills numbered
 * placeholders in translated strings. One shared Separators value, changed through SetLanguage or
 * SetSeparators, shapes the output of later calls. TextFormat::Format scans the text once and
 * hands each placeholder's argument to FormatArg::ToText, which picks a NumberFormat method from
 * the letter after the colon. Faulty placeholders do not fail: they stay in the output as written
 * and are logged once.
 */
#include "app/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace Tarvex {

namespace {

// The defaults apply until a language or a pair of separators is set.
struct Separators {
    std::string Group = ",";
    std::string Decimal = ".";
};

// Created at the first call, so formatting also works while other static objects are still being
// initialized.
Separators& Seps() {
    static Separators s;
    return s;
}

// By I18N::Language value: "." and "," for Turkish, German, Spanish and
// Portuguese, a no-break space and "," for Russian, else "," and ".".
Separators SeparatorsOf(int language) {
    switch (language) {
        case 2: case 7: case 8: case 9: return {".", ","};
        // The no-break space takes two bytes in UTF-8, so a separator's length must not be assumed
        // to be one.
        case 5: return {"\xC2\xA0", ","};
        default: return {",", "."};
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "∞" : "-∞";
}

// %.Ng trimmed: "%g" already drops trailing zeros; only the decimal mark changes.
std::string GeneralDigits(double value, int digits) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";  // also -0
    char buf[64];
    // The precision counts significant digits, not decimals. With 7 digits 1234.5 stays 1234.5,
    // while 12345678 needs more and becomes 1.234568e+07.
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    std::string text(buf);
    const auto dot = text.find('.');
    if (dot != std::string::npos && Seps().Decimal != ".") text.replace(dot, 1, Seps().Decimal);
    return text;
}

std::string GroupDigits(std::string digits, const std::string& group) {
    // digits: optional '-' then decimal digits.
    const std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::string out;
    const std::size_t n = digits.size() - start;
    out.reserve(digits.size() + n / 3 * group.size());
    out.append(digits, 0, start);
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in where the number of digits left is a multiple of three, but never
        // before the first. For 1234567 that is at i = 1 with six left and at i = 4 with three
        // left, giving 1,234,567. The sign is left out of the count, so -123 gets no separator.
        if (i > 0 && (n - i) % 3 == 0) out += group;
        out += digits[start + i];
    }
    return out;
}

std::set<std::string>& Reported() {
    static std::set<std::string> keys;
    return keys;
}

void Report(std::string_view key, std::string_view format, std::string_view problem) {
    const std::string id = key.empty() ? std::string(format) : std::string(key);
    // A text is known by its key, or by its own wording without one. Only its first problem is
    // logged, so a label formatted every frame does not flood the log.
    if (!Reported().insert(id).second) return;
    Engine::Log::Warning(Engine::Str("Text ", key.empty() ? "\"" + std::string(format) + "\"" : std::string(key),
                                     " has ", problem, "; it is shown as written."));
}

} // namespace

// Seven digits hide what widening a float to double brings out: 0.1f is about 0.10000000149 and
// prints as 0.1.
std::string NumberFormat::General(float value) { return GeneralDigits(value, 7); }
std::string NumberFormat::General(double value) { return GeneralDigits(value, 15); }
std::string NumberFormat::General(std::int64_t value) { return std::to_string(value); }

double NumberFormat::RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // With two decimals 0.125 is scaled to 12.5, rounded to the even 12 and returned as 0.12.
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

std::string NumberFormat::Grouped(std::int64_t value) { return GroupDigits(std::to_string(value), Seps().Group); }

// Uses the separator of the given language and leaves the shared setting as it is.
std::string NumberFormat::Grouped(std::int64_t value, int language) {
    return GroupDigits(std::to_string(value), SeparatorsOf(language).Group);
}

std::string NumberFormat::Grouped(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const double r = RoundHalfEven(value);
    // An int64 ends near 9.22e18 and converting a larger double to it is undefined, so such values
    // are printed ungrouped with 15 significant digits.
    if (std::fabs(r) >= 9.2e18) return GeneralDigits(r, 15);
    return Grouped(static_cast<std::int64_t>(r));
}

std::string NumberFormat::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    const double r = RoundHalfEven(value, decimals);
    // Large enough for the longest result: about 309 digits before the point, a sign, the point
    // and 15 decimals.
    char buf[400];
    // A small negative value can round to negative zero; passing 0.0 makes -0.001 with two
    // decimals print as 0.00, not -0.00.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r == 0 ? 0.0 : r);
    std::string text(buf);
    const auto dot = text.find('.');
    if (dot != std::string::npos && Seps().Decimal != ".") text.replace(dot, 1, Seps().Decimal);
    return text;
}

void NumberFormat::SetSeparators(std::string group, std::string decimal) {
    Seps().Group = std::move(group);
    Seps().Decimal = std::move(decimal);
}
void NumberFormat::SetLanguage(int language) {
    Separators s = SeparatorsOf(language);
    SetSeparators(std::move(s.Group), std::move(s.Decimal));
}

// Refers to the shared setting, so the text behind the reference changes with the next language
// change.
const std::string& NumberFormat::DecimalSeparator() { return Seps().Decimal; }

std::string FormatArg::ToText(std::string_view spec) const {
    // Text arguments ignore the format after the colon.
    if (const auto* s = std::get_if<std::string>(&Value)) return *s;
    const bool grouped = !spec.empty() && (spec[0] == 'N' || spec[0] == 'n');
    const bool fixed = !spec.empty() && (spec[0] == 'F' || spec[0] == 'f');
    int decimals = 0;
    // If no number follows the letter, decimals stays 0, so N and N0 mean the same.
    if (spec.size() > 1) std::from_chars(spec.data() + 1, spec.data() + spec.size(), decimals);
    if (const auto* i = std::get_if<std::int64_t>(&Value)) {
        if (grouped && decimals == 0) return NumberFormat::Grouped(*i);
        if (grouped || fixed) {
            const std::string t = NumberFormat::Fixed(static_cast<double>(*i), decimals);
            if (!grouped) return t;
            // The whole part comes from the integer itself, so it loses no digits to the double;
            // only the decimals are taken from t. For 1234 with N2, 1,234 is joined with .00.
            return NumberFormat::Grouped(*i) + t.substr(t.find(NumberFormat::DecimalSeparator()));
        }
        return NumberFormat::General(*i);
    }
    const double d = std::holds_alternative<float>(Value) ? static_cast<double>(std::get<float>(Value)) : std::get<double>(Value);
    if (grouped && decimals == 0) return NumberFormat::Grouped(d);
    if (fixed || grouped) return NumberFormat::Fixed(d, decimals);
    return std::holds_alternative<float>(Value) ? NumberFormat::General(std::get<float>(Value)) : NumberFormat::General(d);
}

bool TextFormat::HasPlaceholder(std::string_view format) {
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '{') continue;
        // A doubled brace is a literal one, so both are skipped: {{0} holds no placeholder, but
        // {{{0} does.
        if (format[i + 1] == '{') {
            ++i;
            continue;
        }
        if (format[i + 1] >= '0' && format[i + 1] <= '9') return true;
    }
    return false;
}

std::string TextFormat::Format(std::string_view format, std::initializer_list<FormatArg> args, std::string_view key) {
    const std::vector<const FormatArg*> list = [&args] {
        std::vector<const FormatArg*> v;
        for (const auto& a : args) v.push_back(&a);
        return v;
    }();
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            // A doubled closing brace gives one; a single one outside a placeholder is kept as it
            // is.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const auto close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            Report(key, format, "an unclosed brace");
            out.append(format.substr(i));
            break;
        }
        const std::string_view inner = format.substr(i + 1, close - i - 1);
        const auto colon = inner.find(':');
        const std::string_view number = inner.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
        std::size_t index = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        // The index must be digits only and fill the whole part before the colon, so {}, {-1} and
        // { 0} are all malformed.
        if (number.empty() || ec != std::errc{} || end != number.data() + number.size()) {
            Report(key, format, "a malformed placeholder");
            out.append(format.substr(i, close - i + 1));
        } else if (index >= list.size()) {
            Report(key, format, Engine::Str("the placeholder {", index, "} without a value"));
            out.append(format.substr(i, close - i + 1));
        } else {
            // The inserted text is not scanned again, so braces inside a value, such as a player's
            // name, appear unchanged.
            out += list[index]->ToText(spec);
        }
        i = close + 1;
    }
    return out;
}

// After this, texts that were already reported are logged again at their next problem.
void TextFormat::ResetReports() { Reported().clear(); }

} // namespace Tarvex
