/*
 * Builds the standings rows and the section footer, and copies a RankingCellViewModel onto the
 * rows. The base constructor creates the common subviews; derived cells add figure columns through
 * addColumn, which also registers them, so the base layoutSubviews places them too. A cell goes
 * through configure, layout and then prepareForReuse before it takes another row. That last step
 * matters because configure turns the highlight on but does not turn it off. Outlets are weak
 * pointers, and one that has expired is skipped.
 */
#include "Core/Scenes/Ranking/RankingCells.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Scenes/Ranking/RankingCellViewModel.hpp"
#include "Core/Scenes/Shared/Ranking/RankingColumns.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

ui::Color rankingCellsNameColor() { return ui::Color::grey(0.2); }
ui::Color rankingCellsBlue() { return ui::Color::hex(0x2E6BE6); }

// The figures stand under the section header's titles, in its order: G V N P
// GF GS Pt PtT (RankingColumns places them).
enum class RankingCellsColumn { played, won, drawn, lost, scored, conceded, points, total };
// The enumerator's value is the index handed to RankingColumns, from played = 0 to total = 7, so
// reordering the enum would move figures under the wrong titles.
int rankingCellsColumnIndex(RankingCellsColumn column) { return static_cast<int>(column); }

// Measured from the card's left edge: the indicator covers 0 to 4, the position 6 to 28, and the
// name starts at 30.
constexpr double rankingCellsPositionX = RankingColumns::cardInset + 6;
constexpr double rankingCellsNameX = RankingColumns::cardInset + 30;
constexpr double rankingCellsBonusWidth = 30;

void rankingCellsSet(const std::weak_ptr<ui::Label>& weak, const std::string& text) {
    if (auto label = weak.lock()) label->setText(text);
}

} // namespace

ui::Color rankingOddRowColor() { return ui::Color::hex(0xF5F7FA); }

RankingBaseCell::RankingBaseCell() : RankingBaseCell(typeName) {}

// The prefix starts the accessibility identifiers, so a derived cell's subviews carry that cell's
// name. The 375 by 44 frames are starting values; layoutSubviews recomputes them from the real
// size.
RankingBaseCell::RankingBaseCell(const std::string& prefix) : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, "") {
    setFrame({0, 0, 375, 44});
    contentView()->setFrame(bounds());
    // The row's shade on the section's card, inset as the header and the footer are.
    auto card = std::make_shared<ui::View>(ui::Rect{RankingColumns::cardInset, 0, 375 - 2 * RankingColumns::cardInset, 44});
    card->accessibilityIdentifier = prefix + ".card";
    card->setBackgroundColor(ui::Color::white());
    // Added before the other subviews, so that it lies behind them.
    contentView()->addSubview(card);
    rowBackgroundView = card;
    auto indicator = std::make_shared<ui::View>(ui::Rect{RankingColumns::cardInset, 0, 4, 44});
    indicator->accessibilityIdentifier = prefix + ".teamIndicator";
    indicator->setBackgroundColor(rankingCellsBlue());
    // Hidden from the start, because configure shows it for a highlighted row and otherwise leaves
    // it alone.
    indicator->setHidden(true);
    contentView()->addSubview(indicator);
    teamIndicator = indicator;
    auto position = std::make_shared<ui::Label>(ui::Rect{rankingCellsPositionX, 12, 22, 20});
    position->accessibilityIdentifier = prefix + ".position";
    position->font = latoFont(LatoFace::medium, 12);
    contentView()->addSubview(position);
    positionLabel = position;
    auto name = std::make_shared<ui::Label>(ui::Rect{rankingCellsNameX, 12, 90, 20});
    name->accessibilityIdentifier = prefix + ".name";
    name->font = latoFont(LatoFace::bold, 13);
    // A long name shrinks a little before it is cut.
    name->adjustsFontSizeToFitWidth = true;
    name->minimumScaleFactor = 0.75;
    name->textColor = rankingCellsNameColor();
    contentView()->addSubview(name);
    nameLabel = name;
    auto bonus = std::make_shared<ui::View>(ui::Rect{126, 12, rankingCellsBonusWidth, 20});
    bonus->accessibilityIdentifier = prefix + ".bonusContainer";
    bonus->setHidden(true);
    auto bonusText = std::make_shared<ui::Label>(ui::Rect{0, 0, 30, 20});
    bonusText->accessibilityIdentifier = prefix + ".bonus";
    bonus->addSubview(bonusText);
    contentView()->addSubview(bonus);
    bonusContainer = bonus;
    bonusLabel = bonusText;
    // The base class creates just the columns its three kinds of row share: played, points and
    // total.
    playedGamesLabel = addColumn(prefix, "playedGames", rankingCellsColumnIndex(RankingCellsColumn::played));
    pointsLabel = addColumn(prefix, "points", rankingCellsColumnIndex(RankingCellsColumn::points));
    auto total = addColumn(prefix, "totalPoints", rankingCellsColumnIndex(RankingCellsColumn::total));
    // The total's green, red or grey reads on a dark chip, whatever the row's shade;
    // its column is wide enough for a total such as 1252.5, and a longer one shrinks.
    total->adjustsFontSizeToFitWidth = true;
    total->minimumScaleFactor = 0.7;
    total->setBackgroundColor(ui::Color::hex(0x1B1E24));
    total->textAlignment = ui::TextAlignment::center;
    total->layer().cornerRadius = 4;
    // Clipping makes the chip's background follow the rounded corners.
    total->setClipsToBounds(true);
    totalPointsLabel = total;
}

// Creates a figure label and records it with its column index. A label made without this method
// would keep its initial frame when the cell is resized.
std::shared_ptr<ui::Label> RankingBaseCell::addColumn(const std::string& prefix, const std::string& name, int column) {
    // RankingColumns counts from the card's left edge, so the inset is added to reach the content
    // view's coordinates.
    const RankingColumns columns(375 - 2 * RankingColumns::cardInset);
    auto label =
        std::make_shared<ui::Label>(ui::Rect{RankingColumns::cardInset + columns.minX(column), 12, columns.width(column), 20});
    label->accessibilityIdentifier = prefix + "." + name;
    label->font = latoFont(LatoFace::medium, 12);
    label->textAlignment = ui::TextAlignment::center;
    contentView()->addSubview(label);
    // The list holds the label weakly, as the outlets do; the content view is what keeps it.
    columnLabels_.push_back({label, column});
    return label;
}

// Runs on every size change and after configure, since a bonus that appears or goes alters the
// room left for the name.
void RankingBaseCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    // A content view narrower than the two insets would give a negative width, hence the floor at
    // zero.
    const double cardWidth = std::max(0.0, width - 2 * RankingColumns::cardInset);
    const RankingColumns columns(cardWidth);
    if (auto card = rowBackgroundView.lock()) card->setFrame({RankingColumns::cardInset, 0, cardWidth, height});
    if (auto indicator = teamIndicator.lock()) indicator->setFrame({RankingColumns::cardInset, 0, 4, height});
    // Centres the 20-high labels on a whole coordinate: height 44 gives 12, and 45 gives 12.5,
    // rounded to 13.
    const double y = std::round((height - 20) / 2);
    for (const auto& [weak, column] : columnLabels_)
        if (auto label = weak.lock())
            label->setFrame({RankingColumns::cardInset + columns.minX(column), y, columns.width(column), 20});
    if (auto position = positionLabel.lock()) position->setFrame({rankingCellsPositionX, y, 22, 20});
    // The name up to the figures, or up to the bonus when the row shows one.
    double nameEnd = RankingColumns::cardInset + columns.figuresMinX() - 4;
    if (auto bonus = bonusContainer.lock()) {
        // The bonus is placed even while hidden, but takes room only when shown. With nameEnd at
        // 160 it spans 130 to 160, and the name then stops at 126, keeping a gap of 4.
        bonus->setFrame({nameEnd - rankingCellsBonusWidth, y, rankingCellsBonusWidth, 20});
        if (!bonus->isHidden()) nameEnd -= rankingCellsBonusWidth + 4;
    }
    // On a narrow row the figures can reach past the name's start; the name then gets zero width,
    // not a negative one.
    if (auto name = nameLabel.lock()) name->setFrame({rankingCellsNameX, y, std::max(0.0, nameEnd - rankingCellsNameX), 20});
}

// Derived cells call this first and then set their own columns. The highlight branch has no
// counterpart for other rows, so a cell that showed a highlighted row must pass through
// prepareForReuse before it shows another.
void RankingBaseCell::configure(const RankingCellViewModel& row, int index) {
    if (row.isHighlighted) {
        if (auto indicator = teamIndicator.lock()) indicator->setHidden(false);
        if (auto name = nameLabel.lock()) name->textColor = rankingCellsBlue();
    }
    // Index 0 is white, 1 shaded, 2 white again. The colour is set on both outcomes, so a reused
    // cell does not keep its former shade.
    if (auto card = rowBackgroundView.lock())
        card->setBackgroundColor(index % 2 == 1 ? rankingOddRowColor() : ui::Color::white());
    rankingCellsSet(positionLabel, row.position);
    rankingCellsSet(playedGamesLabel, row.playedGames);
    if (auto total = totalPointsLabel.lock()) {
        total->setText(row.totalPoints);
        total->textColor = row.totalPointsColor;
    }
    if (auto points = pointsLabel.lock()) {
        points->setText(row.points);
        // Set in both directions, which also brings the label back after prepareForReuse has
        // hidden it.
        points->setHidden(row.pointsHidden);
    }
    rankingCellsSet(nameLabel, row.team);
    if (auto container = bonusContainer.lock()) {
        // An empty text is the model's sign for no bonus. The old text and colour may remain on
        // the label, unseen while the container is hidden.
        container->setHidden(row.bonus.empty());
        if (!row.bonus.empty()) container->setBackgroundColor(row.bonusColor);
    }
    if (!row.bonus.empty()) rankingCellsSet(bonusLabel, row.bonus);
    // The name's width depends on whether the bonus is visible, which may just have changed.
    setNeedsLayout();
}

// Undoes what configure sets only conditionally: the indicator and the blue name. Texts, shade and
// the total's colour are left alone, because the next configure overwrites them.
void RankingBaseCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    for (const auto& weak : {teamIndicator, bonusContainer})
        if (auto view = weak.lock()) view->setHidden(true);
    if (auto points = pointsLabel.lock()) points->setHidden(true);
    if (auto name = nameLabel.lock()) name->textColor = rankingCellsNameColor();
}

// Inside this class typeName is its own constant, so the columns made by the base constructor are
// also named after RankingExtendedCell. The five columns added here fill indexes 1 to 5, between
// played and points.
RankingExtendedCell::RankingExtendedCell() : RankingBaseCell(typeName) {
    const std::string prefix = typeName;
    wonGamesLabel = addColumn(prefix, "wonGames", rankingCellsColumnIndex(RankingCellsColumn::won));
    nullGamesLabel = addColumn(prefix, "nullGames", rankingCellsColumnIndex(RankingCellsColumn::drawn));
    lostGamesLabel = addColumn(prefix, "lostGames", rankingCellsColumnIndex(RankingCellsColumn::lost));
    goalDoneLabel = addColumn(prefix, "goalDone", rankingCellsColumnIndex(RankingCellsColumn::scored));
    goalReceivedLabel = addColumn(prefix, "goalReceived", rankingCellsColumnIndex(RankingCellsColumn::conceded));
}

// The base call handles what the cells share, including the layout request; the remaining labels
// have fixed frames per column, so setting their texts needs no further one.
void RankingExtendedCell::configure(const RankingCellViewModel& row, int index) {
    RankingBaseCell::configure(row, index);
    rankingCellsSet(nullGamesLabel, row.nullGames);
    rankingCellsSet(wonGamesLabel, row.wonGames);
    rankingCellsSet(lostGamesLabel, row.lostGames);
    rankingCellsSet(goalDoneLabel, row.goals);
    rankingCellsSet(goalReceivedLabel, row.goalsReceived);
}

// Has no goals columns: indexes 4 and 5 stay empty, while points and total keep places 6 and 7 and
// so still line up with the other cells.
RankingBattleRoyaleCell::RankingBattleRoyaleCell() : RankingBaseCell(typeName) {
    const std::string prefix = typeName;
    wonGamesLabel = addColumn(prefix, "wonGames", rankingCellsColumnIndex(RankingCellsColumn::won));
    nullGamesLabel = addColumn(prefix, "nullGames", rankingCellsColumnIndex(RankingCellsColumn::drawn));
    lostGamesLabel = addColumn(prefix, "lostGames", rankingCellsColumnIndex(RankingCellsColumn::lost));
}

// The model's goals and goalsReceived are ignored, as this cell has no labels for them.
void RankingBattleRoyaleCell::configure(const RankingCellViewModel& row, int index) {
    RankingBaseCell::configure(row, index);
    rankingCellsSet(nullGamesLabel, row.nullGames);
    rankingCellsSet(wonGamesLabel, row.wonGames);
    rankingCellsSet(lostGamesLabel, row.lostGames);
}

// The starting frame leaves 8 on either side (8 + 359 + 8 = 375) until layoutSubviews derives the
// width from the actual bounds.
RankingFooterView::RankingFooterView() {
    setFrame({0, 0, 375, 10});
    auto rounded = std::make_shared<RoundedView>(ui::Rect{8, 0, 359, 10});
    rounded->accessibilityIdentifier = std::string(typeName) + ".roundedView";
    contentView()->addSubview(rounded);
    roundedView = rounded;
}

// Only the width follows the table; the height is read back from the current frame, so it stays at
// the 10 set in the constructor.
void RankingFooterView::layoutSubviews() {
    XIBUITableViewHeaderFooterView::layoutSubviews();
    if (auto rounded = roundedView.lock())
        rounded->setFrame({RankingColumns::cardInset, 0, std::max(0.0, bounds().width() - 2 * RankingColumns::cardInset),
                           rounded->frame().height()});
}

// Has to run before the table is asked for any of these cells or the footer. The identifiers used
// then must match the ones registered here.
void registerRankingCells(ui::TableView& table) {
    table.registerClass<RankingBaseCell>(RankingBaseCell::prototypeIdentifier);
    table.registerClass<RankingExtendedCell>(RankingExtendedCell::prototypeIdentifier);
    table.registerClass<RankingBattleRoyaleCell>(RankingBattleRoyaleCell::prototypeIdentifier);
    table.registerClass<BaseXIBTableCell>("BaseXIBTableCell");
    table.registerHeaderFooterClass<RankingFooterView>(RankingFooterView::typeName);
}

} // namespace drovo
