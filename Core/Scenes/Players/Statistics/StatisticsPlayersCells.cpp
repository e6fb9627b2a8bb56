/*
 * Builds the player rows and group headers of the statistics tables, and fills them from one
 * player record or one role. A constructor creates its column labels from left to right through
 * figureLabel or columnTitle, which also record each label with its width. layoutSubviews then
 * gives that list to statisticsPlaceColumns, which packs the columns against the trailing edge. A
 * row and its header share no layout object: they line up because both list the same widths in the
 * same order. configure may run again on a reused view, so it writes its texts afresh, for a null
 * player too.
 */
#include "Core/Scenes/Players/Statistics/StatisticsPlayersCells.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/PlayerNumberText.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsRecords.hpp"
#include "Core/View/Components/Game/PlayerRolesView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"

namespace drovo {

namespace {

// Picks one of the three figures held together for a statistic. The total is returned after the
// switch, so a value outside the enumerators also gives the total. With home 3, away 2 and total
// 5, the subsection away gives 2.
template <class Number>
Number statisticsFigure(const Statistics<Number>& figure, StatisticsPlayersSubSection subSection) {
    switch (subSection) {
    case StatisticsPlayersSubSection::home: return figure.home;
    case StatisticsPlayersSubSection::away: return figure.away;
    case StatisticsPlayersSubSection::total: break;
    }
    return figure.total;
}

// The member pointer names the statistic to read, so one function serves the whole-number columns.
// A null player leaves the label without text, while a real count of zero shows as "0".
void statisticsSetCount(ui::Label& label, const StatisticsPlayers* player, Statistics<std::int64_t> StatisticsPlayers::*field,
                        StatisticsPlayersSubSection subSection) {
    label.setText(player ? std::optional<std::string>(std::to_string(statisticsFigure(player->*field, subSection)))
                         : std::nullopt);
}

// Works as statisticsSetCount does, but for fractional figures, whose text comes from gNumberText.
void statisticsSetG(ui::Label& label, const StatisticsPlayers* player, Statistics<double> StatisticsPlayers::*field,
                    StatisticsPlayersSubSection subSection) {
    label.setText(player ? std::optional<std::string>(gNumberText(statisticsFigure(player->*field, subSection))) : std::nullopt);
}

// The fantasy average has its own formatter, so this reads fantasyGradeStatistics directly instead
// of taking a member pointer.
void statisticsSetFantasy(ui::Label& label, const StatisticsPlayers* player, StatisticsPlayersSubSection subSection) {
    label.setText(
        player ? std::optional<std::string>(fantasyAverageText(statisticsFigure(player->fantasyGradeStatistics, subSection)))
               : std::nullopt);
}

// Only the first role in the list decides: {P} gives true, {D, P} gives false. The null and empty
// checks must come first, because front() on an empty vector is undefined.
bool statisticsIsGoalkeeper(const StatisticsPlayers* player) {
    return player && !player->roles.empty() &&
           (player->roles.front() == PlayerRole::P || player->roles.front() == PlayerRole::Por);
}

} // namespace

// The Velandra test comes first, so outfield roles there share one localized title whatever their
// display name, while goalkeepers go on to the plural. A display name of "Difensore", for example,
// would lose its "e", gain an "i" and come out as "DIFENSORI".
std::string statisticsGroupTitle(PlayerRole role, bool isVelandra) {
    const bool goalkeeper = role == PlayerRole::P || role == PlayerRole::Por;
    if (isVelandra && !goalkeeper) return localizedString("movement_players");
    const auto name = displayName(role).value_or("");
    // Without this check an empty name would make size() - 1 wrap round to the largest size, and
    // the title would come out as a lone "I".
    if (name.empty()) return "";
    // One byte is cut, not one character, so the display name must end in a single-byte letter.
    return fnd::uppercased(name.substr(0, name.size() - 1) + "i");
}

// ---- rows

namespace {

// Column widths in points, used by rows and headers alike. Changing a constant moves both
// together, but giving a label a different width in just one of them shifts the columns to its
// left out of line.
constexpr double countColumn = 28;
constexpr double averageColumn = 44;
constexpr double trailingInset = 8;
constexpr double leadingInset = 16;

// Places each label in its column, the last one at the trailing edge; answers
// where the first column starts.
double statisticsPlaceColumns(const std::vector<std::pair<std::shared_ptr<ui::Label>, double>>& columns, double width, double y,
                              double height) {
    // Walks from the last column back to the first, taking each width off x. At a width of 320 the
    // attendance columns start from 312 and take 2 × 44 + 4 × 28 = 200, so the first one begins at
    // 112. An empty list gives back width - 8.
    double x = width - trailingInset;
    for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
        x -= it->second;
        it->first->setFrame({x, y, it->second, height});
    }
    return x;
}

// Built on the first call and shared from then on. The ".0" matters: 51 / 255 in integers would be
// 0, not 0.2.
const ui::Color& statisticsInk() {
    static const ui::Color ink(51 / 255.0, 51 / 255.0, 51 / 255.0);
    return ink;
}

} // namespace

// Makes the part common to the row kinds: the name above, the team initials and role badges below.
// The derived constructor adds its figures afterwards. The name's 150-point width is provisional,
// since layoutSubviews replaces it.
StatisticsPlayersBaseCell::StatisticsPlayersBaseCell(std::string typeName)
    : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    playerNameLabel = std::make_shared<ui::Label>(ui::Rect{leadingInset, 6, 150, 20});
    playerNameLabel->accessibilityIdentifier = typeName + ".name";
    playerNameLabel->font = ui::Font::system(14, ui::FontWeight::semibold);
    playerNameLabel->textColor = statisticsInk();
    // A long name shrinks a little rather than losing its end.
    playerNameLabel->adjustsFontSizeToFitWidth = true;
    playerNameLabel->minimumScaleFactor = 0.7;
    teamLabel = std::make_shared<ui::Label>(ui::Rect{leadingInset, 28, 60, 16});
    teamLabel->accessibilityIdentifier = typeName + ".team";
    teamLabel->font = ui::Font::system(12);
    teamLabel->textColor = statisticsInk();
    rolesView = std::make_shared<PlayerRolesView>(ui::Rect{80, 28, 60, 16});
    rolesView->accessibilityIdentifier = typeName + ".roles";
    // Stays hidden until configure is called for a Velandra league, so a row used only in classic
    // leagues shows no badges.
    rolesView->setHidden(true);
    contentView()->addSubview(playerNameLabel);
    contentView()->addSubview(teamLabel);
    contentView()->addSubview(rolesView);
}

// The order of calls decides the order of columns: the first label made is the leftmost. The x of
// 0 is provisional, but y and height match the 15 and 20 passed by layoutSubviews, which centre
// the figure in a 50-point row (15 + 20 / 2 = 25).
std::shared_ptr<ui::Label> StatisticsPlayersBaseCell::figureLabel(ui::Identifier::Set identifier, double width) {
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 15, width, 20});
    label->accessibilityIdentifier = std::move(identifier);
    label->font = ui::Font::system(14);
    label->textColor = statisticsInk();
    label->textAlignment = ui::TextAlignment::center;
    // An average has up to six significant digits: it shrinks to its column.
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.7;
    contentView()->addSubview(label);
    // The content view holds the label for drawing and this list holds it for placing. A label
    // missing from the list would stay at x = 0.
    figures_.emplace_back(label, width);
    return label;
}

void StatisticsPlayersBaseCell::layoutSubviews() {
    BaseXIBTableCell::layoutSubviews();
    // The width is read after the base class has laid out, and from the content view rather than
    // the cell, because the labels are its subviews.
    const double first = statisticsPlaceColumns(figures_, contentView()->bounds().width(), 15, 20);
    auto name = playerNameLabel->frame();
    // Leaves 4 points between the name and the first figure. The nine events columns take 252
    // points, so at a width of 320 they start at 60 and the name gets 60 - 4 - 16 = 40. In a very
    // narrow row the sum turns negative, and max keeps the width at 0.
    name.size.width = std::max(0.0, first - 4 - name.minX());
    playerNameLabel->setFrame(name);
}

// The derived versions call this first and then fill their figures. The subsection has no name
// here because nothing in the common part depends on it.
void StatisticsPlayersBaseCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection, bool isVelandra) {
    playerNameLabel->setText(player ? std::optional<std::string>(player->name) : std::nullopt);
    // The brackets are written even without a player, so a null player shows "()".
    teamLabel->setText("(" + (player ? player->teamInitials : std::string()) + ")");
    if (isVelandra) {
        rolesView->setHidden(false);
        // A null player still makes this call, with an empty list, instead of leaving the view
        // with the roles it was last given.
        rolesView->configure(player ? player->roles : std::vector<PlayerRole>{});
    }
}

// The order and widths of these columns must stay those of StatisticsAttendanceHeaderView, or the
// titles no longer stand over their figures.
StatisticsPlayersAttendanceCell::StatisticsPlayersAttendanceCell() : StatisticsPlayersBaseCell(typeName) {
    gamesPlayedLabel = figureLabel("StatisticsPlayersAttendanceCell.gamesPlayed", countColumn);
    starterLabel = figureLabel("StatisticsPlayersAttendanceCell.starter", countColumn);
    benchedLabel = figureLabel("StatisticsPlayersAttendanceCell.benched", countColumn);
    unavailableLabel = figureLabel("StatisticsPlayersAttendanceCell.unavailable", countColumn);
    averageGradeLabel = figureLabel("StatisticsPlayersAttendanceCell.averageGrade", averageColumn);
    averageFantasyGradeLabel = figureLabel("StatisticsPlayersAttendanceCell.averageFantasyGrade", averageColumn);
}

void StatisticsPlayersAttendanceCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection,
                                                bool isVelandra) {
    StatisticsPlayersBaseCell::configure(player, subSection, isVelandra);
    statisticsSetCount(*gamesPlayedLabel, player, &StatisticsPlayers::gamesStatistics, subSection);
    statisticsSetCount(*starterLabel, player, &StatisticsPlayers::starterStatistics, subSection);
    statisticsSetCount(*benchedLabel, player, &StatisticsPlayers::benchedStatistics, subSection);
    statisticsSetCount(*unavailableLabel, player, &StatisticsPlayers::unavailableStatistics, subSection);
    // The two averages go through different text functions, so a change to one format does not
    // carry over to the other.
    statisticsSetG(*averageGradeLabel, player, &StatisticsPlayers::gradeStatistics, subSection);
    statisticsSetFantasy(*averageFantasyGradeLabel, player, subSection);
}

// Bonus and malus hold fractional values and take the wide column, which makes 28 + 4 × 44 = 204
// points in all.
StatisticsPlayersPointsCell::StatisticsPlayersPointsCell() : StatisticsPlayersBaseCell(typeName) {
    gamesPlayedLabel = figureLabel("StatisticsPlayersPointsCell.gamesPlayed", countColumn);
    bonusLabel = figureLabel("StatisticsPlayersPointsCell.bonus", averageColumn);
    malusLabel = figureLabel("StatisticsPlayersPointsCell.malus", averageColumn);
    averageGradeLabel = figureLabel("StatisticsPlayersPointsCell.averageGrade", averageColumn);
    averageFantasyGradeLabel = figureLabel("StatisticsPlayersPointsCell.averageFantasyGrade", averageColumn);
}

// Every figure is written on each call, so a reused row keeps nothing of its previous player or
// subsection.
void StatisticsPlayersPointsCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection,
                                            bool isVelandra) {
    StatisticsPlayersBaseCell::configure(player, subSection, isVelandra);
    statisticsSetCount(*gamesPlayedLabel, player, &StatisticsPlayers::gamesStatistics, subSection);
    statisticsSetG(*bonusLabel, player, &StatisticsPlayers::bonusStatisitcs, subSection);
    statisticsSetG(*malusLabel, player, &StatisticsPlayers::malusStatisitcs, subSection);
    statisticsSetG(*averageGradeLabel, player, &StatisticsPlayers::gradeStatistics, subSection);
    statisticsSetFantasy(*averageFantasyGradeLabel, player, subSection);
}

// Nine narrow columns, 9 × 28 = 252 points, make this the row kind with the least space for the
// name.
StatisticsPlayersEventsCell::StatisticsPlayersEventsCell() : StatisticsPlayersBaseCell(typeName) {
    gamesPlayedLabel = figureLabel("StatisticsPlayersEventsCell.gamesPlayed", countColumn);
    goalsScoredLabel = figureLabel("StatisticsPlayersEventsCell.goalsScored", countColumn);
    ownGoalsLabel = figureLabel("StatisticsPlayersEventsCell.ownGoals", countColumn);
    goalsConcededOrMissedPenaltiesLabel = figureLabel("StatisticsPlayersEventsCell.goalsConcededOrMissedPenalties", countColumn);
    penaltiesSavedOrScoredLabel = figureLabel("StatisticsPlayersEventsCell.penaltiesSavedOrScored", countColumn);
    penaltiesSavedLabel = figureLabel("StatisticsPlayersEventsCell.penaltiesSaved", countColumn);
    assistLabel = figureLabel("StatisticsPlayersEventsCell.assist", countColumn);
    yellowCardLabel = figureLabel("StatisticsPlayersEventsCell.yellowCard", countColumn);
    redCardsLabel = figureLabel("StatisticsPlayersEventsCell.redCards", countColumn);
}

void StatisticsPlayersEventsCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection,
                                            bool isVelandra) {
    StatisticsPlayersBaseCell::configure(player, subSection, isVelandra);
    // Two columns change meaning with this flag: a goalkeeper's show goals conceded and penalties
    // saved, an outfield player's show penalties missed and scored. A null player counts as
    // outfield, which has no effect because the labels are emptied anyway.
    const bool goalkeeper = statisticsIsGoalkeeper(player);
    using P = StatisticsPlayers;
    statisticsSetCount(*gamesPlayedLabel, player, &P::gamesStatistics, subSection);
    statisticsSetCount(*goalsScoredLabel, player, &P::goalsScoredStatistics, subSection);
    statisticsSetCount(*ownGoalsLabel, player, &P::ownGoalsStatistics, subSection);
    statisticsSetCount(*goalsConcededOrMissedPenaltiesLabel, player,
                       goalkeeper ? &P::goalsConcededStatistics : &P::penaltiesMissedStatistics, subSection);
    statisticsSetCount(*penaltiesSavedOrScoredLabel, player,
                       goalkeeper ? &P::penaltiesSavedStatistics : &P::penaltiesScoredStatistics, subSection);
    statisticsSetCount(*penaltiesSavedLabel, player, &P::penaltiesSavedStatistics, subSection);
    statisticsSetCount(*assistLabel, player, &P::totalAssistStatistics, subSection);
    statisticsSetCount(*yellowCardLabel, player, &P::yellowCardStatistics, subSection);
    statisticsSetCount(*redCardsLabel, player, &P::redCardsStatistics, subSection);
}

// ---- headers

StatisticsPlayerBaseHeaderView::StatisticsPlayerBaseHeaderView(std::string typeName) : typeName_(std::move(typeName)) {
    // typeName_ is already set by the initialiser list, and the label identifiers made here and in
    // columnTitle are built from it.
    paddingView = std::make_shared<ui::View>();
    titleView = std::make_shared<ui::View>();
    titleLabel = std::make_shared<ui::Label>(ui::Rect{leadingInset, 4, 200, 20});
    titleLabel->accessibilityIdentifier = typeName_ + ".title";
    titleLabel->font = ui::Font::system(13, ui::FontWeight::bold);
    titleLabel->textColor = ui::Color::white();
    titleLabel->autoresizingMask = ui::flexibleWidth;
    titleView->addSubview(titleLabel);
    // This strip takes what padding and title leave: 56 - 8 - 28 = 20 points. A change to the
    // height of either one has to be carried into the 36 subtracted below.
    columnsView = std::make_shared<ui::View>();
    columnsView->setBackgroundColor(ui::Color::white());
    auto content = contentView();
    content->setBackgroundColor(ui::Color::white());
    content->addSubview(paddingView);
    content->addSubview(titleView);
    content->addSubview(columnsView);
    // The three strips across the header's width: padding, title, column titles.
    layout::activate({
        layout::edgesTo(*paddingView, *content, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*paddingView, 8),
        layout::below(*titleView, *paddingView),
        layout::edgesTo(*titleView, *content, {}, layout::edges::sides),
        layout::heightOf(*titleView, 28),
        layout::below(*columnsView, *titleView),
        layout::edgesTo(*columnsView, *content, {}, layout::edges::sides),
        layout::heightOf(*columnsView, height - 36),
    });
}

// Like figureLabel for the rows, this fixes the column order by the order of calls. The returned
// pointer matters only to a caller that changes the text later, since columns_ already holds the
// label.
std::shared_ptr<ui::Label> StatisticsPlayerBaseHeaderView::columnTitle(const std::string& identifier, const std::string& text,
                                                                       double width) {
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 2, width, 16});
    label->accessibilityIdentifier = typeName_ + "." + identifier;
    label->font = ui::Font::system(11, ui::FontWeight::semibold);
    label->textColor = ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0);
    label->textAlignment = ui::TextAlignment::center;
    // A three-letter title shrinks a little to its narrow column.
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.8;
    label->setText(text);
    columnsView->addSubview(label);
    columns_.emplace_back(label, width);
    return label;
}

void StatisticsPlayerBaseHeaderView::layoutSubviews() {
    ui::TableViewHeaderFooterView::layoutSubviews();
    // The header's own width: the column row's constraints may not be solved yet.
    statisticsPlaceColumns(columns_, bounds().width(), 2, 16);
}

// Sets title and colours again in full, as a reused header may come from another role. Only the
// visibility of the padding changes: its 8-point constraint is left alone, so the title strip
// keeps its place in classic leagues too.
void StatisticsPlayerBaseHeaderView::configure(PlayerRole role, bool isVelandra) {
    paddingView->setHidden(!isVelandra);
    titleLabel->setText(statisticsGroupTitle(role, isVelandra));
    titleView->setBackgroundColor(color(role));
    // White on the dark role colours, dark on the light ones (the goalkeepers' yellow).
    const auto c = color(role).light();
    // Compares the contrast of white and of black against the colour's light variant, and a tie
    // goes to white. Black serves only as the measure: the text itself then uses the dark grey of
    // statisticsInk.
    titleLabel->textColor =
        ui::contrastRatio(1, 1, 1, c.red, c.green, c.blue) >= ui::contrastRatio(0, 0, 0, c.red, c.green, c.blue)
            ? ui::Color::white()
            : statisticsInk();
    // Column frames are set only in layoutSubviews, so a new pass is requested here.
    setNeedsLayout();
}

// Four narrow and two wide columns, 200 points in all, as in the attendance row. The returned
// labels are dropped because their texts do not change.
StatisticsAttendanceHeaderView::StatisticsAttendanceHeaderView() : StatisticsPlayerBaseHeaderView(typeName) {
    columnTitle("gamesPlayed", "PG", countColumn);
    columnTitle("starter", "Tit", countColumn);
    columnTitle("benched", "Pan", countColumn);
    columnTitle("unavailable", "Ind", countColumn);
    columnTitle("averageGrade", "MV", averageColumn);
    columnTitle("averageFantasyGrade", "FM", averageColumn);
}

// Has to keep step with StatisticsPlayersPointsCell: one narrow column, then four wide ones.
StatisticsPointsHeaderView::StatisticsPointsHeaderView() : StatisticsPlayerBaseHeaderView(typeName) {
    columnTitle("gamesPlayed", "PG", countColumn);
    columnTitle("bonus", "Bonus", averageColumn);
    columnTitle("malus", "Malus", averageColumn);
    columnTitle("averageGrade", "MV", averageColumn);
    columnTitle("averageFantasyGrade", "FM", averageColumn);
}

// The two titles kept as members are the ones configure rewrites by role; the other seven stay as
// set here.
StatisticsEventsHeaderView::StatisticsEventsHeaderView() : StatisticsPlayerBaseHeaderView(typeName) {
    columnTitle("gamesPlayed", "PG", countColumn);
    columnTitle("goalsScored", "Gf", countColumn);
    columnTitle("ownGoals", "Au", countColumn);
    goalsConceded = columnTitle("goalsConceded", "Rsb", countColumn);
    penaltiesSavedOrScored = columnTitle("penaltiesSavedOrScored", "Rs", countColumn);
    columnTitle("penaltiesSaved", "Rp", countColumn);
    columnTitle("assist", "As", countColumn);
    columnTitle("yellowCards", "Amm", countColumn);
    columnTitle("redCards", "Esp", countColumn);
}

// After the common part, two column titles follow the role, as the row's figures follow the
// player's first role. D, C and A write "Rsb" back explicitly, because a reused header may still
// carry "Gs" from the goalkeepers.
void StatisticsEventsHeaderView::configure(PlayerRole role, bool isVelandra) {
    StatisticsPlayerBaseHeaderView::configure(role, isVelandra);
    if (role == PlayerRole::P) goalsConceded->setText("Gs");
    else if (role == PlayerRole::D || role == PlayerRole::C || role == PlayerRole::A) goalsConceded->setText("Rsb");
    // The goalkeepers' column beside it holds the penalties they saved.
    penaltiesSavedOrScored->setText(role == PlayerRole::P ? "Rp" : "Rs");
}

} // namespace drovo
