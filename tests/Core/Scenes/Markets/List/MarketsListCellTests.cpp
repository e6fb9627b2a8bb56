// A market's row: its model from a list item (kind description, dates in the
// device's zone by idiom, colour, pause border, kind icon, the more button
// only for administrators) and the row as a person sees it in the list.
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"

#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo::test {
namespace {

using MarketsListCells = MarketsScreenTest;

// 5 March 2025, 08:30 UTC: 09:30 in Rome.
const fnd::Date fifthOfMarch = fnd::Date::fromTimeIntervalSince1970(1741163400);

// Builds the row's item with fixed dates, the closing one 86400 seconds after the opening, and a
// fixed id, division and title. Status, kind and colour are the parameters because those are what
// the tests vary; the defaults give a standard market with a readable colour.
MarketsListItem cellItem(MarketsListItemStatus status, MarketsType kind = MarketsType::standard,
                         const std::string& color = "#1e90ff") {
    return MarketsListItem(fifthOfMarch, fifthOfMarch.addingTimeInterval(86400), "7", "12", "B", {"Mercato di marzo", color},
                           status, kind);
}

// Holds the current zone at Europe/Rome for the length of a scope. The zone is shared state, so
// the destructor clears it again even when an ASSERT leaves the test early; otherwise later tests
// would format their dates in Rome's time. Declare it before the model whose dates are checked.
class RomeZone {
public:
    RomeZone() { fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome")); }
    ~RomeZone() { fnd::TimeZone::setCurrent(std::nullopt); }
};

TEST(MarketsListCellText, OnlyTheFirstCharacterStaysUpperCase) {
    // The first letter is kept and the rest of its word is lowered: "ASTA smart" gives "Asta
    // smart", not just a raised first letter.
    EXPECT_EQ(MarketsListCellViewModel::capitalizedFirst("ASTA smart"), "Asta smart");
    EXPECT_EQ(MarketsListCellViewModel::capitalizedFirst("buste"), "Buste");
    // Empty text has no first character to raise and comes back empty.
    EXPECT_EQ(MarketsListCellViewModel::capitalizedFirst(""), "");
}

TEST_F(MarketsListCells, TheModelShowsTheMarketInTheDevicesZoneByIdiom) {
    // Rome is one hour ahead of UTC on both days, as summer time begins only at the end of March,
    // so 08:30 UTC reads 09:30 for the opening and for the closing a day later.
    RomeZone rome;
    enterLeague(std::nullopt);
    const auto item = cellItem(MarketsListItemStatus::running);
    MarketsListCellViewModel phone(item, true, {}, ui::UserInterfaceIdiom::phone);
    EXPECT_EQ(phone.title, "Mercato di marzo");
    EXPECT_EQ(phone.type, "Mercato standard");
    EXPECT_EQ(phone.startDate, "05/03/2025 - 09:30");
    EXPECT_EQ(phone.endDate, "06/03/2025 - 09:30");
    // The text "#1e90ff" is read as three hexadecimal pairs: 0x1e is 30, 0x90 is 144 and 0xff is
    // 255, each divided by 255, with alpha 1. The expected value is written as the same divisions
    // because the comparison is made on the whole colour with no tolerance.
    EXPECT_EQ(phone.color.light(), (ui::RGBA{0x1e / 255.0, 0x90 / 255.0, 0xff / 255.0, 1}));
    EXPECT_EQ(phone.typeImage, "markets_standard_icon");
    EXPECT_EQ(phone.id, "7");
    EXPECT_EQ(phone.division, "B");
    EXPECT_FALSE(phone.showPauseBorder) << "a running market has no border";
    EXPECT_TRUE(phone.moreButtonIsHidden) << "not an administrator";

    // The idiom is an argument, so one item can be shown both ways without a window. On a tablet
    // the year is dropped: "05/03/2025 - 09:30" becomes "05/03 - 09:30".
    MarketsListCellViewModel tablet(item, true, {}, ui::UserInterfaceIdiom::pad);
    EXPECT_EQ(tablet.startDate, "05/03 - 09:30");
    EXPECT_EQ(tablet.endDate, "06/03 - 09:30");
}

TEST_F(MarketsListCells, OnlyAPausedCurrentMarketHasTheBorderAndItsReason) {
    // The pause titles are looked up in the shared localization table, so their texts must be
    // there before the models are made.
    fnd::LocalizationTable::main().addTexts({{"markets.list_cell.pause_by_admin.title", "In pausa"},
                                             {"markets.list_cell.pause_by_match_day.title", "Pausa giornata"}});
    enterLeague(1);
    MarketsListCellViewModel paused(cellItem(MarketsListItemStatus::pausedByAdmin), true, {});
    EXPECT_TRUE(paused.showPauseBorder);
    EXPECT_EQ(paused.pauseTitle, "In pausa");
    EXPECT_FALSE(paused.moreButtonIsHidden) << "an administrator";
    // With false as the second argument the item is not in the current list. The pause title is
    // filled all the same, so a view has to go by showPauseBorder and not by whether pauseTitle
    // has text.
    MarketsListCellViewModel scheduled(cellItem(MarketsListItemStatus::pausedByMatchDay), false, {});
    EXPECT_FALSE(scheduled.showPauseBorder) << "only the current list shows pauses";
    EXPECT_EQ(scheduled.pauseTitle, "Pausa giornata");
}

TEST_F(MarketsListCells, AnUnreadableColourIsWhiteAndTheAdministratorsMarketHasNoIcon) {
    enterLeague(std::nullopt);
    // "blue" is a colour name and not a hexadecimal text, so the model falls back to opaque white.
    // The administrator's kind gives an empty image name and an empty description, which the row
    // must be able to take.
    MarketsListCellViewModel model(cellItem(MarketsListItemStatus::running, MarketsType::admin, "blue"), true, {});
    EXPECT_EQ(model.color.light(), (ui::RGBA{1, 1, 1, 1}));
    EXPECT_EQ(model.typeImage, "");
    EXPECT_EQ(model.type, "");
}

TEST_F(MarketsListCells, APausedRowShowsItsBorderAndARunningOneAClearOne) {
    fnd::LocalizationTable::main().addTexts({{"markets.list_cell.pause_by_admin.title", "In pausa"}});
    enterLeague(std::nullopt);
    // One page brings both cases: the first market runs and the second is paused by an
    // administrator, so the two rows are compared within the same list.
    answer("/ms/market/v1/currents/A", page({market("1"), market("2", 1, "admin")}));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    // The rows' classes are checked before the rows are fetched by index, so a different cell in
    // the list stops the test here and not at a null row below.
    ASSERT_EQ(cellClasses(), (std::vector<std::string>{"MarketsListCell", "MarketsListCell"}));
    auto running = marketCell(0), paused = marketCell(1);
    EXPECT_EQ(labelText(running->titleLabel.lock()), "Market 1");
    EXPECT_EQ(labelText(running->typeLabel.lock()), "Mercato standard");
    auto runningBox = running->containerView.lock();
    // The running row keeps a border 2 points wide and hides it with a clear colour. The width
    // therefore cannot tell a running row from a paused one; the alpha does, 0 against 1.
    EXPECT_EQ(runningBox->layer().borderWidth, 2);
    EXPECT_EQ(runningBox->layer().borderColor->light().alpha, 0) << "a running market's border is clear";
    EXPECT_TRUE(running->pauseLabelContainer.lock()->isHidden());
    EXPECT_TRUE(running->moreButton.lock()->isHidden()) << "not an administrator";

    auto pausedBox = paused->containerView.lock();
    EXPECT_EQ(pausedBox->layer().borderColor->light().alpha, 1);
    EXPECT_FALSE(paused->pauseLabelContainer.lock()->isHidden());
    EXPECT_TRUE(driver().findByText("In pausa"));
    EXPECT_EQ(running->marketIconImage.lock()->accessibilityLabel, "markets_standard_icon");
}

// Where a view of the row stands in the window.
ui::Rect rowRectOnWindow(const std::shared_ptr<const ui::View>& view) {
    // The labels, the button and the card may have different superviews, so their frames' origins
    // cannot be compared directly. Converting the view's own zero point gives a position in the
    // window, common to them all; the size is taken from the frame as it is.
    const auto origin = view->convertToWindow({0, 0});
    return {origin.x, origin.y, view->frame().size.width, view->frame().size.height};
}

TEST_F(MarketsListCells, TheKindStandsUnderTheNameAndTheDatesUnderTheirCaptionsSideBySide) {
    enterLeague(std::nullopt);
    answer("/ms/market/v1/currents/A", page({market("1")}));
    openMarkets();
    ASSERT_TRUE(waitForIdleList());
    // The layout pass a display refresh makes.
    window->layoutIfNeeded();
    auto cell = marketCell(0);
    ASSERT_TRUE(cell);
    const auto title = rowRectOnWindow(cell->titleLabel.lock()), type = rowRectOnWindow(cell->typeLabel.lock());
    const auto more = rowRectOnWindow(cell->moreButton.lock()), box = rowRectOnWindow(cell->containerView.lock());
    // The left edges must be equal, while the vertical check only asks that the kind begin at or
    // below the name's bottom edge, which leaves the gap between them free.
    EXPECT_EQ(type.origin.x, title.origin.x) << "the kind is aligned under the name";
    EXPECT_GE(type.origin.y, title.origin.y + title.size.height) << "the kind is under the name";
    EXPECT_LE(type.origin.x + type.size.width, more.origin.x) << "the kind stays clear of the more button";
    EXPECT_LE(title.origin.x + title.size.width, more.origin.x) << "the name stays clear of the more button";

    const auto startCaption = rowRectOnWindow(cell->startTitleLabel.lock()), start = rowRectOnWindow(cell->startDateLabel.lock());
    const auto endCaption = rowRectOnWindow(cell->endTitleLabel.lock()), end = rowRectOnWindow(cell->endDateLabel.lock());
    EXPECT_GE(start.origin.y, startCaption.origin.y + startCaption.size.height) << "the date is under its caption";
    EXPECT_GE(end.origin.y, endCaption.origin.y + endCaption.size.height);
    // Both dates must have the same top edge, so a caption that grows taller on one side only
    // would break this line even if each date stayed under its own caption.
    EXPECT_EQ(end.origin.y, start.origin.y) << "the two dates share a line";
    EXPECT_GE(endCaption.origin.x, startCaption.origin.x + startCaption.size.width) << "closing right of opening";
    EXPECT_LE(end.origin.x + end.size.width, box.origin.x + box.size.width) << "the closing date stays in the card";
}

} // namespace
} // namespace drovo::test
