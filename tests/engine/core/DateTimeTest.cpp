/*
 * Checks a date-time made of a tick count and a kind: calendar fields, arithmetic, text forms,
 * 64-bit stamps and conversion between local time and UTC. Tests that need a certain zone use a
 * fixture that sets TZ and puts the old value back, since TZ belongs to the whole process. Stamps
 * carry the kind in their top two bits and hold the UTC instant for local times, so writing and
 * reading those goes through the zone. Equality ignores the kind, which is why Kind is checked on
 * its own.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

// The stored text form of local date-times.
constexpr std::string_view kTime = "yyyy/MM/dd HH:mm:ss";
constexpr std::int64_t kHour = DateTime::TicksPerHour;
constexpr std::uint64_t kLocalFlag = 1ull << 63;
constexpr std::uint64_t kUtcFlag = 1ull << 62;

// The flag is set on the unsigned form because bit 63 is the sign bit; cast back, every local
// stamp is a negative number.
std::int64_t LocalStamp(std::int64_t utcTicks) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | kLocalFlag);
}

// Runs a test in a fixed time zone (POSIX rules, no zone database needed).
class DateTimeZoneTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A variable that was absent is removed again instead of being set to an empty text, which
        // the C library does not treat the same way.
        if (m_Saved) setenv("TZ", m_Saved->c_str(), 1);
        else unsetenv("TZ");
        // The C library keeps the zone it has parsed, so a changed variable is taken up for
        // certain only after this call.
        tzset();
    }
    void UseZone(const char* zone) {
        // Only the first call saves the old zone. A test may switch zones twice, and a second save
        // would store the test's own zone as the one to restore.
        if (!m_Touched) {
            if (const char* v = std::getenv("TZ")) m_Saved = v;
            m_Touched = true;
        }
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    // Kept apart from m_Saved, which also stays empty when TZ was not set at all.
    bool m_Touched = false;
    std::optional<std::string> m_Saved;
};

// POSIX counts offsets westwards, so the minus sign means ahead of UTC.
constexpr const char* kPlusThree = "ABC-3";                      // UTC+3, no daylight saving
// Summer time runs from the second Sunday of March to the first Sunday of November, changing at
// 02:00, the default hour.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";       // UTC-5, UTC-4 in summer

TEST(DateTimeTest, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // The plain number guards against the constant and the calculation being wrong together:
    // 719162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    // MaxTicks is the last tick of the last second, so the start of that second lies 9,999,999
    // ticks below it.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - (DateTime::TicksPerSecond - 1));
    EXPECT_EQ(DateTime(2024, 1, 2, 3, 4, 5).Ticks(), 638397504000000000 + 3 * kHour + 4 * DateTime::TicksPerMinute +
                                                         5 * DateTime::TicksPerSecond);
}

TEST(DateTimeTest, CalendarFieldsAndDaysOfWeek) {
    struct Case { int y, mo, d, h, mi, s; Engine::DayOfWeek weekday; int dayOfYear; };
    using enum Engine::DayOfWeek;
    // The dates sit on leap-year edges: 29 February 2000 is day 31 + 29 = 60, and 1 March 1900 is
    // also day 60 (31 + 28 + 1), as 1900 has no leap day.
    for (const Case& c : {Case{1, 1, 1, 0, 0, 0, Monday, 1}, Case{1970, 1, 1, 0, 0, 0, Thursday, 1},
                          Case{2000, 2, 29, 12, 30, 45, Tuesday, 60}, Case{2024, 2, 29, 23, 59, 59, Thursday, 60},
                          Case{2024, 12, 31, 1, 2, 3, Tuesday, 366}, Case{1900, 3, 1, 0, 0, 0, Thursday, 60},
                          Case{9999, 12, 31, 23, 59, 59, Friday, 365}}) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.weekday);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTimeTest, DatesThatDoNotExistAreRejected) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // 1900 divides by 100 but not by 400, so it is a common year.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // Raw tick counts are held to the same range as calendar dates, one tick past either end
    // included.
    EXPECT_THROW(DateTime(-1, DateTimeKind::Utc), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAndComparisons) {
    const DateTime t(2024, 2, 28, 23, 59, 59, DateTimeKind::Local);
    EXPECT_EQ(t.AddDays(1), DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(t.AddSeconds(1), DateTime(2024, 2, 29));
    // Two days on is 1 March 23:59:59, past the leap day; the extra second then turns the date to
    // 2 March.
    EXPECT_EQ(t.AddDays(2).AddSeconds(1), DateTime(2024, 3, 2));
    EXPECT_EQ(DateTime(2024, 12, 31, 12, 0, 0).AddHours(12), DateTime(2025, 1, 1));
    EXPECT_EQ(t.AddSeconds(0.5).Ticks() - t.Ticks(), DateTime::TicksPerSecond / 2);
    EXPECT_EQ(t.AddMinutes(-1.5), DateTime(2024, 2, 28, 23, 58, 29));
    EXPECT_EQ(t.AddDays(1).Kind(), DateTimeKind::Local);

    // Midnight keeps the kind; "next midnight" is a day on, then the date.
    const DateTime midnight = t.AddDays(1).Date();
    EXPECT_EQ(midnight, DateTime(2024, 2, 29));
    EXPECT_EQ(midnight.Kind(), DateTimeKind::Local);
    // One tick short of a full second is still 28 February, so Date must cut the time off and
    // never round it up.
    EXPECT_EQ(t.AddTicks(9'999'999).Date(), DateTime(2024, 2, 28));

    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1), std::chrono::hours(24));
    EXPECT_DOUBLE_EQ(Engine::TotalSeconds(DateTime(2024, 1, 1) - DateTime(2024, 1, 1, 0, 0, 30)), -30.0);
    EXPECT_EQ(DateTime(2024, 1, 1) + std::chrono::minutes(90), DateTime(2024, 1, 1, 1, 30, 0));

    // Comparisons look at the ticks only.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddTicks(1));
    EXPECT_GE(DateTime(2024, 1, 2), DateTime(2024, 1, 1));

    EXPECT_THROW(DateTime(1, 1, 1).AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(t.AddDays(1e300), std::out_of_range);
    // NaN fails every comparison, so a check that only asks "too small or too large" would let it
    // through.
    EXPECT_THROW(t.AddSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
}

TEST(DateTimeTest, TimeFormatIsFixedAndRoundTrips) {
    struct Case { DateTime value; const char* text; };
    for (const Case& c : {Case{DateTime(2024, 3, 5, 7, 8, 9), "2024/03/05 07:08:09"},
                          Case{DateTime(1, 1, 1), "0001/01/01 00:00:00"},
                          Case{DateTime(9999, 12, 31, 23, 59, 59), "9999/12/31 23:59:59"},
                          Case{DateTime(2024, 12, 31, 12, 0, 0), "2024/12/31 12:00:00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString(kTime), c.text);
        // The text holds no kind, so the caller names the one the result should carry.
        const auto parsed = DateTime::ParseExact(c.text, kTime, DateTimeKind::Local);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.value);
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    }
    // Sub-second parts are not part of the form.
    EXPECT_EQ(DateTime(2024, 3, 5).AddSeconds(0.75).ToString(kTime), "2024/03/05 00:00:00");
}

TEST(DateTimeTest, MalformedTimeTextsAreRejected) {
    // The form is strict: fixed digit counts, exact separators, no spaces or signs around the
    // numbers, nothing left over, and a date and time that exist.
    for (const char* text : {"", "2024/03/05", "2024/3/05 07:08:09", "2024-03-05 07:08:09", "24/03/05 07:08:09",
                             "2024/03/05 07:08:09 ", " 2024/03/05 07:08:09", "2024/03/05  07:08:09",
                             "2024/03/05 7:08:09", "2024/02/30 00:00:00", "2023/02/29 00:00:00",
                             "2024/13/01 00:00:00", "2024/00/01 00:00:00", "2024/01/00 00:00:00",
                             "2024/01/01 24:00:00", "2024/01/01 23:60:00", "2024/01/01 23:59:60",
                             "0000/01/01 00:00:00", "2024/01/01 00:00:0a", "20240/01/01 00:00:00",
                             "2024/01/01 00:00:00.5", "+024/01/01 00:00:00", "2024/-1/01 00:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::ParseExact(text, kTime).has_value());
    }
}

TEST(DateTimeTest, DefaultTextFormAndOtherPatterns) {
    // The added ticks are 0.1234567 s, a different digit in each place, so a lost or shifted digit
    // shows.
    const DateTime t = DateTime(2024, 3, 5, 17, 8, 9).AddTicks(1'234'567);
    EXPECT_EQ(t.ToString(), "03/05/2024 17:08:09");
    // The default form has no fraction, so reading it back gives the time without those ticks.
    EXPECT_EQ(DateTime::ParseExact("03/05/2024 17:08:09", DateTime::DefaultPattern), t.AddTicks(-1'234'567));
    EXPECT_EQ(t.ToString("yyyy-MM-ddTHH:mm:ss.fffffff"), "2024-03-05T17:08:09.1234567");
    EXPECT_EQ(t.ToString("d.M.yyyy H:m:s.fff"), "5.3.2024 17:8:9.123");
    // Three fraction digits keep 1,230,000 ticks, so the remaining 4,567 are cut off.
    EXPECT_EQ(DateTime::ParseExact("5.3.2024 17:8:9.123", "d.M.yyyy H:m:s.fff"), t.AddTicks(-4'567));
    // Single-letter fields write no leading zero but accept one when reading.
    EXPECT_EQ(DateTime::ParseExact("05.03.2024", "d.M.yyyy"), DateTime(2024, 3, 5));
    // A pattern that is not supported throws, whereas a text that does not fit a good pattern
    // gives an empty result.
    EXPECT_THROW((void)t.ToString("yy/MM/dd"), std::invalid_argument);
    EXPECT_THROW((void)DateTime::ParseExact("2024", "yyyyy"), std::invalid_argument);
}

TEST(DateTimeTest, StampsOfUtcAndUnspecifiedTimesCarryTheirKind) {
    const DateTime utc(2024, 1, 2, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), static_cast<std::int64_t>(638397504000000000ull | kUtcFlag));
    // An unspecified time sets neither flag, so its stamp is the bare tick count.
    EXPECT_EQ(DateTime(2024, 1, 2).ToBinary(), 638397504000000000);
    // The largest tick count, about 3.16e18, is below bit 62 (about 4.61e18), so the flags never
    // overlap the ticks.
    for (const DateTime& t : {utc, DateTime(2024, 1, 2), DateTime(DateTime::MaxTicks, DateTimeKind::Utc)}) {
        const DateTime back = DateTime::FromBinary(t.ToBinary());
        EXPECT_EQ(back.Ticks(), t.Ticks());
        EXPECT_EQ(back.Kind(), t.Kind());
    }
}

TEST(DateTimeTest, BadStampsAreRejected) {
    // Ticks beyond the last day, without and with the local flag.
    const std::int64_t beyond = DateTime::MaxTicks + 1;
    // The last stamp lies 2^48 ticks, about 326 days, under 2^62: too far to be a local time that
    // wrapped from just before the range.
    for (std::int64_t data : {beyond, static_cast<std::int64_t>(0x3FFF'FFFF'FFFF'FFFFull),
                              static_cast<std::int64_t>(static_cast<std::uint64_t>(beyond) | kUtcFlag),
                              LocalStamp(0x3FFF'0000'0000'0000ll)}) {
        SCOPED_TRACE(data);
        EXPECT_FALSE(DateTime::TryFromBinary(data).has_value());
        EXPECT_THROW(DateTime::FromBinary(data), std::invalid_argument);
    }
}

TEST_F(DateTimeZoneTest, LocalStampHoldsTheUtcInstantWithTheLocalFlag) {
    UseZone(kPlusThree);
    const DateTime local(2024, 1, 2, 3, 0, 0, DateTimeKind::Local);
    const std::int64_t stamp = local.ToBinary();
    EXPECT_EQ(stamp, -8584974532854775808);  // UTC 2024-01-02 00:00:00 with bit 63: negative
    EXPECT_EQ(stamp, LocalStamp(638397504000000000));
    EXPECT_EQ(std::to_string(stamp), "-8584974532854775808");

    const DateTime back = DateTime::FromBinary(stamp);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.ToString(kTime), "2024/01/02 03:00:00");
    // The same stamp read in another zone shows that zone's local time.
    UseZone("UTC0");
    // The bits are unchanged; only the offset added on reading differs, 0 hours here instead of 3.
    EXPECT_EQ(DateTime::FromBinary(stamp).ToString(kTime), "2024/01/02 00:00:00");
}

TEST_F(DateTimeZoneTest, LocalTimeBeforeUtcStartOfRangeWrapsInTheStamp) {
    UseZone(kPlusThree);
    // 01:00 local on the first day is 22:00 UTC the day before the range starts.
    const DateTime local(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    const std::int64_t stamp = local.ToBinary();
    // The UTC ticks are 1 h - 3 h = -2 h, kept modulo 2^62 so that they stay clear of the kind
    // bits. The reader has to take such a value near the top as a negative one.
    EXPECT_EQ(stamp, LocalStamp((1ll << 62) - 2 * kHour));
    EXPECT_EQ(DateTime::FromBinary(stamp).Ticks(), local.Ticks());
}

TEST_F(DateTimeZoneTest, LocalAndUtcConvertThroughTheMachineZone) {
    UseZone(kNewYork);
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    // The same noon in UTC is 07:00 at UTC-5 in winter and 08:00 at UTC-4 in summer.
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 8, 0, 0));
    EXPECT_EQ(summer.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(2024, 7, 15, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(), summer);
    // Unspecified counts as local one way and as UTC the other.
    EXPECT_EQ(DateTime(2024, 1, 15, 7, 0, 0).ToUniversalTime(), winter);
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
    // Skipped hour (02:30 on the spring day): the offset before the change.
    EXPECT_EQ(DateTime(2024, 3, 10, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 3, 10, 7, 30, 0));
    // Repeated hour (01:30 on the autumn day) made from no instant: the later one.
    EXPECT_EQ(DateTime(2024, 11, 3, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 11, 3, 6, 30, 0));
    // Clamped at the ends of the range.
    EXPECT_EQ(DateTime(0, DateTimeKind::Utc).ToLocalTime().Ticks(), 0);
}

TEST_F(DateTimeZoneTest, StampRoundTripKeepsLocalTimeAndInstantAcrossDaylightChanges) {
    UseZone(kNewYork);
    // Every quarter hour around both changes, the repeated hour included.
    for (const DateTime& start : {DateTime(2024, 3, 10, 4, 0, 0, DateTimeKind::Utc),
                                  DateTime(2024, 11, 3, 3, 0, 0, DateTimeKind::Utc)}) {
        // 24 quarters cover six hours, with the changes inside them at 07:00 UTC in March and
        // 06:00 UTC in November.
        for (int quarter = 0; quarter < 24; ++quarter) {
            const DateTime utc = start.AddMinutes(15.0 * quarter);
            const DateTime local = utc.ToLocalTime();
            SCOPED_TRACE(utc.ToString());
            // On the autumn day 05:30 and 06:30 UTC both read 01:30 local, so the ticks alone
            // cannot lead back: a local time made from an instant has to remember which of the two
            // it was.
            EXPECT_EQ(local.ToUniversalTime(), utc);
            EXPECT_EQ(local.ToBinary(), LocalStamp(utc.Ticks()));
            const DateTime back = DateTime::FromBinary(local.ToBinary());
            EXPECT_EQ(back.Ticks(), local.Ticks());
            EXPECT_EQ(back.Kind(), DateTimeKind::Local);
            // Reading a stamp must bring back that choice as well, not only the local clock
            // reading.
            EXPECT_EQ(back.ToUniversalTime(), utc);
        }
    }
}

TEST_F(DateTimeZoneTest, NowIsTheLocalFormOfUtcNow) {
    UseZone(kPlusThree);
    const DateTime before = DateTime::UtcNow();
    const DateTime now = DateTime::Now();
    const DateTime after = DateTime::UtcNow();
    EXPECT_EQ(before.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // The clock moves between the calls, so the local reading is checked to lie between the two
    // UTC readings, not to equal one.
    EXPECT_GE(now.ToUniversalTime(), before);
    EXPECT_LE(now.ToUniversalTime(), after);
    EXPECT_EQ(DateTime::Today(), DateTime::Now().Date());
    // The clock agrees with the C library's to the second.
    const std::int64_t seconds = (before.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(std::time(nullptr)), 2.0);
    // A current time usually has a part below the second, and the stamp must keep it to the tick.
    const DateTime stamped = DateTime::FromBinary(now.ToBinary());
    EXPECT_EQ(stamped.Ticks(), now.Ticks());
}

} // namespace
