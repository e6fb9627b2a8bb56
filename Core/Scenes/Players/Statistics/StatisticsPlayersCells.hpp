#pragma once
// The rows and group headers of the player statistics screen: the common
// part (name, "(club initials)", role badges in a Velandra league), the
// attendance, points and events rows, and the group headers (the role's
// plural in capitals, or "movement_players" for Velandra outfield players).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Label;
}

namespace drovo {

class PlayerRolesView;
struct StatisticsPlayers;

enum class StatisticsPlayersSubSection { total = 0, home = 1, away = 2 };

// The plural header title of a role: the display name less its last letter, "i", capitals.
CORE_EXPORT std::string statisticsGroupTitle(PlayerRole role, bool isVelandra);

class CORE_EXPORT StatisticsPlayersBaseCell : public BaseXIBTableCell {
public:
    explicit StatisticsPlayersBaseCell(std::string typeName);
    std::shared_ptr<ui::Label> playerNameLabel, teamLabel;
    std::shared_ptr<PlayerRolesView> rolesView;
    // An absent player empties every figure.
    virtual void configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection, bool isVelandra);
    // The figures keep to the trailing edge, each in its column; the name takes what is left.
    void layoutSubviews() override;

protected:
    // The next figure's column, `width` points wide, after the ones made before.
    std::shared_ptr<ui::Label> figureLabel(ui::Identifier::Set identifier, double width);

private:
    std::vector<std::pair<std::shared_ptr<ui::Label>, double>> figures_;
};

class CORE_EXPORT StatisticsPlayersAttendanceCell : public StatisticsPlayersBaseCell {
public:
    static constexpr const char* typeName = "StatisticsPlayersAttendanceCell";
    StatisticsPlayersAttendanceCell();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> gamesPlayedLabel, starterLabel, benchedLabel, unavailableLabel, averageGradeLabel,
        averageFantasyGradeLabel;
    void configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection, bool isVelandra) override;
};

class CORE_EXPORT StatisticsPlayersPointsCell : public StatisticsPlayersBaseCell {
public:
    static constexpr const char* typeName = "StatisticsPlayersPointsCell";
    StatisticsPlayersPointsCell();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> gamesPlayedLabel, bonusLabel, malusLabel, averageGradeLabel, averageFantasyGradeLabel;
    void configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection, bool isVelandra) override;
};

class CORE_EXPORT StatisticsPlayersEventsCell : public StatisticsPlayersBaseCell {
public:
    static constexpr const char* typeName = "StatisticsPlayersEventsCell";
    StatisticsPlayersEventsCell();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> gamesPlayedLabel, goalsScoredLabel, ownGoalsLabel, goalsConcededOrMissedPenaltiesLabel,
        penaltiesSavedOrScoredLabel, penaltiesSavedLabel, assistLabel, yellowCardLabel, redCardsLabel;
    void configure(const StatisticsPlayers* player, StatisticsPlayersSubSection subSection, bool isVelandra) override;
};

class CORE_EXPORT StatisticsPlayerBaseHeaderView : public ui::TableViewHeaderFooterView {
public:
    explicit StatisticsPlayerBaseHeaderView(std::string typeName);
    std::string className() const override { return typeName_; }
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::View> titleView, paddingView;
    // The row of column titles under the group's title, placed as the rows place their figures.
    std::shared_ptr<ui::View> columnsView;
    virtual void configure(PlayerRole role, bool isVelandra);
    void layoutSubviews() override;
    // Padding, title and column titles.
    static constexpr double height = 56;

protected:
    // The next column's title, `width` points wide (as the row's figure under it).
    std::shared_ptr<ui::Label> columnTitle(const std::string& identifier, const std::string& text, double width);

private:
    std::string typeName_;
    std::vector<std::pair<std::shared_ptr<ui::Label>, double>> columns_;
};

class CORE_EXPORT StatisticsEventsHeaderView : public StatisticsPlayerBaseHeaderView {
public:
    static constexpr const char* typeName = "StatisticsEventsHeaderView";
    StatisticsEventsHeaderView();
    std::shared_ptr<ui::Label> goalsConceded, penaltiesSavedOrScored;
    void configure(PlayerRole role, bool isVelandra) override;
};

class CORE_EXPORT StatisticsPointsHeaderView : public StatisticsPlayerBaseHeaderView {
public:
    static constexpr const char* typeName = "StatisticsPointsHeaderView";
    StatisticsPointsHeaderView();
};

class CORE_EXPORT StatisticsAttendanceHeaderView : public StatisticsPlayerBaseHeaderView {
public:
    static constexpr const char* typeName = "StatisticsAttendanceHeaderView";
    StatisticsAttendanceHeaderView();
};

} // namespace drovo
