#pragma once
// A write whose reply never comes, as on a phone: the loopback server holds
// the path's requests and the program's own wait for their reply is cut to a
// few milliseconds, so the transport itself fails the request as timed out
// after it left. The held requests are answered only when the test says so
// (what the server "carried out" is up to the routes of its reads), so the
// time-out always comes first, however busy the machine.
#include <optional>
#include <string>
#include <utility>

#include "Core/Network/RequestTimeout.hpp"
#include "support/HeldRoute.hpp"

namespace drovo::test {

class UnansweredRoute {
public:
    UnansweredRoute(LoopbackServer& server, std::string path) : held_(server, path) { shortened_.emplace(std::move(path), 0.02); }

    // How many requests of the path came so far.
    int arrived() const { return held_.arrived(); }
    // Lets the oldest request held (or the next one to come) go with this
    // answer, which reaches nobody once the program stopped waiting.
    void answer(Route route) { held_.answer(std::move(route)); }
    // From now on the program waits for the path as long as it always does,
    // and every request, held or to come, gets this answer: a retry gets its reply.
    void answerAll(Route route) {
        shortened_.reset();
        held_.answerAll(std::move(route));
    }

private:
    HeldRoute held_;
    std::optional<RequestTimeout::ShortenedScope> shortened_;
};

} // namespace drovo::test
