// The sheet as a person sees it: its sections laid out one under another,
// a tap on the league or competition row opening that menu on the row, a
// tap on a match closing the sheet before the scene changes match.
#include <gtest/gtest.h>

#include <sstream>

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionCells.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuViewModel.hpp"
#include "MatchDetailSelectionTestSupport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using SectionKind = MatchDetailSelectionSectionType::Kind;

// The league switch answering at once.
class SwitchAtOnce : public MatchDetailSelectionChangeLeagueRepository {
public:
    // The answer comes before the call returns, so a test using this waits for the sheet alone and
    // never for a league switch. The completion may be empty and is then skipped.
    void changeLeague(const RLM_Drovo&, Completion completion) override {
        if (completion) completion(std::nullopt);
    }
};

// SetUp() fills the database, and present() then opens the view model and puts the sheet on
// screen. Whatever a test wants to vary, such as the deadline, team names or the league switch,
// has to be set between the two, because the sheet is built from what it finds when it opens.
class MatchDetailSelectionScreenTest : public MatchDetailSelectionTest {
protected:
    void SetUp() override {
        MatchDetailSelectionTest::SetUp();
        storeScene();
        storeLeague(12, "Lega Alfa");
        // League 12 is stored in two forms: through storeLeague() and as this visible entry, the
        // type that changeLeague() takes.
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = 12;
        entry->nome = "Lega Alfa";
        entry->visibile = true;
        RealmManager::shared().saveObject(entry);
        recordShared();
    }
    // The sheet presented over a root, laid out.
    void present(const std::shared_ptr<MatchDetailStaticModel>& model) {
        // This must come first, since the controller below is constructed with the view model that
        // opening provides.
        open(model);
        root = std::make_shared<ui::ViewController>();
        show(root);
        sheet = std::make_shared<MatchDetailSelectionController>(viewModel);
        // Presented without animation, then settled and laid out, so that frames, headers and
        // cells can be read as soon as present() returns.
        root->present(sheet, false);
        settle();
        collection()->layoutIfNeeded();
    }
    std::shared_ptr<ui::CollectionView> collection() const { return sheet->collectionView.lock(); }
    // Describes the current layout for failure messages, one line per header or item, in the form
    // "item 2.0: x,y widthxheight" for the first row of the third section. Both header kinds are
    // tried for every section, and one that a section lacks is passed over.
    std::string frames() const {
        std::ostringstream out;
        auto view = collection();
        for (int s = 0; s < view->numberOfSections(); ++s) {
            for (const char* kind :
                 {MatchDetailSelectionFavouritesHeaderView::typeName, MatchDetailSelectioMatchesHeader::typeName})
                if (auto header = view->supplementaryView(kind, {s, 0})) {
                    const auto f = header->frame();
                    out << "header " << s << ": " << f.minX() << "," << f.minY() << " " << f.width() << "x" << f.height() << "\n";
                }
            for (int i = 0; i < view->numberOfItems(s); ++i)
                if (auto attributes = view->layoutAttributesForItem({s, i})) {
                    const auto f = attributes->frame;
                    out << "item " << s << "." << i << ": " << f.minX() << "," << f.minY() << " " << f.width() << "x"
                        << f.height() << "\n";
                }
        }
        return out.str();
    }
    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<MatchDetailSelectionController> sheet;
};

TEST_F(MatchDetailSelectionScreenTest, SectionsStackWithTheirHeadersInsetsAndSpacing) {
    present(sceneModel("m1"));
    auto view = collection();
    // The scene is not live, so there is no favourites section: league, competition and matches
    // are sections 0, 1 and 2.
    ASSERT_EQ(view->numberOfSections(), 3);
    auto leagueHeader = view->supplementaryView(MatchDetailSelectioMatchesHeader::typeName, {0, 0});
    auto competitionHeader = view->supplementaryView(MatchDetailSelectioMatchesHeader::typeName, {1, 0});
    auto matchesHeader = view->supplementaryView(MatchDetailSelectioMatchesHeader::typeName, {2, 0});
    // The views and attributes are dereferenced from here on, so a missing one has to stop the
    // test.
    ASSERT_TRUE(leagueHeader && competitionHeader && matchesHeader) << frames();
    auto league = view->layoutAttributesForItem({0, 0});
    auto competition = view->layoutAttributesForItem({1, 0});
    auto firstMatch = view->layoutAttributesForItem({2, 0});
    ASSERT_TRUE(league && competition && firstMatch);

    EXPECT_DOUBLE_EQ(leagueHeader->frame().height(), 22) << frames();
    EXPECT_DOUBLE_EQ(leagueHeader->frame().width(), view->bounds().width());
    // Gaps are measured from one edge to the next and not as absolute positions, so a row that
    // changes height does not upset the checks below it.
    EXPECT_DOUBLE_EQ(league->frame.minY() - leagueHeader->frame().maxY(), 16) << "the row 16 under its header\n" << frames();
    EXPECT_DOUBLE_EQ(competitionHeader->frame().minY() - league->frame.maxY(), 8) << "8 between sections\n" << frames();
    EXPECT_DOUBLE_EQ(competition->frame.minY() - competitionHeader->frame().maxY(), 16) << frames();
    EXPECT_DOUBLE_EQ(matchesHeader->frame().minY() - competition->frame.maxY(), 8) << frames();
    EXPECT_DOUBLE_EQ(matchesHeader->frame().height(), 20) << "an estimated header keeps its estimate\n" << frames();
    // The matches section has its own numbers: a header of 20 and a gap of 20 under it, against
    // the 16 used for the two sections above.
    EXPECT_DOUBLE_EQ(firstMatch->frame.minY() - matchesHeader->frame().maxY(), 20) << frames();
    EXPECT_DOUBLE_EQ(firstMatch->frame.width(), view->bounds().width());
}

TEST_F(MatchDetailSelectionScreenTest, FavouritesComeFirstUnderTheirTallHeader) {
    // A past deadline together with a live scene adds the favourites section, which moves the
    // league from section 0 to section 1.
    setDeadline(-60);
    present(sceneModel("m1", 7, true));
    auto view = collection();
    ASSERT_EQ(view->numberOfSections(), 4);
    auto header = view->supplementaryView(MatchDetailSelectionFavouritesHeaderView::typeName, {0, 0});
    ASSERT_TRUE(header) << frames();
    EXPECT_DOUBLE_EQ(header->frame().minY(), 0);
    EXPECT_DOUBLE_EQ(header->frame().height(), 72) << frames();
    auto empty = view->layoutAttributesForItem({0, 0});
    ASSERT_TRUE(empty);
    // The header covers 0 to 72 and the row starts right there, with no gap as in the other
    // sections. At 66 high it ends at 138, so the league's header follows at 146, after the usual
    // 8 between sections.
    EXPECT_DOUBLE_EQ(empty->frame.minY(), 72) << frames();
    // No favourites yet: the row holds its icon and text, no more, so the
    // league follows it without a gap.
    EXPECT_DOUBLE_EQ(empty->frame.height(), 66) << frames();
    auto leagueHeader = view->supplementaryView(MatchDetailSelectioMatchesHeader::typeName, {1, 0});
    ASSERT_TRUE(leagueHeader) << frames();
    EXPECT_DOUBLE_EQ(leagueHeader->frame().minY() - empty->frame.maxY(), 8) << frames();
}

TEST_F(MatchDetailSelectionScreenTest, ALeagueOrCompetitionRowOpensItsMenuOnTheRow) {
    present(sceneModel("m1"));
    auto view = collection();
    UIDriver driver(sheet->view());
    ASSERT_TRUE(driver.tap("Lega Alfa"));
    settle();
    ASSERT_EQ(router->kinds(), std::vector<MatchDetailRoute::Kind>{MatchDetailRoute::Kind::showSelectionMenu});
    ASSERT_TRUE(router->routes[0].selectionMenu);
    // The very same cell object is expected, not merely an equal position, because the popover
    // takes its anchor from this view.
    EXPECT_EQ(router->routes[0].selectionMenu->sourceView.lock(), view->cellForItem({0, 0}))
        << "the menu points at the tapped row";
    // The router only records the menu's route and shows nothing, so what is presented here is the
    // sheet itself. That is also why the next row can be tapped without closing a menu first.
    EXPECT_TRUE(navigation->presentedViewController()) << "the sheet stays under the menu";

    ASSERT_TRUE(view->tapItem({1, 0}));
    settle();
    ASSERT_EQ(router->routes.size(), 2u);
    // Routes accumulate, so the competition's menu is the second one.
    EXPECT_EQ(router->routes[1].selectionMenu->sourceView.lock(), view->cellForItem({1, 0}));
}

TEST_F(MatchDetailSelectionScreenTest, AMatchRowClosesTheSheetThenChangesMatch) {
    // The row is found by the text it shows, so team 3 needs a name before the sheet opens; it
    // plays in m2, not in the match the scene is on.
    storeTeam(1, "Uno");
    storeTeam(3, "Tre");
    // Replaced before present(), which opens the view model that uses it.
    changeLeagues = std::make_shared<SwitchAtOnce>();
    present(sceneModel("m1"));
    // Starts as true so that the last check also fails if no change of match ever arrives.
    bool sheetShownAtPick = true;
    bag.insert(sharedActions.asObservable().subscribe([&](const MatchDetailSharedActions& a) {
        if (a.kind == MatchDetailSharedActions::Kind::changeMatch)
            sheetShownAtPick = navigation->presentedViewController() != nullptr;
    }));
    UIDriver driver(sheet->view());
    ASSERT_TRUE(driver.tap("Tre"));
    // Nothing has run between the tap and this line, so the dismissal is still pending. Only
    // settle() lets it end and the action follow.
    EXPECT_TRUE(recordedShared.empty()) << "nothing before the dismissal ends";
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    ASSERT_EQ(recordedShared.size(), 1u);
    EXPECT_EQ(recordedShared[0].kind, MatchDetailSharedActions::Kind::changeMatch);
    EXPECT_EQ(recordedShared[0].matchIdentifier.matchPK, "m2");
    // The value was taken at the moment the action was sent: by then the sheet was already gone,
    // so the scene does not change match underneath it.
    EXPECT_FALSE(sheetShownAtPick);
}

} // namespace
} // namespace drovo::test
