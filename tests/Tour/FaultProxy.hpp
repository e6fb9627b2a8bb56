#pragma once
// A hostile network between the program and the sample back-end: an HTTP
// proxy on 127.0.0.1 that forwards each request to the back-end and spoils a
// share of the replies (cut bodies, random bytes, HTML error pages, JSON of
// the wrong shape, numbers out of range, deep arrays, long strings, late
// replies, dropped connections). The back-end's address in the replies is
// rewritten to the proxy's, so every address the program learns from them
// (the check's above all) leads back through it.
//
// Which reply is spoiled, and how, follows from the seed, the request's method
// and path and how many times that method and path were asked before: the
// same run of the program meets the same faults, whatever the threads'
// timing.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drovo::tour {

enum class Fault {
    none,
    // The whole body announced, half of it sent, then the connection closed.
    cutBody,
    // A 200 of random bytes in place of the body.
    randomBytes,
    // A web server's HTML page with status 500.
    serverErrorPage,
    // The reply's JSON with its values swapped for values of other types.
    wrongShape,
    // Every number of the reply's JSON written as 1e400.
    hugeNumber,
    // The reply's data as arrays nested thousands deep.
    deepArray,
    // The reply's first text made a very long one.
    longString,
    // The real reply, late.
    delay,
    // The connection closed with no reply (the request never reaches the back-end).
    dropConnection,
    // Every record inside the reply's data given as the array of its values,
    // without their names. Only when asked for by name (spoilNext, kinds):
    // the seeded share keeps to the faults above.
    objectsAsArrays,
};

const char* faultName(Fault fault);

class FaultProxy {
public:
    struct Options {
        std::uint64_t seed = 116;
        // The share of replies spoiled, 0 to 1.
        double share = 0;
        // The ways replies are spoiled; none: every way above objectsAsArrays.
        std::vector<Fault> kinds;
        std::chrono::milliseconds delay{700};
        std::size_t longStringBytes = 256 * 1024;
        int arrayDepth = 10000;
    };

    // One reply as the proxy handed it on.
    struct Served {
        std::string method;
        std::string path;
        Fault fault = Fault::none;
        // The back-end's status; 0 when it was not asked.
        int status = 0;
    };

    FaultProxy(int backendPort, Options options);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>"
    std::string base() const;
    // From the next request on.
    void setShare(double share);
    // Spoils the next `replies` replies to the path ("/v1_lega/profilo"), whatever the share.
    void spoilNext(const std::string& path, Fault fault, int replies = 1);
    // From the next request on, the first reply of each method and path is
    // spoiled, with the faults in turn (none: it stops); a path asked before
    // the call counts as new.
    void spoilFirstOfEach(std::vector<Fault> faults);

    // The fault of the request that is the `count`-th (from 0) of its method
    // and path: the proxy's choice, and the same for the same arguments.
    static Fault choose(const Options& options, const std::string& method, const std::string& path, std::uint64_t count);

    // Every reply so far, in the order they were handed on.
    std::vector<Served> served() const;
    // How many replies each fault spoiled so far.
    std::map<Fault, int> faultCounts() const;
    // "GET v1_lega/squadre: cutBody" lines of the spoiled replies, for failure messages.
    std::string faultLog() const;

    // Spoils one reply as the fault says (the body of a `none`, `delay` or
    // `dropConnection` stays as it is); what the proxy sends for it.
    struct Reply {
        int status = 200;
        std::string contentType;
        std::string body;
        // Bytes of the body sent before the connection is closed; all when none.
        std::size_t sendBytes = static_cast<std::size_t>(-1);
    };
    static Reply spoil(const Options& options, Fault fault, Reply reply, std::uint64_t salt);

    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace drovo::tour
