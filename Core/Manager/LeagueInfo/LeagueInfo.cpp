/*
 * Holds the user's current league, competition and team as a mutex-guarded context, with subjects
 * that publish its changes. The stored login is the source: loadCurrentLeague() writes the
 * selection there and load() builds the context from it, so they run in that order. refresh() asks
 * the server which data is newer, downloads it under one dispatch group and passes the outcome to
 * the recovery code, which repeats failed downloads after growing delays. reset() raises a session
 * counter, by which the recovery code drops answers that belong to an earlier session.
 */
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"

#include <algorithm>
#include <atomic>
#include <tuple>
#include <utility>
#include <vector>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CurrentLeagueRefresh.hpp"
#include "Core/Manager/LeagueInfo/DispatchGroupWait.hpp"
#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Network/Services/League/LeagueCheckService.hpp"
#include "Core/Network/Services/League/LeagueOptionsService.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/StoredDataClearing.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

std::mutex& leagueInfoHooksMutex() {
    // A function-local static is built on first use, so hooks can be set during static
    // initialisation without depending on the order of source files.
    static std::mutex mutex;
    return mutex;
}

LeagueInfo::Hooks& leagueInfoHooksStorage() {
    static LeagueInfo::Hooks hooks;
    return hooks;
}

CompetitionType leagueInfoCompetitionType(std::int64_t raw) {
    // A raw value that maps to no known type becomes none, so callers need no error path.
    return competitionTypeFromRaw(raw).value_or(CompetitionType::none);
}

dispatch::QueuePtr leagueInfoUtilityQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace

// The starting values are the ones reset() publishes, so a subscriber sees the same state before
// the first load and after a reset.
struct LeagueInfo::Subjects {
    rx::BehaviorSubject<CompetitionType> competitionType{CompetitionType::none};
    rx::BehaviorSubject<LeagueType> leagueType{LeagueType::classic};
    rx::BehaviorSubject<std::int64_t> leagueIdentifier{0};
    rx::BehaviorSubject<std::int64_t> competitionIdentifier{0};
    rx::BehaviorSubject<std::int64_t> teamIdentifier{0};
    rx::BehaviorSubject<std::string> jwt{std::string()};
};

LeagueInfo::LeagueInfo() : subjects_(std::make_unique<Subjects>()) {}
// Defined here because the unique_ptr can delete Subjects only where that type is complete.
LeagueInfo::~LeagueInfo() = default;

LeagueInfo& LeagueInfo::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<LeagueInfo>([] { return std::shared_ptr<LeagueInfo>(new LeagueInfo()); });
    return *slot->get();
}

void LeagueInfo::setHooks(Hooks hooks) {
    std::lock_guard lock(leagueInfoHooksMutex());
    leagueInfoHooksStorage() = std::move(hooks);
}

LeagueInfo::Hooks LeagueInfo::hooks() {
    std::lock_guard lock(leagueInfoHooksMutex());
    // Returns a copy, so a hook runs without the hooks mutex held and may itself call setHooks().
    return leagueInfoHooksStorage();
}

// ---- values

std::int64_t LeagueInfo::competitionIdentifier() const {
    // The lock covers a single read. Two getters called in a row can fall on either side of a
    // change, so an identifier and a type read this way need not belong together.
    std::lock_guard lock(mutex_);
    return competitionIdentifier_;
}
CompetitionType LeagueInfo::competitionType() const {
    std::lock_guard lock(mutex_);
    return competitionType_;
}
bool LeagueInfo::isCurrentUserAdmin() const {
    std::lock_guard lock(mutex_);
    return isCurrentUserAdmin_;
}
bool LeagueInfo::isCurrentUserSuperAdmin() const {
    std::lock_guard lock(mutex_);
    return isCurrentUserSuperAdmin_;
}
LeagueType LeagueInfo::leagueType() const {
    std::lock_guard lock(mutex_);
    return leagueType_;
}
std::int64_t LeagueInfo::leagueIdentifier() const {
    std::lock_guard lock(mutex_);
    return leagueIdentifier_;
}
std::string LeagueInfo::jwt() const {
    std::lock_guard lock(mutex_);
    return jwt_;
}
std::int64_t LeagueInfo::teamIdentifier() const {
    std::lock_guard lock(mutex_);
    return teamIdentifier_;
}

void LeagueInfo::setLeagueType(LeagueType type) {
    {
        std::lock_guard lock(mutex_);
        leagueType_ = type;
    }
    // Published after the lock is released: a subscriber may call a getter, which takes the same
    // mutex.
    subjects_->leagueType.onNext(type);
}

void LeagueInfo::setTeamIdentifier(std::int64_t identifier) {
    {
        std::lock_guard lock(mutex_);
        teamIdentifier_ = identifier;
    }
    subjects_->teamIdentifier.onNext(identifier);
}

rx::BehaviorSubject<CompetitionType> LeagueInfo::competitionTypeSubject() const { return subjects_->competitionType; }
rx::BehaviorSubject<LeagueType> LeagueInfo::leagueTypeSubject() const { return subjects_->leagueType; }
rx::BehaviorSubject<std::int64_t> LeagueInfo::leagueIdentifierSubject() const { return subjects_->leagueIdentifier; }
rx::BehaviorSubject<std::int64_t> LeagueInfo::competitionIdentifierSubject() const { return subjects_->competitionIdentifier; }
rx::BehaviorSubject<std::int64_t> LeagueInfo::teamIdentifierSubject() const { return subjects_->teamIdentifier; }
rx::BehaviorSubject<std::string> LeagueInfo::leagueJWTSubject() const { return subjects_->jwt; }

void LeagueInfo::setCompetition(std::int64_t identifier, CompetitionType type) {
    {
        // Identifier and type change under one lock, so no reader finds the new identifier stored
        // beside the old type.
        std::lock_guard lock(mutex_);
        competitionIdentifier_ = identifier;
        competitionType_ = type;
    }
    emitCompetitionLater();
}

void LeagueInfo::emitCompetitionLater() {
    // The value held when the block runs goes out, so two quick changes may
    // both arrive carrying the later one.
    dispatch::Queue::main()->async([this] {
        subjects_->competitionIdentifier.onNext(competitionIdentifier());
        subjects_->competitionType.onNext(competitionType());
    });
}

// ---- load

void LeagueInfo::load() {
    // Each missing piece (database, login, stored league) ends the load with the previous context
    // untouched. A missing competition does not: its type then becomes none.
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto login = RLM_Login::current(realm);
    if (!login) return;
    auto league = realm->object<RLM_Lega>(login->id_lega());
    if (!league) return;
    auto competition = RLM_Competizioni::find(login->id_lega(), login->id_competizione(), realm);
    const auto userId = UserSessionManager::shared().identifier();
    bool admin = false;
    bool superAdmin = false;
    for (const auto& entry : league->admins()) {
        if (entry && entry->id() == userId) {
            admin = true;
            // An entry of tipo 0 sets both flags, any other tipo only the admin one. The first
            // entry with the user's id decides.
            superAdmin = entry->tipo() == 0;
            break;
        }
    }
    const std::int64_t leagueId = login->id_lega();
    // Only tipo 2 is velandra; every other value counts as classic.
    const LeagueType type = league->tipo() == 2 ? LeagueType::velandra : LeagueType::classic;
    const std::int64_t teamId = login->id_squadra();
    const std::string token = login->tokenJWT();

    // Called before the block below because it takes mutex_ itself. The competition subjects emit
    // later on the main queue, whereas the four below emit at once on the calling thread.
    setCompetition(login->id_competizione(),
                   competition ? leagueInfoCompetitionType(competition->tipo()) : CompetitionType::none);
    {
        std::lock_guard lock(mutex_);
        isCurrentUserAdmin_ = admin;
        isCurrentUserSuperAdmin_ = superAdmin;
        leagueIdentifier_ = leagueId;
        leagueType_ = type;
        teamIdentifier_ = teamId;
        jwt_ = token;
    }
    subjects_->leagueIdentifier.onNext(leagueId);
    subjects_->leagueType.onNext(type);
    subjects_->teamIdentifier.onNext(teamId);
    subjects_->jwt.onNext(token);
}

// Writes the league and a valid competition into the stored login; the context in memory stays as
// it is until load(). Returns false only without a database or a login. A missing league profile
// is accepted, with the tipo and admin fields of the selection left at their defaults.
bool LeagueInfo::loadCurrentLeague(const RLM_Drovo& league, std::int64_t competitionId, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return false;
    auto login = RLM_Login::current(realm);
    if (!login) return false;
    const std::int64_t leagueId = league.id();
    auto profile = realm->object<RLM_Lega>(leagueId);

    std::vector<std::int64_t> order = integerList(league.ordine_comp(), ';');
    // Without an order of its own, the league takes the profile's competitions that are not
    // deleted, in the order listed there.
    if (order.empty() && profile) {
        for (const auto& competition : profile->competizioni())
            if (competition && !competition->eliminata()) order.push_back(competition->id());
    }
    std::int64_t choice = 0;
    // The wanted competition wins if it is in the list, else the first one does. With 12, 7, 30 a
    // request for 7 gives 7, while 5 or -1 gives 12. An empty list leaves 0.
    if (competitionId >= 1 && std::find(order.begin(), order.end(), competitionId) != order.end()) choice = competitionId;
    else if (!order.empty()) choice = order.front();

    // The order list may name a competition that is gone. The choice stands only if it is stored,
    // belongs to this league, is not deleted and is listed in the profile.
    bool stands = false;
    if (auto stored = realm->object<RLM_Competizioni>(choice); stored && profile) {
        if (stored->id_lega() == leagueId && !stored->eliminata()) {
            for (const auto& listed : profile->competizioni())
                if (listed && listed->id() == choice) stands = true;
        }
    }
    if (!stands) {
        auto ordered = RLM_Competizioni::ordered(leagueId, realm);
        // The fallback is the first stored competition of the league, or 0 when there is none.
        choice = ordered.empty() ? 0 : ordered.front()->id();
    }

    RLM_Login::LeagueSelection selection;
    selection.id = leagueId;
    if (profile) {
        selection.tipo = profile->tipo();
        for (const auto& admin : profile->admins()) {
            if (admin && admin->id() == login->id()) {
                // Here the two flags exclude each other: tipo 1 is admin, tipo 0 super admin, and
                // any other tipo sets neither.
                selection.isAdmin = admin->tipo() == 1;
                selection.isSuperadmin = admin->tipo() == 0;
                break;
            }
        }
    }
    selection.token = league.token();
    selection.jwt = league.jwt();
    selection.id_squadra = league.id_squadra();
    selection.ordine_comp = league.ordine_comp();
    selection.competitionId = choice;
    RealmManager::updateFields(*realm, [&] { login->setCurrentLeague(selection); });
    return true;
}

void LeagueInfo::switchCompetition(const RLM_Competizioni& competition) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto login = RLM_Login::current(realm);
    if (!login) return;
    // The values are read out before the write, so the later steps do not depend on the object
    // passed in.
    const std::int64_t id = competition.id();
    const std::int64_t tipo = competition.tipo();
    const std::string name = competition.nome();
    RealmManager::updateFields(*realm, [&] { login->id_competizione = id; });
    Logger::log("Competition Switched - Current: " + name);
    // The login is read again to check that the write took hold. A mismatch is logged, and the
    // context switches all the same.
    auto stored = RLM_Login::current(realm);
    if (!stored || stored->id_competizione() != id)
        Logger::logError(fnd::Error(localizedString("Id competizione selezionata non salvato"), 0));
    setCompetition(id, leagueInfoCompetitionType(tipo));
}

void LeagueInfo::switchLeague(const RLM_Drovo& league, SwitchCompletion completion) {
    // The work outlives this call, so it keeps a detached copy and not the caller's reference.
    auto copy = league.detachedCopy();
    auto main = dispatch::Queue::main();
    auto current = RLM_Drovo::current();
    // The login moves to the new league before the requests start, because refresh() finds the
    // current league through it. With no current league the second test is not run and the login
    // is not written.
    if (!current || !loadCurrentLeague(*copy, competitionIdentifier())) {
        // The early failure is posted too, so the completion runs on the main queue in either case
        // and not inside this call.
        main->async([completion = std::move(completion)] {
            if (completion) completion(fnd::Error("Errore Generico", 0));
        });
        return;
    }
    const std::int64_t previousId = current->id();
    auto group = std::make_shared<dispatch::Group>();
    // Written and read on the main queue only.
    auto failure = std::make_shared<std::optional<fnd::Error>>();

    group->enter();
    UserProfileService().request(leagueInfoUtilityQueue(), main,
                                 [group, failure](fnd::Result<UserProfileService::ResponseModel> result) {
                                     // Only a failed user profile undoes the switch. Failed league
                                     // downloads are left to the retries that refresh() sets up.
                                     if (result.isFailure()) *failure = result.error();
                                     group->leave();
                                 });
    group->enter();
    refresh(copy.get(), true, [group] { group->leave(); });

    waitThenNotify(group, main, [this, copy, previousId, failure, completion = std::move(completion)] {
        // The previous league is looked up only after a failure. If it is no longer stored the new
        // league stays, and the completion still receives the error.
        auto previous = failure->has_value() ? RLM_Drovo::find(previousId) : nullptr;
        if (previous) {
            // Login and context agree on the league that stays.
            loadCurrentLeague(*previous, competitionIdentifier());
            load();
        } else {
            // -1 is in no competition list, so the login gets the league's first competition, now
            // chosen from the refreshed data.
            loadCurrentLeague(*copy, -1);
            Logger::log("League Switched - Current: " + copy->nome());
        }
        if (completion) completion(*failure);
    });
}

// ---- refresh

void LeagueInfo::refresh(const RLM_Drovo* league, bool reload, std::function<void()> completion) {
    std::shared_ptr<RLM_Drovo> copy = league ? league->detachedCopy() : nullptr;
    // Only the refresh of the league the user is in (or enters) tells whether its screens have their data.
    auto login = RLM_Login::current();
    const bool ofCurrentLeague = reload || !copy || (login && copy->id() == login->id_lega());
    std::uint64_t session = 0;
    {
        std::lock_guard lock(mutex_);
        // Taken at the start, so that a reset() during the downloads makes their outcome count as
        // stale.
        session = session_;
        // After a failed download the context may never have been built (a
        // profile that did not come): this refresh builds it once the data is in.
        if (leagueDataFailed_ && ofCurrentLeague) reload = true;
    }
    if (!copy && leagueIdentifier() == 0) {
        // Without a built context the login's league entry says which league it is.
        if (auto entry = RLM_Drovo::current()) copy = entry->detachedCopy();
    }
    const std::int64_t leagueId = copy ? copy->id() : leagueIdentifier();
    const std::string token = copy ? copy->token() : std::string();
    auto main = dispatch::Queue::main();
    auto group = std::make_shared<dispatch::Group>();
    // The stamps of the data already held, compared with the server's once the check has answered.
    auto stored = RLM_DrovoUpdateCheck::getOrCreate(leagueId);
    // Written on the main queue before the group empties, read after.
    auto serverStamps = std::make_shared<std::shared_ptr<RLM_DrovoUpdateCheck>>();

    // Each enter() comes before its request starts. Otherwise the group could be empty for a
    // moment and notify too early.
    group->enter();
    LeagueCheckService check;
    check.token = token;
    check.request(leagueInfoUtilityQueue(), main, [group, serverStamps](fnd::Result<LeagueCheckService::ResponseModel> result) {
        if (result.isFailure()) {
            // A failed check does not end the refresh: without server stamps the teams, options
            // and profile are all requested.
            Logger::log("League update check failed: " + errorDescription(result.error()));
        } else if (result.value().update) {
            // An unchanged answer carries no stamps to compare (its body is not kept).
            *serverStamps = result.value().data.value_or(nullptr);
        }
        group->leave();
    });

    // Set by any download the screens are built from that failed.
    auto failed = std::make_shared<std::atomic<bool>>(false);
    auto completionHolder = std::make_shared<std::function<void()>>(std::move(completion));
    // Closes the refresh on the main queue. The outcome is recorded before the completion runs, so
    // a caller that asks leagueDataLoadFailed() there gets the result of this refresh.
    auto finish = [this, main, completionHolder, copy, failed, session, ofCurrentLeague] {
        main->async([this, completionHolder, copy, failed, session, ofCurrentLeague] {
            if (ofCurrentLeague) leagueDataAnswered(copy, *failed, session);
            if (*completionHolder) (*completionHolder)();
        });
    };

    // Runs once the check has answered. The follow-up requests enter the same group, and the
    // notification registered at the end of this block waits for them; if none was needed it fires
    // straight away.
    group->notify(leagueInfoUtilityQueue(), [this, group, copy, reload, stored, serverStamps, main, finish, failed] {
        const auto& server = *serverStamps;
        // Data is requested when its stored stamp is lower than the server's: 10 against 12
        // downloads, 12 against 12 does not.
        const bool teams = !server || stored->rose() < server->rose();
        const bool options = !server || stored->opzioni() < server->opzioni();
        const bool profile = !server || stored->profilo() < server->profilo();
        const std::int64_t entryId = copy ? copy->id() : 0;
        const std::string entryToken = copy ? copy->token() : std::string();
        if (teams) {
            group->enter();
            // A failed team list does not set the shared failed flag, because teamsAnswered()
            // keeps a flag and retries of its own.
            requestTeams(copy, [group] { group->leave(); });
        }
        if (options) {
            group->enter();
            LeagueOptionsService service;
            service.currentLeagueIdentifier = entryId;
            service.leagueToken = entryToken;
            service.request(leagueInfoUtilityQueue(), main,
                            [group, failed](fnd::Result<LeagueOptionsService::ResponseModel> result) {
                                if (result.isFailure()) {
                                    Logger::log("League options request failed: " + errorDescription(result.error()));
                                    *failed = true;
                                }
                                group->leave();
                            });
        }
        if (profile) {
            group->enter();
            LeagueProfileService service;
            service.currentLeagueIdentifier = entryId;
            service.leagueToken = entryToken;
            service.request(leagueInfoUtilityQueue(), main,
                            [this, group, copy, reload, failed](fnd::Result<LeagueProfileService::ResponseModel> result) {
                                // The download is reduced to a result with just the league. A
                                // success without data becomes a null league, not an error.
                                fnd::Result<std::shared_ptr<RLM_Lega>> profileResult =
                                    result.isFailure() ? fnd::Result<std::shared_ptr<RLM_Lega>>(result.error())
                                                       : fnd::Result<std::shared_ptr<RLM_Lega>>(
                                                             result.value().data ? result.value().data->league : nullptr);
                                if (result.isFailure())
                                    Logger::log("League profile request failed: " + errorDescription(result.error()));
                                // The group is left only when this call reports back, so the
                                // closing notification also waits for the competitions.
                                refreshChangedCompetitions(
                                    profileResult, copy, reload, *this, [group] { group->leave(); }, failed);
                            });
        } else if (auto storedProfile = RLM_Lega::current(); storedProfile && (!copy || storedProfile->id() == copy->id())) {
            // The profile stands, but a competition whose detail failed to come
            // with it is asked again (only those older than the profile says).
            group->enter();
            // Reload is false here because the block below rebuilds the context itself when a
            // reload was asked for.
            refreshChangedCompetitions(
                fnd::Result<std::shared_ptr<RLM_Lega>>(storedProfile), copy, false, *this, [group] { group->leave(); }, failed);
        }
        // With the profile unchanged, the context is rebuilt here after the other downloads: first
        // the login, then load() which reads it, then subscriptions and custom roles. finish comes
        // last, so the completion finds the new context.
        if (!profile && reload) {
            auto current = RLM_Drovo::current();
            std::shared_ptr<RLM_Drovo> currentCopy = current ? current->detachedCopy() : nullptr;
            group->notify(leagueInfoUtilityQueue(), [this, currentCopy, finish] {
                if (currentCopy) {
                    loadCurrentLeague(*currentCopy, competitionIdentifier());
                    load();
                    if (auto refreshSubscriptions = hooks().refreshSubscriptions) refreshSubscriptions();
                    applyLeagueCustomRoles();
                }
                finish();
            });
        } else {
            group->notify(leagueInfoUtilityQueue(), finish);
        }
    });
}

// ---- team list recovery

void LeagueInfo::requestTeams(std::shared_ptr<RLM_Drovo> league, std::function<void()> done) {
    std::uint64_t session = 0;
    {
        std::lock_guard lock(mutex_);
        session = session_;
        // While this is set, the timer and retryTeamsLoad() start no second request.
        teamsInFlight_ = true;
    }
    LeagueTeamsService::forLeague(league.get())
        .request(leagueInfoUtilityQueue(), dispatch::Queue::main(),
                 [this, league, session, done = std::move(done)](fnd::Result<LeagueTeamsService::ResponseModel> result) {
                     if (result.isFailure()) Logger::log("League teams request failed: " + errorDescription(result.error()));
                     teamsAnswered(league, result.isFailure(), session);
                     // Runs even when teamsAnswered() dropped a stale answer; otherwise the group
                     // in refresh() would never empty.
                     if (done) done();
                 });
}

// Doubles from 2 seconds and stops at 8: attempts 0, 1 and 2 wait 2, 4 and 8 seconds, and later
// ones 8.
double LeagueInfo::teamsRetryDelay(int attempt) {
    double delay = 2;
    for (int step = 0; step < attempt && delay < 8; ++step) delay *= 2;
    return delay;
}

void LeagueInfo::teamsAnswered(std::shared_ptr<RLM_Drovo> league, bool failed, std::uint64_t session) {
    int attempt = 0;
    {
        std::lock_guard lock(mutex_);
        // An answer from before a reset() must not alter the flags of the new session.
        if (session != session_) return;
        teamsInFlight_ = false;
        teamsFailed_ = failed;
        // The league is kept for the next attempt and released once the list has come.
        teamsLeague_ = failed ? league : nullptr;
        if (!failed) {
            teamsRetries_ = 0;
            return;
        }
        // At the limit no further timer is set. The failed flag stays up, so retryTeamsLoad() can
        // still start a new round.
        if (teamsRetries_ >= teamsRetryLimit) return;
        // The old count is the attempt number, so the first retry waits the shortest delay.
        attempt = teamsRetries_++;
    }
    // A timer on the main queue: it never blocks, and a test clock that is
    // not moved simply never reaches it.
    dispatch::Queue::main()->asyncAfter(teamsRetryDelay(attempt), [this, session] {
        std::shared_ptr<RLM_Drovo> again;
        {
            std::lock_guard lock(mutex_);
            // Looked at again when the timer fires: meanwhile a reset, a successful download or a
            // retry by the user may have made this one needless.
            if (session != session_ || !teamsFailed_ || teamsInFlight_) return;
            again = teamsLeague_;
        }
        // Called outside the lock, since requestTeams() takes mutex_ itself.
        requestTeams(again, {});
    });
}

bool LeagueInfo::teamsLoadFailed() const {
    std::lock_guard lock(mutex_);
    return teamsFailed_;
}

void LeagueInfo::retryTeamsLoad() {
    std::shared_ptr<RLM_Drovo> again;
    {
        std::lock_guard lock(mutex_);
        if (!teamsFailed_ || teamsInFlight_) return;
        // A retry asked for by the user starts the automatic ones afresh.
        teamsRetries_ = 0;
        again = teamsLeague_;
    }
    requestTeams(again, {});
}

// ---- league data recovery

void LeagueInfo::leagueDataAnswered(std::shared_ptr<RLM_Drovo> league, bool failed, std::uint64_t session) {
    int attempt = 0;
    {
        std::lock_guard lock(mutex_);
        // A stale outcome is ignored entirely, so it neither raises the failed flag nor sets a
        // timer in the new session.
        if (session != session_) return;
        leagueDataRetryInFlight_ = false;
        const bool recovered = leagueDataFailed_ && !failed;
        leagueDataFailed_ = failed;
        if (!failed) {
            leagueDataRetries_ = 0;
            leagueDataLeague_.reset();
            // What the screens showed for "not loaded" was read before the flag fell: they read again.
            if (recovered) emitCompetitionLater();
            return;
        }
        // A refresh without a league leaves the one remembered from an earlier failure in place.
        if (league) leagueDataLeague_ = league;
        if (leagueDataRetries_ >= teamsRetryLimit) return;
        attempt = leagueDataRetries_++;
    }
    dispatch::Queue::main()->asyncAfter(teamsRetryDelay(attempt), [this, session] { requestLeagueDataAgain(session, true); });
}

// Shared by the timer and the user's retry. It ends without a request if the session has changed,
// the data has come or another retry is running.
void LeagueInfo::requestLeagueDataAgain(std::uint64_t session, bool automatic) {
    std::shared_ptr<RLM_Drovo> again;
    {
        std::lock_guard lock(mutex_);
        if (session != session_ || !leagueDataFailed_ || leagueDataRetryInFlight_) return;
        // A retry asked for by the user starts the automatic ones afresh.
        if (!automatic) leagueDataRetries_ = 0;
        // Set under the same lock as the test, so two callers cannot both pass.
        // leagueDataAnswered() clears it.
        leagueDataRetryInFlight_ = true;
        again = leagueDataLeague_;
    }
    if (!again) {
        if (auto entry = RLM_Drovo::current()) again = entry->detachedCopy();
    }
    // Reload must be true: it makes refresh() treat the league as the current one and so report to
    // leagueDataAnswered(). Without that report the in-flight flag could stay set and block later
    // retries.
    refresh(again.get(), true);
}

bool LeagueInfo::leagueDataLoadFailed() const {
    std::lock_guard lock(mutex_);
    return leagueDataFailed_;
}

void LeagueInfo::retryLeagueDataLoad() {
    std::uint64_t session = 0;
    {
        std::lock_guard lock(mutex_);
        // The session is read now, so the user's retry belongs to the current one, unlike a timer
        // that brings the session it was set in.
        session = session_;
    }
    requestLeagueDataAgain(session, false);
}

rx::Observable<rx::Void> LeagueInfo::rxRefresh(const RLM_Drovo* league, bool reload) {
    std::shared_ptr<RLM_Drovo> copy = league ? league->detachedCopy() : nullptr;
    // Nothing is sent until someone subscribes, and each subscription starts a refresh of its own.
    // The copy keeps the league available until then.
    return rx::Observable<rx::Void>::create([this, copy, reload](const rx::Observer<rx::Void>& observer) {
        refresh(copy.get(), reload, [observer] {
            // Emitted after a failed refresh as well, since the completion carries no error;
            // leagueDataLoadFailed() tells the difference.
            observer.onNext(rx::Void{});
            observer.onCompleted();
        });
        // Disposing of the subscription does not cancel the downloads.
        return rx::Disposable::empty();
    });
}

// ---- reset

void LeagueInfo::reset(bool all) {
    {
        std::lock_guard lock(mutex_);
        competitionType_ = CompetitionType::none;
        leagueType_ = LeagueType::classic;
        leagueIdentifier_ = 0;
        competitionIdentifier_ = 0;
        teamIdentifier_ = 0;
        jwt_.clear();
        // Answers and timers still under way hold the old number, say 4, and no longer match 5.
        // That is why the retry state below can be cleared without waiting for them.
        ++session_;
        teamsFailed_ = false;
        teamsInFlight_ = false;
        teamsRetries_ = 0;
        teamsLeague_.reset();
        leagueDataFailed_ = false;
        leagueDataRetryInFlight_ = false;
        leagueDataRetries_ = 0;
        leagueDataLeague_.reset();
    }
    // The subjects are told after the lock is released, the competition ones later on the main
    // queue with whatever is held by then.
    emitCompetitionLater();
    subjects_->leagueType.onNext(LeagueType::classic);
    subjects_->leagueIdentifier.onNext(0);
    subjects_->teamIdentifier.onNext(0);
    subjects_->jwt.onNext(std::string());

    auto& manager = RealmManager::shared();
    manager.deleteAll(leagueResetClassNames());
    // The second group of classes is deleted only for a full reset; the first group and the
    // players' roles go in both cases.
    if (all) manager.deleteAll(leagueResetDeepClassNames());
    manager.clearPlayersRoles();
}

rx::Observable<LeagueSessionInfo> LeagueInfo::sessionInfo() const {
    // One change of league moves several subjects in turn, which would give mixtures such as a new
    // league with the old team. The debounce passes a value on the main scheduler once none has
    // followed for 1 ms. The token is not part of the result, so a change of token alone emits
    // nothing.
    return rx::combineLatest(subjects_->competitionIdentifier.asObservable(), subjects_->competitionType.asObservable(),
                             subjects_->leagueIdentifier.asObservable(), subjects_->leagueType.asObservable(),
                             subjects_->teamIdentifier.asObservable())
        .debounce(std::chrono::milliseconds(1), rx::MainScheduler::instance())
        .map([](const std::tuple<std::int64_t, CompetitionType, std::int64_t, LeagueType, std::int64_t>& values) {
            return LeagueSessionInfo{std::get<0>(values), std::get<1>(values), std::get<2>(values), std::get<3>(values),
                                     std::get<4>(values)};
        });
}

} // namespace drovo
