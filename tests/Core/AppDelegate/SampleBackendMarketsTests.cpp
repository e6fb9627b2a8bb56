// The sample back-end past the landing: the league's competition detail is
// downloaded during the loading, and the side menu's markets entry shows the
// demo league's markets from its ledger, each list kind its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListContainerController.hpp"
#include "Core/Scenes/Markets/List/MarketsListController.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {
namespace {

class SampleBackendMarkets : public StartupTest {
protected:
    std::shared_ptr<MarketsListContainerController> markets() const {
        auto stack = rootStack();
        return stack ? std::dynamic_pointer_cast<MarketsListContainerController>(stack->topViewController()) : nullptr;
    }
    // The titles of the list's market rows, in order.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        auto screen = markets();
        auto collection = screen ? screen->controller->collectionView.lock() : nullptr;
        if (!collection) return out;
        // Only the rows on screen have cells: each row is scrolled to, as a person reads the list.
        for (int i = 0; i < collection->numberOfItems(0); ++i) {
            collection->scrollToItem({0, i}, false);
            collection->layoutIfNeeded();
            if (auto cell = std::dynamic_pointer_cast<MarketsListCell>(collection->cellForItem({0, i})))
                if (auto label = cell->titleLabel.lock(); label && label->text()) out.push_back(*label->text());
        }
        if (collection->numberOfItems(0) > 0) collection->scrollToItem({0, 0}, false);
        return out;
    }
    bool showsTitles(const std::vector<std::string>& expected) {
        return pump(
            [&] {
                settle();
                return titles() == expected;
            },
            10);
    }
};

TEST_F(SampleBackendMarkets, TheLoadingDownloadsTheCompetitionDetail) {
    storeDemoLogin();
    launch();
    loadToEnd();
    auto details = sent("/v2_legaCompetizioni/completa");
    ASSERT_FALSE(details.empty()) << "the league's competition is newer than the stored nothing";
    // The league's competitions are asked for at once, so they may arrive in any order.
    const bool asked101 = std::any_of(details.begin(), details.end(), [](const RecordedRequest& request) {
        const auto& query = request.query;
        for (std::size_t start = 0; start <= query.size();) {
            const auto end = std::min(query.find('&', start), query.size());
            if (query.compare(start, end - start, "id=101") == 0) return true;
            start = end + 1;
        }
        return false;
    });
    EXPECT_TRUE(asked101) << details.size() << " asked, the first " << details.front().query;
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto stored = realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(std::int64_t{101}));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nome(), "Campionato Demo");
}

TEST_F(SampleBackendMarkets, TheSideMenusMarketsEntryShowsTheDemoLeaguesMarkets) {
    storeDemoLogin();
    launch();
    loadToEnd();
    auto tabs = std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController());
    ASSERT_TRUE(tabs) << ui::dumpViewTree(*window());
    // The bar's hamburger button (a bar item's view, outside the window's tree).
    ASSERT_TRUE(tabs->sideMenuButton()->tap());
    settle();
    advance(1);
    ASSERT_TRUE(driver().tap(localizedString("side_menu_markets"))) << ui::dumpViewTree(*window());
    settle();
    advance(1);
    ASSERT_TRUE(markets()) << ui::dumpViewTree(*window());
    ASSERT_TRUE(showsTitles({"Mercato di settembre", "Asta smart", "Scambi d'autunno", "Mercato a quotazione", "Gestione rose",
                             "Buste chiuse", "Mercato a gettoni", "Svincoli segreti"}))
        << ui::dumpViewTree(*window());
    EXPECT_FALSE(sent("/ms/market/v1/currents/A").empty());

    auto toolbar = markets()->toolBar;
    window()->layoutIfNeeded();
    ASSERT_TRUE(driver().tapAt(toolbar->scheduledItem->convert({10, 10}, window().get())));
    EXPECT_TRUE(showsTitles({"Buste di gennaio", "Gettoni di febbraio", "Asta di Carnevale"}));
    window()->layoutIfNeeded();
    ASSERT_TRUE(driver().tapAt(toolbar->expiredItem->convert({10, 10}, window().get())));
    EXPECT_TRUE(showsTitles({"Mercato estivo"}));
}

} // namespace
} // namespace drovo::test
