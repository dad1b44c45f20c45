/*
 * Checks the enum tables that ENGINE_ENUM builds from a list macro, partly with static_assert
 * while compiling and partly with tests at run time. Two enums serve the cases: Colour, signed,
 * with gaps and a negative value, and Small, which fills an unsigned byte up to 255. The tests go
 * from value to name, from name back to value, and over numbers that have no name.
 */
#include "engine/core/EnumTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace EnumTableTest {

// Blue (5) stands after Green (10) so that declaration order and numeric order differ, which the
// ordering test relies on. The gaps leave numbers such as 7 and 11 without a name.
#define ENUM_TABLE_TEST_COLOUR(X) \
    X(None, -1)                   \
    X(Red, 0)                     \
    X(Green, 10)                  \
    X(Blue, 5)                    \
    X(Big, 100000)
ENGINE_ENUM(Colour, std::int32_t, ENUM_TABLE_TEST_COLOUR)

#define ENUM_TABLE_TEST_BYTE(X) \
    X(Zero, 0)                  \
    X(Max, 255)
ENGINE_ENUM(Small, std::uint8_t, ENUM_TABLE_TEST_BYTE)

} // namespace EnumTableTest

using EnumTableTest::Colour;
using EnumTableTest::Small;

// The tables are usable at compile time.
static_assert(Engine::EnumTable<Colour>::Count == 5);
static_assert(Engine::FindEnumName(Colour::Green) == std::string_view("Green"));
// 7 has no entry, so this lookup gives an empty optional, whereas EnumName falls back to digits
// for the same value.
static_assert(!Engine::FindEnumName(static_cast<Colour>(7)).has_value());
static_assert(Engine::EnumParse<Colour>("Blue") == Colour::Blue);
static_assert(Engine::TabledEnum<Colour>);
enum class PlainEnum { A };
static_assert(!Engine::TabledEnum<PlainEnum>);

TEST(EnumTableTest, DeclaresTheListedValues) {
    EXPECT_EQ(static_cast<int>(Colour::None), -1);
    EXPECT_EQ(static_cast<int>(Colour::Red), 0);
    EXPECT_EQ(static_cast<int>(Colour::Green), 10);
    EXPECT_EQ(static_cast<int>(Colour::Big), 100000);
    EXPECT_EQ(static_cast<int>(Small::Max), 255);
    EXPECT_EQ(Engine::EnumTypeName<Colour>(), "Colour");
}

TEST(EnumTableTest, AllValuesKeepDeclarationOrder) {
    const auto& values = Engine::AllEnumValues<Colour>();
    std::vector<Colour> got(values.begin(), values.end());
    std::vector<Colour> want{Colour::None, Colour::Red, Colour::Green, Colour::Blue, Colour::Big};
    EXPECT_EQ(got, want);
}

TEST(EnumTableTest, EveryNameRoundTrips) {
    for (Colour c : Engine::AllEnumValues<Colour>()) {
        auto name = Engine::EnumName(c);
        auto parsed = Engine::EnumParse<Colour>(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(*parsed, c) << name;
    }
    for (Small s : Engine::AllEnumValues<Small>()) {
        EXPECT_EQ(Engine::EnumParse<Small>(Engine::EnumName(s)), s);
    }
}

TEST(EnumTableTest, UnnamedNumbersGiveTheirDecimalText) {
    struct Case {
        int value;
        const char* text;
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would not give one.
    const Case cases[] = {{7, "7"}, {-2, "-2"}, {11, "11"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases) {
        auto value = static_cast<Colour>(c.value);
        EXPECT_EQ(Engine::EnumName(value), c.text);
        EXPECT_EQ(Engine::EnumToString(value), c.text);
        EXPECT_FALSE(Engine::IsDefinedEnum(value));
    }
    EXPECT_EQ(Engine::EnumName(static_cast<Small>(200)), "200");
}

TEST(EnumTableTest, NumberTextsStayValidForSeveralCalls) {
    std::vector<std::string_view> views;
    // All sixteen views are taken before the first comparison. If EnumName reused one buffer,
    // views[0] would read "1015" instead of "1000".
    for (int i = 0; i < 16; ++i) views.push_back(Engine::EnumName(static_cast<Colour>(1000 + i)));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(views[i], std::to_string(1000 + i));
}

TEST(EnumTableTest, ParseRefusesAnythingButAnExactName) {
    // "0" and "-1" are the numbers of Red and None: number text is refused even when the number is
    // a listed value.
    for (const char* text : {"", "red", "RED", "Red ", " Red", "0", "-1", "Gree", "Greens"}) {
        EXPECT_FALSE(Engine::EnumParse<Colour>(text).has_value()) << '"' << text << '"';
    }
}

TEST(EnumTableTest, NamedValuesAreDefined) {
    EXPECT_TRUE(Engine::IsDefinedEnum(Colour::None));
    EXPECT_TRUE(Engine::IsDefinedEnum(Colour::Big));
    EXPECT_EQ(Engine::EnumName(Colour::None), "None");
}
