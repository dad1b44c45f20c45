/*
 * Checks that MoneyText puts the amount at each {0}, shows the bare amount for an empty format and
 * leaves text without a placeholder unchanged.
 */
#include <gtest/gtest.h>

#include "app/view/MainHubView.h"

using namespace Tarvex;

TEST(MainHubMoney, FillsTheAmountIntoTheTopBarText) {
    struct Case {
        const char* format;
        int amount;
        const char* shown;
    };
    for (const Case& c : {Case{"{0}", 1250, "1250"}, Case{"", 7, "7"}, Case{"$ {0}", 0, "$ 0"},
                          Case{"{0} / {0}", 3, "3 / 3"}, Case{"Cash", 5, "Cash"}})
        EXPECT_EQ(View::MainHubView::MoneyText(c.format, c.amount), c.shown) << c.format;
}
