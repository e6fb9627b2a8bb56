// The sealed-bid movements list's sections: rounds newest first, numbered
// from the total, dates in the device's zone; team and player search sections.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/View/Components/GenericStyleablePopupController.hpp"
#include "Core/View/Components/PopupStyle.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using Sections = MarketsPlaySealedBidMovementsSections;

// 2024-03-<day> 20:00:00 UTC.
fnd::Date marchEvening(int day) { return fnd::Date::fromTimeIntervalSince1970(1709251200.0 + (day - 1) * 86'400.0 + 72'000); }

MarketsCreateSealedBidRound sealedRound(const std::string& id, int startDay) {
    return {id, marchEvening(startDay), marchEvening(startDay + 2), {}};
}

class SealedBidSectionsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    }
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        ShellTest::TearDown();
    }
};

TEST_F(SealedBidSectionsTest, RoundsAreNewestFirstNumberedFromTheTotalInTheDevicesZone) {
    int built = 0;
    auto buildMovement = [&](const Sections::Movement&) {
        ++built;
        return std::shared_ptr<const MarketsPlayMovementCellViewModel>();
    };
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Sections::Movement>>> rounds = {
        {sealedRound("a", 1), {nullptr}}, {sealedRound("c", 15), {nullptr, nullptr}}, {sealedRound("b", 8), {}}};
    auto sections = Sections::roundSections(rounds, buildMovement);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, "Tornata 03");
    EXPECT_EQ(sections[1].title, "Tornata 02");
    EXPECT_EQ(sections[2].title, "Tornata 01");
    EXPECT_EQ(sections[0].items.size(), 2u) << "the round of 15 March";
    EXPECT_EQ(built, 3);
    // 20:00 UTC is 21:00 in Rome in winter; month names in English.
    EXPECT_EQ(sections[0].startDate, "15 Mar - 21:00");
    EXPECT_EQ(sections[0].endDate, "17 Mar - 21:00");

    EXPECT_TRUE(Sections::roundSections({}, buildMovement).empty());
}

TEST_F(SealedBidSectionsTest, TwelveRoundsNumberTheNinthLatestFour) {
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Sections::Movement>>> rounds;
    for (int i = 0; i < 12; ++i) rounds.push_back({sealedRound(std::to_string(i), 1 + i), {}});
    auto sections = Sections::roundSections(rounds, nullptr);
    EXPECT_EQ(sections[0].title, "Tornata 12");
    EXPECT_EQ(sections[8].title, "Tornata 04");
    EXPECT_EQ(sections[11].title, "Tornata 01");
}

TEST_F(SealedBidSectionsTest, SearchSectionsListTeamsAndPlayersWithTheYoungPlayerBadge) {
    EXPECT_TRUE(Sections::teamSearchSections({}).empty());
    auto teams = Sections::teamSearchSections({{4, "Leoni", "Mario", "https://x/l.png", false}, {5, "Tigri", "Anna", "", true}});
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_TRUE(teams[0].title.empty() && teams[0].startDate.empty());
    ASSERT_EQ(teams[0].items.size(), 2u);
    EXPECT_EQ(*teams[0].items[1].team, (MarketsPlayTeamsSearchCellViewModel{5, "", "Tigri", "Anna"}));

    std::vector<ui::Color> backgrounds;
    auto buildPlayer = [&](const MarketsPlayer&, ui::Color background) {
        backgrounds.push_back(background);
        return std::shared_ptr<const MarketsPlayPlayerViewModel>();
    };
    auto player = [](std::int64_t id, std::string name, std::int64_t age, std::string club) {
        MarketsPlayer p;
        p.id = id;
        p.name = std::move(name);
        p.age = age;
        p.teamAbbreviation = std::move(club);
        return p;
    };
    std::vector<MarketsPlayer> players = {player(1, "Giovane", 21, "ROM"), player(2, "Adulto", 22, "LAZ")};
    auto limited = Sections::playerSearchSections(players, 21, buildPlayer);
    ASSERT_EQ(limited[0].items.size(), 2u);
    EXPECT_EQ(limited[0].items[0].player->underViewModel, MarketsPlayUnderViewModel(21, false));
    EXPECT_FALSE(limited[0].items[1].player->underViewModel);
    EXPECT_EQ(limited[0].items[1].player->teamAbbreviation, "LAZ");
    EXPECT_EQ(backgrounds.at(0), assetColor("onSurface").withAlpha(0.05));
    auto unlimited = Sections::playerSearchSections(players, std::nullopt, buildPlayer);
    EXPECT_FALSE(unlimited[0].items[0].player->underViewModel);
    EXPECT_TRUE(Sections::playerSearchSections({}, 21, buildPlayer).empty());
}

TEST_F(SealedBidSectionsTest, TheDeleteConfirmationIsAStandardPopupWhoseLeftButtonAloneConfirms) {
    rx::PublishRelay<rx::Void> confirmed;
    int confirmations = 0;
    auto subscription = confirmed.asObservable().subscribe([&](const rx::Void&) { ++confirmations; });
    auto model = Sections::deleteConfirmation(confirmed);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->title.string, "Sei sicuro di voler eliminare questa asta?");
    EXPECT_EQ(model->description.string,
              "Se nell’asta era inclusa una promessa di svincolo il calciatore svincolato non tornerà in rosa.");
    EXPECT_EQ(model->numberOfButtons, PopupViewModel::PopupButtonsNumber::two);
    EXPECT_EQ(model->leftButtonTitle, "popup.button_confirm") << "the key stands in for a missing text";
    EXPECT_EQ(model->rightButtonTitle, "popup.button_cancel");
    EXPECT_EQ(model->backgroundColor, assetColor("surface"));
    EXPECT_EQ(model->cornerRadiusStyle, CornerRadiusStyle::custom(10));
    EXPECT_EQ(model->titleStyle, PopupStyle::standard().titleStyle);
    EXPECT_EQ(model->leftButtonStyle, PopupStyle::standard().primaryButtonStyle);
    EXPECT_EQ(model->rightButtonStyle, PopupStyle::standard().secondaryButtonStyle);

    // Shown and tapped: cancel closes it and sends nothing, confirm sends once.
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    auto presenter = std::make_shared<ui::ViewController>();
    window->setRootViewController(presenter);
    for (const auto& [button, expected] : {std::pair{"popup.right", 0}, std::pair{"popup.left", 1}}) {
        SCOPED_TRACE(button);
        auto popup = std::make_shared<GenericStyleablePopupController>(model);
        presenter->present(popup, true);
        dispatch::TestMode::advance(0.31);
        ASSERT_EQ(presenter->presentedViewController(), popup);
        ASSERT_TRUE(UIDriver(popup->view()).tap(button));
        dispatch::TestMode::advance(0.31);
        EXPECT_FALSE(presenter->presentedViewController());
        EXPECT_EQ(confirmations, expected);
    }
    subscription.dispose();
    window.reset();
    ui::Application::shared().reset();
}

} // namespace
} // namespace drovo::test
