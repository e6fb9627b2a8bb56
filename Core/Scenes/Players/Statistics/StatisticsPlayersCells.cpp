#include "Core/Scenes/Players/Statistics/StatisticsPlayersCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Players/PlayerNumberText.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsRecords.hpp"
#include "Core/View/Components/PlayerRolesView.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

template <class Number>
Number statisticsFigure(const Statistics<Number>& figure, StatisticsPlayersSubSection subSection) {
    switch (subSection) {
    case StatisticsPlayersSubSection::home: return figure.home;
    case StatisticsPlayersSubSection::away: return figure.away;
    case StatisticsPlayersSubSection::total: break;
    }
    return figure.total;
}

void statisticsSetCount(ui::Label& label, const StatisticsPlayers* player,
                        Statistics<std::int64_t> StatisticsPlayers::*field, StatisticsPlayersSubSection subSection) {
    label.setText(player ? std::optional<std::string>(std::to_string(statisticsFigure(player->*field, subSection))) : std::nullopt);
}

void statisticsSetG(ui::Label& label, const StatisticsPlayers* player, Statistics<double> StatisticsPlayers::*field,
                    StatisticsPlayersSubSection subSection) {
    label.setText(player ? std::optional<std::string>(gNumberText(statisticsFigure(player->*field, subSection))) : std::nullopt);
}

void statisticsSetFantasy(ui::Label& label, const StatisticsPlayers* player, StatisticsPlayersSubSection subSection) {
    label.setText(player ? std::optional<std::string>(
                               fantasyAverageText(statisticsFigure(player->fantasyGradeStatistics, subSection)))
                         : std::nullopt);
}

bool statisticsIsGoalkeeper(const StatisticsPlayers* player) {
    return player && !player->roles.empty() &&
           (player->roles.front() == PlayerRole::P || player->roles.front() == PlayerRole::Por);
}

} // namespace

std::string statisticsGroupTitle(PlayerRole role, bool isVelandra) {
    const bool goalkeeper = role == PlayerRole::P || role == PlayerRole::Por;
    if (isVelandra && !goalkeeper) return localizedString("movement_players");
    const auto name = displayName(role).value_or("");
    if (name.empty()) return "";
    return fnd::uppercased(name.substr(0, name.size() - 1) + "i");
}

// ---- rows

StatisticsPlayersBaseCell::StatisticsPlayersBaseCell(std::string typeName)
    : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    playerNameLabel = std::make_shared<ui::Label>(ui::Rect{16, 6, 150, 20});
    playerNameLabel->accessibilityIdentifier = typeName + ".name";
    teamLabel = std::make_shared<ui::Label>(ui::Rect{16, 28, 60, 16});
    teamLabel->accessibilityIdentifier = typeName + ".team";
    rolesView = std::make_shared<PlayerRolesView>(ui::Rect{80, 28, 60, 16});
    rolesView->accessibilityIdentifier = typeName + ".roles";
    rolesView->setHidden(true);
    contentView()->addSubview(playerNameLabel);
    contentView()->addSubview(teamLabel);
    contentView()->addSubview(rolesView);
}

std::shared_ptr<ui::Label> StatisticsPlayersBaseCell::figureLabel(const std::string& identifier, int column) {
    auto label = std::make_shared<ui::Label>(ui::Rect{170.0 + column * 24, 14, 24, 20});
    label->accessibilityIdentifier = identifier;
    contentView()->addSubview(label);
    return label;
}

void StatisticsPlayersBaseCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection, bool isVelandra) {
    playerNameLabel->setText(player ? std::optional<std::string>(player->name) : std::nullopt);
    teamLabel->setText("(" + (player ? player->teamInitials : std::string()) + ")");
    if (isVelandra) {
        rolesView->setHidden(false);
        rolesView->configure(player ? player->roles : std::vector<PlayerRole>{});
    }
}

StatisticsPlayersAttendanceCell::StatisticsPlayersAttendanceCell() : StatisticsPlayersBaseCell(typeName) {
    gamesPlayedLabel = figureLabel("StatisticsPlayersAttendanceCell.gamesPlayed", 0);
    starterLabel = figureLabel("StatisticsPlayersAttendanceCell.starter", 1);
    benchedLabel = figureLabel("StatisticsPlayersAttendanceCell.benched", 2);
    unavailableLabel = figureLabel("StatisticsPlayersAttendanceCell.unavailable", 3);
    averageGradeLabel = figureLabel("StatisticsPlayersAttendanceCell.averageGrade", 4);
    averageFantasyGradeLabel = figureLabel("StatisticsPlayersAttendanceCell.averageFantasyGrade", 5);
}

void StatisticsPlayersAttendanceCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection,
                                                bool isVelandra) {
    StatisticsPlayersBaseCell::configure(player, subSection, isVelandra);
    statisticsSetCount(*gamesPlayedLabel, player, &StatisticsPlayers::gamesStatistics, subSection);
    statisticsSetCount(*starterLabel, player, &StatisticsPlayers::starterStatistics, subSection);
    statisticsSetCount(*benchedLabel, player, &StatisticsPlayers::benchedStatistics, subSection);
    statisticsSetCount(*unavailableLabel, player, &StatisticsPlayers::unavailableStatistics, subSection);
    statisticsSetG(*averageGradeLabel, player, &StatisticsPlayers::gradeStatistics, subSection);
    statisticsSetFantasy(*averageFantasyGradeLabel, player, subSection);
}

StatisticsPlayersPointsCell::StatisticsPlayersPointsCell() : StatisticsPlayersBaseCell(typeName) {
    gamesPlayedLabel = figureLabel("StatisticsPlayersPointsCell.gamesPlayed", 0);
    bonusLabel = figureLabel("StatisticsPlayersPointsCell.bonus", 1);
    malusLabel = figureLabel("StatisticsPlayersPointsCell.malus", 2);
    averageGradeLabel = figureLabel("StatisticsPlayersPointsCell.averageGrade", 3);
    averageFantasyGradeLabel = figureLabel("StatisticsPlayersPointsCell.averageFantasyGrade", 4);
}

void StatisticsPlayersPointsCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection,
                                            bool isVelandra) {
    StatisticsPlayersBaseCell::configure(player, subSection, isVelandra);
    statisticsSetCount(*gamesPlayedLabel, player, &StatisticsPlayers::gamesStatistics, subSection);
    statisticsSetG(*bonusLabel, player, &StatisticsPlayers::bonusStatisitcs, subSection);
    statisticsSetG(*malusLabel, player, &StatisticsPlayers::malusStatisitcs, subSection);
    statisticsSetG(*averageGradeLabel, player, &StatisticsPlayers::gradeStatistics, subSection);
    statisticsSetFantasy(*averageFantasyGradeLabel, player, subSection);
}

StatisticsPlayersEventsCell::StatisticsPlayersEventsCell() : StatisticsPlayersBaseCell(typeName) {
    gamesPlayedLabel = figureLabel("StatisticsPlayersEventsCell.gamesPlayed", 0);
    goalsScoredLabel = figureLabel("StatisticsPlayersEventsCell.goalsScored", 1);
    ownGoalsLabel = figureLabel("StatisticsPlayersEventsCell.ownGoals", 2);
    goalsConcededOrMissedPenaltiesLabel = figureLabel("StatisticsPlayersEventsCell.goalsConcededOrMissedPenalties", 3);
    penaltiesSavedOrScoredLabel = figureLabel("StatisticsPlayersEventsCell.penaltiesSavedOrScored", 4);
    penaltiesSavedLabel = figureLabel("StatisticsPlayersEventsCell.penaltiesSaved", 5);
    assistLabel = figureLabel("StatisticsPlayersEventsCell.assist", 6);
    yellowCardLabel = figureLabel("StatisticsPlayersEventsCell.yellowCard", 7);
    redCardsLabel = figureLabel("StatisticsPlayersEventsCell.redCards", 8);
}

void StatisticsPlayersEventsCell::configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection,
                                            bool isVelandra) {
    StatisticsPlayersBaseCell::configure(player, subSection, isVelandra);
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
    paddingView = std::make_shared<ui::View>();
    titleView = std::make_shared<ui::View>();
    titleLabel = std::make_shared<ui::Label>(ui::Rect{16, 4, 200, 20});
    titleLabel->accessibilityIdentifier = typeName_ + ".title";
    titleView->addSubview(titleLabel);
    auto content = contentView();
    content->addSubview(paddingView);
    content->addSubview(titleView);
    // Both strips across the header's width, the title under the padding.
    ui::LayoutConstraint::activate({
        paddingView->topAnchor().constraintEqualTo(content->topAnchor()),
        paddingView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        paddingView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        paddingView->heightAnchor().constraintEqualToConstant(8),
        titleView->topAnchor().constraintEqualTo(paddingView->bottomAnchor()),
        titleView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        titleView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        titleView->heightAnchor().constraintEqualToConstant(28),
    });
}

void StatisticsPlayerBaseHeaderView::configure(PlayerRole role, bool isVelandra) {
    paddingView->setHidden(!isVelandra);
    titleLabel->setText(statisticsGroupTitle(role, isVelandra));
    titleView->setBackgroundColor(color(role));
}

StatisticsEventsHeaderView::StatisticsEventsHeaderView() : StatisticsPlayerBaseHeaderView(typeName) {
    goalsConceded = std::make_shared<ui::Label>(ui::Rect{242, 4, 24, 20});
    goalsConceded->accessibilityIdentifier = std::string(typeName) + ".goalsConceded";
    titleView->addSubview(goalsConceded);
}

void StatisticsEventsHeaderView::configure(PlayerRole role, bool isVelandra) {
    StatisticsPlayerBaseHeaderView::configure(role, isVelandra);
    if (role == PlayerRole::P) goalsConceded->setText("Gs");
    else if (role == PlayerRole::D || role == PlayerRole::C || role == PlayerRole::A) goalsConceded->setText("Rsb");
}

} // namespace drovo
