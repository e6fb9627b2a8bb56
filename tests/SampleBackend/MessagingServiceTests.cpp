// The sample back-end's messaging service through the program's client: a
// topic subscribed and unsubscribed again for the installation, and a topic
// name push services would refuse answered with an error, keeping nothing.
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Services/HttpMessaging.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::test {
namespace {

std::optional<fnd::Error> waited(const std::function<void(services::Messaging::Completion)>& call) {
    std::promise<std::optional<fnd::Error>> answer;
    call([&answer](std::optional<fnd::Error> error) { answer.set_value(std::move(error)); });
    return answer.get_future().get();
}

TEST(MessagingService, ATopicIsSubscribedAndUnsubscribedAndABadNameIsRefused) {
    sample::SampleBackend backend;
    const auto client = services::HttpMessaging::make(backend.base() + "/messaging/");
    const auto topics = [&] {
        return backend.state().get(nlohmann::json::json_pointer("/messaging/" + client->installation()), nlohmann::json::array());
    };
    EXPECT_FALSE(waited([&](auto done) { client->subscribe("ios_brinpush_vs_2024_20_2657", std::move(done)); }));
    EXPECT_EQ(topics(), nlohmann::json::array({"ios_brinpush_vs_2024_20_2657"}));
    // Twice is once.
    EXPECT_FALSE(waited([&](auto done) { client->subscribe("ios_brinpush_vs_2024_20_2657", std::move(done)); }));
    EXPECT_EQ(topics().size(), 1u);
    EXPECT_FALSE(waited([&](auto done) { client->unsubscribe("ios_brinpush_vs_2024_20_2657", std::move(done)); }));
    EXPECT_EQ(topics(), nlohmann::json::array());

    for (const char* bad : {"a/b", "news today", ""}) {
        const auto error = waited([&](auto done) { client->subscribe(bad, std::move(done)); });
        ASSERT_TRUE(error) << bad;
        EXPECT_EQ(error->code(), 400) << bad;
    }
    EXPECT_EQ(topics(), nlohmann::json::array());
}

} // namespace
} // namespace drovo::test
