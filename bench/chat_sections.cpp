// The conversation's list: 5,000 messages over 200 days turned into day
// sections with the unread row (target: at most 2 ms per build in a Release
// build), and the conversation screen reloading that list (target: within
// one 16 ms frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/ChannelChatSections.hpp"
#include "Core/Scenes/Chat/ChatResources.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Conversation/ChatMessagesSendbirdRepository.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Color.hpp"

namespace {

// Generates one fixed conversation and uses it for two timings: turning messages into sections,
// and handing finished sections to a screen. The first benchmark repeats the section building over
// the same messages. The second builds the sections and the screen once, then repeats only the
// reload, so its figure leaves out the cost of building sections.
std::vector<drovo::ChatMessage> chatSectionsBenchMessages() {
    std::vector<drovo::ChatMessage> messages;
    messages.reserve(5000);
    const double start = 1'704'067'200; // 2024-01-01
    for (int i = 0; i < 5000; ++i) {
        drovo::ChatMessage m;
        m.id = i + 1;
        // The integer division puts 25 messages on each day, a minute apart: message 26 falls on
        // day 1 at minute 1, and the last, 4999, on day 199 at minute 24.
        m.date = fnd::Date::fromTimeIntervalSince1970(start + (i / 25) * 86'400.0 + (i % 25) * 60.0);
        m.isFromUser = i % 3 == 0;
        m.authorName = "Autore " + std::to_string(i % 7);
        // Unread messages sit at the end: of 4901 to 4999, the 33 multiples of 3 are the user's
        // own, which leaves 66 as received.
        m.messageStatus = i > 4900 && !m.isFromUser ? drovo::ChatMessageStatus::received : drovo::ChatMessageStatus::read;
        m.model = drovo::ChatTextMessage{"Messaggio numero " + std::to_string(i)};
        messages.push_back(std::move(m));
    }
    return messages;
}

void BM_ChatSections5000Messages200Days(benchmark::State& state) {
    const auto messages = chatSectionsBenchMessages();
    for (auto _ : state) {
        // The list is also destroyed within the iteration, so freeing it is part of the figure.
        auto sections = drovo::ChannelChatSections::chatSections(messages, {}, drovo::ChatChannelType::league);
        benchmark::DoNotOptimize(sections);
    }
}
BENCHMARK(BM_ChatSections5000Messages200Days)->Unit(benchmark::kMillisecond);

struct ChatSectionsBenchChannel : drovo::ChatChannelInterface {
    std::string identifier() const override { return "bench"; }
};

void BM_ChatScreenReload5000Messages(benchmark::State& state) {
    // The application's palette colour the screen's button uses.
    if (!ui::Color::lookup("primary")) ui::Color::registerNamed("primary", {0.24, 0.42, 0.87, 1});
    drovo::registerChatResources();
    const auto sections =
        drovo::ChannelChatSections::chatSections(chatSectionsBenchMessages(), {}, drovo::ChatChannelType::league);
    auto repository = drovo::ChatMessagesSendbirdRepository::make(std::make_shared<ChatSectionsBenchChannel>());
    auto useCases = drovo::ChatChannelsUseCases::make(
        repository, repository, std::make_shared<drovo::ChatChannelNavigationUseCase>(ui::StrongRouter<drovo::ChatRoute>()));
    auto screen =
        std::make_shared<drovo::ChannelChatController>(std::make_shared<drovo::ChannelChatViewModel>(useCases, nullptr));
    // The result is dropped: the call is there so that the view is asked for before the clock
    // starts and before the loop uses the collection view.
    screen->view();
    for (auto _ : state) {
        screen->reload(sections);
        benchmark::DoNotOptimize(screen->collectionView->numberOfSections());
    }
}
BENCHMARK(BM_ChatScreenReload5000Messages)->Unit(benchmark::kMillisecond);

} // namespace
