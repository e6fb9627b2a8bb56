// The builders of calendar rows and day headers: what each row shows, read
// from the stored match, its day and competition, the current competition's
// format and the server's matchday.
#include <cassert>
#include <charconv>
#include <cmath>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/Shared/Competitions/CalendarGroupPhase.hpp"
#include "Core/Scenes/Shared/Competitions/MatchResultTexts.hpp"
#include "Platform/Foundation/StringFormat.hpp"

namespace drovo {

namespace {

// Takes channels from 0 to 255 and an alpha already between 0 and 1. The divisor is a double on
// purpose: 211 / 255.0 is about 0.83, while integer division would give 0.
ui::Color calendarRowsRGB(int r, int g, int b, double alpha = 1) { return ui::Color(r / 255.0, g / 255.0, b / 255.0, alpha); }

bool calendarRowsIsGroupFormat(CompetitionType type) {
    return type == CompetitionType::groups || type == CompetitionType::roundTripGroups ||
           type == CompetitionType::roundTripGroupsWithDecisiveFinal;
}

// The formats whose rows carry one team; make turns them into singleTeam rows.
bool calendarRowsIsOneTable(CompetitionType type) {
    return type == CompetitionType::oneVersusAll || type == CompetitionType::formulaOne ||
           type == CompetitionType::battleRoyale || type == CompetitionType::highlander;
}

// The day is reached through the back link from the match, and the first one found counts. A match
// linked to no day gives null, which the callers handle.
std::shared_ptr<RLM_Calendario_Incontri> calendarRowsDayOf(const RLM_Calendario_Incontri_Incontri& match) {
    auto days = match.calendarLinkingObject();
    return days.empty() ? nullptr : days.front();
}

// The format of the competition owning the match, through its day and calendar.
std::optional<CompetitionType> calendarRowsOwnType(const std::shared_ptr<RLM_Calendario_Incontri>& day) {
    if (!day) return std::nullopt;
    auto calendars = day->calendarContainerLinkingObject();
    if (calendars.empty() || !calendars.front()) return std::nullopt;
    auto details = calendars.front()->competitionLinkingObject();
    if (details.empty() || !details.front()) return std::nullopt;
    return competitionTypeFromRaw(details.front()->tipo());
}

std::shared_ptr<RLM_Fantasquadre> calendarRowsTeam(std::int64_t id, const std::optional<odb::Database>& realm) {
    // A negative id stands for no team and skips the lookup; 0 is still looked up.
    if (id < 0) return nullptr;
    return RLM_Fantasquadre::find(id, realm);
}

// The shown team's wins, draws and losses on the match's league day, 0, 0, 0 when anything is missing.
std::string calendarRowsBattleRoyaleRecord(const std::shared_ptr<RLM_Calendario_Incontri>& day,
                                           std::optional<std::int64_t> teamId) {
    std::int64_t wins = 0, draws = 0, losses = 0;
    auto realm = RealmManager::shared().realm();
    auto competition = realm ? RLM_Competizioni::find(0, 0, realm) : nullptr;
    if (competition && competitionTypeFromRaw(competition->tipo()) == CompetitionType::battleRoyale && teamId && day) {
        // Dereferencing realm needs no check of its own here, since competition can only be
        // non-null when realm was there.
        if (auto record = realm->object<RLM_Competizioni_BattleRoyale>(odb::PropertyValue(competition->id()))) {
            for (const auto& stored : record->days()) {
                if (!stored || stored->leagueDay() != day->giornata_lega()) continue;
                for (const auto& team : stored->teams()) {
                    if (team && team->id() == *teamId) {
                        wins = team->wins();
                        draws = team->draws();
                        losses = team->losses();
                        break;
                    }
                }
                // The first stored day with the match's league day settles the search. If the team
                // isn't listed in it, later days aren't tried and the three zeros stay.
                break;
            }
        }
    }
    return localizedString("competition.battle_royale.record", {wins, draws, losses});
}

} // namespace

// Both bounds are included: with 3 and 5, league days 3, 4 and 5 pass. A first day greater than
// the last lets nothing through.
bool isCalendarDayInRange(const RLM_Calendario_Incontri& day, std::int64_t firstLeagueDay, std::int64_t lastLeagueDay) {
    return day.giornata_lega() >= firstLeagueDay && day.giornata_lega() <= lastLeagueDay;
}

CalendarSectionViewModel::CalendarSectionViewModel(const RLM_Calendario_Incontri& day)
    : leagueDay(day.giornata_lega()),
      leftTitle(localizedString("calendar.header_left_title", {day.giornata_lega(), day.giornata_serie_a()})),
      seriesDay(day.giornata_serie_a()) {
    auto matches = day.incontri();
    // Only group formats get a right title, and the first match speaks for the whole day. A group
    // that maps to no phase is titled as the standard phase; without matches the title is left
    // unset.
    if (calendarRowsIsGroupFormat(LeagueInfo::shared().competitionType()) && !matches.empty() && matches.front())
        rightTitle =
            calendarGroupPhaseTitle(calendarGroupPhaseOfGroup(matches.front()->gruppo()).value_or(CalendarGroupPhase::standard));
}

CalendarSectionViewModel CalendarSectionViewModel::notAvailable(std::int64_t day) {
    CalendarSectionViewModel section;
    section.leagueDay = day;
    section.leftTitle = localizedString("calendar.header_left_title_day", {day});
    section.seriesDay = -1;
    return section;
}

CalendarTeamHeaderCellViewModel::CalendarTeamHeaderCellViewModel(CompetitionType competitionType,
                                                                 const RLM_Calendario_Incontri_Incontri& match) {
    auto phase = calendarGroupPhaseOfGroup(match.gruppo());
    // A standard group match, or one whose group maps to no phase, shows the group's name on grey.
    // Other phases and other formats get a white header with the title hidden.
    if (calendarRowsIsGroupFormat(competitionType) && (!phase || *phase == CalendarGroupPhase::standard)) {
        titleBackgroundColor = calendarRowsRGB(211, 217, 230);
        title = localizedString("calendar.group", {match.gruppo()});
        titleHidden = false;
    } else {
        titleBackgroundColor = ui::Color::white();
        titleHidden = true;
    }
}

// Fills a row from one match in two modes. Without teamId both sides are loaded, left from side a
// and right from side b. With teamId the row is about that team alone: it goes in the left slot
// and the right team stays null. Visibility follows from the day's state, and the result texts and
// colours come last because they depend on the format.
CalendarTeamCellViewModel::CalendarTeamCellViewModel(const RLM_Calendario_Incontri_Incontri& match, bool isLast,
                                                     const std::optional<odb::Database>& realm, bool asMatch,
                                                     std::optional<std::int64_t> teamId) {
    auto day = calendarRowsDayOf(match);
    // A match without a day counts as calculated, so its result can show and neither the
    // calculator nor the versus mark appears.
    const bool calculated = !day || day->calcolata();
    const std::int64_t seriesDayOfMatch = day ? day->giornata_serie_a() : 0;
    const std::int64_t currentDay = TimerManager::shared().currentDay();
    const auto [leftState, rightState] = match.placeholderSides();
    const bool resting = leftState == MatchTeamState::resting || rightState == MatchTeamState::resting;
    const auto currentType = LeagueInfo::shared().competitionType();

    std::shared_ptr<RLM_Fantasquadre> leftTeam, rightTeam;
    if (!teamId) {
        leftTeam = calendarRowsTeam(match.id_squadra_a(), realm);
        rightTeam = calendarRowsTeam(match.id_squadra_b(), realm);
        homeTeamId = match.id_squadra_a();
        awayTeamId = match.id_squadra_b();
    } else {
        // Any teamId other than side a's loads side b. For a match of 12 against 34 and teamId 34,
        // team 34 is loaded on the left, homeTeamId is 34 and awayTeamId is 0.
        leftTeam = calendarRowsTeam(*teamId == match.id_squadra_a() ? match.id_squadra_a() : match.id_squadra_b(), realm);
        homeTeamId = *teamId;
        awayTeamId = 0;
    }
    // When the left id yields no team, the right one takes the left slot. This keeps a resting
    // match readable, because its right slot is hidden below.
    auto shownLeft = leftTeam ? leftTeam : rightTeam;

    bottomBorderHidden = isLast;
    bottomResultHidden = currentType == CompetitionType::oneVersusAll;
    restHidden = !resting;
    rightTeamHidden = resting;
    // These flags and restHidden leave exactly one of the four visible. Resting wins, then a
    // calculated day shows the result. Otherwise the matchday decides: with current day 10, a
    // match of day 9 shows the calculator and one of day 10 shows the versus mark. Changing one
    // condition means checking the others.
    resultHidden = resting || !calculated;
    calculatorHidden = seriesDayOfMatch >= currentDay || calculated || resting;
    vsHidden = seriesDayOfMatch < currentDay || calculated || resting;

    // The ghost check comes first, so a ghost side never shows a stored team's name, and the
    // coach's name isn't set for it.
    if (leftState == MatchTeamState::ghost) {
        leftTeamName = "Ghost";
        leftTeamLogoURL = TeamImage::ghost();
    } else if (shownLeft) {
        leftTeamName = shownLeft->nome();
        leftPlayerName = shownLeft->coachName();
        // An empty logo is passed on as no value instead of an empty string.
        auto logo = shownLeft->logoURL();
        leftTeamLogoURL = TeamImage::url(logo.empty() ? std::nullopt : std::optional<std::string>(logo));
    }
    if (rightState == MatchTeamState::ghost) rightTeamName = "Ghost";
    else if (rightTeam) rightTeamName = rightTeam->nome();
    if (rightTeam) {
        auto logo = rightTeam->logoURL();
        rightTeamLogoURL = TeamImage::url(logo.empty() ? std::nullopt : std::optional<std::string>(logo));
    } else if (rightState == MatchTeamState::ghost) {
        rightTeamLogoURL = TeamImage::ghost();
    }

    id = match.pk();
    matchDay = day ? day->giornata_lega() : 0;
    bottomRightResultText = calendarPointsText(match.punti_b());
    resultText = calendarResultTexts(match, asMatch, teamId).first;
    // Always computed with the match flag off, whatever asMatch says, so the two texts come from
    // separate calls. A missing second text becomes an empty string.
    postResultText = calendarResultTexts(match, false, teamId).second.value_or("");

    bottomResultColor = calendarRowsRGB(163, 172, 195);
    resultContainerColor = calendarRowsRGB(198, 239, 255);
    resultTextColor = calendarRowsRGB(28, 171, 227);
    // Read from the competition that owns the match, unlike currentType, which is the one selected
    // in the league. If the chain of links is broken there is no type and the row keeps the
    // default colours.
    const bool highlander = calendarRowsOwnType(day) == CompetitionType::highlander;
    const bool withinCut = highlander && match.isWithinHighlanderCut();
    if (highlander) {
        // Inside the cut only the bottom result changes, to green, and the result box stays blue.
        // Outside it all three colours turn red, the box at 0.2 alpha.
        if (withinCut) {
            bottomResultColor = calendarRowsRGB(64, 208, 109);
        } else {
            resultTextColor = calendarRowsRGB(255, 107, 101);
            resultContainerColor = calendarRowsRGB(255, 107, 101, 0.2);
            bottomResultColor = calendarRowsRGB(255, 107, 101);
        }
    }

    // The record of wins, draws and losses needs both a current battle royale and asMatch off. All
    // other rows show side a's points here, or the highlander verdict.
    if (currentType != CompetitionType::battleRoyale || asMatch) {
        if (highlander)
            bottomResultText = localizedString(withinCut ? "calendar.highlander.advancing" : "calendar.highlander.eliminated");
        else bottomResultText = calendarPointsText(match.punti_a());
    } else {
        bottomResultText = calendarRowsBattleRoyaleRecord(day, teamId);
    }
}

CalendarCellType CalendarCellType::doubleTeam(CalendarTeamCellViewModel viewModel) {
    return with<Kind::doubleTeam, &CalendarCellType::teamViewModel>(std::move(viewModel));
}

// Uses the same member as doubleTeam, so kind alone tells the two rows apart, and equality has to
// compare it.
CalendarCellType CalendarCellType::singleTeam(CalendarTeamCellViewModel viewModel) {
    return with<Kind::singleTeam, &CalendarCellType::teamViewModel>(std::move(viewModel));
}

CalendarCellType CalendarCellType::header(CalendarTeamHeaderCellViewModel viewModel) {
    return with<Kind::header, &CalendarCellType::headerViewModel>(std::move(viewModel));
}

// The view model is built the same way for both kinds, with asMatch off and no teamId.
// competitionType only picks the kind of row; the view model reads the current format from
// LeagueInfo itself.
CalendarCellType CalendarCellType::make(const RLM_Calendario_Incontri_Incontri& match, CompetitionType competitionType,
                                        bool isLast, const std::optional<odb::Database>& realm) {
    CalendarTeamCellViewModel viewModel(match, isLast, realm, false, std::nullopt);
    return calendarRowsIsOneTable(competitionType) ? singleTeam(std::move(viewModel)) : doubleTeam(std::move(viewModel));
}

CalendarCellType CalendarCellType::withBottomBorderHidden() const {
    assert(isTeamRow() && "only team rows have a bottom border");
    // In builds with NDEBUG the assert is gone and this check takes over. It also covers a team
    // row without a view model, which the assert lets pass and the dereference below couldn't
    // handle.
    if (!isTeamRow() || !teamViewModel) return *this;
    // The change is made on a copy, so the row it was called on keeps its border.
    CalendarCellType row = *this;
    row.teamViewModel->bottomBorderHidden = true;
    return row;
}

} // namespace drovo
