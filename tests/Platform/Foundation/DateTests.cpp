/*
 * Checks date arithmetic and the conversion between seconds since 2001 and seconds since 1970,
 * which lie 978307200 seconds apart.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Date.hpp"

using fnd::Date;

TEST(Date, ConvertsBetweenTheReferenceDateAnd1970) {
    EXPECT_EQ(Date().timeIntervalSince1970(), 978307200.0);
    auto d = Date::fromTimeIntervalSince1970(1774747800.5); // 2026-03-29 01:30:00.5 UTC
    EXPECT_DOUBLE_EQ(d.timeIntervalSinceReferenceDate(), 1774747800.5 - 978307200.0);
    EXPECT_EQ(Date::fromTimeIntervalSinceReferenceDate(d.timeIntervalSinceReferenceDate()), d);
    EXPECT_EQ(Date::fromTimeIntervalSince1970(0).timeIntervalSinceReferenceDate(), -978307200.0);
}

TEST(Date, OrdersAndAddsIntervals) {
    auto a = Date::fromTimeIntervalSinceReferenceDate(100);
    auto b = a + 60;
    EXPECT_LT(a, b);
    EXPECT_EQ(b - a, 60);
    EXPECT_EQ(b - 60, a);
    EXPECT_EQ(a.timeIntervalSince(b), -60);
    auto c = a;
    // A quarter has an exact binary form, so adding it and taking it away again restores the same
    // value and exact comparison holds.
    c += 0.25;
    EXPECT_GT(c, a);
    EXPECT_EQ(c.addingTimeInterval(-0.25), a);
}
