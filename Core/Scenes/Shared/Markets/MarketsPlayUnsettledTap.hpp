#pragma once
// A markets write whose reply never came, as its screens show it. A tap of
// the same write waits for the settle with the screen busy; once the server
// has said, the write's success path runs if it holds the write, its failure
// is told if not (unless a tap waited: that one goes in its place), and a
// waiting tap given up on (the server answered no read either) is told as the
// failure. Everything runs on the main queue; letting it go ends the reads.
#include <functional>
#include <memory>

#include "Core/Network/UnsettledWrite.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace fnd {
class Error;
template <typename T>
class Result;
} // namespace fnd

namespace drovo {

class CORE_EXPORT MarketsPlayUnsettledTap {
public:
    // `busy`: the screen's busy look (overlay, spinner, buttons held), shown
    // while a tap waits and ended before the outcome runs. It runs only
    // within a call of this object or an outcome, so it may refer to the
    // object that holds this one.
    explicit MarketsPlayUnsettledTap(std::function<void(bool)> busy);
    ~MarketsPlayUnsettledTap();
    MarketsPlayUnsettledTap(const MarketsPlayUnsettledTap&) = delete;
    MarketsPlayUnsettledTap& operator=(const MarketsPlayUnsettledTap&) = delete;

    // A tap of the write: `send` now, or once the earlier one is known not done.
    void tap(std::function<void()> send);

    // After the write failed with `error`: true when the server may hold it;
    // `read` says which, then `succeeded` or `failed` runs as above. False:
    // nothing is kept, and the screen tells its failure itself.
    bool failed(const fnd::Error& error, UnsettledWrite::Read read, std::function<void()> succeeded,
                std::function<void()> failed);
    // The same with a read that answers whether the server holds the write
    // (a failure: no answer yet); the read under way ends with this object.
    bool failed(const fnd::Error& error, std::function<rx::Observable<fnd::Result<bool>>()> holds,
                std::function<void()> succeeded, std::function<void()> failed);

    bool isUnsettled() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
