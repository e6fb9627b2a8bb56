#pragma once
// One standings row, every text already formatted: from a stored standings
// row as the server keeps it, or from a team's totals recomputed over a range
// of matchdays. Rows are equal when team, played games and total are; the
// team is the identity.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Scenes/Ranking/RankingDayCalculusModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class RLM_Competizioni_Squadre;

struct CORE_EXPORT RankingCellViewModel {
    RankingCellViewModel() = default;
    // A stored row: its figures; the total green when it equals `highest`, else
    // red when it equals `lowest`, else grey.
    RankingCellViewModel(const RLM_Competizioni_Squadre& team, std::optional<CompetitionType> competitionType,
                         std::optional<double> highest, std::optional<double> lowest);
    // A recomputed row: the totals ("0" everywhere without them, a grey total),
    // the rank or "-", the colours by the totals' `matchPoints`.
    RankingCellViewModel(const RLM_Competizioni_Squadre& team, const std::optional<RankingDayCalculusModel>& dayStatistics,
                         std::optional<std::int64_t> position, std::optional<CompetitionType> competitionType,
                         std::optional<double> highest, std::optional<double> lowest);

    std::int64_t teamIdentifier = 0;
    std::string position;
    std::string team;
    std::string totalPoints;
    ui::Color totalPointsColor;
    std::string points;
    bool pointsHidden = false;
    std::string playedGames;
    std::string bonus;
    ui::Color bonusColor;
    bool isHighlighted = false;
    std::string nullGames;
    std::string wonGames;
    std::string lostGames;
    std::string goals;
    std::string goalsReceived;
    std::string description;

    std::int64_t identity() const { return teamIdentifier; }
    bool operator==(const RankingCellViewModel& other) const {
        return teamIdentifier == other.teamIdentifier && playedGames == other.playedGames && totalPoints == other.totalPoints;
    }

    // Green, red and grey of the totals and the bonus badge.
    static ui::Color highestColor();
    static ui::Color lowestColor();
    static ui::Color neutralColor();
};

// A figure as the standings write it: a whole number without decimals
// ("%.0f"), any other value as the shortest fixed-notation text that reads
// back as the same double (65.75).
CORE_EXPORT std::string rankingNumberText(double value);

} // namespace drovo
