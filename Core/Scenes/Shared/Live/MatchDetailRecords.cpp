/*
 * Turns line-ups read from the wire into values ready to show, and words scores, dates and titles
 * from them. A player record is converted first, with its name recased and its counts spread into
 * events; its team then marks the captains on the finished players. The match's result texts hand
 * over to MatchResultTexts, which keeps no state. The title and the visibility also depend on
 * shared managers and stored teams, so the same match can answer differently at another time.
 */
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"

#include <algorithm>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecordsCoding.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

namespace {

using EventType = LiveSerieAPlayerEventType;

// The event of each position of "b", from 1.
const std::map<std::size_t, EventType>& matchDetailRecordsEventPositions() {
    static const std::map<std::size_t, EventType> table{
        {1, EventType::yellowCard},
        {2, EventType::redCard},
        {3, EventType::goalScored},
        {4, EventType::goalConceded},
        {5, EventType::penaltySaved},
        {6, EventType::penaltyMissed},
        {7, EventType::penaltyScored},
        {8, EventType::ownGoal},
        {9, EventType::victoryClinchingGoal},
        {10, EventType::drawClonchingGoal},
        {11, EventType::undefeatedGoalkeeper},
        {12, EventType::involuntaryAssist},
        {13, EventType::softAssist},
        {14, EventType::assist},
        {15, EventType::goldAssist},
        {16, EventType::manOfTheMatch},
    };
    return table;
}

// No player collects more of one event in a match; a larger count from the
// wire would only make the list grow without bound.
constexpr std::int64_t matchDetailRecordsMaxEventCount = 99;

bool matchDetailRecordsIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Every word of the segment: its first character upper case, the rest lower case.
std::string matchDetailRecordsCapitalized(std::string_view segment) {
    std::string out;
    std::size_t i = 0;
    while (i < segment.size()) {
        // Blanks are copied one by one, so runs of them and those at either end survive.
        if (matchDetailRecordsIsBlank(segment[i])) {
            out += segment[i++];
            continue;
        }
        std::size_t end = i;
        while (end < segment.size() && !matchDetailRecordsIsBlank(segment[end])) ++end;
        const std::string_view word = segment.substr(i, end - i);
        // The first character can take several bytes, so the rest of the word starts after
        // first.size() bytes, not after one.
        const std::string first = fnd::firstCharacter(word);
        out += fnd::uppercased(first);
        out += fnd::lowercased(word.substr(first.size()));
        i = end;
    }
    return out;
}

// The two numbers of an extra text before its "|", when there are two.
std::optional<std::pair<std::int64_t, std::int64_t>> matchDetailRecordsExtraNumbers(const std::string& postResult) {
    // "5-4|R" is cut to "5-4" and gives 5 and 4. Without a "|" find returns npos and the whole
    // text is read.
    const auto numbers = integerList(std::string_view(postResult).substr(0, postResult.find('|')), '-', false);
    if (numbers.size() < 2) return std::nullopt;
    return std::pair{numbers[0], numbers[1]};
}

std::pair<std::int64_t, std::int64_t> matchDetailRecordsScore(const std::string& result) {
    // Unlike in the extra numbers, a missing number is no failure here: an empty list gives 0 and
    // 0.
    const auto numbers = integerList(result, '-', false);
    return {numbers.size() > 0 ? numbers[0] : 0, numbers.size() > 1 ? numbers[1] : 0};
}

std::string matchDetailRecordsLine(std::int64_t home, std::int64_t away) {
    return std::to_string(home) + " - " + std::to_string(away);
}

} // namespace

// ---- players

std::string MatchDetailPlayer::normalizedName(const std::string& name) {
    // Works segment by segment: "aB'cDEF gh" gives "Ab", the apostrophe, then "Cdef Gh".
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto apostrophe = name.find('\'', start);
        // After the last apostrophe the length is npos minus start, which substr cuts to the end
        // of the text, so the final segment is added before the loop ends. A name ending in an
        // apostrophe has an empty final segment.
        out += matchDetailRecordsCapitalized(std::string_view(name).substr(start, apostrophe - start));
        if (apostrophe == std::string::npos) break;
        out += '\'';
        start = apostrophe + 1;
    }
    return out;
}

// The counts {0, 0, 2} with a malus of -1 give two goalScored and then one malus. Events come out
// grouped by position, not in the order they happened.
std::vector<LiveSerieAPlayerEventType> MatchDetailPlayer::eventsOfCounts(const std::vector<std::int64_t>& counts,
                                                                         std::optional<double> malus) {
    std::vector<EventType> out;
    const auto& positions = matchDetailRecordsEventPositions();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // The table counts positions from 1, the vector from 0.
        auto type = positions.find(i + 1);
        if (type == positions.end()) continue;
        // Caps only the upper end; a negative count passes through and adds nothing, as the loop
        // below never starts.
        const auto count = std::min(counts[i], matchDetailRecordsMaxEventCount);
        for (std::int64_t n = 0; n < count; ++n) out.push_back(type->second);
    }
    if (malus && *malus < 0) out.push_back(EventType::malus);
    return out;
}

// Fills everything but specialRole, which stays empty until the team holding the player runs
// applyCaptainInfo.
MatchDetailPlayer MatchDetailPlayerWireRecord::player() const {
    MatchDetailPlayer out;
    out.id = id;
    out.championshipTeamId = championshipTeamId;
    out.name = MatchDetailPlayer::normalizedName(name);
    out.roles = playerRoleList(roles);
    out.vote = vote;
    out.fantaVote = fantaVote;
    out.malus = malus;
    // Any other text, an empty one included, leaves the status absent and does not fail the
    // player.
    if (status == "E") out.status = MatchDetailPlayer::PlayerStatus::entered;
    else if (status == "U") out.status = MatchDetailPlayer::PlayerStatus::replaced;
    out.events = MatchDetailPlayer::eventsOfCounts(counts, malus);
    return out;
}

// ---- teams

const std::map<std::int64_t, std::string>& MatchDetailTeam::actionDescriptions() {
    static const std::map<std::int64_t, std::string> table{
        {0, "inserita via web "},     {1, "inserita via app "},       {2, "inserita dall'admin "},
        {3, "Sconfitta a tavolino "}, {4, "recuperata dal sistema "},
    };
    return table;
}

std::optional<std::string> MatchDetailTeam::actionText() const {
    const auto& table = actionDescriptions();
    auto found = table.find(actionType);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// Needs players to be filled already, since it marks the ones in the list. "12;34" marks player 12
// with "C" and player 34 with "V". It sets marks but does not clear earlier ones.
void MatchDetailTeam::applyCaptainInfo() {
    if (!captainInfo) return;
    const auto parts = splitText(*captainInfo, ';');
    for (auto& player : players) {
        // Identifiers are compared as text, so a part written "012" does not match player 12.
        const std::string id = std::to_string(player.id);
        if (!parts.empty() && id == parts[0]) player.specialRole = "C";
        else if (parts.size() >= 2 && id == parts[1]) player.specialRole = "V";
    }
}

std::optional<std::string> MatchDetailTeam::lineupDate() const {
    if (lastModifyDate == noLineupDate) return std::nullopt;
    // The zone to write in comes before the zone to read in: the stored text is UTC and the shown
    // one local. Swapping them would shift the time the wrong way.
    return convertDate(lastModifyDate, "yyyy-MM-dd'T'HH:mm:ss", "dd/MM/yyyy HH:mm:ss", fnd::TimeZone::current(),
                       fnd::TimeZone::utc());
}

std::optional<std::string> MatchDetailTeam::lineupDescription() const {
    if (lastModifyDate == noLineupDate) return std::nullopt;
    // Type 1 gives "Formazione inserita via app ", trailing blank included; a type outside the
    // table leaves "Formazione " alone.
    return "Formazione " + actionText().value_or("");
}

// Keys count from 0: {0, 1.5, 0, -2} gives 1.5 under 1 and -2 under 3.
std::map<std::int64_t, double> MatchDetailTeam::otherPointsByIndex() const {
    std::map<std::int64_t, double> out;
    for (std::size_t i = 0; i < otherPoints.size(); ++i)
        if (otherPoints[i] != 0) out[static_cast<std::int64_t>(i)] = otherPoints[i];
    return out;
}

bool MatchDetailTeam::isVisible() const {
    if (visible > 0) return true;
    auto dates = TimerManager::shared().serverDates();
    // Without server dates the line-up stays hidden. A deadline equal to the current date counts
    // as passed, because only a later one hides it.
    return dates && !(dates->deployEndDateWithClosing > dates->deviceDate);
}

std::optional<double> MatchDetailTeam::startersVotesSum() const {
    if (players.size() < 11) return std::nullopt;
    double sum = 0;
    // A vote of 55 or more adds nothing, yet its player still takes one of the eleven places and
    // no bench player steps in. If all eleven are left out the sum is 0, not none.
    for (std::size_t i = 0; i < 11; ++i)
        if (players[i].vote < 55) sum += players[i].vote;
    return sum;
}

std::optional<std::string> MatchDetailTeam::firstModule() const {
    if (!modules) return std::nullopt;
    // A text without ";" is returned whole; one that is present but empty gives an empty code, not
    // none.
    return std::string(modules->substr(0, modules->find(';')));
}

// ---- results

std::string MatchResultTexts::scoreLine(const std::string& result) {
    const auto [home, away] = matchDetailRecordsScore(result);
    return matchDetailRecordsLine(home, away);
}

// "2-2" with "1-0|S" gives "3 - 2", as extra time is added to the score, while "5-4|R" replaces it
// and gives "5 - 4". Any other ending, "T" included, keeps the plain score.
std::string MatchResultTexts::finalScoreLine(const std::string& result, const std::string& postResult) {
    const auto [home, away] = matchDetailRecordsScore(result);
    const auto extra = postResult.empty() ? std::nullopt : matchDetailRecordsExtraNumbers(postResult);
    // An empty extra text also leaves here, so back() below is never called on an empty string.
    if (!extra) return matchDetailRecordsLine(home, away);
    if (postResult.back() == 'R') return matchDetailRecordsLine(extra->first, extra->second);
    if (postResult.back() == 'S') return matchDetailRecordsLine(home + extra->first, away + extra->second);
    return matchDetailRecordsLine(home, away);
}

std::optional<std::string> MatchResultTexts::postResultLine(const std::string& result, const std::string& postResult) {
    if (postResult.empty()) return std::nullopt;
    const auto extra = matchDetailRecordsExtraNumbers(postResult);
    // The two numbers are required before the ending is looked at, so even a walkover without them
    // gives no line.
    if (!extra) return std::nullopt;
    const auto [home, away] = matchDetailRecordsScore(result);
    switch (postResult.back()) {
    case 'S':
        return matchDetailRecordsLine(home + extra->first, away + extra->second) + " " +
               localizedString("match_detail_extra_time");
    case 'R': return matchDetailRecordsLine(extra->first, extra->second) + " " + localizedString("match_detail_after_penalties");
    case 'T': return localizedString("match_detail_walkover");
    default: return std::nullopt;
    }
}

// ---- matches

std::string MatchDetail::title() const {
    auto name = [](const MatchDetailTeam* team) -> std::optional<std::string> {
        if (!team) return std::nullopt;
        auto stored = RLM_Fantasquadre::find(team->id);
        if (!stored) return std::nullopt;
        return stored->nome();
    };
    const auto first = name(teams.empty() ? nullptr : &teams[0]);
    const auto second = name(teams.size() < 2 ? nullptr : &teams[1]);
    // The kind of competition comes from the shared league information, not from this match.
    const auto type = LeagueInfo::shared().competitionType();
    if (type == CompetitionType::oneVersusAll || type == CompetitionType::formulaOne || type == CompetitionType::battleRoyale ||
        type == CompetitionType::highlander)
        return first.value_or("");
    // The known side moves to the front when the first has no stored name; if neither has one,
    // only the suffix is left.
    if (!first) return second.value_or("") + " (RIPOSO)";
    if (second) return *first + " - " + *second;
    return *first + " (RIPOSO)";
}

std::string MatchDetail::resultText() const { return MatchResultTexts::scoreLine(result); }

std::string MatchDetail::finalResultText() const { return MatchResultTexts::finalScoreLine(result, postResult); }

std::optional<std::string> MatchDetail::postResultText() const { return MatchResultTexts::postResultLine(result, postResult); }

// The pointer returned points into the vector passed in, so it holds only while that vector lives
// and is not changed.
const MatchDetail* MatchDetail::find(std::int64_t firstTeamId, std::int64_t secondTeamId, const std::vector<MatchDetail>& in) {
    for (const auto& candidate : in) {
        const auto& teams = candidate.teams;
        // Negative identifiers count as given here, so a ghost or resting side must match in its
        // place like a real team.
        if (firstTeamId != 0 && secondTeamId != 0) {
            if (teams.size() >= 2 && teams[0].id == firstTeamId && teams[1].id == secondTeamId) return &candidate;
            continue;
        }
        // With (0, 7) the key is 7, which finds a match with team 7 on either side.
        const std::int64_t key = firstTeamId > 0 ? firstTeamId : secondTeamId;
        if (teams.empty()) continue;
        if (teams[0].id == key || (teams.size() >= 2 && teams[1].id == key)) return &candidate;
    }
    return nullptr;
}

} // namespace drovo
