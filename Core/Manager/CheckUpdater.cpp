/*
 * Runs the synchronisation as one deferred stream: fetch the new stamps, compare them with the
 * stored ones, settle the start-up check, run the wanted downloads together and write the stamps
 * back. Failures of single downloads stay out of the stream's error path; shared flags carry them
 * to the end, where they decide which old stamps survive. check() adds the bookkeeping around that
 * stream: runs in flight, the last outcome and the timed retries. mutex_ guards this state and is
 * released before steps and completions run, because they may call back into the updater.
 */
#include "Core/Manager/CheckUpdater.hpp"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Network/NetworkPipeline.hpp"
#include "Core/Network/Services/Content/ChampionshipsService.hpp"
#include "Core/Network/Services/Content/CitiesService.hpp"
#include "Core/Network/Services/Content/SectionsSponsorService.hpp"
#include "Core/Network/Services/Content/SponsorService.hpp"
#include "Core/Network/Services/Content/TeamsService.hpp"
#include "Core/Network/Services/Content/VideoCategoriesService.hpp"
#include "Core/Network/Services/Players/PlayersService.hpp"
#include "Core/Network/Services/Players/PlayersStatsServices.hpp"
#include "Core/Network/Services/Startup/CheckService.hpp"
#include "Core/Network/Services/Startup/MiniCheckService.hpp"
#include "Core/Network/Services/Startup/TimerService.hpp"
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Combine.hpp"

namespace drovo {

namespace {

dispatch::QueuePtr processingQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }
dispatch::QueuePtr completionQueue() { return dispatch::Queue::main(); }

constexpr std::int64_t statisticsProbeId = 2610;

// Judges a whole statistics set by one probe record, which spares a scan. A missing database, a
// missing record and an empty `v` all read as missing, so the set is asked for again on each
// synchronisation until that record is filled.
template <class Statistics>
bool statisticsAreMissing(odb::Database* realm) {
    if (!realm) return true;
    auto record = realm->object<Statistics>(odb::PropertyValue(statisticsProbeId));
    return !record || record->v.get().empty();
}

// One data set: skipped (empty list) when the stored copy stands, else its request.
template <class Service, class Record>
rx::Observable<std::vector<std::shared_ptr<Record>>> dataSetIfNeeded(std::shared_ptr<RLM_Check> previous,
                                                                     std::shared_ptr<RLM_Check> current, const char* code) {
    using List = std::vector<std::shared_ptr<Record>>;
    // Deferred, so the stored copy is tested when the stream is subscribed and not when it is
    // built. The captured pointers keep both checks alive until then.
    return rx::Observable<List>::deferred([previous, current, code] {
        if (!RLM_Check::resourceNeedsDownload(previous.get(), *current, code, Record::className))
            return rx::Observable<List>::just({});
        return Service().requestObservable(processingQueue(), completionQueue()).take(1);
    });
}

// A data set's outcome for the settling step: whether it failed.
template <class List>
rx::Observable<bool> failedFlag(rx::Observable<List> download) {
    // Gives the zip in downloadResources a value either way. A skipped set emits its empty list
    // and therefore counts as not failed.
    return download.map([](const List&) { return false; }).catchAndReturn(true);
}

// Waits for every step (each emits once; a failure counts as done).
rx::Observable<rx::Void> allSettled(std::vector<rx::Observable<rx::Void>> steps) {
    // Merging no steps would complete without a value, and the stamps would then never be written.
    if (steps.empty()) return rx::Observable<rx::Void>::just(rx::Void{});
    const long count = static_cast<long>(steps.size());
    std::vector<rx::Observable<rx::Void>> guarded;
    guarded.reserve(steps.size());
    // take(1) matters for the count below: a step that emitted twice would otherwise be counted as
    // two.
    for (auto& step : steps) guarded.push_back(step.take(1).catchAndReturn(rx::Void{}));
    // Lets only the last step's emission through, in whatever order they end: with five steps
    // skip(4) drops four and the fifth passes. This relies on each step emitting; one that
    // completed silently would leave the count short.
    return rx::merge(std::move(guarded)).skip(count - 1).take(1);
}

// One service's request as a step: done once its reply has been handled
// (the service's own store step has run by then).
template <class Service>
rx::Observable<rx::Void> requestStep(Service service) {
    return rx::Observable<rx::Void>::deferred(
        [service] { return service.storeObservable(processingQueue(), completionQueue()).take(1); });
}

// Notes a step's failure in `failed` and turns it into done.
rx::Observable<rx::Void> settled(rx::Observable<rx::Void> step, std::shared_ptr<std::atomic<bool>> failed) {
    // The flag is set before the replacement value is emitted, so whoever waits for all steps
    // finds it already written.
    return step.take(1).catchError([failed](const fnd::Error&) {
        failed->store(true);
        return rx::Observable<rx::Void>::just(rx::Void{});
    });
}

bool videoCategoriesStored() {
    auto realm = RealmManager::shared().realm();
    return realm && !realm->objects<VideoCategoryObject>().empty();
}

// Null when nothing is stored. The detached copy stays usable as the old state after new stamps
// are written to the database.
std::shared_ptr<RLM_Update> storedStamps() {
    auto stored = RLM_Update::stored();
    return stored ? stored->detachedCopy() : nullptr;
}

} // namespace

// ---- decisions

StampDecisions StampDecisions::make(const RLM_Update& current, const RLM_Update* previous) {
    StampDecisions d;
    auto realm = RealmManager::shared().realm();
    odb::Database* handle = realm ? &*realm : nullptr;
    const bool playersStampChanged = !previous || previous->calciatori() != current.calciatori();

    d.clearLeagueContext = previous && previous->seasonId() != current.seasonId();
    d.clearPlayerImages = previous && previous->campioncini() != current.campioncini();

    // An empty players list is as incomplete as one whose first player was
    // never filled: both are downloaded again.
    bool playersIncomplete = true;
    if (handle) {
        auto first = RLM_Calciatori::firstActivePlayer(false, realm);
        playersIncomplete = !first || first->e() == 0;
    }
    // One stamp governs the players and both statistics sets, yet each can also be fetched alone:
    // with an unchanged stamp and only the classic probe record missing, only the classic
    // statistics are downloaded.
    d.downloadPlayers = playersStampChanged || playersIncomplete;
    d.downloadClassicStatistics = playersStampChanged || statisticsAreMissing<RLM_CalciatoriStatisticheClassic>(handle);
    d.downloadVelandraStatistics = playersStampChanged || statisticsAreMissing<RLM_CalciatoriStatisticheVelandra>(handle);
    // Equal stamps are not enough here: as long as the timer manager has no fresh date, the timer
    // is downloaded again.
    d.downloadTimer = !previous || previous->timer() != current.timer() || !TimerManager::shared().retrievedFreshDate();
    d.downloadVideoCategories = !previous || previous->videoCategories() != current.videoCategories();
    // With no previous stamps the comparison is against empty text, so a first start hides the
    // popup only when the new stamp is empty as well.
    d.hideVideoNotificationPopup = current.videos() == (previous ? previous->videos() : std::string());
    return d;
}

// ---- the updater

CheckUpdater& CheckUpdater::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<CheckUpdater>([] { return std::make_shared<CheckUpdater>(defaultSteps()); });
    static std::once_flag observing;
    // Registers the observer once, on the first use of shared(). It forwards to the shared
    // instance only; an updater constructed directly gets no calls from it.
    std::call_once(observing, [] { NetworkPipeline::setAnsweredObserver([] { CheckUpdater::shared().networkAnswered(); }); });
    return *slot->get();
}

CheckUpdater::Steps CheckUpdater::defaultSteps() {
    Steps steps;
    steps.cleanImageCache = [] { pictoran::ImageDownloader::shared()->cleanCache(); };
    steps.videoCategories = [](bool stampChanged) {
        return rx::Observable<rx::Void>::deferred([stampChanged] {
            // An unchanged stamp with at least one stored category is done at once, without a
            // request. Both are tested on subscription.
            if (!stampChanged && videoCategoriesStored()) return rx::Observable<rx::Void>::just(rx::Void{});
            VideoCategoriesService service;
            service.policy = http::CachePolicy::reloadRevalidatingCacheData;
            return requestStep(service);
        });
    };
    steps.players = [] { return requestStep(PlayersService()); };
    steps.classicStatistics = [] { return requestStep(PlayersStatsClassicService()); };
    steps.velandraStatistics = [] { return requestStep(PlayersStatsVelandraService()); };
    // An empty endpoint: the configured address itself.
    steps.sectionSponsors = [] { return requestStep(SectionsSponsorService()); };
    steps.clubs = [](std::int64_t seasonId) {
        TeamsService service;
        // Set before requestStep, which copies the service into the step.
        service.seasonId = seasonId;
        return requestStep(service);
    };
    return steps;
}

CheckUpdater::CheckUpdater(Steps steps) : steps_(std::move(steps)) {}

// Takes effect from the next synchronisation on; one already running works on the copy it took at
// its start.
void CheckUpdater::setSteps(Steps steps) {
    std::lock_guard lock(mutex_);
    steps_ = std::move(steps);
}

rx::Observable<std::shared_ptr<RLM_Update>> CheckUpdater::checkForUpdates() {
    using Stream = rx::Observable<std::shared_ptr<RLM_Update>>;
    // Clock and throttle are read at each subscription, so one stream can be subscribed again
    // later. It captures a plain `this`: the updater must outlive the subscription.
    return Stream::deferred([this]() -> Stream {
        const double now = dispatch::Clock::uptime();
        {
            std::lock_guard lock(mutex_);
            // After a start at uptime 100, a call at 114 gets the stored stamps and one at 115
            // asks the server. With no stamps stored there is nothing to answer with, so the
            // request goes out even inside the window.
            if (lastCheck_ && now - *lastCheck_ < throttleSeconds) {
                if (auto stored = storedStamps()) {
                    Logger::log("Asked For Check less than 15 seconds ago");
                    return Stream::just(stored);
                }
            }
            // Noted at the start and not at the end, so a second caller during a running request
            // is throttled too.
            lastCheck_ = now;
        }
        Logger::log("Asking for Check");
        return MiniCheckService()
            .requestObservable(processingQueue(), completionQueue())
            .take(1)
            .flatMap([this](const std::shared_ptr<RLM_Update>& stamps) { return synchronise(stamps); });
    });
}

void CheckUpdater::check(std::function<void(fnd::Result<bool>)> completion) {
    // Shared by the value and error callbacks. The function itself may be empty, as in the
    // retries, and is tested before each call.
    auto done = std::make_shared<std::function<void(fnd::Result<bool>)>>(std::move(completion));
    {
        std::lock_guard lock(mutex_);
        // Counted before subscribing, because the stream may end inside subscribe(). Counting
        // afterwards would miss that end and leave the count at one, which blocks retryIfFailed()
        // for good.
        ++inFlight_;
    }
    // Tells the completion handler that a value or an error was already handled, so one run is not
    // counted as ended twice.
    auto ended = std::make_shared<bool>(false);
    auto subscription = checkForUpdates().take(1).subscribe(
        [this, done, ended](const std::shared_ptr<RLM_Update>&) {
            *ended = true;
            bool incomplete = false;
            {
                std::lock_guard lock(mutex_);
                // Reads and clears in one step, so this run's note cannot mark the next run as
                // incomplete.
                incomplete = std::exchange(lastSyncIncomplete_, false);
            }
            checkFinished(incomplete);
            // Reports true even when a download was left undone; only lastCheckFailed() shows
            // that. The state is updated first, so the completion already sees the new outcome.
            if (*done) (*done)(true);
        },
        [this, done, ended](const fnd::Error& error) {
            *ended = true;
            checkFinished(true);
            if (*done) (*done)(error);
        },
        // A stream that ends with nothing is a synchronisation that did not
        // answer: it must not hold the next one back.
        [this, ended] {
            if (!*ended) checkFinished(true);
        });
    // Taken only after subscribe() has returned: the callbacks above lock the same non-recursive
    // mutex and may run during the subscription.
    std::lock_guard lock(mutex_);
    bag_.insert(subscription);
}

bool CheckUpdater::lastCheckFailed() const {
    std::lock_guard lock(mutex_);
    return lastCheckFailed_;
}

void CheckUpdater::retryIfFailed() {
    {
        std::lock_guard lock(mutex_);
        // A run on its way will report its own outcome. The lock ends with this block because
        // check() takes it again.
        if (!lastCheckFailed_ || inFlight_ > 0) return;
    }
    Logger::log("Asking again for the check that did not load");
    check({});
}

void CheckUpdater::networkAnswered() {
    {
        std::lock_guard lock(mutex_);
        // The updater's own retries come first; one on its way answers for itself.
        if (!lastCheckFailed_ || inFlight_ > 0 || retryQueued_ || retries_ < retryLimit) return;
        const double now = dispatch::Clock::uptime();
        if (lastAnsweredRetry_ && now - *lastAnsweredRetry_ < throttleSeconds) return;
        lastAnsweredRetry_ = now;
    }
    Logger::log("The network answers again: asking again for the check that did not load");
    check({});
}

// Doubles from 2 and stops at 8: attempts 0, 1, 2 and 3 give 2, 4, 8 and 8 seconds.
double CheckUpdater::retryDelay(int attempt) {
    double delay = 2;
    for (int step = 0; step < attempt && delay < 8; ++step) delay *= 2;
    return delay;
}

// Every run started by check() ends here. A success restores the full number of retries; a failure
// queues the next one if some are left.
void CheckUpdater::checkFinished(bool failed) {
    int attempt = 0;
    {
        std::lock_guard lock(mutex_);
        if (inFlight_ > 0) --inFlight_;
        lastCheckFailed_ = failed;
        if (!failed) {
            retries_ = 0;
            return;
        }
        // The retry must not be answered from the throttle with stamps that
        // never came.
        lastCheck_.reset();
        // Overlapping failed runs share one queued retry. Without a success in between, the first
        // four failures each queue one, and the fifth stops here with retries_ at 4.
        if (retryQueued_ || retries_ >= retryLimit) return;
        retryQueued_ = true;
        // Post-increment, so the first failure is attempt 0 and waits 2 seconds.
        attempt = retries_++;
    }
    // A timer on the main queue: nothing waits for it, and a test clock that
    // is not moved never reaches it.
    std::weak_ptr<bool> alive = alive_;
    dispatch::Queue::main()->asyncAfter(retryDelay(attempt), [this, alive] {
        // Tested before any member is touched, since `this` may be gone by the time the timer
        // fires.
        if (!alive.lock()) return;
        {
            std::lock_guard lock(mutex_);
            // Cleared even when nothing is retried, otherwise a later failure could not queue
            // another. A different run may have succeeded meanwhile, which makes this retry
            // needless.
            retryQueued_ = false;
            if (!lastCheckFailed_) return;
        }
        Logger::log("Retrying the failed check");
        check({});
    });
}

rx::Observable<std::shared_ptr<RLM_Update>> CheckUpdater::synchronise(std::shared_ptr<RLM_Update> current) {
    // Read before the new stamps are written: it is both the side to compare with and the source
    // of the stamps kept after a failure.
    auto previous = storedStamps();
    Steps steps;
    {
        std::lock_guard lock(mutex_);
        // Copied so the steps run without the lock and setSteps() cannot exchange them halfway
        // through a run.
        steps = steps_;
    }
    // The same condition as StampDecisions::clearLeagueContext, tested here because the decisions
    // are made only after the check step, while the old season's context is cleared before it.
    if (previous && previous->seasonId() != current->seasonId() && steps.clearLeagueContext) steps.clearLeagueContext();

    // A data set of the check that failed keeps the previous check stamp: with
    // an unchanged stamp and complete data the check (and the failed set with
    // it) would not be asked for again until the server's stamp moves.
    auto checkFailed = std::make_shared<std::atomic<bool>>(false);
    rx::Observable<bool> checkStep = rx::Observable<bool>::just(true);
    auto storedCheck = RLM_Check::stored();
    if (RLM_Check::storedDataIsComplete() && previous && previous->check() == current->check() && storedCheck) {
        // Without a download nothing else in this run applies the check, so the configuration
        // values are refreshed from the stored one.
        ConfigurationValues::shared().update(*storedCheck);
    } else {
        // Only failed data sets become a flag. A failure of the check request itself passes on as
        // the stream's error, so no list is refreshed and no stamp is written.
        checkStep = downloadCheckAndResources().map([checkFailed](const std::set<std::string>& failed) {
            if (!failed.empty()) checkFailed->store(true);
            return true;
        });
    }

    return checkStep.take(1).flatMap([this, current, previous, steps, checkFailed](bool) {
        // Made after the check step, so the tests read the stored data as that step left it.
        auto decisions = StampDecisions::make(*current, previous.get());
        if (decisions.clearPlayerImages) {
            if (steps.cleanImageCache) steps.cleanImageCache();
            deleteStoredPlayerImages();
        }
        fnd::UserDefaults::standard().set(hideVideoNotificationPopupKey, fnd::Value(decisions.hideVideoNotificationPopup));

        // A failed download keeps its previous stamp, so the next synchronisation
        // asks for it again instead of keeping the old data until the server's
        // stamp moves once more.
        auto playersFailed = std::make_shared<std::atomic<bool>>(false);
        auto timerFailed = std::make_shared<std::atomic<bool>>(false);
        auto videoCategoriesFailed = std::make_shared<std::atomic<bool>>(false);
        // Asked for every time, so nothing to keep.
        auto alwaysAsked = std::make_shared<std::atomic<bool>>(false);

        std::vector<rx::Observable<rx::Void>> refresh;
        auto add = [&](bool wanted, const Step& step, const std::shared_ptr<std::atomic<bool>>& failed) {
            if (wanted && step) refresh.push_back(settled(step(), failed));
        };
        // Started whatever the decision, which it gets as an argument, because the step itself
        // also looks for an empty store.
        if (steps.videoCategories)
            refresh.push_back(settled(steps.videoCategories(decisions.downloadVideoCategories), videoCategoriesFailed));
        // These three share one flag because they share one stamp. If only the classic statistics
        // fail, the old stamp is kept, and the next synchronisation downloads all three again.
        add(decisions.downloadPlayers, steps.players, playersFailed);
        add(decisions.downloadClassicStatistics, steps.classicStatistics, playersFailed);
        add(decisions.downloadVelandraStatistics, steps.velandraStatistics, playersFailed);
        if (decisions.downloadTimer) {
            auto timer = TimerService()
                             .requestResultObservable(processingQueue(), completionQueue())
                             .take(1)
                             .doOnNext([timerFailed](const auto& result) {
                                 // The timer service delivers a failure as an ordinary value, so
                                 // it has to be noted here; settled() sees stream errors only.
                                 if (result.isFailure()) timerFailed->store(true);
                             })
                             .mapToVoid();
            refresh.push_back(settled(timer, timerFailed));
        }
        add(true, steps.sectionSponsors, alwaysAsked);
        // Clubs and section sponsors have no stamp to hold back, but their flag still makes the
        // run count as incomplete.
        if (steps.clubs) refresh.push_back(settled(steps.clubs(current->seasonIdValue()), alwaysAsked));

        return allSettled(std::move(refresh))
            .map([this, current, previous, playersFailed, timerFailed, videoCategoriesFailed, checkFailed,
                  alwaysAsked](const rx::Void&) {
                std::string undone;
                for (const auto& [name, failed] :
                     {std::pair{"players", playersFailed.get()}, std::pair{"timer", timerFailed.get()},
                      std::pair{"video categories", videoCategoriesFailed.get()}, std::pair{"check", checkFailed.get()},
                      std::pair{"clubs or section sponsors", alwaysAsked.get()}})
                    if (failed->load()) undone += (undone.empty() ? "" : ", ") + std::string(name);
                // Reached before the value arrives at check(), which turns the note into a failed
                // outcome and so into a retry.
                if (!undone.empty()) {
                    Logger::log("Check incomplete: " + undone);
                    std::lock_guard lock(mutex_);
                    lastSyncIncomplete_ = true;
                }
                if (auto realm = RealmManager::shared().realm()) {
                    // The stamps are adjusted on a copy, so subscribers still receive the server's
                    // own values while the stored ones may be older.
                    auto copy = current->detachedCopy();
                    // Without previous stamps the empty text stands for "never received".
                    auto keep = [&](odb::Text RLM_Update::*stamp, const std::atomic<bool>& failed) {
                        // If the timer failed with "7" stored and "8" received, "7" is written
                        // back; the next comparison finds 7 and 8 different and asks again.
                        if (failed.load()) (*copy).*stamp = previous ? ((*previous).*stamp)() : std::string();
                    };
                    keep(&RLM_Update::calciatori, *playersFailed);
                    keep(&RLM_Update::timer, *timerFailed);
                    keep(&RLM_Update::videoCategories, *videoCategoriesFailed);
                    keep(&RLM_Update::check, *checkFailed);
                    // One transaction stores all stamps together. With no database they are not
                    // stored, and the next run compares with the old state again.
                    RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, copy); });
                }
                return current;
            });
    });
}

// Removes the files directly in the folder and leaves subfolders alone. A folder that cannot be
// opened ends the work quietly, and a file that cannot be removed does not stop the others.
void CheckUpdater::deleteStoredPlayerImages() {
    auto folder = fnd::FileManager::defaultManager().documentsDirectory() / "Images" / "Players";
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        std::error_code kind;
        if (entry.is_directory(kind)) continue;
        std::error_code removed;
        std::filesystem::remove(entry.path(), removed);
    }
}

// ---- the start-up check and its reference data

rx::Observable<std::vector<std::shared_ptr<RLM_Campionati>>> CheckUpdater::championshipsIfNeeded(
    std::shared_ptr<RLM_Check> previous, std::shared_ptr<RLM_Check> current) {
    // The code must stay the same as the one downloadResources notes for a failure of this set,
    // since storeCheck is given those codes.
    return dataSetIfNeeded<ChampionshipsService, RLM_Campionati>(std::move(previous), std::move(current), "campionati");
}

rx::Observable<std::vector<std::shared_ptr<RLM_Province>>> CheckUpdater::provincesIfNeeded(std::shared_ptr<RLM_Check> previous,
                                                                                           std::shared_ptr<RLM_Check> current) {
    return dataSetIfNeeded<CitiesService, RLM_Province>(std::move(previous), std::move(current), "province");
}

rx::Observable<std::vector<std::shared_ptr<RLM_Sponsor>>> CheckUpdater::sponsorsIfNeeded(std::shared_ptr<RLM_Check> previous,
                                                                                         std::shared_ptr<RLM_Check> current) {
    return dataSetIfNeeded<SponsorService, RLM_Sponsor>(std::move(previous), std::move(current), "sponsor");
}

rx::Observable<CheckUpdater::SettledResources> CheckUpdater::downloadResources(std::shared_ptr<RLM_Check> previous,
                                                                               std::shared_ptr<RLM_Check> current) {
    // zip waits for one value from each set. The argument order fixes the tuple positions read
    // below: championships, provinces, sponsors.
    return rx::zip(failedFlag(championshipsIfNeeded(previous, current)), failedFlag(provincesIfNeeded(previous, current)),
                   failedFlag(sponsorsIfNeeded(previous, current)))
        .take(1)
        .map([current](const std::tuple<bool, bool, bool>& failed) {
            SettledResources settled{current, {}};
            if (std::get<0>(failed)) settled.failed.insert("campionati");
            if (std::get<1>(failed)) settled.failed.insert("province");
            if (std::get<2>(failed)) settled.failed.insert("sponsor");
            return settled;
        });
}

rx::Observable<bool> CheckUpdater::downloadCheck() {
    // Drops the failed codes, so true means that the check arrived, not that every data set did.
    return downloadCheckAndResources().map([](const std::set<std::string>&) { return true; });
}

rx::Observable<std::set<std::string>> CheckUpdater::downloadCheckAndResources() {
    return CheckService()
        .requestObservable(processingQueue(), completionQueue())
        .take(1)
        .flatMap([](const std::shared_ptr<RLM_Check>& check) {
            // Applied first, so the data-set addresses are the new check's.
            ConfigurationValues::shared().update(*check);
            auto [previous, current] = RLM_Check::pairWithStoredCheck(check);
            // The named capture is needed because a structured binding could not be captured
            // directly before C++20.
            return downloadResources(previous, current).map([previous = previous](const SettledResources& settled) {
                // Stored only once all three sets have settled, together with the codes that
                // failed. If the check request fails, neither this nor the configuration update
                // runs.
                RLM_Check::storeCheck(*settled.check, previous.get(), settled.failed);
                return settled.failed;
            });
        });
}

} // namespace drovo
