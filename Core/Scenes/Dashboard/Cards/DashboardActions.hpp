#pragma once
// What the dashboard's header and cards tell its view model the user asked
// for: the header's buttons, the team and form cards' primary actions and the
// information card's button.
#include <string>

namespace drovo {

enum class DashboardHeaderAction { competitionSwitch, settings, share, news, buyShirt };

struct DashboardPrimaryAction {
    // goToLive and goToMatch carry the primary key of a stored fantasy match.
    enum class Kind { goToLive, goToMatch, calculateDay, setLineup };
    Kind kind = Kind::setLineup;
    std::string matchId;

    static DashboardPrimaryAction goToLive(std::string matchId) { return {Kind::goToLive, std::move(matchId)}; }
    static DashboardPrimaryAction goToMatch(std::string matchId) { return {Kind::goToMatch, std::move(matchId)}; }
    static DashboardPrimaryAction calculateDay() { return {Kind::calculateDay, {}}; }
    static DashboardPrimaryAction setLineup() { return {Kind::setLineup, {}}; }
    bool operator==(const DashboardPrimaryAction&) const = default;
};

enum class DashboardAnimatedAction { goToCalendar, goToCompleteTeam, goToLive };

} // namespace drovo
