/*
 * Requests go through enter, which returns an empty Turn at once or takes a ticket and blocks on
 * the one condition variable. Tickets are answered strictly in number order: destroying a Turn
 * moves nextServed_ on and wakes the waiters, so a caller must keep its Turn until the answer is
 * made. mutex_ guards all the state.
 */
#include "SampleBackend/Stall.hpp"

#include <algorithm>

namespace drovo::sample {

bool RequestRoute::matches(const std::string& requestMethod, const std::string& path) const {
    return (method == "*" || method == requestMethod) && path.rfind(prefix, 0) == 0;
}

std::optional<RequestRoute> RequestRoute::parse(const std::string& text) {
    const auto space = text.find(' ');
    RequestRoute route;
    route.method = text.substr(0, space);
    // Without a space the whole text was taken as the method and the prefix stays empty, which
    // matches any path.
    if (space != std::string::npos) route.prefix = text.substr(space + 1);
    if (!route.prefix.empty() && route.prefix.front() == '/') route.prefix.erase(0, 1);
    const bool methodReads = route.method == "*" ||
                             (!route.method.empty() && route.method.size() <= 10 &&
                              std::all_of(route.method.begin(), route.method.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    if (!methodReads || route.prefix.find_first_of(" \t\r\n?") != std::string::npos) return std::nullopt;
    return route;
}

Stalls::Turn::~Turn() {
    if (stalls_) stalls_->served(ticket_);
}

void Stalls::arm(const Stall& stall) {
    std::lock_guard lock(mutex_);
    armed_ = stall;
}

void Stalls::hold(const RequestRoute& route, double seconds) {
    std::lock_guard lock(mutex_);
    begin(route, seconds);
}

// Takes no lock: its callers already hold mutex_, which one thread cannot lock twice.
void Stalls::begin(const RequestRoute& route, double seconds) {
    const auto length = std::chrono::duration<double>(std::clamp(seconds, 0.0, Stall::longestSeconds));
    hold_ = Hold{route, Clock::now() + std::chrono::duration_cast<Clock::duration>(length)};
    lastRoute_ = route;
    changed_.notify_all();
}

void Stalls::release() {
    std::lock_guard lock(mutex_);
    armed_.reset();
    hold_.reset();
    changed_.notify_all();
}

int Stalls::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

bool Stalls::armed() const {
    std::lock_guard lock(mutex_);
    return armed_.has_value();
}

Stalls::Turn Stalls::enter(const std::string& method, const std::string& path) {
    std::unique_lock lock(mutex_);
    // Comes before the hold check, so that the request that sets off the armed stall can itself be
    // held by it.
    if (armed_ && armed_->from.matches(method, path)) {
        begin(armed_->routeOnly ? armed_->from : RequestRoute{}, armed_->seconds);
        armed_.reset();
    }
    if (hold_ && Clock::now() >= hold_->ends) hold_.reset();
    const bool heldNow = hold_ && hold_->route.matches(method, path);
    // Once a stall ends, what it held goes first, in order; a request of
    // its route that comes meanwhile waits behind them.
    const bool queued = nextServed_ != nextTicket_ && lastRoute_.matches(method, path);
    if (!heldNow && !queued) return {};
    const auto ticket = nextTicket_++;
    if (heldNow) {
        ++held_;
        // Checked again after every wake, since the hold may by then be released, replaced by one
        // of another route, or over.
        while (hold_ && hold_->route.matches(method, path) && Clock::now() < hold_->ends) {
            // Copied because the wait unlocks the mutex, and a release meanwhile would destroy the
            // end time inside hold_.
            const auto ends = hold_->ends;
            changed_.wait_until(lock, ends);
        }
        --held_;
        if (hold_ && Clock::now() >= hold_->ends) hold_.reset();
    }
    changed_.wait(lock, [&] { return nextServed_ == ticket; });
    return Turn(this, ticket);
}

void Stalls::served(std::uint64_t) {
    std::lock_guard lock(mutex_);
    ++nextServed_;
    changed_.notify_all();
}

} // namespace drovo::sample
