// The standings header as a person uses it: tapping column titles cycles
// their sort, clears the others and tells the section.
#include <gtest/gtest.h>

#include "Core/Scenes/Shared/Ranking/BaseRankingHeaderView.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Image.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// Stands in for a section and holds the sort the header reads and writes. The relay is returned by
// value, yet the tests see the header's changes through a different copy, so the copies share one
// stream.
class RankingSectionStub : public RankingSectionViewModel {
public:
    explicit RankingSectionStub(bool hidePoints, RankingSortModel current = {}) : hidePoints_(hidePoints), relay_(current) {}
    bool shouldHidePoints() const override { return hidePoints_; }
    rx::BehaviorRelay<RankingSortModel> sortingRelay() const override { return relay_; }

private:
    bool hidePoints_;
    rx::BehaviorRelay<RankingSortModel> relay_;
};

class RankingHeaderTest : public ShellTest {
protected:
    // The header is made after the shell is up and released before it goes down, so the view never
    // outlives the environment it was built in.
    void SetUp() override {
        ShellTest::SetUp();
        header = std::make_shared<BaseRankingHeaderView>();
    }
    void TearDown() override {
        header.reset();
        ShellTest::TearDown();
    }
    // A behavior relay replays its current value to a new subscriber; skip(1) drops that one, so
    // published holds just what later taps cause. Read the outcome from published, not from the
    // return value. The subscription writes into this fixture, so each test disposes it at the
    // end.
    std::vector<RankingSortModel> publishedBy(const std::shared_ptr<RankingSectionStub>& section) {
        published.clear();
        subscription = section->sortingRelay().asObservable().skip(1).subscribe(
            [this](const RankingSortModel& m) { published.push_back(m); });
        return {};
    }
    // Fires the button's action directly, without hit testing or layout.
    static void tap(const std::shared_ptr<SortButton>& button) { button->sendActions(ui::touchUpInside); }

    std::shared_ptr<BaseRankingHeaderView> header;
    std::vector<RankingSortModel> published;
    rx::Disposable subscription;
};

using S = SortButton::SortingState;
using T = RankingSortButtonType;

// Starting from no sort, the taps go ascending, descending and back to wild. The third one is
// published as well, so the section learns that the sort was removed, and the button loses its
// image.
TEST_F(RankingHeaderTest, ThreeTapsOnAColumnPublishAscendingDescendingWild) {
    ASSERT_TRUE(header->sortButtons && header->sortButtons->size() == 8u) << "outlets from the layout";
    auto section = std::make_shared<RankingSectionStub>(false);
    header->configure(section);
    publishedBy(section);
    auto played = header->playedGamesButton.lock();
    tap(played);
    tap(played);
    tap(played);
    EXPECT_EQ(published, (std::vector<RankingSortModel>{
                             {T::playedGames, S::ascending}, {T::playedGames, S::descending}, {T::playedGames, S::wild}}));
    EXPECT_EQ(played->image(ui::controlStateNormal), nullptr);
    subscription.dispose();
}

TEST_F(RankingHeaderTest, TappingAColumnClearsTheOthers) {
    // The section already sorts by goals, descending, so the header has something to clear when
    // another column is tapped.
    auto section = std::make_shared<RankingSectionStub>(false, RankingSortModel{T::goalScored, S::descending});
    header->configure(section);
    auto scored = header->goalScoredButton.lock();
    EXPECT_EQ(scored->currentState, S::descending) << "the section's current sort is shown";
    EXPECT_NE(scored->image(ui::controlStateNormal), nullptr);
    publishedBy(section);
    tap(header->pointsButton.lock());
    EXPECT_EQ(scored->currentState, S::wild);
    EXPECT_EQ(scored->image(ui::controlStateNormal), nullptr);
    EXPECT_EQ(header->pointsButton.lock()->currentState, S::ascending);
    // One tap gives one value. Resetting the goals column is a change of the buttons only and must
    // not publish a wild state of its own, which the section could take for the latest sort.
    EXPECT_EQ(published, (std::vector<RankingSortModel>{{T::points, S::ascending}}));
    subscription.dispose();
}

// Hiding the points column must not disturb the bindings of the others. After reuse the buttons go
// back to wild and are cut off from the old section.
TEST_F(RankingHeaderTest, HiddenPointsStillLetTheOthersSortAndReuseClearsEverything) {
    auto section = std::make_shared<RankingSectionStub>(true);
    header->configure(section);
    EXPECT_TRUE(header->pointsButton.lock()->isHidden());
    publishedBy(section);
    tap(header->wonGamesButton.lock());
    EXPECT_EQ(published, (std::vector<RankingSortModel>{{T::winGames, S::ascending}}));

    header->prepareForReuse();
    for (const auto& weak : *header->sortButtons) {
        EXPECT_EQ(weak.lock()->currentState, S::wild);
        EXPECT_EQ(weak.lock()->image(ui::controlStateNormal), nullptr);
    }
    // The header has no section now, so this tap must not reach the old relay: the count stays at
    // the 1 left by the tap before reuse.
    tap(header->wonGamesButton.lock());
    EXPECT_EQ(published.size(), 1u) << "the bindings went with the reuse";
    // The mapping between buttons and sort types works in both directions and survives reuse,
    // since it belongs to the layout and not to the section.
    EXPECT_EQ(header->sortType(*header->totalPointsButton.lock()), T::totalPoints);
    EXPECT_EQ(header->sortButton(T::drawGames), header->drawGamesButton.lock());
    subscription.dispose();
}

} // namespace
} // namespace drovo::test
