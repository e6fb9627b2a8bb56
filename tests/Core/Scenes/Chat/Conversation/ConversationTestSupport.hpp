#pragma once
// Fixture of the conversation's tests: the chat fixture with "me" signed in,
// a group channel "g" of the kind the test chooses (nothing read yet), and
// messages by day: ids, times at noon UTC of a given day, own or incoming.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Model/ChatChannel.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo::test {

class ConversationTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
        signInChatUser();
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        // The console's lines stay quiet unless the test failed.
        const auto console = testing::internal::GetCapturedStdout();
        if (HasFailure()) std::fputs(console.c_str(), stderr);
        ChatScreenTest::TearDown();
        fnd::TimeZone::setCurrent(std::nullopt);
    }

    // "OpenLeagueGroup", "UserGroup", "BroadcastLeagueGroup" ...; -1: nothing read.
    std::shared_ptr<services::ChatGroupChannel> makeGroup(std::optional<std::string> customType = "OpenLeagueGroup",
                                                          std::int64_t myLastRead = -1) {
        auto channel = chatChannel("g", std::move(customType), {"me", "other", "third"});
        channel->myLastRead = myLastRead;
        group = channel;
        return channel;
    }
    ChatChannelInterfacePtr channelHandle() const { return std::make_shared<ChatServiceGroupChannel>(group); }

    // Milliseconds at 12:00 UTC of a day "yyyy-mm-dd" plus `minute` minutes.
    static std::int64_t at(int year, int month, int day, int minute = 0) {
        // Days from the civil calendar (proleptic Gregorian).
        const int y = year - (month <= 2 ? 1 : 0);
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400;
        const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
        return (days * 86400 + 12 * 3600 + minute * 60) * 1000;
    }
    static services::ChatBaseMessage incoming(std::int64_t id, std::int64_t createdAt, const std::string& text = "ciao") {
        return chatMessage(id, createdAt, std::string("other"), text);
    }
    static services::ChatBaseMessage mine(std::int64_t id, std::int64_t createdAt, const std::string& text = "ciao") {
        return chatMessage(id, createdAt, std::string("me"), text);
    }
    static std::vector<std::int64_t> ids(const std::vector<services::ChatBaseMessage>& messages) {
        std::vector<std::int64_t> out;
        for (const auto& m : messages) out.push_back(m.messageId);
        return out;
    }

    std::shared_ptr<services::ChatGroupChannel> group;
};

} // namespace drovo::test
