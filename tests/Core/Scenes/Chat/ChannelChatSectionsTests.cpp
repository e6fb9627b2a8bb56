// The conversation's days in zones with summer time: each message falls on
// the day its zone's wall clock shows, however the list is ordered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Chat/ChannelChatSections.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using Status = ChatMessageStatus;

ChatMessage chatSectionsMessage(std::int64_t id, fnd::Date date) {
    ChatMessage m;
    m.id = id;
    m.date = date;
    m.authorName = "Anna";
    m.messageStatus = Status::read;
    m.model = ChatTextMessage{"ciao"};
    return m;
}

class ChannelChatSectionsTest : public ShellTest {
protected:
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        ShellTest::TearDown();
    }
};

// Days are the zone's own: a 23-hour day, a 25-hour one and a day whose
// midnight is skipped, each checked message by message against the day the
// zone's formatter gives, in time order and shuffled.
TEST_F(ChannelChatSectionsTest, DaysFollowTheZonesMidnightsThroughSummerTimeInAnyOrder) {
    struct Window {
        const char* zone;
        double from; // seconds since 1970
        const char* today;
        const char* yesterday;
    };
    const Window windows[] = {
        {"Europe/Rome", 1711746000.0, "2024-04-01", "2024-03-31"},       // 2024-03-29 21:00 UTC: the 23-hour 31 March
        {"Europe/Rome", 1729893600.0, "2024-10-28", "2024-10-27"},       // 2024-10-25 22:00 UTC: the 25-hour 27 October
        {"America/Sao_Paulo", 1541138400.0, "2018-11-05", "2018-11-04"}, // 2018-11-02 06:00 UTC: 4 November starts at 01:00
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.zone);
        const auto zone = fnd::TimeZone::named(window.zone);
        ASSERT_TRUE(zone);
        fnd::TimeZone::setCurrent(*zone);
        // Noon of "today", three days after the window opens.
        const auto noon = toDate(std::string(window.today) + "T12:00:00", "yyyy-MM-dd'T'HH:mm:ss");
        ASSERT_TRUE(noon);
        dispatch::TestMode::setWallClock(noon->timeIntervalSince1970() - zone->secondsFromGMT(*noon));

        std::vector<ChatMessage> inOrder;
        // Every 20 minutes for three days and a half, plus the instants either side of each local midnight.
        for (int i = 0; i < 252; ++i)
            inOrder.push_back(chatSectionsMessage(i + 1, fnd::Date::fromTimeIntervalSince1970(window.from + i * 1'200.0)));
        // Each local midnight found to the millisecond between two grid points of different days.
        const auto dayOf = [&](double t) { return dateString(fnd::Date::fromTimeIntervalSince1970(t), "yyyy-MM-dd", *zone); };
        std::int64_t nextId = 1000;
        for (int i = 1; i < 252; ++i) {
            double before = window.from + (i - 1) * 1'200.0, after = window.from + i * 1'200.0;
            if (dayOf(before) == dayOf(after)) continue;
            while (after - before > 0.001) {
                const double middle = std::floor((before + after) / 2 * 1000) / 1000;
                if (middle <= before) break;
                (dayOf(middle) == dayOf(before) ? before : after) = middle;
            }
            inOrder.push_back(chatSectionsMessage(nextId++, fnd::Date::fromTimeIntervalSince1970(before)));
            inOrder.push_back(chatSectionsMessage(nextId++, fnd::Date::fromTimeIntervalSince1970(after)));
        }
        EXPECT_GE(nextId, 1006) << "at least three midnights in the window";
        std::sort(inOrder.begin(), inOrder.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
        auto shuffled = inOrder;
        std::mt19937 random(7);
        std::shuffle(shuffled.begin(), shuffled.end(), random);

        for (const auto* list : {&inOrder, &shuffled}) {
            std::map<std::int64_t, std::pair<std::string, std::string>> shown; // id → (day, date text)
            std::vector<std::string> headers;
            for (const auto& section : ChannelChatSections::chatSections(*list, nullptr, ChatChannelType::league)) {
                headers.push_back(section.header);
                for (const auto& item : section.items) shown[item.identity()] = {section.header, item.base()->messageDate};
            }
            EXPECT_TRUE(std::is_sorted(headers.begin(), headers.end()));
            EXPECT_EQ(std::set<std::string>(headers.begin(), headers.end()).size(), headers.size()) << "one section per day";
            ASSERT_EQ(shown.size(), list->size());
            for (const auto& message : *list) {
                const auto day = dateString(message.date, "yyyy-MM-dd", *zone);
                const std::string text = day == window.today       ? dateString(message.date, "HH:mm", *zone)
                                         : day == window.yesterday ? "ieri"
                                                                   : dateString(message.date, "dd/MM/yy", *zone);
                EXPECT_EQ(shown[message.id].first, day) << "message " << message.id;
                EXPECT_EQ(shown[message.id].second, text) << "message " << message.id;
            }
        }
    }
}

} // namespace
} // namespace drovo::test
