#include "Core/Network/UnsettledWrite.hpp"

#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/URLError.hpp"

namespace drovo {

struct UnsettledWrite::State : std::enable_shared_from_this<State> {
    Rules rules;
    bool unsettled = false;
    bool reading = false;
    // Counts the reads: an answer or a timer of an earlier one changes nothing.
    unsigned long readNumber = 0;
    Read read;
    Outcome outcome;
    std::function<void()> waiting;

    void startRead() {
        if (reading || !unsettled || !read) return;
        reading = true;
        const auto number = ++readNumber;
        std::weak_ptr<State> weak = shared_from_this();
        auto answered = std::make_shared<bool>(false);
        // A copy: the read may settle (and so replace the stored one) before it returns.
        auto readNow = read;
        readNow([weak, number, answered](Found found) {
            if (std::exchange(*answered, true)) return;
            auto self = weak.lock();
            if (!self || number != self->readNumber || !self->reading) return;
            self->reading = false;
            self->settle(found, number);
        });
    }

    void settle(Found found, unsigned long number) {
        if (found == Found::noAnswer) {
            // Nothing known yet: a waiting tap is told so and is not sent on trust.
            if (auto tap = std::exchange(waiting, nullptr); tap && outcome.tapUnanswered) outcome.tapUnanswered();
            if (!rules.readsAgainByItself) return;
            std::weak_ptr<State> weak = shared_from_this();
            dispatch::Queue::main()->asyncAfter(readAgainAfter, [weak, number] {
                auto self = weak.lock();
                if (self && self->readNumber == number) self->startRead();
            });
            return;
        }
        // Left for the next tap, which reads again before it goes.
        if (found == Found::notDone && !waiting && rules.notDoneWaitsForATap) return;
        unsettled = false;
        read = nullptr;
        auto ran = std::exchange(outcome, Outcome{});
        auto tap = std::exchange(waiting, nullptr);
        if (found == Found::done) {
            // The server holds it: the tap that waited would make it twice.
            if (ran.done) ran.done();
            return;
        }
        if (ran.notDone) ran.notDone();
        if (tap) tap();
    }
};

UnsettledWrite::UnsettledWrite() : UnsettledWrite(Rules{}) {}

UnsettledWrite::UnsettledWrite(Rules rules) : state_(std::make_shared<State>()) { state_->rules = rules; }

UnsettledWrite::~UnsettledWrite() = default;

bool UnsettledWrite::failed(const fnd::Error& error, Read read, Outcome outcome) {
    if (!http::URLError::mayHaveArrived(error)) return false;
    auto& s = *state_;
    s.unsettled = true;
    s.reading = false;
    ++s.readNumber;
    s.read = std::move(read);
    s.outcome = std::move(outcome);
    s.startRead();
    return true;
}

void UnsettledWrite::send(std::function<void()> send) {
    if (!send) return;
    if (!state_->unsettled) return send();
    state_->waiting = std::move(send);
    state_->startRead();
}

void UnsettledWrite::readAgain() { state_->startRead(); }

bool UnsettledWrite::isUnsettled() const { return state_->unsettled; }

bool UnsettledWrite::isTapWaiting() const { return static_cast<bool>(state_->waiting); }

} // namespace drovo
