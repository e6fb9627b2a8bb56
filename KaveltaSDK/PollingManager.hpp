#pragma once
// Keeps the library up to date with the quiz schedule: a repeating timer on
// the main queue fetches the feed (every 60 seconds once the facade starts
// it), keeps the latest quiz (the library's current quiz), shows or hides the
// floating button around the quiz's start, reloads the quiz page with the
// next current quiz after the app comes back, and sends a Tick towards the
// host after every answer that holds a quiz. Requests pause while the page
// reports the embedded view taller than 70, while the full-screen quiz is
// open and during a quiz's first two minutes; the timer stops in the
// background.
//
// Ticks run on the main queue, feed answers on the network session's callback
// queue; the fields are behind the library's state lock. At most one timer
// exists: a creation still pending when the timer is started again is dropped.
// A timer is made only once an interval above zero is set.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "KaveltaSDK/QuizEntity.hpp"
#include "Platform/Foundation/Error.hpp"

namespace dispatch {
class Timer;
}

namespace kavelta {

class KAVELTASDK_EXPORT PollingManager : public std::enable_shared_from_this<PollingManager> {
public:
    static constexpr double maximumHeightForRequests = 70;

    PollingManager();
    ~PollingManager();
    PollingManager(const PollingManager&) = delete;
    PollingManager& operator=(const PollingManager&) = delete;

    static std::shared_ptr<PollingManager> shared();
    static void setShared(std::shared_ptr<PollingManager> manager);

    double interval() const;
    // Restarts the timer with the new period while polling is on.
    void setInterval(double seconds);
    bool enabled() const;
    // True starts the timer.
    void setEnabled(bool enabled);
    bool isExecutingRequest() const;

    QuizEntityPtr lastQuizEntityReceived() const;
    void setLastQuizEntityReceived(QuizEntityPtr quiz);
    bool reloadViewOnQuizReceived() const;
    void setReloadViewOnQuizReceived(bool reload);
    // The polling timer, when one exists.
    std::shared_ptr<dispatch::Timer> timer() const;

    // Cancels the timer at once and makes a new one on the main queue.
    void startTimer();
    void stopTimer();
    // One feed request unless one is in flight.
    void networkRequest();
    // One polling tick.
    void fireTimer();
    // "UIApplicationDidEnterBackgroundNotification" stops the timer,
    // "UIApplicationDidBecomeActiveNotification" marks the page for reload and
    // ticks once; nothing while the known quiz is in its grace window.
    void handleNewAppStatus(const std::string& notificationName);

    // The skip line's form of a height: 71.0, 70.5.
    static std::string heightText(double height);

private:
    void requestFeed();
    void handleFeedAnswer(QuizEntityPtr quiz, std::optional<fnd::Error> error);

    bool pollingEnabled_ = false;
    double pollingInterval_ = 0;
    bool isExecutingRequest_ = false;
    QuizEntityPtr lastQuizEntityReceived_;
    bool reloadViewOnQuizReceived_ = false;
    std::shared_ptr<dispatch::Timer> timer_;
    // Moves with every start and stop; a pending creation of an older one makes nothing.
    std::uint64_t timerGeneration_ = 0;
};

} // namespace kavelta
