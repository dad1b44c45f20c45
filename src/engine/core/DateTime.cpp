/*
 * Holds a date-time as ticks counted from 0001-01-01 and derives calendar fields, text and 64-bit
 * stamps from that count. Conversions between UTC and local time ask the C library for the zone's
 * offset at an instant. A local time made from UTC remembers the offset used as a hint, so that it
 * converts back to the same instant even in an hour that occurs twice. Conversions clamp at the
 * ends of the range, while constructors and arithmetic throw.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {

// In a stamp the low 62 bits hold ticks and the top two the kind.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kFlagsMask = 0xC000'0000'0000'0000ull;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000ull;
// 2 to the power 62, one more than the largest tick field; adding it folds negative ticks into
// that field.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

// Rounds down where C++ division rounds toward zero: FloorDiv(-1, 400) is -1, not 0. Dates before
// an epoch need this to land in the right period.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so a leap day comes last and does not shift the other months.
    // January 2024 therefore belongs to year 2023 here.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: April is month 1, (153 + 2) /
    // 5 = 31, and May is month 2, 308 / 5 = 61.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, with the same years starting in March.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399; without the last term it would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 10 and 11 counted from March are January and February of the next calendar year,
    // hence the extra year below.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

// Checks the arithmetic against the epoch constant at compile time.
static_assert(DaysFromCivil(1, 1, 1) == -kDaysToUnixEpoch);
static_assert(CivilFromDays(-kDaysToUnixEpoch).year == 1);

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - kDaysToUnixEpoch); }

bool InRange(std::int64_t ticks) { return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks; }

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// UTC offset of the machine's time zone at a UTC instant, in ticks.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    static std::once_flag once;
    // POSIX does not require localtime_r to load the time zone, so tzset runs first, and only once
    // even when several threads arrive together.
    std::call_once(once, [] { tzset(); });
    // Rounded down, so half a second before 1970 becomes second -1, not 0.
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm local{};
    // When the library can't convert the instant, local time is taken as equal to UTC.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// UTC offset to use for a local time (see ToUniversalTime). The local ticks
// may lie slightly outside the range (the other side of a clamp).
std::int64_t OffsetAtLocal(std::int64_t localTicks, const std::int64_t* hint) {
    // An offset fits when the instant it leads to really has that offset.
    auto fits = [&](std::int64_t offset) { return OffsetAtUtc(localTicks - offset) == offset; };
    // The hint settles which of two valid readings is meant. It must be tested, because arithmetic
    // copies it along to times where it may no longer hold.
    if (hint != nullptr && fits(*hint)) return *hint;
    // A day to either side gives the offsets before and after a nearby clock change.
    const std::int64_t before = OffsetAtUtc(localTicks - DateTime::TicksPerDay);
    const std::int64_t after = OffsetAtUtc(localTicks + DateTime::TicksPerDay);
    // If clocks go back from +2 to +1 hours at 03:00, then 02:30 fits both offsets; +1 is taken,
    // giving 01:30 UTC.
    if (fits(after)) return after;  // also the repeated hour: the later reading
    if (fits(before)) return before;
    // If clocks jump from +1 to +2 hours at 02:00, then 02:30 fits neither. The old offset gives
    // 01:30 UTC, which reads as 03:30 local.
    if (before != after) return before;  // the skipped hour
    // Offsets on both sides agree but neither fits: a short-lived change.
    const std::int64_t guess = OffsetAtUtc(localTicks - OffsetAtUtc(localTicks));
    return guess;
}

// Pads with zeros but never cuts: 7 at width 2 becomes "07", while 123 stays whole.
void AppendNumber(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

bool IsTokenLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f';
}

// Checks a token of `count` letters `c`; throws for one the patterns do not know.
void CheckToken(char c, std::size_t count) {
    // Years need exactly four letters, fractions take one to seven, and the other tokens one or
    // two.
    const bool ok = c == 'y' ? count == 4 : c == 'f' ? count <= 7 : count <= 2;
    if (!ok)
        throw std::invalid_argument("Unsupported date-time pattern token: " + std::string(count, c));
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {
    if (!InRange(ticks)) throw std::out_of_range("Date-time ticks out of range.");
}

// Does not check the range; ToLocalTime and TryFromBinary do so before calling it.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, std::int64_t offsetHint)
    : m_Ticks(ticks), m_Kind(kind), m_HasOffsetHint(true), m_OffsetHint(offsetHint) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_Kind(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("Date-time components out of range.");
    // DaysFromCivil counts from 1970, so the shift moves the origin to year 1: 1970-01-01 becomes
    // day 719162.
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
    m_Ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ticks = UnixEpochTicks + std::chrono::duration_cast<Duration>(sinceEpoch).count();
    return DateTime(Clamp(ticks), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilOf(m_Ticks).year; }
int DateTime::Month() const { return CivilOf(m_Ticks).month; }
int DateTime::Day() const { return CivilOf(m_Ticks).day; }
int DateTime::Hour() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }

Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((m_Ticks / TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(m_Ticks);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    // Copying keeps the kind and the offset hint; LocalOffset tests whether the hint still fits at
    // midnight.
    DateTime result = *this;
    result.m_Ticks -= m_Ticks % TicksPerDay;
    return result;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands lie in small ranges unless `ticks` is huge; check without overflow.
    if ((ticks > 0 && ticks > MaxTicks - m_Ticks) || (ticks < 0 && ticks < MinTicks - m_Ticks))
        throw std::out_of_range("Date-time arithmetic out of range.");
    DateTime result = *this;
    result.m_Ticks += ticks;
    return result;
}

DateTime DateTime::operator-(Duration d) const {
    // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
    if (d.count() == INT64_MIN) throw std::out_of_range("Date-time arithmetic out of range.");
    return AddTicks(-d.count());
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Anything beyond the whole range cannot be a valid result (NaN fails too).
    if (!(std::fabs(ticks) <= static_cast<double>(MaxTicks)))
        throw std::out_of_range("Date-time arithmetic out of range.");
    return AddTicks(static_cast<std::int64_t>(ticks));
}

// These count in fixed units of clock reading: adding one day to a local time keeps its hour, even
// across a clock change.
DateTime DateTime::AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

std::int64_t DateTime::LocalOffset() const {
    return OffsetAtLocal(m_Ticks, m_HasOffsetHint ? &m_OffsetHint : nullptr);
}

DateTime DateTime::ToUniversalTime() const {
    // Only Utc is returned as it is; an Unspecified time is taken as local.
    if (m_Kind == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(m_Ticks - LocalOffset()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Here an Unspecified time is taken as UTC, the opposite of ToUniversalTime.
    if (m_Kind == DateTimeKind::Local) return *this;
    const std::int64_t offset = OffsetAtUtc(m_Ticks);
    const std::int64_t local = m_Ticks + offset;
    // A clamped time no longer matches the offset, so it is built without a hint.
    if (!InRange(local)) return DateTime(Clamp(local), DateTimeKind::Local);
    return DateTime(local, DateTimeKind::Local, offset);
}

std::int64_t DateTime::ToBinary() const {
    switch (m_Kind) {
    case DateTimeKind::Unspecified: return m_Ticks;
    case DateTimeKind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(m_Ticks) | kUtcFlag);
    case DateTimeKind::Local: break;
    }
    // A local time is stored as its UTC instant, so a machine in another zone reads the same
    // moment. The result is not clamped, since a negative value can be encoded.
    std::int64_t stored = m_Ticks - LocalOffset();
    // At +1 hour, 00:30 on the first day is 30 minutes below zero; it is stored just under the
    // ceiling, where TryFromBinary recognises it.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalFlag);
}

std::optional<DateTime> DateTime::TryFromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    // The top bit alone decides for local, whatever the bit below it holds.
    if ((bits & kLocalFlag) == 0) {
        const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
        if (ticks > MaxTicks) return std::nullopt;
        return DateTime(ticks, (bits & kFlagsMask) == kUtcFlag ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    }
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Negative UTC ticks (a local time near the start of the range east of UTC).
    if (ticks > kTicksCeiling - TicksPerDay) ticks -= kTicksCeiling;
    // Clamped only for the lookup; the sum below uses the true ticks.
    const std::int64_t offset = OffsetAtUtc(Clamp(ticks));
    ticks += offset;
    // As the platform's own reader: a slightly negative time wraps into the first day.
    if (ticks < 0) ticks += TicksPerDay;
    if (!InRange(ticks)) return std::nullopt;
    // The offset goes along as a hint, so ToBinary can find the same instant again in a repeated
    // hour.
    return DateTime(ticks, DateTimeKind::Local, offset);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    auto value = TryFromBinary(data);
    if (!value) throw std::invalid_argument("Bad 64-bit date stamp: " + std::to_string(data));
    return *value;
}

// Runs of token letters become numbers and every other character is copied as it stands. There is
// no quoting, so a literal word containing a token letter is read as a token or throws.
std::string DateTime::ToString(std::string_view pattern) const {
    const Civil c = CivilOf(m_Ticks);
    std::string out;
    out.reserve(pattern.size() + 8);
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        if (!IsTokenLetter(ch)) {
            out += ch;
            ++i;
            continue;
        }
        std::size_t count = 1;
        while (i + count < pattern.size() && pattern[i + count] == ch) ++count;
        CheckToken(ch, count);
        const int width = static_cast<int>(count);
        switch (ch) {
        case 'y': AppendNumber(out, c.year, 4); break;
        case 'M': AppendNumber(out, c.month, width); break;
        case 'd': AppendNumber(out, c.day, width); break;
        case 'H': AppendNumber(out, Hour(), width); break;
        case 'm': AppendNumber(out, Minute(), width); break;
        case 's': AppendNumber(out, Second(), width); break;
        case 'f': {
            std::int64_t fraction = m_Ticks % TicksPerSecond;  // 7 digits
            // Cuts digits off without rounding: a fraction of 1239999 prints as "12" for ff. The
            // width restores leading zeros, so 50000 prints as "005" for fff.
            for (std::size_t k = count; k < 7; ++k) fraction /= 10;
            AppendNumber(out, fraction, width);
            break;
        }
        }
        i += count;
    }
    return out;
}

// Text that does not match gives nullopt, but an unsupported token in the pattern throws, as that
// is an error of the caller.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
    // Parts the pattern does not name keep these values, so a pattern with only a time yields a
    // time on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        if (!IsTokenLetter(ch)) {
            if (pos >= text.size() || text[pos] != ch) return std::nullopt;
            ++pos;
            ++i;
            continue;
        }
        std::size_t count = 1;
        while (i + count < pattern.size() && pattern[i + count] == ch) ++count;
        CheckToken(ch, count);
        // One-letter tokens other than f take one or two digits; the rest exactly `count`.
        const std::size_t minDigits = count;
        // Digits are taken greedily, with no stepping back: "Hmm" on "930" reads 93 as the hour,
        // leaves one digit for mm and fails.
        const std::size_t maxDigits = (count == 1 && ch != 'f') ? 2 : count;
        std::size_t digits = 0;
        std::int64_t value = 0;
        while (digits < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits < minDigits) return std::nullopt;
        switch (ch) {
        case 'y': year = static_cast<int>(value); break;
        case 'M': month = static_cast<int>(value); break;
        case 'd': day = static_cast<int>(value); break;
        case 'H': hour = static_cast<int>(value); break;
        case 'm': minute = static_cast<int>(value); break;
        case 's': second = static_cast<int>(value); break;
        case 'f':
            // Scales to seven digits: "5" read by f becomes 5000000 ticks, half a second.
            for (std::size_t k = count; k < 7; ++k) value *= 10;
            fraction = value;
            break;
        }
        i += count;
    }
    // Text left over after the pattern is a mismatch.
    if (pos != text.size()) return std::nullopt;
    // Checked before constructing, so bad text gives nullopt instead of the constructor's
    // exception. Only digits were read, so the time parts can't be negative.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, kind).AddTicks(fraction);
}

// 1900 is no leap year, 2000 is one.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days in a bad month, a caller's test of the day against this length fails for every
    // day from 1 up.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace Engine
