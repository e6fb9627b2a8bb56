#include "Core/Scenes/Ranking/RankingCells.hpp"

#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Core/Scenes/Ranking/RankingCellViewModel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

ui::Color rankingCellsNameColor() { return ui::Color::grey(0.2); }
ui::Color rankingCellsBlue() { return ui::Color::hex(0x2E6BE6); }

// The figures stand under the section header's titles, in its order: G V N P
// GF GS Pt PtT, 26 points each from 158 (its container at 8, its first title at 150).
enum class RankingCellsColumn { played, won, drawn, lost, scored, conceded, points, total };
double rankingCellsColumnX(RankingCellsColumn column) { return 158 + 26 * static_cast<int>(column); }

void rankingCellsSet(const std::weak_ptr<ui::Label>& weak, const std::string& text) {
    if (auto label = weak.lock()) label->setText(text);
}

} // namespace

ui::Color rankingOddRowColor() { return ui::Color::hex(0xF5F7FA); }

RankingBaseCell::RankingBaseCell() : RankingBaseCell(typeName) {}

RankingBaseCell::RankingBaseCell(const std::string& prefix) : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, "") {
    setFrame({0, 0, 375, 44});
    contentView()->setFrame(bounds());
    auto indicator = std::make_shared<ui::View>(ui::Rect{0, 0, 4, 44});
    indicator->accessibilityIdentifier = prefix + ".teamIndicator";
    indicator->setBackgroundColor(rankingCellsBlue());
    indicator->setHidden(true);
    contentView()->addSubview(indicator);
    teamIndicator = indicator;
    positionLabel = addColumn(prefix, "position", 8);
    auto name = std::make_shared<ui::Label>(ui::Rect{34, 12, 90, 20});
    name->accessibilityIdentifier = prefix + ".name";
    name->font = latoFont(LatoFace::bold, 13);
    name->textColor = rankingCellsNameColor();
    contentView()->addSubview(name);
    nameLabel = name;
    auto bonus = std::make_shared<ui::View>(ui::Rect{126, 12, 30, 20});
    bonus->accessibilityIdentifier = prefix + ".bonusContainer";
    bonus->setHidden(true);
    auto bonusText = std::make_shared<ui::Label>(ui::Rect{0, 0, 30, 20});
    bonusText->accessibilityIdentifier = prefix + ".bonus";
    bonus->addSubview(bonusText);
    contentView()->addSubview(bonus);
    bonusContainer = bonus;
    bonusLabel = bonusText;
    playedGamesLabel = addColumn(prefix, "playedGames", rankingCellsColumnX(RankingCellsColumn::played));
    pointsLabel = addColumn(prefix, "points", rankingCellsColumnX(RankingCellsColumn::points));
    auto total = addColumn(prefix, "totalPoints", rankingCellsColumnX(RankingCellsColumn::total));
    // The total's green, red or grey reads on a dark chip, whatever the row's shade.
    // A total in the thousands shrinks to stay whole in its column.
    total->adjustsFontSizeToFitWidth = true;
    total->minimumScaleFactor = 0.5;
    total->setBackgroundColor(ui::Color::hex(0x1B1E24));
    total->textAlignment = ui::TextAlignment::center;
    total->layer().cornerRadius = 4;
    total->setClipsToBounds(true);
    totalPointsLabel = total;
}

std::shared_ptr<ui::Label> RankingBaseCell::addColumn(const std::string& prefix, const std::string& name, double x) {
    auto label = std::make_shared<ui::Label>(ui::Rect{x, 12, 26, 20});
    label->accessibilityIdentifier = prefix + "." + name;
    label->font = latoFont(LatoFace::medium, 12);
    contentView()->addSubview(label);
    return label;
}

void RankingBaseCell::configure(const RankingCellViewModel& row, int index) {
    if (row.isHighlighted) {
        if (auto indicator = teamIndicator.lock()) indicator->setHidden(false);
        if (auto name = nameLabel.lock()) name->textColor = rankingCellsBlue();
    }
    contentView()->setBackgroundColor(index % 2 == 1 ? rankingOddRowColor() : ui::Color::white());
    rankingCellsSet(positionLabel, row.position);
    rankingCellsSet(playedGamesLabel, row.playedGames);
    if (auto total = totalPointsLabel.lock()) {
        total->setText(row.totalPoints);
        total->textColor = row.totalPointsColor;
    }
    if (auto points = pointsLabel.lock()) {
        points->setText(row.points);
        points->setHidden(row.pointsHidden);
    }
    rankingCellsSet(nameLabel, row.team);
    if (auto container = bonusContainer.lock()) {
        container->setHidden(row.bonus.empty());
        if (!row.bonus.empty()) container->setBackgroundColor(row.bonusColor);
    }
    if (!row.bonus.empty()) rankingCellsSet(bonusLabel, row.bonus);
}

void RankingBaseCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    for (const auto& weak : {teamIndicator, bonusContainer})
        if (auto view = weak.lock()) view->setHidden(true);
    if (auto points = pointsLabel.lock()) points->setHidden(true);
    if (auto name = nameLabel.lock()) name->textColor = rankingCellsNameColor();
}

RankingExtendedCell::RankingExtendedCell() : RankingBaseCell(typeName) {
    const std::string prefix = typeName;
    wonGamesLabel = addColumn(prefix, "wonGames", rankingCellsColumnX(RankingCellsColumn::won));
    nullGamesLabel = addColumn(prefix, "nullGames", rankingCellsColumnX(RankingCellsColumn::drawn));
    lostGamesLabel = addColumn(prefix, "lostGames", rankingCellsColumnX(RankingCellsColumn::lost));
    goalDoneLabel = addColumn(prefix, "goalDone", rankingCellsColumnX(RankingCellsColumn::scored));
    goalReceivedLabel = addColumn(prefix, "goalReceived", rankingCellsColumnX(RankingCellsColumn::conceded));
}

void RankingExtendedCell::configure(const RankingCellViewModel& row, int index) {
    RankingBaseCell::configure(row, index);
    rankingCellsSet(nullGamesLabel, row.nullGames);
    rankingCellsSet(wonGamesLabel, row.wonGames);
    rankingCellsSet(lostGamesLabel, row.lostGames);
    rankingCellsSet(goalDoneLabel, row.goals);
    rankingCellsSet(goalReceivedLabel, row.goalsReceived);
}

RankingBattleRoyaleCell::RankingBattleRoyaleCell() : RankingBaseCell(typeName) {
    const std::string prefix = typeName;
    wonGamesLabel = addColumn(prefix, "wonGames", rankingCellsColumnX(RankingCellsColumn::won));
    nullGamesLabel = addColumn(prefix, "nullGames", rankingCellsColumnX(RankingCellsColumn::drawn));
    lostGamesLabel = addColumn(prefix, "lostGames", rankingCellsColumnX(RankingCellsColumn::lost));
}

void RankingBattleRoyaleCell::configure(const RankingCellViewModel& row, int index) {
    RankingBaseCell::configure(row, index);
    rankingCellsSet(nullGamesLabel, row.nullGames);
    rankingCellsSet(wonGamesLabel, row.wonGames);
    rankingCellsSet(lostGamesLabel, row.lostGames);
}

RankingFooterView::RankingFooterView() {
    setFrame({0, 0, 375, 10});
    auto rounded = std::make_shared<RoundedView>(ui::Rect{8, 0, 359, 10});
    rounded->accessibilityIdentifier = std::string(typeName) + ".roundedView";
    contentView()->addSubview(rounded);
    roundedView = rounded;
}

void registerRankingCells(ui::TableView& table) {
    table.registerClass<RankingBaseCell>(RankingBaseCell::prototypeIdentifier);
    table.registerClass<RankingExtendedCell>(RankingExtendedCell::prototypeIdentifier);
    table.registerClass<RankingBattleRoyaleCell>(RankingBattleRoyaleCell::prototypeIdentifier);
    table.registerClass<BaseXIBTableCell>("BaseXIBTableCell");
    table.registerHeaderFooterClass<RankingFooterView>(RankingFooterView::typeName);
}

} // namespace drovo
