#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in the proleptic Gregorian calendar, counted
// in ticks of 100 ns since 0001-01-01 00:00:00, with a kind telling whether it
// is a UTC time, a local time of the machine's time zone, or neither.
// Comparisons look at the ticks only, never at the kind.
class DateTime {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MinTicks = 0;                              // 0001-01-01 00:00:00
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    // The default text form ("general" form of the invariant culture), used
    // where a time is only shown or logged, e.g. in the ledgers:
    // "MM/dd/yyyy HH:mm:ss", independent of the machine's locale.
    static constexpr std::string_view DefaultPattern = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside [MinTicks, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();  // UTC
    static DateTime Today();   // local midnight of today

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    Engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind

    // Arithmetic keeps the kind; a result outside the range throws
    // std::out_of_range. Fractions are rounded to the nearest tick.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime operator+(Duration d) const { return AddTicks(d.count()); }
    DateTime operator-(Duration d) const;
    Duration operator-(const DateTime& other) const { return Duration(m_Ticks - other.m_Ticks); }

    // Conversions through the machine's time zone. An Unspecified time counts
    // as local for ToUniversalTime and as UTC for ToLocalTime. Results are
    // clamped to the range. A local time in a repeated hour is taken as the
    // later (standard-time) one unless it was made from a UTC instant; one in a
    // skipped hour uses the offset in force before the change.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit date stamp. Local: the instant in UTC ticks with bit 63 set
    // (a negative UTC tick count is stored as 2^62 plus it); Utc: the ticks
    // with bit 62 set; Unspecified: the ticks. FromBinary of a local stamp
    // gives the local time; it throws std::invalid_argument on a bad stamp.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);
    static std::optional<DateTime> TryFromBinary(std::int64_t data);

    // Text forms. Patterns know yyyy, MM/M, dd/d, HH/H, mm/m, ss/s and f to
    // fffffff; every other character stands for itself. A two-letter token
    // means exactly two digits, a one-letter token one or two. A pattern with
    // another run of those letters (e.g. "yy") throws std::invalid_argument.
    std::string ToString() const { return ToString(DefaultPattern); }
    std::string ToString(std::string_view pattern) const;
    // The whole text must match; the date must exist. Nothing otherwise.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1-12

    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    DateTime(std::int64_t ticks, DateTimeKind kind, std::int64_t offsetHint);
    std::int64_t LocalOffset() const;

    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
    // For a local time made from a UTC instant: the UTC offset used, so that
    // the way back finds the same instant inside a repeated hour.
    bool m_HasOffsetHint = false;
    std::int64_t m_OffsetHint = 0;
};

inline double TotalSeconds(DateTime::Duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace Engine
