// One event icon: which image each event gets, with or without the older
// assist icon, mirrored or not, and no event at all.
#include <gtest/gtest.h>

#include "Core/Scenes/LiveSerieA/LiveSerieATestSupport.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;

// The cell is instantiated from its registered layout, so its image view is the one the layout
// connected. The cell's own reference has to be locked, and the fixture keeps the result for the
// length of a test. Each test configures this one cell again and again, as a reusing collection
// would, so a value left over from an earlier configuration shows up as a failure.
class EventIconCell : public LiveSerieATest {
protected:
    void SetUp() override {
        LiveSerieATest::SetUp();
        cell = std::dynamic_pointer_cast<MatchDetailPlayerImagesCollectionCell>(
            ui::LayoutBuilderRegistry::shared().instantiateNib(MatchDetailPlayerImagesCollectionCell::typeName));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(cell);
        image = cell->eventImageView.lock();
        ASSERT_TRUE(image);
    }
    // A missing image reads as an empty name, so it fails the comparison instead of dereferencing
    // null.
    std::string shownName() const { return image->image ? image->image->name() : ""; }
    std::shared_ptr<MatchDetailPlayerImagesCollectionCell> cell;
    std::shared_ptr<ui::ImageView> image;
};

TEST_F(EventIconCell, EachEventGetsItsIconAndTheOldAssistIconStandsForEveryAssist) {
    struct Case {
        E event;
        bool oldAssist;
        std::string name;
    };
    // With the flag set, the gold, plain, soft and involuntary assists share one icon; without it,
    // gold and involuntary have their own. Substitute appears with both values to show that the
    // flag leaves other events alone.
    const Case cases[] = {
        {E::substitute, false, "Entrato"},
        {E::substitute, true, "Entrato"},
        {E::injured, false, "Infortunato"},
        {E::yellowCard, true, "Ammonito"},
        {E::substituted, false, "Uscito"},
        {E::drawClonchingGoal, true, "GolPareggio"},
        {E::goldAssist, false, "AssistGold"},
        {E::goldAssist, true, "Assist_Old"},
        {E::assist, true, "Assist_Old"},
        {E::softAssist, true, "Assist_Old"},
        {E::involuntaryAssist, true, "Assist_Old"},
        {E::involuntaryAssist, false, "AssistInv"},
        {E::liveAvailable, false, "late_vote.icon"},
        {E::switchExecuted, true, "SwitchEffettuato"},
    };
    // There is no prepareForReuse() between the cases, so each configure() has to replace the
    // previous icon by itself.
    for (const auto& c : cases) {
        cell->configure(c.event, false, c.oldAssist);
        EXPECT_FALSE(image->isHidden());
        EXPECT_EQ(shownName(), c.name) << static_cast<int>(c.event) << (c.oldAssist ? " old assist" : "");
    }
}

TEST_F(EventIconCell, MirroringIsReplacedByTheNextConfigurationAndNoEventHidesTheImage) {
    cell->configure(E::goalScored, true, true);
    EXPECT_EQ(image->transform(), ui::AffineTransform::scale(-1, 1));
    // The same event without mirroring must restore the identity, or a reused cell would stay
    // flipped.
    cell->configure(E::goalScored, false, true);
    EXPECT_EQ(image->transform(), ui::AffineTransform::identity());

    // A clean sheet has no icon: the image is shown empty, not hidden.
    cell->configure(E::cleanSheet, false, true);
    EXPECT_FALSE(image->isHidden());
    // The goal's icon was set just before, so an empty image proves that configure() clears it.
    EXPECT_FALSE(image->image);
    cell->configure(E::malusEvent, false, false);
    EXPECT_FALSE(image->isHidden());
    EXPECT_FALSE(image->image);

    cell->configure(std::nullopt, false, true);
    EXPECT_TRUE(image->isHidden());
    // Hiding must not stick: the next event shows the image again, and prepareForReuse() then
    // hides it without needing a new configuration.
    cell->configure(E::assist, false, true);
    EXPECT_FALSE(image->isHidden());
    cell->prepareForReuse();
    EXPECT_TRUE(image->isHidden());
}

} // namespace
} // namespace drovo::test
