#pragma once
// The start-up synchronisation: asks the server for its update stamps (at
// most once every 15 seconds), compares them with the stamps stored last
// time and downloads only what changed or is missing locally: the start-up
// check with the reference data sets it names, the server timer and the
// lists of the steps below; then stores the new stamps.
//
// Every request runs on a utility-priority global queue and delivers on the
// main queue, where the steps of the stream run.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// What one synchronisation does for each stamp, from the new stamps and the
// previous ones (none on a first start) and the stored data's own tests.
struct CORE_EXPORT StampDecisions {
    // The current-league context is cleared (new season; never on a first start).
    bool clearLeagueContext = false;
    // The image cache and the stored player images are emptied (never on a first start).
    bool clearPlayerImages = false;
    bool downloadPlayers = false;
    bool downloadClassicStatistics = false;
    bool downloadVelandraStatistics = false;
    bool downloadTimer = false;
    // The stamp changed (or first start); the step also asks when no category is stored.
    bool downloadVideoCategories = false;
    // The user default "hide_video_notification_popup".
    bool hideVideoNotificationPopup = false;

    // Reads the stored players, statistics and the server clock.
    static StampDecisions make(const RLM_Update& current, const RLM_Update* previous);
};

class CORE_EXPORT CheckUpdater {
public:
    static constexpr double throttleSeconds = 15;
    static constexpr const char* hideVideoNotificationPopupKey = "hide_video_notification_popup";

    using Step = std::function<rx::Observable<rx::Void>()>;
    // The work of other features that a synchronisation starts. An empty
    // member is a step that is not part of this build. A step emits once when
    // it is done or fails; a failure never stops the others. A failed players,
    // statistics, timer or video-categories step keeps the previous stamp in
    // the stored stamps, so the next synchronisation asks for it again; so does
    // a failed data set of a downloaded check (the `check` stamp).
    struct Steps {
        // Clears the current-league context with the per-device markers.
        std::function<void()> clearLeagueContext;
        // Empties the shared image downloader's cache.
        std::function<void()> cleanImageCache;
        // Given whether the stamp changed; the step also asks when no category is stored.
        std::function<rx::Observable<rx::Void>(bool stampChanged)> videoCategories;
        Step players;
        Step classicStatistics;
        Step velandraStatistics;
        Step sectionSponsors;
        // Given `seasonIdValue` of the new stamps.
        std::function<rx::Observable<rx::Void>(std::int64_t seasonId)> clubs;
    };

    // The application's instance, with the default steps.
    static CheckUpdater& shared();
    // The application's downloads: players, both statistics files, section
    // sponsors, clubs and video categories, each through its own service (which
    // stores its list), and the shared image downloader's cache. The
    // league-context reset is left to its owner.
    static Steps defaultSteps();
    explicit CheckUpdater(Steps steps = {});

    void setSteps(Steps steps);

    // Emits the new stamps once (or the stored ones inside the 15 seconds), or the error.
    rx::Observable<std::shared_ptr<RLM_Update>> checkForUpdates();
    // The first result of checkForUpdates(): true, or the error. The
    // subscription is held by this updater, not by the caller. A failure is
    // tried again on its own, after 2, 4, 8 and 8 seconds, until one succeeds
    // or the four tries are spent.
    void check(std::function<void(fnd::Result<bool>)> completion);
    // True while the last synchronisation failed, or left a download undone
    // (a step or a data set of the check that failed: what it brings is "not
    // loaded", not "none"), and no later one succeeded. Such a synchronisation
    // is tried again as a failed one is.
    bool lastCheckFailed() const;
    // After such a synchronisation: asks again now (a tab shown, the return to
    // the foreground, a list opened); nothing when the last one was whole or
    // one is on its way.
    void retryIfFailed();
    // A reply of the network read as its service's answer: once the automatic
    // retries of a synchronisation left undone are spent, the network answering
    // again asks for it once more (at most once in 15 seconds), so what it
    // brings (the players above all) does not wait for a list to be opened.
    void networkAnswered();
    // Delay before each automatic retry of a failed synchronisation, in seconds.
    static double retryDelay(int attempt);
    static constexpr int retryLimit = 4;

    // ---- the start-up check and its reference data

    // Downloads the check, applies it to ConfigurationValues, settles the three
    // data sets and stores the check; emits true, or the check's own failure.
    static rx::Observable<bool> downloadCheck();

    // One data set: its records when downloaded, an empty list when the
    // stored copy is kept, or the download's error.
    static rx::Observable<std::vector<std::shared_ptr<RLM_Campionati>>> championshipsIfNeeded(std::shared_ptr<RLM_Check> previous,
                                                                                              std::shared_ptr<RLM_Check> current);
    static rx::Observable<std::vector<std::shared_ptr<RLM_Province>>> provincesIfNeeded(std::shared_ptr<RLM_Check> previous,
                                                                                        std::shared_ptr<RLM_Check> current);
    static rx::Observable<std::vector<std::shared_ptr<RLM_Sponsor>>> sponsorsIfNeeded(std::shared_ptr<RLM_Check> previous,
                                                                                      std::shared_ptr<RLM_Check> current);

    struct SettledResources {
        std::shared_ptr<RLM_Check> check;
        // Resource codes whose download failed.
        std::set<std::string> failed;
    };
    // The three data sets at the same time; a failure counts as an empty list
    // and is noted, so this never fails.
    static rx::Observable<SettledResources> downloadResources(std::shared_ptr<RLM_Check> previous,
                                                              std::shared_ptr<RLM_Check> current);

private:
    // downloadCheck() for the synchronisation: emits the codes of the data sets that failed.
    static rx::Observable<std::set<std::string>> downloadCheckAndResources();
    rx::Observable<std::shared_ptr<RLM_Update>> synchronise(std::shared_ptr<RLM_Update> current);
    static void deleteStoredPlayerImages();

    void checkFinished(bool failed);

    mutable std::mutex mutex_;
    Steps steps_;
    bool lastCheckFailed_ = false;
    // A step of the synchronisation now ending failed (set as it ends, read by check()).
    bool lastSyncIncomplete_ = false;
    // Synchronisations started by check() and not ended yet.
    int inFlight_ = 0;
    bool retryQueued_ = false;
    int retries_ = 0;
    // Queued retries hold it weakly: an updater that is gone retries nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Uptime of the last synchronisation's start.
    std::optional<double> lastCheck_;
    // Uptime of the last one the network's answer asked for.
    std::optional<double> lastAnsweredRetry_;
    rx::DisposeBag bag_;
};

} // namespace drovo
