// The markets feature on a navigation stack: the bar's style on a phone and
// on a tablet, the list's insets for each, going back, the coordinator kept
// by the screens and released with them, and the sponsor behind the phone's
// bar (its picture from the loopback host, its tag logged once, its link
// opened by a tap on the bar).
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include <limits>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "support/FixtureFiles.hpp"

namespace drovo::test {
namespace {

// Answers the list's slot with the item the test sets, counting the asks.
class FixedSponsor : public SectionSponsorGetSponsorItemUseCase {
public:
    // The base gets null for what it would read from; execute() is replaced, so the base's own
    // lookup does not run.
    FixedSponsor() : SectionSponsorGetSponsorItemUseCase(nullptr) {}
    std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection subSection) override {
        // Noted before answering, so a request counts even when no item is set and the answer is
        // empty.
        asked.emplace_back(section, subSection);
        return item;
    }
    std::optional<SectionSponsorItem> item;
    std::vector<std::pair<SectionSponsor::Section, SectionSponsor::SubSection>> asked;
};

// Adds to the markets screen fixture a sponsor the test controls. `sponsor` is shared with the
// container given to the coordinator, so a test sets its item before opening and can still read
// afterwards what was asked.
class MarketsCoordinatorTest : public MarketsScreenTest {
protected:
    void SetUp() override {
        MarketsScreenTest::SetUp();
        // The picture is copied byte for byte by its iterators; going through a C string would cut
        // it at the first zero byte.
        auto png = fixtureBytes("ui/sample-3x2.png");
        server.route("/sponsor.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
        answer(currentsA, page({market("1")}));
    }

    // Opens the list through a coordinator whose screens ask `sponsor`.
    void openWithSponsor() {
        // A plain screen lies under the list, so the stack counts two screens with the list open
        // and going back has somewhere to land.
        first = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(first);
        window->setRootViewController(navigation);
        settle();
        auto coordinator = std::make_shared<MarketsCoordinator>(navigation);
        // Replaced before the list is triggered, so that the list is built with the fixed sponsor.
        // The two repositories are carried over from the container the coordinator made for
        // itself.
        coordinator->diContainer = std::make_shared<MarketsDIContainer>(coordinator->diContainer->leagueRepository,
                                                                        coordinator->diContainer->userRepository, sponsor);
        weakCoordinator = coordinator;
        coordinator->trigger(MarketsRoute::list());
        // The test keeps only a weak pointer. From here on the coordinator lives through the
        // screens alone, which is what the release tests rely on.
        coordinator.reset();
        settle();
    }

    // The link is set whatever the route, so with another route the item still has an address that
    // could be opened, and only the route can be the reason it is not.
    SectionSponsorItem sponsorItem(std::optional<AppRoute> route = AppRoute::url) const {
        SectionSponsorItem item(RemoteImage{fnd::URL::fromString(server.url("/sponsor.png")), std::nullopt});
        item.analyticsTag = "mkts_sponsor_view";
        SectionSponsorItemTap tap;
        tap.analyticsTag = "mkts_sponsor_tap";
        tap.link = fnd::URL::fromString("https://sponsor.example/offer");
        tap.route = route;
        item.tap = tap;
        return item;
    }

    std::size_t eventsNamed(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& event : analytics->events()) count += event.name == name;
        return count;
    }
    bool logged(const std::string& line) const {
        auto lines = crash->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // A person's tap in the middle of the navigation bar.
    bool tapTheBar() const {
        auto bar = navigation->navigationBar();
        const auto frame = bar->bounds();
        // The middle is taken in the bar's own coordinates and has to be converted, because the
        // driver taps in the window's.
        return driver().tapAt(bar->convertToWindow({frame.midX(), frame.midY()}));
    }

    std::shared_ptr<FixedSponsor> sponsor = std::make_shared<FixedSponsor>();
};

TEST_F(MarketsCoordinatorTest, OnAPhoneTheBarShowsTheMarketsStyleAndTheListLeavesRoomForTheButton) {
    enterLeague(std::nullopt);
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    auto bar = navigation->navigationBar();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar->isTranslucent);
    EXPECT_TRUE(bar->prefersLargeTitles);
    ASSERT_TRUE(bar->scrollEdgeAppearance);
    EXPECT_EQ(bar->scrollEdgeAppearance->background, ui::BarAppearance::Background::opaque);
    EXPECT_EQ(bar->scrollEdgeAppearance->titleTextAttributes.foregroundColor, ui::Color::white());
    // lowest() is the most negative double, which pushes the title as far to the leading side as
    // it goes. min() would be the smallest positive value and hardly move it.
    EXPECT_EQ(bar->scrollEdgeAppearance->titlePositionHorizontal, std::numeric_limits<double>::lowest())
        << "the title at the leading edge";
    EXPECT_EQ(bar->standardAppearance.titlePositionHorizontal, std::numeric_limits<double>::lowest());
    EXPECT_FALSE(bar->standardAppearance.backgroundImage) << "the picture only at the scroll edge";
    EXPECT_EQ(first->navigationItem().backButtonTitle, "") << "no title beside the back arrow";
    // 172 is the button's 164 points plus 8, so the last row stops 8 points above the button's
    // top.
    EXPECT_EQ(collection()->contentInset, (ui::EdgeInsets{0, 0, 172, 0}))
        << "the last row scrolls clear of the create button, whose top is 164 points over the bottom";
}

TEST_F(MarketsCoordinatorTest, OnATabletTheBarIsHiddenAndTransparentAndNoSponsorIsAsked) {
    // Comes before the stack is built, so the screens open on a tablet from the start.
    useTablet();
    enterLeague(std::nullopt);
    // An item is ready on purpose: the checks at the end then show that the tablet does not ask,
    // and not that there was nothing to show.
    sponsor->item = sponsorItem();
    openWithSponsor();
    ASSERT_TRUE(waitForIdleList());
    auto bar = navigation->navigationBar();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(bar->isTranslucent);
    EXPECT_EQ(bar->standardAppearance.background, ui::BarAppearance::Background::transparent);
    EXPECT_EQ(bar->standardAppearance.titleTextAttributes.foregroundColor, ui::Color::clear());
    // With the bar hidden the list keeps 44 points free at the top, where the phone has 0; the
    // bottom is the same on both.
    EXPECT_EQ(collection()->contentInset, (ui::EdgeInsets{44, 0, 172, 0})) << "the last row scrolls clear of the create button";
    EXPECT_TRUE(sponsor->asked.empty());
    EXPECT_EQ(eventsNamed("mkts_sponsor_view"), 0u);
}

TEST_F(MarketsCoordinatorTest, AnAdministratorOfManyDivisionsGetsRoomForTheSelectorOnBoth) {
    enterLeague(1, {"A", "B"});
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    // Two divisions raise the top inset from the phone's 0 to 60. The bottom still clears the
    // create button.
    EXPECT_EQ(collection()->contentInset, (ui::EdgeInsets{60, 0, 172, 0}));
}

TEST_F(MarketsCoordinatorTest, TheScreensKeepTheCoordinatorUntilTheListIsLeft) {
    enterLeague(std::nullopt);
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    ASSERT_FALSE(weakCoordinator.expired()) << "the list's router keeps it";
    ASSERT_EQ(navigation->viewControllers().size(), 2u);

    // The locked pointer lives until the end of this statement, so it keeps the coordinator
    // through its own route and is then gone. Held in a variable, it would make the expired check
    // below fail.
    weakCoordinator.lock()->trigger(MarketsRoute::goBack());
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(navigation->topViewController(), first);
    EXPECT_TRUE(weakCoordinator.expired()) << "leaving the list releases it";
    // The line is logged as the coordinator is destroyed, a second proof beside the weak pointer.
    EXPECT_TRUE(logged("[MarketsCoordinator] **** MarketsCoordinator deinit"));
}

// The stack is the opener's: let go with the list on it (a tab dropped, a
// logout), it takes the list and the coordinator along; a route meanwhile
// does nothing and completes.
TEST_F(MarketsCoordinatorTest, TheStackLetGoWithTheListOnItTakesScreensAndCoordinatorAlong) {
    enterLeague(std::nullopt);
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    // Held on purpose, unlike in the other tests: the coordinator has to outlive its screens, both
    // to show that it does not keep the stack and to receive a route afterwards.
    auto held = weakCoordinator.lock();
    ASSERT_TRUE(held);
    std::weak_ptr<ui::ViewController> shown = container();
    ASSERT_FALSE(shown.expired());
    std::weak_ptr<ui::NavigationController> stack = navigation;
    // The window, the fixture's navigation and its first screen are all let go, so a stack still
    // alive after this would be held by the coordinator or the list.
    window->setRootViewController(nullptr);
    navigation.reset();
    first.reset();
    settle();
    EXPECT_TRUE(stack.expired()) << "the coordinator does not hold the stack";
    EXPECT_TRUE(shown.expired());

    bool completed = false;
    // The completion must run before trigger() returns, as nothing is settled in between; an
    // opener waiting for it would otherwise hang.
    held->trigger(MarketsRoute::list(), [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(held->viewController(), nullptr);
    held.reset();
    settle();
    EXPECT_TRUE(weakCoordinator.expired());
}

TEST_F(MarketsCoordinatorTest, TwoOpeningsMakeTwoIndependentLists) {
    enterLeague(std::nullopt);
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    auto firstList = container();
    auto again = std::make_shared<MarketsCoordinator>(navigation);
    again->trigger(MarketsRoute::list());
    std::weak_ptr<MarketsCoordinator> second = again;
    again.reset();
    settle();
    // The plain first screen and two lists, so opening a second time neither reuses nor replaces
    // the first.
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    ASSERT_NE(container(), firstList);
    ASSERT_TRUE(waitForIdleList());
    EXPECT_EQ(cellClasses(), (std::vector<std::string>{"MarketsListCell"}));
    EXPECT_NE(container()->controller->viewModel, firstList->controller->viewModel);

    // Takes off only the upper list, and with it its own coordinator. If the lists shared one,
    // either both weak pointers would be expired here or neither.
    navigation->popViewController(false);
    settle();
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(weakCoordinator.expired()) << "the first list keeps its own";
}

TEST_F(MarketsCoordinatorTest, ThePhonesSponsorShowsBehindTheBarAndItsTagIsLoggedOnce) {
    enterLeague(std::nullopt);
    sponsor->item = sponsorItem();
    openWithSponsor();
    ASSERT_TRUE(waitForIdleList());
    // The picture comes from the server after the list itself, so an idle list does not yet mean
    // that the sponsor is shown.
    ASSERT_TRUE(pumpUntil([&] { return list()->currentSponsorItem().has_value(); }));
    ASSERT_FALSE(sponsor->asked.empty());
    EXPECT_EQ(sponsor->asked.front(), std::make_pair(SectionSponsor::Section::marketsList, SectionSponsor::SubSection::main));
    auto bar = navigation->navigationBar();
    EXPECT_TRUE(bar->standardAppearance.backgroundImage) << "the sponsor's picture";
    EXPECT_EQ(bar->contentMode, ui::ContentMode::scaleAspectFill);
    EXPECT_EQ(list()->additionalSafeAreaInsets, (ui::EdgeInsets{36, 0, 0, 0}));
    EXPECT_EQ(eventsNamed("mkts_sponsor_view"), 1u);

    // The same item again: nothing new is shown or logged.
    list()->loadSponsor();
    settle();
    // One request came from opening and one from the reload, yet the view is logged once: the tag
    // follows a change of item, not a request.
    EXPECT_EQ(sponsor->asked.size(), 2u);
    EXPECT_EQ(eventsNamed("mkts_sponsor_view"), 1u);
    ASSERT_TRUE(pumpUntil([] { return ActivityIndicatorView::shared()->counter() == 0; })) << "the list has loaded";

    // The application object is shared and may already hold links opened earlier, so only the
    // growth is checked.
    const auto opened = ui::Application::shared().openedURLs().size();
    ASSERT_TRUE(tapTheBar());
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), "https://sponsor.example/offer");
    EXPECT_EQ(eventsNamed("mkts_sponsor_tap"), 1u);
}

TEST_F(MarketsCoordinatorTest, ASponsorLeadingElsewhereThanALinkOpensNothing) {
    enterLeague(std::nullopt);
    // Differs from the test above only in the route; the link is still there.
    sponsor->item = sponsorItem(AppRoute::chat);
    openWithSponsor();
    ASSERT_TRUE(waitForIdleList());
    ASSERT_TRUE(pumpUntil([&] { return list()->currentSponsorItem().has_value(); }));
    const auto opened = ui::Application::shared().openedURLs().size();
    ASSERT_TRUE(tapTheBar());
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), opened);
    // The tap's tag belongs to opening the link, so a tap that leads nowhere is not logged either.
    EXPECT_EQ(eventsNamed("mkts_sponsor_tap"), 0u);
}

} // namespace
} // namespace drovo::test
