/*
 * Builds what the register shows: rows from entries, and a team section whose total comes from the
 * competition's standings rather than from its rows. A section can be copied with other rows, and
 * the copies share relays and tap routes, so binding one replaces the routes set through another.
 * The search filter picks among existing sections without copying or changing them.
 */
#include "Core/Scenes/Shared/Penalties/PenaltiesModels.hpp"

#include <cstdio>

#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesExtraPointsInfoCellViewModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesExtraPointsSectionViewModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesListModel.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

std::string penaltiesDateText(double milliseconds) {
    const fnd::DateFormatter formatter("dd/MM/yyyy", fnd::TimeZone::current(), fnd::Locale::posix());
    // The date type counts seconds, so milliseconds are divided first; as a double, the fraction
    // is kept.
    return formatter.string(fnd::Date::fromTimeIntervalSince1970(milliseconds / 1000));
}

PenaltiesExtraPointsInfoCellViewModel::PenaltiesExtraPointsInfoCellViewModel(const PenaltiesListModel& entry)
    : id(entry.id), teamId(entry.teamId), dateValue(penaltiesDateText(entry.date)), description(entry.reasonDescription) {
    // One signed figure from the two amounts: bonus 5 and malus 2 give 3, bonus 0 and malus 2 give
    // -2.
    const std::int64_t value = entry.bonus - entry.malus;
    bonusMalus = std::to_string(value);
    // Green starts at 1, so a net value of zero takes the red colour.
    bonusMalusColor =
        value >= 1 ? ui::Color(75 / 255.0, 199 / 255.0, 38 / 255.0) : ui::Color(232 / 255.0, 80 / 255.0, 80 / 255.0);
}

PenaltiesExtraPointsSectionViewModel::PenaltiesExtraPointsSectionViewModel(const RLM_Fantasquadre& team,
                                                                           const RLM_Competizioni& competition)
    : competitionId(competition.id()),
      teamId(team.id()),
      name(team.nome()),
      coachName(team.coachName()),
      logoUrlString(team.logoURL()) {
    double total = 0;
    // Null rows are skipped and the first row with the team's id decides the total.
    for (const auto& row : competition.squadre()) {
        if (row && row->id() == team.id()) {
            total = row->b() - row->pen();
            break;
        }
    }
    char text[64];
    // %g drops trailing zeros and keeps six significant digits: 3.0 becomes "3" and 2.5 stays
    // "2.5".
    std::snprintf(text, sizeof text, "%g", total);
    points.accept(std::string(text));
}

std::string PenaltiesExtraPointsSectionViewModel::identity() const {
    // Total and entries flag are part of the key, so it changes when either does, for example
    // 7_12_2.5_true.
    return std::to_string(competitionId) + "_" + std::to_string(teamId) + "_" + points.value().value_or("") + "_" +
           (itemsAvailable ? "true" : "false");
}

bool PenaltiesExtraPointsSectionViewModel::operator==(const PenaltiesExtraPointsSectionViewModel& other) const {
    // The rows, name, coach and logo take no part in equality.
    return competitionId == other.competitionId && teamId == other.teamId && points.value() == other.points.value() &&
           itemsAvailable == other.itemsAvailable;
}

std::shared_ptr<PenaltiesExtraPointsSectionViewModel> PenaltiesExtraPointsSectionViewModel::copy(
    std::vector<PenaltiesExtraPointsInfoCellViewModel> rows) const {
    // Uses new because make_shared cannot reach the private default constructor.
    std::shared_ptr<PenaltiesExtraPointsSectionViewModel> out(new PenaltiesExtraPointsSectionViewModel());
    out->competitionId = competitionId;
    out->teamId = teamId;
    out->name = name;
    out->coachName = coachName;
    out->logoUrlString = logoUrlString;
    out->infoAvailable = infoAvailable;
    out->points = points;
    out->infoButtonTapped = infoButtonTapped;
    out->editButtonTapped = editButtonTapped;
    out->itemsAvailable = itemsAvailable;
    out->routes = routes;
    out->items = std::move(rows);
    return out;
}

void PenaltiesExtraPointsSectionViewModel::bind(bool available, rx::BehaviorRelay<std::int64_t> teamSwitchRelay,
                                                rx::PublishRelay<std::pair<std::int64_t, std::string>> editButtonRelay) {
    const bool changed = itemsAvailable != available;
    itemsAvailable = available;
    // Reports only a real change, so binding again with the same flag leaves the info button's
    // relay quiet.
    if (changed) infoAvailable.accept(available);
    *routes = rx::DisposeBag();
    // The handlers capture plain copies instead of this, so they stay valid if this section goes
    // away while a copy keeps the routes alive.
    const auto team = teamId;
    const auto teamName = name;
    infoButtonTapped.asObservable()
        .subscribe([teamSwitchRelay, team](const rx::Void&) {
            // Ids of zero or below never reach the switch relay; the edit tap has no such check.
            if (team > 0) teamSwitchRelay.accept(team);
        })
        .disposed(*routes);
    editButtonTapped.asObservable()
        .subscribe([editButtonRelay, team, teamName](const rx::Void&) {
            editButtonRelay.accept({team, teamName});
        })
        .disposed(*routes);
}

std::vector<PenaltiesSection> penaltiesFiltered(const std::vector<PenaltiesSection>& sections, const std::string& search) {
    if (search.empty()) return sections;
    std::vector<PenaltiesSection> out;
    // Order is kept and the results point to the same section objects; every pointer must be
    // non-null.
    for (const auto& section : sections)
        if (fnd::lowercased(section->name).find(search) != std::string::npos ||
            fnd::lowercased(section->coachName).find(search) != std::string::npos)
            out.push_back(section);
    return out;
}

} // namespace drovo
