#include "KaveltaSDK/PollingManager.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "KaveltaSDK/CommunicationManager.hpp"
#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/Log.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "KaveltaSDK/MainView.hpp"
#include "KaveltaSDK/NetworkManager.hpp"
#include "KaveltaSDK/QuizStatusEntity.hpp"
#include "KaveltaSDK/detail/StateLock.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/UI/Application.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<PollingManager>& pollingManagerInstance() {
    static fnd::SharedInstance<PollingManager> slot([] { return std::make_shared<PollingManager>(); });
    return slot;
}

void pollingTellButton(FloatingButtonEvent event) {
    if (auto button = KaveltaSDK::shared()->floatingButton()) button->triggerCallback(event);
}
} // namespace

PollingManager::PollingManager() = default;

PollingManager::~PollingManager() {
    if (timer_) timer_->invalidate();
}

std::shared_ptr<PollingManager> PollingManager::shared() { return pollingManagerInstance().get(); }

void PollingManager::setShared(std::shared_ptr<PollingManager> manager) { pollingManagerInstance().set(std::move(manager)); }

double PollingManager::interval() const {
    detail::StateLock lock;
    return pollingInterval_;
}

void PollingManager::setInterval(double seconds) {
    bool restart = false;
    {
        detail::StateLock lock;
        pollingInterval_ = seconds;
        restart = pollingEnabled_;
    }
    if (restart) startTimer();
}

bool PollingManager::enabled() const {
    detail::StateLock lock;
    return pollingEnabled_;
}

void PollingManager::setEnabled(bool enabled) {
    {
        detail::StateLock lock;
        pollingEnabled_ = enabled;
    }
    if (enabled) startTimer();
}

bool PollingManager::isExecutingRequest() const {
    detail::StateLock lock;
    return isExecutingRequest_;
}

QuizEntityPtr PollingManager::lastQuizEntityReceived() const {
    detail::StateLock lock;
    return lastQuizEntityReceived_;
}

void PollingManager::setLastQuizEntityReceived(QuizEntityPtr quiz) {
    detail::StateLock lock;
    lastQuizEntityReceived_ = std::move(quiz);
}

bool PollingManager::reloadViewOnQuizReceived() const {
    detail::StateLock lock;
    return reloadViewOnQuizReceived_;
}

void PollingManager::setReloadViewOnQuizReceived(bool reload) {
    detail::StateLock lock;
    reloadViewOnQuizReceived_ = reload;
}

std::shared_ptr<dispatch::Timer> PollingManager::timer() const {
    detail::StateLock lock;
    return timer_;
}

void PollingManager::startTimer() {
    std::shared_ptr<dispatch::Timer> old;
    std::uint64_t generation = 0;
    {
        detail::StateLock lock;
        old = std::move(timer_);
        timer_.reset();
        pollingEnabled_ = true;
        generation = ++timerGeneration_;
    }
    if (old) old->invalidate();
    std::weak_ptr<PollingManager> weak = weak_from_this();
    dispatch::Queue::main()->async([weak, generation] {
        auto self = weak.lock();
        if (!self) return;
        double period = 0;
        {
            detail::StateLock lock;
            if (generation != self->timerGeneration_) return;
            period = self->pollingInterval_;
        }
        if (period <= 0) return;
        auto made = dispatch::Timer::scheduled(dispatch::Queue::main(), period, true, [weak](dispatch::Timer&) {
            if (auto poller = weak.lock()) poller->fireTimer();
        });
        bool stale = false;
        {
            detail::StateLock lock;
            stale = generation != self->timerGeneration_;
            if (!stale) self->timer_ = made;
        }
        if (stale) made->invalidate();
    });
}

void PollingManager::stopTimer() {
    std::shared_ptr<dispatch::Timer> old;
    {
        detail::StateLock lock;
        old = std::move(timer_);
        timer_.reset();
        pollingEnabled_ = false;
        ++timerGeneration_;
    }
    if (old) old->invalidate();
}

void PollingManager::networkRequest() {
    {
        detail::StateLock lock;
        if (isExecutingRequest_) return;
        isExecutingRequest_ = true;
    }
    requestFeed();
}

void PollingManager::requestFeed() {
    std::weak_ptr<PollingManager> weak = weak_from_this();
    NetworkManager::shared()->getQuizInfo([weak](QuizEntityPtr quiz, std::optional<fnd::Error> error) {
        if (auto self = weak.lock()) self->handleFeedAnswer(std::move(quiz), std::move(error));
    });
}

std::string PollingManager::heightText(double height) {
    char text[64];
    if (std::isfinite(height) && std::floor(height) == height && std::fabs(height) < 1e16) {
        std::snprintf(text, sizeof text, "%.1f", height);
        return text;
    }
    auto result = std::to_chars(text, text + sizeof text, height);
    return std::string(text, result.ptr);
}

void PollingManager::fireTimer() {
    QuizEntityPtr quiz = lastQuizEntityReceived();
    if (!quiz) {
        pollingTellButton(FloatingButtonEvent::hide);
        networkRequest();
        return;
    }
    pollingTellButton(quiz->canShowFloatingButton() ? FloatingButtonEvent::show : FloatingButtonEvent::hide);
    bool runnable = quiz->isRunnable();
    bool grace = quiz->isInGraceTime();
    auto facade = KaveltaSDK::shared();
    auto bridge = CommunicationManager::shared();
    bool skip = false, send = false;
    double height = 0;
    {
        detail::StateLock lock;
        height = bridge->lastHeightReceived();
        if (runnable && grace) skip = true;
        else if (height > maximumHeightForRequests) skip = true;
        else if (!facade->isRunningFullscreen() && !isExecutingRequest_) {
            isExecutingRequest_ = true;
            send = true;
        }
    }
    if (skip) {
        log(std::string("NetworkRequest not sent because notRunnable? ") + (runnable ? "false" : "true") + " or graceTime? " +
            (grace ? "true" : "false") + " height: " + heightText(height));
        return;
    }
    if (send) requestFeed();
}

void PollingManager::handleFeedAnswer(QuizEntityPtr quiz, std::optional<fnd::Error>) {
    {
        detail::StateLock lock;
        isExecutingRequest_ = false;
    }
    if (!quiz) {
        pollingTellButton(FloatingButtonEvent::hide);
        return;
    }
    auto facade = KaveltaSDK::shared();
    auto bridge = CommunicationManager::shared();
    bool enable = false;
    QuizStatusEntityPtr status;
    {
        detail::StateLock lock;
        lastQuizEntityReceived_ = quiz;
        bool runnable = quiz->isRunnable();
        if (runnable || quiz->isInGraceTime()) {
            if (reloadViewOnQuizReceived_) {
                reloadViewOnQuizReceived_ = false;
                auto address = fnd::URL::fromString(facade->buildMainViewOpenUrl(false));
                // The views only hand the load to the main queue; they are reached
                // under the lock so that they are never released off the main thread.
                facade->loadIntoCurrentQuizView(address);
            }
            if (bridge->lastHeightReceived() == 0 && runnable) bridge->setLastHeightReceived(maximumHeightForRequests);
        } else {
            bridge->setLastHeightReceived(0);
            enable = !pollingEnabled_;
        }
        status = std::make_shared<QuizStatusEntity>(QuizStatusType::Tick, quiz->secondsFromStart(), bridge->lastHeightReceived(),
                                                    quiz, nullptr);
        bridge->setLastQuizStatusReceived(status);
    }
    if (enable) setEnabled(true);
    bridge->sendStatusToHostApp(status);
}

void PollingManager::handleNewAppStatus(const std::string& notificationName) {
    QuizEntityPtr quiz = lastQuizEntityReceived();
    if (quiz && quiz->isInGraceTime()) return;
    if (notificationName == ui::Notifications::didEnterBackground) {
        stopTimer();
    } else if (notificationName == ui::Notifications::didBecomeActive) {
        setReloadViewOnQuizReceived(true);
        fireTimer();
    }
}

} // namespace kavelta
