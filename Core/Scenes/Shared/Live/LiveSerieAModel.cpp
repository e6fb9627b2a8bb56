/*
 * Holds the fixed tables and rules that turn the live file's codes into what the screens show:
 * icon names, related events, grade texts, and a match's score, minute, time text and colour. The
 * event and grade functions depend only on their argument. A match's minute also depends on the
 * clock, so `currentMinute` and `timeText`, which builds on it, can change between calls while a
 * half is in play.
 */
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"

#include <cmath>
#include <map>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

namespace {

const char* const liveSerieAModelDateFormat = "yyyy-MM-dd'T'HH:mm:ss";

// The server's time comes first, so a wrong device clock does not shift the minute; the device's
// time is used only when there is no server time.
fnd::Date liveSerieAModelNow() {
    if (auto server = TimerManager::shared().serverNow()) return *server;
    return fnd::Date::now();
}

} // namespace

// Decoding accepts an event code only if its type is in this list, so a new enum case must be
// added here as well. The vector is built once and the returned reference stays valid.
const std::vector<LiveSerieAPlayerEventType>& allLiveSerieAPlayerEventTypes() {
    using E = LiveSerieAPlayerEventType;
    static const std::vector<E> all{
        E::yellowCard,
        E::redCard,
        E::goalScored,
        E::goalConceded,
        E::penaltySaved,
        E::penaltyMissed,
        E::penaltyScored,
        E::ownGoal,
        E::victoryClinchingGoal,
        E::drawClonchingGoal,
        E::cleanSheet,
        E::substituted,
        E::substitute,
        E::varDisallowedGoal,
        E::injured,
        E::malusEvent,
        E::involuntaryAssist,
        E::softAssist,
        E::assist,
        E::goldAssist,
        E::manOfTheMatch,
        E::undefeatedGoalkeeper,
        E::malus,
        E::liveAvailable,
        E::switchNotEvaluated,
        E::switchExecuted,
        E::switchNotExecuted,
    };
    return all;
}

// Only the two types that differ are handled here; the others fall through to the shared table, so
// a new icon normally needs an entry only there.
std::string imageName(LiveSerieAPlayerEventType type) {
    using E = LiveSerieAPlayerEventType;
    // The live feed draws the substitute and the injured player with its own icons.
    if (type == E::substitute) return "Sostituzione2";
    if (type == E::injured) return "Infortunio";
    return eventIconName(type);
}

std::string eventIconName(LiveSerieAPlayerEventType type) {
    using E = LiveSerieAPlayerEventType;
    static const std::map<E, std::string> names{
        {E::yellowCard, "Ammonito"},
        {E::redCard, "Espulso"},
        {E::goalScored, "GolFatto"},
        {E::goalConceded, "GolSubito"},
        {E::penaltySaved, "RigoreParato"},
        {E::penaltyMissed, "RigoreSbagliato"},
        {E::penaltyScored, "RigoreSegnato"},
        {E::ownGoal, "Autogol"},
        {E::victoryClinchingGoal, "GolVittoria"},
        {E::drawClonchingGoal, "GolPareggio"},
        {E::varDisallowedGoal, "GolAnnullato"},
        {E::undefeatedGoalkeeper, "PortiereImbattuto"},
        {E::substituted, "Uscito"},
        {E::substitute, "Entrato"},
        {E::malus, "MalusEvent"},
        {E::assist, "Assist"},
        {E::softAssist, "AssistSoft"},
        {E::goldAssist, "AssistGold"},
        {E::involuntaryAssist, "AssistInv"},
        {E::injured, "Infortunato"},
        {E::liveAvailable, "late_vote.icon"},
        {E::switchNotEvaluated, "SwitchDaValutare"},
        {E::switchExecuted, "SwitchEffettuato"},
        {E::switchNotExecuted, "SwitchNonEffettuato"},
        {E::manOfTheMatch, "ManOfTheMatch"},
    };
    // A lookup with `find` leaves the constant table unchanged and turns a type without an entry
    // into an empty name.
    auto found = names.find(type);
    return found == names.end() ? std::string() : found->second;
}

// The relation goes one way: goalScored leads to the assists, but an assist leads to nothing.
// Goals from penaltyScored and ownGoal have no related types either.
std::vector<LiveSerieAPlayerEventType> relatedEventTypes(LiveSerieAPlayerEventType type) {
    using E = LiveSerieAPlayerEventType;
    switch (type) {
    case E::goalScored: return {E::assist, E::softAssist, E::goldAssist};
    case E::substitute: return {E::injured, E::substituted};
    case E::penaltyMissed: return {E::penaltySaved};
    default: return {};
    }
}

std::string toRaw(LiveSerieAVideoProvider provider) {
    switch (provider) {
    case LiveSerieAVideoProvider::sky: return "1";
    case LiveSerieAVideoProvider::dazn: return "2";
    case LiveSerieAVideoProvider::unknown: break;
    }
    // Reading "0" back gives `unknown` again, so the three providers survive a round trip.
    return "0";
}

LiveSerieAVideoProvider liveSerieAVideoProvider(std::string_view raw) {
    if (raw == "1") return LiveSerieAVideoProvider::sky;
    if (raw == "2") return LiveSerieAVideoProvider::dazn;
    return LiveSerieAVideoProvider::unknown;
}

std::string gradeText(const LiveSerieAPlayer& player) {
    const double grade = player.grade;
    // These two marks must be tested before the whole-number case, which would otherwise print
    // them as "56" and "55".
    if (grade == 56) return "-";
    if (grade == 55) return "SV";
    // The size limit keeps the cast within the range of a 64-bit integer. Infinities, NaN and
    // larger values go to `doubleText` instead.
    if (std::isfinite(grade) && grade == std::floor(grade) && std::fabs(grade) < 1e15)
        return std::to_string(static_cast<std::int64_t>(grade));
    return doubleText(grade);
}

bool isListedEvent(LiveSerieAPlayerEventType type) {
    using E = LiveSerieAPlayerEventType;
    switch (type) {
    case E::yellowCard:
    case E::redCard:
    case E::ownGoal:
    case E::goalScored:
    case E::goalConceded:
    case E::penaltyScored:
    case E::penaltyMissed:
    case E::penaltySaved:
    case E::varDisallowedGoal:
    case E::injured:
    case E::substitute:
    case E::substituted:
    case E::assist:
    case E::softAssist:
    case E::goldAssist:
    case E::manOfTheMatch: return true;
    // Types not named above stay out of the rows, among them the clinching goals, the involuntary
    // assist and the switch markers; a new type is left out until it is added.
    default: return false;
    }
}

LiveSerieAPlayer::ProbableState probableState(std::int64_t code) {
    // Checked before the cast, which would otherwise produce a value that matches none of the
    // enum's cases.
    if (code < -1 || code > 4) return LiveSerieAPlayer::ProbableState::dataNotAvailable;
    return static_cast<LiveSerieAPlayer::ProbableState>(code);
}

std::string LiveSerieAModel::scoreText() const {
    // The other states print the goals, so a postponed match with no goals reads "0 - 0".
    if (status == LiveSerieAStatus::notStarted) return "-";
    return std::to_string(homeTeamGoals) + " - " + std::to_string(awayTeamGoals);
}

std::int64_t LiveSerieAModel::currentMinute() const {
    using S = LiveSerieAStatus;
    switch (status) {
    case S::halfTime: return 45;
    case S::endedGame: return 90;
    case S::firstTime:
    case S::secondTime: break;
    default: return 0;
    }
    const bool first = status == S::firstTime;
    // Only the half being played has its start read, so an unreadable second-half time does no
    // harm during the first half.
    auto start = toDate(first ? firstHalfStartingTime : secondHalfStartingTime, liveSerieAModelDateFormat);
    if (!start) return 0;
    // Whole minutes between the two instants, so a half across midnight keeps
    // counting; a start still to come (clocks apart) counts as just begun.
    const double seconds = liveSerieAModelNow() - *start;
    const auto elapsed = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds / 60)) : 0;
    // The minute under way is counted, as in football: 125 seconds are 2 whole minutes, giving 3
    // in the first half and 48 in the second. There is no upper limit, which is what lets
    // `timeText` show added time.
    return elapsed + (first ? 1 : 46);
}

std::string LiveSerieAModel::timeText() const {
    using S = LiveSerieAStatus;
    switch (status) {
    case S::firstTime: {
        // Read once into `m`, so that the comparison and the text use the same minute even if the
        // clock moves on. Minute 51 becomes "45' + 6".
        auto m = currentMinute();
        return m <= 45 ? std::to_string(m) + "'" : "45' + " + std::to_string(m - 45);
    }
    case S::secondTime: {
        auto m = currentMinute();
        // The second half's minutes already include the first 45, so added time starts after 90:
        // minute 93 becomes "90' + 3".
        return m <= 90 ? std::to_string(m) + "'" : "90' + " + std::to_string(m - 90);
    }
    case S::halfTime: return "HT";
    case S::endedGame: return "FT";
    default: return "";
    }
}

ui::Color LiveSerieAModel::timeColor() const {
    using S = LiveSerieAStatus;
    // The states are listed without a default, so a compiler can warn when a new one is missing;
    // suspended and postponed matches end at the transparent colour below.
    switch (status) {
    case S::notStarted: return assetColor("primary");
    case S::firstTime:
    case S::secondTime: return ui::Color(76 / 255.0, 237 / 255.0, 104 / 255.0);
    case S::halfTime: return ui::Color(248 / 255.0, 171 / 255.0, 17 / 255.0);
    case S::endedGame: return assetColor("outline");
    case S::suspended:
    case S::postponed: break;
    }
    return ui::Color::clear();
}

} // namespace drovo
