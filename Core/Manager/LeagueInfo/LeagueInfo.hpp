#pragma once
// The process-wide current-league context: which league, competition and team
// every screen shows, the league's game mode, the user's administrator rights
// in it and the league's markets token. It is a cache of the stored login and
// the stored league profile, rebuilt by `load()`; six of its values are also
// published as behaviour subjects.
//
// Values sit behind one lock and are read on any thread. The competition
// identifier and type are emitted later on the main queue (the value held
// when the queued block runs); the other four subjects synchronously on the
// thread that assigns them.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/Rx/Forward.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class RLM_Competizioni;
class RLM_Drovo;
struct LeagueSessionInfo;

class CORE_EXPORT LeagueInfo {
public:
    using SwitchCompletion = std::function<void(std::optional<fnd::Error>)>;

    // Work of other features that the refresh and rebuild run; an empty member
    // is a step not in the build.
    struct Hooks {
        // The push-topic subscriptions after the context was rebuilt.
        std::function<void()> refreshSubscriptions;
    };

    static LeagueInfo& shared();
    ~LeagueInfo();

    static void setHooks(Hooks hooks);
    static Hooks hooks();

    // ---- values
    std::int64_t competitionIdentifier() const;
    CompetitionType competitionType() const;
    bool isCurrentUserAdmin() const;
    bool isCurrentUserSuperAdmin() const;
    LeagueType leagueType() const;
    std::int64_t leagueIdentifier() const;
    std::string jwt() const;
    std::int64_t teamIdentifier() const;

    // Direct assignments, each emitted as the operations do.
    void setLeagueType(LeagueType type);
    void setTeamIdentifier(std::int64_t identifier);

    // The role's number towards the line-up switch engine in the current
    // league's game mode, read at each call.
    int roleIdentifier(PlayerRole role) const { return drovo::roleIdentifier(role, leagueType()); }

    // ---- published values (never complete, never fail)
    rx::BehaviorSubject<CompetitionType> competitionTypeSubject() const;
    rx::BehaviorSubject<LeagueType> leagueTypeSubject() const;
    rx::BehaviorSubject<std::int64_t> leagueIdentifierSubject() const;
    rx::BehaviorSubject<std::int64_t> competitionIdentifierSubject() const;
    rx::BehaviorSubject<std::int64_t> teamIdentifierSubject() const;
    rx::BehaviorSubject<std::string> leagueJWTSubject() const;

    // ---- operations
    // Fills the context from the stored login and its league's profile; does
    // nothing without a database, a login or that profile.
    void load();
    // Stores the entry as the current league in the login record (the context
    // is not touched; callers follow with load()). False without a database
    // or a login.
    static bool loadCurrentLeague(const RLM_Drovo& league, std::int64_t competitionId,
                                  std::optional<odb::Database> realm = std::nullopt);
    // Makes a competition of the current league the current one.
    void switchCompetition(const RLM_Competizioni& competition);
    // Makes another of the user's leagues current. The completion runs once, on
    // the main queue: no error on success; "Errore Generico" (code 0) when it
    // cannot start (no current entry, no login); the profile request's error
    // when that failed (the previous league is then current again).
    void switchLeague(const RLM_Drovo& league, SwitchCompletion completion);
    // The update check of a league (the current one without an entry): compares
    // the stored data versions with the server's, downloads what moved and,
    // with `reload`, rebuilds the context. The completion runs once on the
    // main queue when every follow-up request has finished.
    void refresh(const RLM_Drovo* league, bool reload, std::function<void()> completion = {});
    // One element when the refresh calls back, then completion; never fails.
    rx::Observable<rx::Void> rxRefresh(const RLM_Drovo* league, bool reload);
    // Clears the context and the league data in storage; `all` also the
    // opponent alerts, favourites and followed auctions.
    void reset(bool all);
    // The five identifying values together, one value per burst of emissions.
    rx::Observable<LeagueSessionInfo> sessionInfo() const;

    // ---- team list recovery
    // True while the last request for the league's teams failed and no later
    // one has answered: a missing team then means "not loaded", not "none".
    bool teamsLoadFailed() const;
    // After a failed team list: asks for it again now (a tap, the return to
    // the foreground, a pull-to-refresh); nothing when the last one answered
    // or one is already on its way.
    void retryTeamsLoad();
    // Delay before each automatic retry of a failed team list, in seconds
    // (2, 4, 8, 8); no retry past the last.
    static double teamsRetryDelay(int attempt);
    static constexpr int teamsRetryLimit = 4;

    // ---- league data recovery
    // True while a download of the last refresh that the screens are built
    // from (the league's options, its profile, a competition's detail)
    // failed and no later refresh has brought it: what is missing is "not
    // loaded", not "none".
    bool leagueDataLoadFailed() const;
    // After such a failure: refreshes the league again now, rebuilding the
    // context (a screen opened, a tap, the return to the foreground); nothing
    // when none failed or a retry is on its way. Automatic retries follow
    // the team list's delays and limit.
    void retryLeagueDataLoad();

private:
    LeagueInfo();
    struct Subjects;

    void setCompetition(std::int64_t identifier, CompetitionType type);
    void emitCompetitionLater();
    void requestTeams(std::shared_ptr<RLM_Drovo> league, std::function<void()> done);
    void teamsAnswered(std::shared_ptr<RLM_Drovo> league, bool failed, std::uint64_t session);
    void leagueDataAnswered(std::shared_ptr<RLM_Drovo> league, bool failed, std::uint64_t session);
    void requestLeagueDataAgain(std::uint64_t session, bool automatic);

    mutable std::mutex mutex_;
    std::int64_t competitionIdentifier_ = 0;
    CompetitionType competitionType_ = CompetitionType::none;
    bool isCurrentUserAdmin_ = false;
    bool isCurrentUserSuperAdmin_ = false;
    LeagueType leagueType_ = LeagueType::classic;
    std::int64_t leagueIdentifier_ = 0;
    std::string jwt_;
    std::int64_t teamIdentifier_ = 0;
    // Team list recovery, all behind mutex_. `session_` moves on at reset so
    // that retries queued for an ended session do nothing.
    std::uint64_t session_ = 0;
    bool teamsFailed_ = false;
    bool teamsInFlight_ = false;
    int teamsRetries_ = 0;
    std::shared_ptr<RLM_Drovo> teamsLeague_;
    // League data recovery, behind mutex_ too.
    bool leagueDataFailed_ = false;
    bool leagueDataRetryInFlight_ = false;
    int leagueDataRetries_ = 0;
    std::shared_ptr<RLM_Drovo> leagueDataLeague_;
    std::unique_ptr<Subjects> subjects_;
};

} // namespace drovo
