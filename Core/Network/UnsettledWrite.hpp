#pragma once
// A write whose reply never came is neither done nor failed: the server may
// hold it, or be about to carry it out. One of these per write of a screen
// keeps such a write unsettled: the screen's own read of what the server
// holds says which it was, before the person is told an outcome, and a new
// tap of the same write waits for it instead of sending the write twice.
//
// The read goes as soon as the write has failed (the request's own time-out
// has already waited for the reply), and, unless the screen's `Rules` say
// otherwise, again every `readAgainAfter` seconds while the server answers
// no read either. Everything runs on the
// main queue; letting the object go ends the reads under way.
#include <functional>
#include <memory>

#include "CoreExport.hpp"

namespace fnd {
class Error;
}

namespace drovo {

class CORE_EXPORT UnsettledWrite {
public:
    // What the screen's read found of the write: the server holds it, it does
    // not, or the read got no answer either (the server is still away).
    enum class Found { done, notDone, noAnswer };
    // The screen's read of what the server holds: calls `found` once, on the main queue.
    using Read = std::function<void(std::function<void(Found)> found)>;

    // What the screen does once the server has said.
    struct Outcome {
        // The write's own success path (its toast, its refreshes, its notices).
        std::function<void()> done;
        // Its failure path: the input stays.
        std::function<void()> notDone;
        // A tap that waited was given up on: the read got no answer either.
        // The reads go on; nothing was sent.
        std::function<void()> tapUnanswered;
    };

    static constexpr double readAgainAfter = 5;

    // How the write stays unsettled; the defaults suit most screens.
    struct Rules {
        // False: a read that got no answer is not repeated by itself, only by
        // the next tap or `readAgain` (a read that rebuilds a whole list
        // would redraw it, and tell its failure, under the person's typing).
        bool readsAgainByItself = true;
        // True: a read that finds the write not done while no tap waits
        // leaves it unsettled and runs nothing; the next tap reads again
        // first (the server may still carry out a write it took late).
        bool notDoneWaitsForATap = false;
    };

    UnsettledWrite();
    explicit UnsettledWrite(Rules rules);
    ~UnsettledWrite();
    UnsettledWrite(const UnsettledWrite&) = delete;
    UnsettledWrite& operator=(const UnsettledWrite&) = delete;

    // After the write failed with `error`: true when the server may hold it
    // (http::URLError::mayHaveArrived). The write is then unsettled and the
    // read goes; `outcome` runs once it answers. False for a failure that
    // never left: nothing is kept and the screen takes its failure path.
    bool failed(const fnd::Error& error, Read read, Outcome outcome);

    // A tap of the same write: `send` runs now when nothing is unsettled;
    // otherwise it waits for the settle and runs after one that found the
    // write not done, never after one that found it done. A newer tap
    // replaces one still waiting. While the reads get no answer, a tap reads
    // again at once.
    void send(std::function<void()> send);

    // The screen reads what the server holds again (it shows again): while
    // unsettled and no read is under way, the read goes now.
    void readAgain();

    // Whether a write failed as above is still waiting for what the server holds.
    bool isUnsettled() const;
    // Whether a tap waits for the settle.
    bool isTapWaiting() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
