// The league and competition menus: which rows they offer, their marks and
// sizes, the pick sent back to the sheet, and the popover they open in
// (anchored to the tapped row, no arrow, a popover on a phone too).
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuViewModel.hpp"
#include "MatchDetailSelectionTestSupport.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// The tests build menus from plain values, from use cases that send them to the recording router,
// and finally on screen. All of them share `row`, the view a menu is anchored to, and `actions`,
// the relay on which a pick comes back.
class MatchDetailSelectionMenuTest : public MatchDetailSelectionTest {
protected:
    // The defaults describe a calendar competition running from day 1 to 38, so it is under way on
    // day 20; tests change only the bound that matters to them.
    static Competition competition(std::int64_t id, std::int64_t start = 1, std::int64_t end = 38,
                                   CompetitionType type = CompetitionType::calendar) {
        Competition c;
        c.id = id;
        c.name = "C" + std::to_string(id);
        c.type = type;
        c.startDay = start;
        c.endingDay = end;
        return c;
    }
    // The menu keeps only a weak reference to its source view, so the fixture must own it for as
    // long as a menu is examined.
    std::shared_ptr<ui::View> row = std::make_shared<ui::View>(ui::Rect{0, 300, 390, 66});
    rx::PublishRelay<MatchDetailSelectionActions> actions;
};

TEST_F(MatchDetailSelectionMenuTest, RowsMarkTheChosenItemAndTheSizeFollowsThem) {
    League league;
    league.id = 12;
    league.name = "Lega Alfa";
    // The text cannot be parsed as an address, so the row ends up without a logo URL while the
    // logo's width stays 28.
    league.logoURL = "not a url";
    MatchDetailSelectionMenuViewModel one({league}, 12, actions, row);
    // The heights expected in these tests fit 16 plus 44 for each row: 16 for none, 60 for one,
    // 104 for two. Seven rows would come to 324, but 236 is expected, which is what five rows
    // take, so the height stops growing and the rest has to scroll.
    EXPECT_EQ(one.preferredSize, (ui::Size{390, 60}));
    ASSERT_EQ(one.rows().size(), 1u);
    const auto& only = one.rows()[0].leauge;
    EXPECT_FALSE(only.isCheckHidden);
    EXPECT_EQ(only.backgroundColor, assetColor("surface2"));
    EXPECT_FALSE(only.logoURL);
    EXPECT_EQ(only.logoWidth, 28);

    std::vector<Competition> seven;
    for (int i = 1; i <= 7; ++i)
        seven.push_back(competition(i, 1, 38, i == 7 ? CompetitionType::none : CompetitionType::calendar));
    // Competition 3 is the chosen one. The ids run from 1, so it sits at index 2, and the last
    // one, id 7, is the one of type none.
    MatchDetailSelectionMenuViewModel many(seven, 3, actions, row);
    EXPECT_EQ(many.preferredSize.height, 236);
    int checked = 0;
    // Each visible check adds one, so a second marked row would show up here as well as a missing
    // one.
    for (const auto& r : many.rows()) checked += !r.competition.isCheckHidden;
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(many.rows()[2].competition.backgroundColor, assetColor("surface2"));
    EXPECT_EQ(many.rows()[0].competition.backgroundColor, assetColor("surface"));
    EXPECT_TRUE(many.rows()[6].competition.isLogoHidden) << "type none has no icon";

    MatchDetailSelectionMenuViewModel none(std::vector<Competition>{}, 0, actions, row);
    EXPECT_EQ(none.preferredSize.height, 16);

    std::vector<MatchDetailSelectionActions> sent;
    // Declared after `sent`, the bag is destroyed before it, so the subscription ends while the
    // vector it writes to still exists.
    rx::DisposeBag picks;
    picks.insert(actions.asObservable().subscribe([&](const MatchDetailSelectionActions& a) { sent.push_back(a); }));
    // Both menus were given the same relay, so the two picks arrive in one list in the order they
    // were made: 5 as a competition, 12 as a league.
    many.selectedItem.accept({5, false});
    one.selectedItem.accept({12, true});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].kind, MatchDetailSelectionActions::Kind::selectCompetition);
    EXPECT_EQ(sent[0].competitionId, 5);
    EXPECT_EQ(sent[1].kind, MatchDetailSelectionActions::Kind::selectLeague);
}

// Only the overload taking an id returns anything, and it hands back the whole list unfiltered.
// Whatever is left out of a menu has therefore been left out by the use case.
class SelectionMenuCompetitions : public CompetitionRepository {
public:
    std::optional<Competition> competition(std::int64_t) const override { return std::nullopt; }
    std::vector<Competition> competitions(CompetitionStatus) const override { return {}; }
    std::vector<Competition> competitions(std::int64_t) const override { return all; }
    std::vector<Competition> all;
};

TEST_F(MatchDetailSelectionMenuTest, TheCompetitionMenuOffersStartedOnesAndLiveOnlyThoseStillRunning) {
    TimerManager::shared().setCurrentDay(20);
    auto repository = std::make_shared<SelectionMenuCompetitions>();
    auto deleted = competition(5);
    deleted.isDeleted = true;
    // On day 20, competition 1 is running, 2 starts on day 21 and is never offered, and 3 ended on
    // day 19, so only a scene that is not live offers it. Competition 5 covers day 20 too, so only
    // its deleted flag can keep it out.
    repository->all = {competition(1), competition(2, 21), competition(3, 1, 19), deleted};
    MatchDetailSelectionShowCompetitionsMenuUseCase useCase(repository, std::make_shared<TimerDefaultRepository>(),
                                                            ui::WeakRouter<MatchDetailRoute>(router));
    auto offered = [&](bool live) {
        // Routes pile up in the router, so they are cleared first; the size check below then
        // counts this call's menu alone. If no menu was sent, the result is an empty list.
        router->routes.clear();
        useCase.execute(row, actions, 12, 1, live);
        std::vector<std::int64_t> ids;
        if (router->routes.size() == 1 && router->routes[0].selectionMenu)
            for (const auto& r : router->routes[0].selectionMenu->rows()) ids.push_back(r.id());
        return ids;
    };
    EXPECT_EQ(offered(false), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(offered(true), (std::vector<std::int64_t>{1})) << "a live scene omits ended competitions";
}

TEST_F(MatchDetailSelectionMenuTest, TheLeagueMenuListsTheVisibleLeaguesOfTheUser) {
    // The expected logo address is the `url_logo_lega` value followed by the entry's file name, so
    // the configuration has to be in place before the menu is built.
    applyServerConfiguration({{"host", server.url("/")}, {"url_logo_lega", "https://img.example/"}});
    auto user = std::make_shared<RLM_Utenti>();
    // The use case is not told whose leagues to list, so they must belong to the user the fixture
    // starts with, id 3.
    user->id = 3;
    // League 40 is hidden and sits between the two visible ones, so dropping it moves 41 up to
    // index 1, where the checks below look for it.
    for (auto [id, visible] : std::vector<std::pair<std::int64_t, bool>>{{12, true}, {40, false}, {41, true}}) {
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = id;
        entry->nome = "Lega " + std::to_string(id);
        entry->logo = "l" + std::to_string(id) + ".png";
        entry->visibile = visible;
        user->drovo.append(entry);
    }
    RealmManager::shared().saveObject(user);
    MatchDetailSelectionShowLeaguesMenuUseCase useCase(std::make_shared<ProfileLeagueRealmRepository>(),
                                                       ui::WeakRouter<MatchDetailRoute>(router));
    useCase.execute(41, actions, row);
    ASSERT_EQ(router->routes.size(), 1u);
    const auto& menu = *router->routes[0].selectionMenu;
    ASSERT_EQ(menu.rows().size(), 2u);
    EXPECT_EQ(menu.rows()[0].leauge.itemName, "Lega 12");
    EXPECT_EQ(menu.rows()[1].leauge.logoURL->absoluteString(), "https://img.example/l41.png");
    EXPECT_FALSE(menu.rows()[1].leauge.isCheckHidden);
    EXPECT_EQ(menu.sourceView.lock(), row);
}

TEST_F(MatchDetailSelectionMenuTest, TheMenuIsAPopoverOnTheRowEvenOnAPhoneAndAPickClosesIt) {
    auto root = std::make_shared<ui::ViewController>();
    show(root);
    // The popover is placed from the row's position on screen, so the row must be in the view tree
    // before the menu is presented.
    root->view()->addSubview(row);
    std::vector<Competition> two{competition(1), competition(2)};
    auto viewModel = std::make_shared<const MatchDetailSelectionMenuViewModel>(two, 1, actions, row);
    auto menu = MatchDetailSelectionMenuController::present(root, viewModel);
    settle();
    ASSERT_EQ(navigation->presentedViewController(), menu);
    EXPECT_EQ(menu->popoverPresentationController().permittedArrowDirections, 0u);
    EXPECT_EQ(menu->popoverPresentationController().sourceView.lock(), row);
    // The rectangle is in the row's own coordinates, hence its bounds and not its frame, which
    // starts at y 300.
    EXPECT_EQ(menu->popoverPresentationController().sourceRect, row->bounds());
    EXPECT_EQ(ui::adaptedPresentationStyle(*menu, window->traitCollection()), ui::ModalPresentationStyle::popover);
    // The screen starts under its opaque navigation bar (at 91): the row stands from 391 to 457.
    EXPECT_EQ(menu->view()->frame(), (ui::Rect{8, 372, 374, 104}))
        << "without an arrow, centred on the row, as high as it asks, inside the screen margins";
    std::vector<MatchDetailSelectionActions> sent;
    rx::DisposeBag picks;
    picks.insert(actions.asObservable().subscribe([&](const MatchDetailSelectionActions& a) { sent.push_back(a); }));
    UIDriver driver(menu->view());
    // Lay the table out first, so that the cell showing "C2" exists when the driver looks for its
    // text.
    menu->tableView.lock()->layoutIfNeeded();
    ASSERT_TRUE(driver.tap("C2"));
    // The dismissal needs time to finish; only then is nothing presented any more.
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].competitionId, 2);
}

} // namespace
} // namespace drovo::test
