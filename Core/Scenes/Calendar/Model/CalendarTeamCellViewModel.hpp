#pragma once
// A team row of a calendar: a match of two teams, or one team's result.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace odb {
class Database;
}

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

struct CORE_EXPORT CalendarTeamCellViewModel {
    // A side's picture: a logo address (none when there is none) or the ghost team's.
    struct TeamImage {
        enum class Kind { url, ghost };
        Kind kind = Kind::url;
        std::optional<std::string> address;
        static TeamImage url(std::optional<std::string> address) { return {Kind::url, std::move(address)}; }
        static TeamImage ghost() { return {Kind::ghost, std::nullopt}; }
        bool operator==(const TeamImage&) const = default;
    };

    bool bottomBorderHidden = false;
    bool bottomResultHidden = false;
    std::string bottomResultText;
    ui::Color bottomResultColor;
    std::string bottomRightResultText;
    bool calculatorHidden = true;
    std::string id;
    std::string leftPlayerName;
    TeamImage leftTeamLogoURL;
    std::string leftTeamName;
    std::string postResultText;
    bool restHidden = true;
    bool resultHidden = true;
    std::string resultText;
    ui::Color resultContainerColor;
    ui::Color resultTextColor;
    bool rightTeamHidden = false;
    TeamImage rightTeamLogoURL;
    std::string rightTeamName;
    bool vsHidden = true;
    std::int64_t homeTeamId = 0;
    std::int64_t awayTeamId = 0;
    std::int64_t matchDay = 0;

    CalendarTeamCellViewModel() = default;
    // `realm` is the handle for team lookups (none: the shared one); `asMatch`
    // forces head-to-head texts in a battle royale; a `teamId` builds the row
    // for that one team, none for both sides.
    CalendarTeamCellViewModel(const RLM_Calendario_Incontri_Incontri& match, bool isLast,
                              const std::optional<odb::Database>& realm, bool asMatch, std::optional<std::int64_t> teamId);

    bool operator==(const CalendarTeamCellViewModel&) const = default;
};

} // namespace drovo
