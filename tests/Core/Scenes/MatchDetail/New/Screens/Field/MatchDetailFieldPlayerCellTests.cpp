// A starter on the pitch as a person sees him: up to three event icons and
// the "+N" badge, the compressed picture, the half-transparent ghost, and the
// grid of all his events opening in place with a shorter row centred.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCellViewModel.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;

class FieldPlayerCellTest : public DispatchTestMode {
protected:
    // The order matters: the resources are registered before instantiateNib looks the cell up by
    // its type name. The fatal assertion at the end keeps a test body from running with a null
    // cell.
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerUIKitResources();
        registerMatchDetailSceneResources();
        cell = std::dynamic_pointer_cast<MatchDetailFieldPlayerCell>(
            ui::LayoutBuilderRegistry::shared().instantiateNib(MatchDetailFieldPlayerCell::typeName));
        ASSERT_TRUE(cell);
    }
    // `names` become the icons in order and `extra` the number in the badge. The two are
    // independent here, so a test can pair them in ways the view model's own factory would not.
    static MatchDetailFieldPlayerCellViewModel withIcons(std::vector<std::string> names, std::int64_t extra) {
        MatchDetailFieldPlayerCellViewModel model;
        model.name = "Rossi";
        model.verticalEventsImageNames = std::move(names);
        model.extraEvents = extra;
        return model;
    }
    // Reads the three icon outlets from first to third. The outlets are weak pointers, because the
    // view tree owns the views, so each is locked for the read.
    std::vector<bool> iconsHidden() const {
        return {cell->firstEventImageView.lock()->isHidden(), cell->secondEventImageView.lock()->isHidden(),
                cell->thirdEventImageView.lock()->isHidden()};
    }
    std::shared_ptr<MatchDetailFieldPlayerCell> cell;
};

TEST_F(FieldPlayerCellTest, ThreeIconsAndTheCountOfTheRest) {
    // Three icons and a count are given together. The cell shows both as told; choosing how many
    // events become icons is left to the view model.
    cell->configure(withIcons({"Goal", "Ammonito", "Assist"}, 2));
    EXPECT_EQ(cell->playerNameLabel.lock()->text(), "Rossi");
    EXPECT_EQ(iconsHidden(), (std::vector<bool>{false, false, false}));
    ASSERT_FALSE(cell->extraEventsView.lock()->isHidden());
    EXPECT_EQ(cell->extraEventsView.lock()->numberOfEventsLabel()->text(), "+2");

    // The cell is recycled as a collection view would do it. The second model has one icon and no
    // extras, so icons two and three and the badge have to disappear again.
    cell->prepareForReuse();
    cell->configure(withIcons({"Goal"}, 0));
    EXPECT_EQ(iconsHidden(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(cell->extraEventsView.lock()->isHidden());

    cell->prepareForReuse();
    auto hidden = withIcons({"Goal", "Goal"}, 5);
    // This flag wins over the content: two names and a count of 5 are present, yet neither icons
    // nor badge are shown.
    hidden.areVerticalEventsHidden = true;
    cell->configure(hidden);
    EXPECT_EQ(iconsHidden(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(cell->extraEventsView.lock()->isHidden());
}

TEST_F(FieldPlayerCellTest, CompressedPictureAndTheHalfTransparentGhost) {
    auto model = withIcons({}, 0);
    // The model's picture height goes into the constraint as its constant, 10 for the compressed
    // figure. Transparency is applied to the content view, so the whole figure fades and not just
    // the picture.
    model.playerImageHeight = MatchDetailFieldPlayerCellViewModel::compactImageHeight;
    model.isTransparent = true;
    cell->configure(model);
    EXPECT_EQ(cell->playerImageHeightConstraint.lock()->constant(), 10);
    EXPECT_EQ(cell->contentView()->alpha(), 0.5);
    cell->prepareForReuse();
    // An ordinary model after reuse must bring back both values, or a recycled cell would keep the
    // compressed picture and the half alpha of the player before.
    cell->configure(withIcons({}, 0));
    EXPECT_EQ(cell->playerImageHeightConstraint.lock()->constant(), MatchDetailFieldPlayerCellViewModel::imageHeight);
    EXPECT_EQ(cell->contentView()->alpha(), 1);
}

TEST_F(FieldPlayerCellTest, TheGridOpensInPlaceWithAShorterRowCentred) {
    auto model = withIcons({"Goal", "Goal", "Goal"}, 2);
    // Each group becomes one section of the grid: four events in the first, one in the second.
    model.events = {{"", {E::goalScored, E::goalScored, E::goalScored, E::yellowCard}}, {"", {E::assist}}};
    cell->configure(model);
    EXPECT_TRUE(cell->eventCollectionViewContainer.lock()->isHidden());
    EXPECT_EQ(cell->numberOfItems(0), 4);
    EXPECT_EQ(cell->numberOfItems(1), 1);
    // A section past the last group answers 0 and does not index out of range.
    EXPECT_EQ(cell->numberOfItems(2), 0);

    // Opening swaps the contents: the grid's container appears while picture, icons and badge are
    // hidden. Until this call configure has filled the groups but left the container closed.
    cell->showEventsCollection();
    EXPECT_FALSE(cell->eventCollectionViewContainer.lock()->isHidden());
    EXPECT_TRUE(cell->playerImageView.lock()->isHidden());
    EXPECT_EQ(iconsHidden(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(cell->extraEventsView.lock()->isHidden());

    auto grid = cell->eventCollectionView.lock();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->numberOfSections(), 2);
    auto layout = grid->collectionViewLayout();
    ASSERT_TRUE(layout);
    // No layout pass has run on the grid, so the layout is prepared by hand before its attributes
    // are read.
    layout->prepare();
    auto first = layout->layoutAttributesForItem({0, 0});
    auto lone = layout->layoutAttributesForItem({1, 0});
    ASSERT_TRUE(first && lone);
    EXPECT_EQ(first->frame.origin.x, 0);
    EXPECT_EQ(first->frame.size.width, 16);
    // Four items of 16 make a full row of 64, so a single one is centred at (64 − 16) / 2 = 24.
    // Its row starts at 18, which is 16 for the first row and a gap of 2, and the content ends at
    // 18 + 16 = 34.
    EXPECT_EQ(lone->frame.origin.x, 24);
    EXPECT_EQ(lone->frame.origin.y, 18);
    EXPECT_EQ(layout->collectionViewContentSize().height, 34);
    // The container's height follows the content, so it has to change with the number of rows.
    EXPECT_EQ(cell->eventCollectionViewHeightConstraint.lock()->constant(), 34);

    // Reuse closes the grid and also drops the groups; otherwise the next player could open the
    // previous one's events.
    cell->prepareForReuse();
    EXPECT_TRUE(cell->eventCollectionViewContainer.lock()->isHidden());
    EXPECT_EQ(cell->numberOfItems(0), 0);
}

// The pitch gives each figure a share of its width: five across a phone's
// line, four across a tablet's. The figure stays inside it: the picture
// centred on top, the name across the cell under it, the pill under the name.
TEST_F(FieldPlayerCellTest, TheFigureStaysInsideTheCellThePitchGivesIt) {
    // One cell passes through all three sizes, so its constraints must follow the frame and not
    // the size it was first laid out at. The trace puts the width into a failure's message.
    for (const ui::Size size : {ui::Size{70, 81}, ui::Size{88, 81}, ui::Size{166, 180}}) {
        SCOPED_TRACE(size.width);
        cell->setFrame({0, 0, size.width, size.height});
        cell->configure(withIcons({"Goal"}, 0));
        cell->layoutIfNeeded();
        // These are copies from the layout with one icon. The checks further down compare icons
        // and badge with them after the cell has been configured again.
        const auto picture = cell->playerImageView.lock()->frame();
        const auto name = cell->playerNameLabel.lock()->frame();
        const auto pill = cell->capsuleView.lock()->frame();
        EXPECT_NEAR(picture.midX(), size.width / 2, 0.5) << "the picture is centred";
        // The picture's constraint is half the cell's height plus the model's constant of −2: 81 /
        // 2 − 2 = 38.5, and 88 for the cell of 180.
        EXPECT_NEAR(picture.height(), size.height / 2 - 2, 0.5) << "half the figure's height, less the model's 2";
        EXPECT_DOUBLE_EQ(picture.width(), picture.height());
        EXPECT_GE(name.minY(), picture.maxY()) << "the name is under the picture";
        EXPECT_DOUBLE_EQ(name.minX(), 2) << "a little short of the figure's sides: neighbours' names never touch";
        EXPECT_DOUBLE_EQ(name.width(), size.width - 4) << "the name has the figure's width, not more";
        EXPECT_GE(pill.minY(), name.maxY());
        EXPECT_LE(pill.maxY(), size.height) << "the pill ends inside the figure";
        EXPECT_GE(pill.minX(), 0);
        EXPECT_LE(pill.maxX(), size.width);
        // A long name is drawn whole, shrunk within its label's smallest size.
        for (const char* longName : {"Sandoval Federico", "Quaglia Andrea", "Lindqvist Jonas"}) {
            cell->configure([&] {
                auto model = withIcons({}, 0);
                model.name = longName;
                return model;
            }());
            auto label = cell->playerNameLabel.lock();
            // Works out the font the label would really draw with. Shrinking stops at the minimum
            // scale factor, so a name too long even at that size still measures wider than the
            // label and fails below.
            const ui::Font drawn = label->adjustsFontSizeToFitWidth
                                       ? ui::fontShrunkToFit(longName, label->font, name.width(), label->minimumScaleFactor)
                                       : label->font;
            EXPECT_LE(ui::GraphicsContext::measureText(longName, drawn).width, name.width()) << longName << " is cut";
        }
        cell->prepareForReuse();
        cell->configure(withIcons({"Goal"}, 0));
        // The first icon at the picture's side, at its top.
        const auto icon = cell->firstEventImageView.lock()->frame();
        EXPECT_DOUBLE_EQ(icon.minY(), picture.minY());
        EXPECT_GE(icon.minX(), picture.maxX());
        // Three icons end with the picture, above the name; the "+N" badge
        // takes the third one's place.
        cell->prepareForReuse();
        cell->configure(withIcons({"Goal", "Ammonito", "Assist"}, 0));
        cell->layoutIfNeeded();
        const auto third = cell->thirdEventImageView.lock()->frame();
        EXPECT_LE(third.maxY(), name.minY() + 0.01) << "the third icon stays clear of the name";
        // Sixteen is an upper limit, not a fixed size. Beside a picture of 38.5 points three full
        // icons would need 48, so in the low cells they have to shrink.
        EXPECT_LE(third.height(), 16);
        EXPECT_GE(third.minY(), cell->secondEventImageView.lock()->frame().maxY() - 0.01);
        cell->prepareForReuse();
        // This is the pairing the view model makes for five events: two icons and a badge for the
        // other three.
        cell->configure(withIcons({"Goal", "Ammonito"}, 3));
        cell->layoutIfNeeded();
        const auto extra = cell->extraEventsView.lock()->frame();
        // The third icon is hidden here but still takes part in layout, so its frame can serve as
        // the place where the badge should be.
        EXPECT_NEAR(extra.midY(), cell->thirdEventImageView.lock()->frame().midY(), 0.01);
        EXPECT_LE(extra.maxY(), name.minY() + 0.01) << "the badge stays clear of the name";
    }
}

} // namespace
} // namespace drovo::test
