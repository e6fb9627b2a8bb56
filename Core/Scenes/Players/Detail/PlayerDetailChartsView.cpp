/*
 * Builds the column of a player's charts and fills it from a view model: bonus and malus bars,
 * grades chart, rates chart and attendance strip, with their legends and no-data labels. The
 * constructor creates and stacks the parts, registers the two cell types and lets the rows'
 * heights follow their content; bind then feeds the rows, shows the parts that apply and sets up
 * both charts. A bar cell works with empty lengths: configure stores them as constraint constants
 * and layoutSubviews turns them into frames. The helpers that measure the blank no bar reaches
 * repeat the cell's formula, so the two must change together. scrollToLastMatchday relies on the
 * index path that bind keeps.
 */
#include "Core/Scenes/Players/Detail/PlayerDetailChartsView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailAttendanceCellViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailBarChartCellViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailChartsViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Takes channels on the 0 to 255 scale, so 85 becomes about 0.333.
ui::Color playerChartsRGB(double r, double g, double b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// Both items are empty, so the constraint ties no views together. The bar cell uses the constant
// as a stored length, which its layoutSubviews reads.
std::shared_ptr<ui::LayoutConstraint> playerChartsConstraint(ui::LayoutAttribute attribute, double constant) {
    return std::make_shared<ui::LayoutConstraint>(std::weak_ptr<ui::View>{}, attribute, ui::LayoutRelation::equal,
                                                  std::weak_ptr<ui::View>{}, attribute, 1, constant);
}

std::shared_ptr<ui::Label> playerChartsLabel(ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

std::shared_ptr<ui::CollectionView> playerChartsRow(ui::Identifier::Set identifier, ui::Rect frame, ui::Size item) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    layout->itemSize = item;
    // The smallest gaps. The bars' row gets a wider line spacing in layoutSubviews of the charts
    // view, but never less than 4.
    layout->minimumLineSpacing = 4;
    layout->minimumInteritemSpacing = 4;
    auto row = std::make_shared<ui::CollectionView>(frame, layout);
    row->accessibilityIdentifier = std::move(identifier);
    return row;
}

void playerChartsAxis(ui::ChartAxis& axis, const ui::Color& colour) {
    axis.labelFont = latoFont(LatoFace::medium, 10);
    axis.labelTextColor = colour;
    axis.axisLineColor = colour;
    axis.drawGridLinesEnabled = false;
}

void playerChartsEmptyText(ui::ChartView& chart) {
    chart.noDataText = localizedString("no_data");
    chart.noDataFont = latoFont(LatoFace::medium, 12);
    chart.noDataTextColor = playerChartsRGB(85, 85, 85);
}

// What each look of a bar means, in a row: a dot of the bar's colour before
// its text; the no-grade symbol stands for the white stub.
void playerChartsBarsLegend(ui::View& legend, const std::shared_ptr<RoundedView>& noGrade) {
    struct Entry {
        const char* text;
        // Without a colour the entry uses the symbol handed in by the caller instead of a new dot.
        std::optional<ui::Color> colour;
    };
    const Entry entries[] = {{"Bonus", playerChartsRGB(153, 235, 110)},
                             {"Malus", playerChartsRGB(242, 26, 60)},
                             {"Senza bonus", playerChartsRGB(199, 199, 199)},
                             {"S.V.", std::nullopt}};
    // The left edge of the current entry: its text starts 16 further and the next entry 14 past
    // the text's end. A text 30 wide at x 0 spans 16 to 46, so the next dot starts at 60.
    double x = 0;
    int index = 0;
    for (const auto& entry : entries) {
        std::shared_ptr<RoundedView> dot = entry.colour ? std::make_shared<RoundedView>(ui::Rect{x, 6, 12, 12}) : noGrade;
        if (entry.colour) {
            dot->setBackgroundColor(*entry.colour);
            dot->accessibilityIdentifier = "PlayerDetail.bonusLegend.symbol" + std::to_string(index);
        }
        // The caller's symbol was made at its own place, so it has to be moved to this entry's x
        // like the others.
        dot->setFrame({x, 6, 12, 12});
        legend.addSubview(dot);
        auto label = playerChartsLabel("PlayerDetail.bonusLegend.text" + std::to_string(index), {x + 16, 0, 0, 24});
        label->font = latoFont(LatoFace::medium, 12);
        label->textColor = playerChartsRGB(85, 85, 85);
        label->setText(std::string(entry.text));
        auto frame = label->frame();
        // Measured only after the font and the text are set, as the size depends on both; rounded
        // up so that a fraction of a point does not cut the last letter.
        frame.size.width = std::ceil(label->intrinsicContentSize().width);
        label->setFrame(frame);
        legend.addSubview(label);
        x = frame.maxX() + 14;
        ++index;
    }
}

// Shows or hides a part of the charts' column with the box that insets it,
// so a hidden part leaves no room behind.
void playerChartsShow(ui::View& part, bool shown) {
    part.setHidden(!shown);
    // A part that sits straight in a stack view has no box of its own, and hiding that parent
    // would hide the whole column, so only other parents follow the part.
    if (auto box = part.superview(); box && !std::dynamic_pointer_cast<ui::StackView>(box)) box->setHidden(!shown);
}

// A bar cell's height and its bars' full length, as its layout sets them.
constexpr double barsColumnHeight = 220, barsFullHeight = 80;

// The top of the bonus side that no bar of the season reaches (all of it in
// a season without a bonus): each bar's empty share above it, as its cell
// sizes it.
double unreachedBonusShare(const PlayerDetailChartsViewModel& model) {
    // Starts at the full 80, which is also the result when no day has a bonus.
    double least = barsFullHeight;
    for (const auto& cell : model.bonusCells)
        if (cell && cell->bonus)
            least = std::min(least, cell->positiveConstraint == 1
                                        ? barsFullHeight
                                        : cell->positiveConstraint * PlayerDetailBarChartCell::scalingFactor * barsFullHeight);
    return std::max(0.0, least);
}

// The part of the malus side, under the day's number, that no bar of the
// season reaches: a column ends 8 points under its lowest malus and its value
// (or under the stubs of the days without either).
double unreachedMalusShare(const PlayerDetailChartsViewModel& model) {
    // The malus side is 220 - 120 = 100 high. A bar filled to 50 reaches 50 + 20 = 70 with its
    // value's line and leaves 100 - 70 - 8 = 22 unreached; a full bar reaches 100, and the result
    // of -8 is raised to 0.
    constexpr double side = barsColumnHeight - 120, valueLine = 4 + 16, margin = 8;
    double reach = 0;
    for (const auto& cell : model.bonusCells) {
        // An empty entry draws nothing, so it cannot claim any room.
        if (!cell) continue;
        if (cell->malus) {
            // The empty length as the cell computes it: a share of exactly 1 is the whole bar,
            // without the scaling factor.
            const double empty = cell->negativeConstraint == 1
                                     ? barsFullHeight
                                     : cell->negativeConstraint * PlayerDetailBarChartCell::scalingFactor * barsFullHeight;
            reach = std::max(reach, std::clamp(barsFullHeight - empty, 0.0, barsFullHeight) + valueLine);
        } else if (!cell->bonus) {
            // A stub leaves noDataScalingFactor of its side empty and has no value under it, so no
            // line is added. A day with only a bonus hides its malus bar and adds nothing.
            reach = std::max(reach, (1 - PlayerDetailBarChartCell::noDataScalingFactor) * barsFullHeight);
        }
    }
    return std::max(0.0, side - reach - margin);
}

// What each colour of the attendance strip means, in a row under it.
std::shared_ptr<ui::StackView> playerChartsAttendanceLegend() {
    struct Entry {
        const char* text;
        ui::Color colour;
    };
    const Entry entries[] = {{"Intera gara", playerChartsRGB(144, 221, 126)},
                             {"Parte di gara", playerChartsRGB(255, 200, 75)},
                             {"In panchina", playerChartsRGB(203, 119, 255)},
                             {"Non in campo", playerChartsRGB(255, 108, 108)}};
    layout::Views items;
    int index = 0;
    for (const auto& entry : entries) {
        auto square = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
        square->accessibilityIdentifier = "PlayerDetail.attendanceLegend.symbol" + std::to_string(index);
        square->setBackgroundColor(entry.colour);
        layout::fixSize(*square, 12, 12);
        auto label = playerChartsLabel("PlayerDetail.attendanceLegend.text" + std::to_string(index), {});
        label->font = latoFont(LatoFace::medium, 11);
        label->textColor = playerChartsRGB(85, 85, 85);
        label->setText(std::string(entry.text));
        items.push_back(layout::row(4, {square, label}, layout::Align::center));
        ++index;
    }
    // The entries at their own widths from the leading edge; the rest of the row is empty.
    auto rest = std::make_shared<ui::View>();
    rest->accessibilityIdentifier = "PlayerDetail.attendanceLegend.rest";
    // Being last in the row, this view can take the spare width, so the squares and texts need not
    // stretch.
    items.push_back(rest);
    return layout::row(10, items, layout::Align::center);
}

} // namespace

// ---- cells

PlayerDetailBarChartCell::PlayerDetailBarChartCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 36, barsColumnHeight}) {
    auto& content = *contentView();
    content.setFrame(bounds());
    // The untrimmed column from top to bottom: bonus value 0 to 16, bonus bar 16 to 96, day 100 to
    // 116, malus bar 120 to 200, malus value 204 to 220. layoutSubviews repeats these offsets, so
    // they have to change in both places.
    positiveValueLabel = playerChartsLabel("PlayerDetailBarChartCell.bonus", {0, 0, 36, 16});
    positiveValuesBar = std::make_shared<ui::View>(ui::Rect{8, 16, 20, barsFullHeight});
    positiveValuesBar->accessibilityIdentifier = "PlayerDetailBarChartCell.bonusBar";
    axisLabel = playerChartsLabel("PlayerDetailBarChartCell.day", {0, 100, 36, 16});
    negativeValuesBar = std::make_shared<ui::View>(ui::Rect{8, 120, 20, barsFullHeight});
    negativeValuesBar->accessibilityIdentifier = "PlayerDetailBarChartCell.malusBar";
    negativeValueLabel = playerChartsLabel("PlayerDetailBarChartCell.malus", {0, 204, 36, 16});
    for (ui::ViewPtr view : {ui::ViewPtr(positiveValueLabel), ui::ViewPtr(positiveValuesBar), ui::ViewPtr(axisLabel),
                             ui::ViewPtr(negativeValuesBar), ui::ViewPtr(negativeValueLabel)})
        content.addSubview(view);
    // The constants hold the empty part of a bar, not its height: 0 stands for a full bar.
    positiveValuesConstraint = playerChartsConstraint(ui::LayoutAttribute::height, 0);
    negativeValuesConstraint = playerChartsConstraint(ui::LayoutAttribute::height, 0);
    axisLabelBottomConstraint = playerChartsConstraint(ui::LayoutAttribute::bottom, 0);
    // What waking from the layout does: rounded bars, the bar height as laid out.
    positiveValuesBar->layer().cornerRadius = 8;
    negativeValuesBar->layer().cornerRadius = 8;
    positiveValuesBar->setBackgroundColor(playerChartsRGB(153, 235, 110));
    // Read while the bar still has its full 80, since layoutSubviews later shortens the frame; the
    // lengths in configure are shares of this value.
    barHeight = positiveValuesBar->frame().height();
    // Gives a new cell the same starting look as a reused one, including the malus bar's red,
    // which is set nowhere else.
    prepareForReuse();
}

// Takes back the stub look that configure gives the malus bar on a day without values. configure
// does not restore the red or remove the border itself, so without this a reused cell would show a
// malus in grey or white. The texts need no reset, as configure sets all three each time.
void PlayerDetailBarChartCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    positiveValuesBar->setHidden(false);
    negativeValuesBar->setHidden(false);
    negativeValuesBar->setBackgroundColor(playerChartsRGB(242, 26, 60));
    negativeValuesBar->layer().borderWidth = 0;
    negativeValuesBar->layer().borderColor.reset();
}

// Only stores texts, colours and empty lengths. The frames follow in the next layout pass, which
// is why both ways out ask for one.
void PlayerDetailBarChartCell::configure(const PlayerDetailBarChartCellViewModel& model) {
    axisLabel->setText(model.xValue);
    negativeValueLabel->setText(model.malus);
    positiveValueLabel->setText(model.bonus);
    axisLabelBottomConstraint->setConstant(model.bottomConstraint * scalingFactor * barHeight);
    // A factor of exactly 1 means no bar at all and skips scalingFactor, which would otherwise
    // alter the empty length. A factor of 0 leaves nothing empty, so the bar gets its full 80.
    auto share = [this](double factor) { return factor == 1 ? barHeight : factor * scalingFactor * barHeight; };
    if (model.bonus || model.malus) {
        // On a day with just one of the two values the other bar is hidden; its constant is still
        // set but has no visible effect.
        positiveValuesBar->setHidden(!model.bonus);
        negativeValuesBar->setHidden(!model.malus);
        positiveValuesConstraint->setConstant(share(model.positiveConstraint));
        negativeValuesConstraint->setConstant(share(model.negativeConstraint));
        setNeedsLayout();
        return;
    }
    // Neither value: the malus bar serves as a stub, filled grey for a day with a grade and white
    // with a grey outline for one without, the same looks as the last two symbols of the legend.
    positiveValuesBar->setHidden(true);
    const ui::Color grey = playerChartsRGB(199, 199, 199);
    if (model.hasGrade) {
        negativeValuesBar->setBackgroundColor(grey);
    } else {
        negativeValuesBar->setBackgroundColor(ui::Color::white());
        negativeValuesBar->layer().borderWidth = 1;
        negativeValuesBar->layer().borderColor = grey;
    }
    // This is again the empty part, so the stub is 1 - noDataScalingFactor of the bar height tall,
    // the length unreachedMalusShare counts for it.
    negativeValuesConstraint->setConstant(noDataScalingFactor * barHeight);
    setNeedsLayout();
}

// Keeps the bonus bar's foot and the malus bar's top fixed and lets the bars grow away from the
// day's number. With a trim of 10 and 30 empty, the bonus bar is 50 tall and spans 36 to 86, its
// value starts at 20 and the day at 90.
void PlayerDetailBarChartCell::layoutSubviews() {
    BaseXIBCollectionCell::layoutSubviews();
    constexpr double labelHeight = 16;
    // The trim moves all parts up by the same amount, so the gaps between them stay as the
    // constructor set them.
    const double bonusTop = 16 - topTrim, malusTop = 120 - topTrim;
    auto dayFrame = axisLabel->frame();
    dayFrame.origin.y = 100 - topTrim;
    axisLabel->setFrame(dayFrame);
    const auto filled = [this](const ui::LayoutConstraint& empty) {
        // An empty length above the bar height gives 0 instead of a negative height.
        return std::clamp(barHeight - empty.constant(), 0.0, barHeight);
    };
    const double bonus = filled(*positiveValuesConstraint), malus = filled(*negativeValuesConstraint);
    auto bonusFrame = positiveValuesBar->frame();
    bonusFrame.origin.y = bonusTop + barHeight - bonus;
    bonusFrame.size.height = bonus;
    positiveValuesBar->setFrame(bonusFrame);
    auto bonusLabel = positiveValueLabel->frame();
    // This works out as the empty length minus topTrim. As bind passes the season's smallest empty
    // length as the trim, the tallest bar's value starts at 0 and none is pushed above the cell.
    bonusLabel.origin.y = bonusFrame.origin.y - labelHeight;
    positiveValueLabel->setFrame(bonusLabel);
    auto malusFrame = negativeValuesBar->frame();
    malusFrame.origin.y = malusTop;
    malusFrame.size.height = malus;
    negativeValuesBar->setFrame(malusFrame);
    // A short bar is no rounder than it is tall.
    positiveValuesBar->layer().cornerRadius = std::min(8.0, bonus / 2);
    negativeValuesBar->layer().cornerRadius = std::min(8.0, malus / 2);
    auto malusLabel = negativeValueLabel->frame();
    malusLabel.origin.y = malusTop + malus + 4;
    negativeValueLabel->setFrame(malusLabel);
}

// The 24 by 40 size is also the item size the charts view gives the attendance strip, so the two
// belong together.
PlayerDetailAttendanceCell::PlayerDetailAttendanceCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 24, 40}) {
    auto& content = *contentView();
    content.setFrame(bounds());
    attendanceView = std::make_shared<ui::View>(ui::Rect{2, 0, 20, 20});
    attendanceView->accessibilityIdentifier = "PlayerDetailAttendanceCell.square";
    dayLabel = playerChartsLabel("PlayerDetailAttendanceCell.day", {0, 22, 24, 16});
    content.addSubview(attendanceView);
    content.addSubview(dayLabel);
}

// Sets everything that varies between days, so a reused cell needs no reset.
void PlayerDetailAttendanceCell::configure(const PlayerDetailAttendanceCellViewModel& model) {
    attendanceView->setBackgroundColor(model.attendanceColor);
    dayLabel->setText(model.day);
}

// ---- charts view

PlayerDetailChartsView::PlayerDetailChartsView(ui::Rect frame) : ui::View(frame) {
    // A frame narrower than the two 16-point margins, such as an empty one, gives an inner width
    // of 0 rather than a negative one.
    const double width = frame.size.width, inner = std::max(0.0, width - 32);
    bonusChartLegendView = std::make_shared<ui::View>(ui::Rect{0, 0, inner, 24});
    bonusChartLegendView->accessibilityIdentifier = "PlayerDetail.bonusLegend";
    noGradeSymbol = std::make_shared<RoundedView>(ui::Rect{0, 6, 12, 12});
    noGradeSymbol->accessibilityIdentifier = "PlayerDetail.noGradeSymbol";
    // The symbol must exist by now, because the legend places it as its last entry.
    playerChartsBarsLegend(*bonusChartLegendView, noGradeSymbol);
    noDataLabel = playerChartsLabel("PlayerDetail.noBonusData", {});
    noDataLabel->setText(localizedString("no_data"));
    collectionView = playerChartsRow("PlayerDetail.bonusBars", {0, 0, width, 220}, {36, 220});
    barChartView = std::make_shared<ui::ChartView>(ui::ChartKind::bar);
    barChartView->accessibilityIdentifier = "PlayerDetail.gradesChart";
    ratesLabel = playerChartsLabel("PlayerDetail.ratesTitle", {});
    rateChartView = std::make_shared<ui::ChartView>(ui::ChartKind::line);
    rateChartView->accessibilityIdentifier = "PlayerDetail.ratesChart";
    attendanceCollectionView = playerChartsRow("PlayerDetail.attendance", {0, 0, width, 40}, {24, 40});
    // The days wrap onto as many lines as they need, 16 points in from the
    // screen's edges, and the strip grows to hold them all: no day is left
    // past the right edge.
    if (auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(attendanceCollectionView->collectionViewLayout())) {
        flow->scrollDirection = ui::ScrollDirection::vertical;
        flow->sectionInset = {0, 16, 0, 16};
    }
    attendanceCollectionView->isScrollEnabled = false;
    noAttendanceDataLabel = playerChartsLabel("PlayerDetail.noAttendanceData", {});
    noAttendanceDataLabel->setText(localizedString("no_data"));
    attendanceLegendView = playerChartsAttendanceLegend();
    attendanceLegendView->accessibilityIdentifier = "PlayerDetail.attendanceLegend";
    // One under the other, each as tall as it needs: the two rows from edge
    // to edge, the rest 16 in from the sides; a part left hidden takes no room.
    collectionViewHeightConstraint = layout::heightOf(*collectionView, 220);
    // Both heights are starting values; followContentSizes changes these same constraints as the
    // content grows or shrinks.
    attendanceCollectionViewHeightConstraint = layout::heightOf(*attendanceCollectionView, 40);
    // Gives a part its height and a box with the side margins. playerChartsShow later hides that
    // box together with the part.
    const auto inset = [](const ui::ViewPtr& view, double height) {
        layout::fixSize(*view, -1, height);
        return layout::boxed(view, {0, 16, 0, 16});
    };
    auto legendBox = inset(bonusChartLegendView, 24), noDataBox = inset(noDataLabel, 24);
    auto gradesBox = inset(barChartView, 200), titleBox = inset(ratesLabel, 24), ratesBox = inset(rateChartView, 200);
    auto noAttendanceBox = inset(noAttendanceDataLabel, 24), attendanceLegendBox = inset(attendanceLegendView, 20);
    auto parts = layout::column(6, {legendBox, noDataBox, collectionView, gradesBox, titleBox, ratesBox, attendanceCollectionView,
                                    noAttendanceBox, attendanceLegendBox});
    // Set on the views the column itself holds, hence the boxes and not the charts inside them.
    parts->setCustomSpacing(10, collectionView);
    parts->setCustomSpacing(10, gradesBox);
    parts->setCustomSpacing(10, ratesBox);
    layout::activate({collectionViewHeightConstraint, attendanceCollectionViewHeightConstraint});
    // Pinned to this view by its maker (layout::pinContent), once it is owned.
    addSubview(layout::boxed(parts, {0, 0, 16, 0}));
    // What waking from the layout does.
    noGradeSymbol->layer().borderWidth = 1;
    noGradeSymbol->layer().borderColor = playerChartsRGB(199, 199, 199);
    // bind asks for cells under these same type names, so the registration has to come first.
    collectionView->registerClass<PlayerDetailBarChartCell>(PlayerDetailBarChartCell::typeName);
    attendanceCollectionView->registerClass<PlayerDetailAttendanceCell>(PlayerDetailAttendanceCell::typeName);
    followContentSizes();
}

PlayerDetailChartsView::~PlayerDetailChartsView() = default;

// Applies the present content size once and then each reported change, so the heights fit even
// before the first report. The callback holds the row weakly because it is registered on that very
// row, and a strong pointer could keep the row alive.
void PlayerDetailChartsView::followContentSizes() {
    std::weak_ptr<ui::CollectionView> row = collectionView;
    auto barsHeight = collectionViewHeightConstraint;
    auto follow = [row, barsHeight](ui::Size size) {
        auto bars = row.lock();
        if (!bars) return barsHeight->setConstant(size.height);
        // One line of columns: a row laid out taller than a column for a
        // moment stacks them, and must not stay that tall.
        auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(bars->collectionViewLayout());
        barsHeight->setConstant(flow ? std::min(size.height, flow->itemSize.height) : size.height);
        // Centres a short season and keeps at least 16 at the sides: content 200 wide in a row of
        // 390 gets 95 on each side, while content wider than 358 gets 16.
        const double inset = std::max((bars->frame().width() - size.width) / 2, 16.0);
        bars->contentInset.left = inset;
        bars->contentInset.right = inset;
    };
    follow(collectionView->contentSize());
    collectionView->observeContentSize(follow);
    auto squaresHeight = attendanceCollectionViewHeightConstraint;
    // No cap here, unlike the bars: the days are meant to wrap, so the strip takes the height of
    // all its lines.
    auto followSquares = [squaresHeight](ui::Size size) { squaresHeight->setConstant(size.height); };
    followSquares(attendanceCollectionView->contentSize());
    attendanceCollectionView->observeContentSize(followSquares);
}

void PlayerDetailChartsView::layoutSubviews() {
    ui::View::layoutSubviews();
    // The bars' columns are spaced so that whole columns fill the row beside its
    // 16-point margin: scrolled to either end, no column shows cut at the far edge.
    auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collectionView->collectionViewLayout());
    // The row spans this view from edge to edge (its own frame may not be laid out yet).
    const double span = bounds().width() - 16;
    // Without a usable width there is nothing to divide; a later pass with real bounds does the
    // work.
    if (!flow || span <= 0) return;
    const double column = flow->itemSize.width, fewest = 4;
    // A width of 390 gives a span of 374: nine columns of at least 36 + 4 fit, and the spacing
    // becomes 374 / 9 - 36, about 5.56. The 0.001 keeps a rounding error from losing a column when
    // the span is an exact multiple of 40.
    const double columns = std::max(1.0, std::floor((span + 0.001) / (column + fewest)));
    const double spacing = std::max(fewest, span / columns - column);
    // Ends the cycle: invalidating the layout asks for another pass, which would do the same again
    // if the spacing already in place were not recognised.
    if (std::abs(spacing - flow->minimumLineSpacing) < 1e-9) return;
    flow->minimumLineSpacing = spacing;
    flow->invalidateLayout();
    collectionView->setNeedsLayout();
}

void PlayerDetailChartsView::bind(const PlayerDetailChartsViewModel& model) {
    // The trim is worked out once and captured by value, so the callback keeps no reference to the
    // model.
    disposeBag_.insert(ui::reactive::items<PlayerDetailBarChartCell, std::shared_ptr<PlayerDetailBarChartCellViewModel>>(
        model.bonusChartData(), collectionView, PlayerDetailBarChartCell::typeName,
        [trim = unreachedBonusShare(model)](int, const std::shared_ptr<PlayerDetailBarChartCellViewModel>& cell,
                                            PlayerDetailBarChartCell& view) {
            // One trim for the whole row keeps the days' numbers on one line. It is set even for
            // an empty entry, since a reused cell may hold an older value.
            view.topTrim = trim;
            if (cell) view.configure(*cell);
        }));
    disposeBag_.insert(ui::reactive::items<PlayerDetailAttendanceCell, PlayerDetailAttendanceCellViewModel>(
        model.attendanceChartData(), attendanceCollectionView, PlayerDetailAttendanceCell::typeName,
        [](int, const PlayerDetailAttendanceCellViewModel& square, PlayerDetailAttendanceCell& view) {
            view.configure(square);
        }));
    // The legend and the no-data label exclude each other, here and for the attendance strip
    // below.
    const bool noBars = model.bonusCells.empty();
    playerChartsShow(*bonusChartLegendView, !noBars);
    playerChartsShow(*noDataLabel, noBars);
    playerChartsShow(*attendanceLegendView, !model.isAttendaceChartDataEmpty);
    playerChartsShow(*noAttendanceDataLabel, model.isAttendaceChartDataEmpty);
    // The bars' column ends under the season's lowest malus: the share of the
    // malus side no day reaches would stand blank under every bar.
    if (!noBars)
        if (auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collectionView->collectionViewLayout())) {
            const double unreached = unreachedMalusShare(model);
            // Both blanks come off the column: 22 unreached below and 30 above leave 220 - 22 - 30
            // = 168. The limits are 60, the column without its two bars, and the full 220.
            flow->itemSize.height = std::clamp(barsColumnHeight - unreached - unreachedBonusShare(model),
                                               barsColumnHeight - 2 * barsFullHeight, barsColumnHeight);
            // The item height and the row's height change together, because followContentSizes
            // caps the row at the item height.
            collectionViewHeightConstraint->setConstant(flow->itemSize.height);
            flow->invalidateLayout();
        }
    maxBonusIndexPath = model.bonusChartDataMaxIndexPath;
    setupGradesChart(model);
    setupRatesChart(model);
}

void PlayerDetailChartsView::setupGradesChart(const PlayerDetailChartsViewModel& model) {
    auto& chart = *barChartView;
    const auto grey = playerChartsRGB(199, 199, 199);
    // A copy, so that the axis formatter below can own the labels after the model is gone.
    const auto labels = model.gradesChartXLabels;
    const int count = static_cast<int>(labels.size());
    chart.setUserInteractionEnabled(true);
    chart.dragEnabled = true;
    playerChartsAxis(chart.xAxis, grey);
    chart.xAxis.labelPosition = ui::ChartXAxisLabelPosition::bottom;
    chart.xAxis.granularity = 1;
    chart.xAxis.labelCount = count;
    playerChartsAxis(chart.leftAxis, grey);
    // Holds while there is no data; with data it is replaced further down.
    chart.leftAxis.axisMaximum = 7;
    chart.rightAxis.drawGridLinesEnabled = false;
    chart.rightAxis.enabled = false;
    chart.legendFont = latoFont(LatoFace::medium, 12);
    chart.legendTextColor = playerChartsRGB(85, 85, 85);
    playerChartsEmptyText(chart);
    // The look and the no-data text above apply to an empty chart too; the rest needs the data.
    if (!model.gradesChartData) return;
    chart.setData(*model.gradesChartData);
    // The legend reads Voto, Fantavoto, S.V. while the bars keep their order.
    auto legend = chart.legendEntries();
    // With fewer than three entries there is no such pair to swap, and the order stays as the
    // chart gives it.
    if (legend.size() >= 3) std::swap(legend[1], legend[2]);
    chart.fixedLegendEntries = legend;
    chart.xAxis.valueFormatter = [labels](double x) {
        // Rounds to the nearest day, as the cast only cuts decimals: 2.6 becomes 3. The negative
        // case matters for values such as -0.6, which becomes -1 and gets no text; adding 0.5
        // would give 0 and show the first label.
        const long index = static_cast<long>(x < 0 ? x - 0.5 : x + 0.5);
        if (index < 0 || index >= static_cast<long>(labels.size())) return std::string();
        return labels[static_cast<std::size_t>(index)];
    };
    const auto y = model.gradesChartData->yRange();
    // A highest value of 8.5 ends the axis at 8.5; one of 3 or less, or no range at all, ends it
    // at 6, so low values do not fill the chart.
    chart.leftAxis.axisMaximum = y && y->max > 3 ? y->max : 6;
    // At most 10 units of x are in view, and the move to the largest x opens the chart on the
    // latest days.
    chart.visibleXRangeMaximum = 10;
    if (const auto x = model.gradesChartData->xRange()) chart.moveViewToX(x->max);
}

void PlayerDetailChartsView::setupRatesChart(const PlayerDetailChartsViewModel& model) {
    std::weak_ptr<ui::Label> title = ratesLabel;
    // Subscribed before the data check, so the title also appears over an empty chart. The label
    // is held weakly, so the subscription does not keep it alive.
    disposeBag_.insert(model.ratesChartTitle().subscribe([title](const std::string& text) {
        if (auto label = title.lock()) label->setText(text);
    }));
    auto& chart = *rateChartView;
    const auto grey = playerChartsRGB(204, 204, 204);
    chart.setUserInteractionEnabled(true);
    chart.dragEnabled = true;
    chart.chartDescription.clear();
    chart.legendEnabled = false;
    playerChartsAxis(chart.xAxis, grey);
    chart.xAxis.labelPosition = ui::ChartXAxisLabelPosition::bottom;
    chart.xAxis.granularity = 1;
    // The count comes from the grades chart's labels, so both x axes ask for the same number of
    // labels.
    chart.xAxis.labelCount = static_cast<int>(model.gradesChartXLabels.size());
    playerChartsAxis(chart.leftAxis, grey);
    chart.rightAxis.enabled = false;
    playerChartsEmptyText(chart);
    if (!model.ratesChartData) return;
    chart.setData(*model.ratesChartData);
    // Comes after setData, since it changes the data the chart holds.
    if (auto* data = chart.mutableData())
        for (auto& set : data->dataSets)
            set.valueFormatter = [](double value) {
                char buffer[64];
                // Shows whole numbers, so 12.7 reads 13. A text longer than the buffer is cut, not
                // written past its end.
                std::snprintf(buffer, sizeof buffer, "%.0f", value);
                return std::string(buffer);
            };
    chart.visibleXRangeMaximum = 10;
    // Moves to the x the model names as current, where the grades chart goes to its largest x.
    chart.moveViewToX(model.ratesCurrentX);
}

void PlayerDetailChartsView::scrollToLastMatchday() {
    if (!maxBonusIndexPath) return;
    const auto path = *maxBonusIndexPath;
    auto& row = *collectionView;
    // The path dates from the last bind and the row may hold fewer items or none yet, so a path
    // outside the present content is ignored.
    if (path.item < 0 || path.section < 0 || path.section >= row.numberOfSections() ||
        path.item >= row.numberOfItems(path.section))
        return;
    auto attributes = row.layoutAttributesForItem(path);
    if (!attributes) return;
    // Puts the item's right edge one inset away from the row's right edge: an edge at 1000 with an
    // inset of 16 in a row of 390 gives 626. For a short, centred season the result is negative:
    // 200 + 95 - 390 = -95, which is where centred content rests.
    const double x = attributes->frame.maxX() + row.contentInset.right - row.frame().width();
    row.setContentOffset({x, row.contentOffset().y}, false);
}

} // namespace drovo
