#pragma once
// The hall of fame as the main back-end sends it: the league's seasons with
// their competitions, one competition's record in one season (final table
// and final matches), the request of that record. Plain values; their JSON
// descriptions are in HonoursListRecordsCoding.hpp, for .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/View/Components/Forms/DropdownItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT HonoursListSeasonCompetition : DropdownItem {
    std::int64_t id = 0;
    std::string name;
    CompetitionType competitionType = CompetitionType::none;
    std::string description;
    bool visible = false;
    double state = 0;

    std::string title() const override { return name; }
    std::string identifier() const override { return std::to_string(id); }
    bool operator==(const HonoursListSeasonCompetition& o) const {
        return id == o.id && name == o.name && competitionType == o.competitionType && description == o.description &&
               visible == o.visible && state == o.state;
    }
};

struct CORE_EXPORT HonoursListSeason : DropdownItem {
    bool visible = false;
    std::int64_t id = 0;
    std::vector<HonoursListSeasonCompetition> competitions;
    std::string season;

    std::string title() const override { return season; }
    std::string identifier() const override { return std::to_string(id); }
    bool operator==(const HonoursListSeason& o) const {
        return visible == o.visible && id == o.id && competitions == o.competitions && season == o.season;
    }
};

struct HonoursListCompetitionTeam {
    std::int64_t id = 0;
    std::string name;
    std::string playersIdentifiers;
    std::string managerName;
    std::string logo;
    double points = 0;
    double averagePoints = 0;
    std::int64_t position = 0;
    bool operator==(const HonoursListCompetitionTeam&) const = default;
};

struct HonoursListCompetitionMatch {
    std::int64_t matchId = 0;
    std::int64_t competitionId = 0;
    std::int64_t leftTeamIdentifier = 0;
    std::int64_t rightTeamIdentifier = 0;
    double pointsTeamA = 0;
    double pointsTeamB = 0;
    std::int64_t goalsTeamA = 0;
    std::int64_t goalsTeamB = 0;
    std::string description;
    std::optional<std::string> extraTimePenaltiesResult;
    bool operator==(const HonoursListCompetitionMatch&) const = default;
};

struct HonoursListCompetition {
    std::int64_t id = 0;
    std::string name;
    CompetitionType competitionType = CompetitionType::none;
    std::string description;
    bool visible = false;
    double state = 0;
    // In final-table order (sorted by position when decoded, stable).
    std::vector<HonoursListCompetitionTeam> teams;
    std::vector<HonoursListCompetitionMatch> matches;
    bool operator==(const HonoursListCompetition&) const = default;

    CORE_EXPORT void didDecode();
};

struct HonoursListCompetitionRequest {
    std::int64_t seasonId = 0;
    std::int64_t competitionId = 0;
    bool operator==(const HonoursListCompetitionRequest&) const = default;
};

// A team's logo address: the configuration's resources base followed by the
// logo's path; empty without a team.
CORE_EXPORT std::string honoursListLogoURL(const HonoursListCompetitionTeam* team);

} // namespace drovo
