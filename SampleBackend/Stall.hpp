#pragma once
// A back-end that answers late: a stall holds the requests that come while
// it lasts (all of them, or those of one route) and answers them once it
// ends, in the order they came, as a server stopped for a while and then let
// go. A request the client gave up on meanwhile is still carried out, as such
// a server carries it out. The stall runs on the real clock, as the
// program's own request time-outs do.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace drovo::sample {

// Requests by method ("*" any) and by the start of their path, without the
// leading "/" ("" any path).
struct RequestRoute {
    std::string method = "*";
    std::string prefix;

    bool matches(const std::string& requestMethod, const std::string& path) const;
    // "METHOD PREFIX", "METHOD" or "*" ("POST ms/market/v1/team/credits", a
    // leading "/" of the prefix dropped); none for another text.
    static std::optional<RequestRoute> parse(const std::string& text);
};

struct Stall {
    // The first request of this route begins the stall.
    RequestRoute from;
    // The longest a stall lasts: one held until its release ends by then
    // all the same, so a forgotten release never stops the server.
    static constexpr double longestSeconds = 600;
    // How long it lasts, from that request (real seconds, at most longestSeconds).
    double seconds = 0;
    // Only the requests of `from` are held; the others are answered as ever.
    bool routeOnly = false;
};

class Stalls {
public:
    // While alive, the requests held after this one wait: the stall's
    // requests are answered one after another, in the order they came.
    class Turn {
    public:
        Turn() = default;
        Turn(Stalls* stalls, std::uint64_t ticket) : stalls_(stalls), ticket_(ticket) {}
        Turn(Turn&& other) noexcept : stalls_(other.stalls_), ticket_(other.ticket_) { other.stalls_ = nullptr; }
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        Stalls* stalls_ = nullptr;
        std::uint64_t ticket_ = 0;
    };

    // Arms a stall that begins at the first request of its route (and then
    // is spent: the next stall is armed again). Replaces one armed before.
    void arm(const Stall& stall);
    // Holds from now the requests of the route until release(), or until
    // `seconds` pass (a forgotten hold never stops the server).
    void hold(const RequestRoute& route, double seconds);
    // Ends the stall under way and disarms the one armed.
    void release();
    // How many requests wait for the stall's end now.
    int held() const;
    // Whether a stall is armed and not yet begun.
    bool armed() const;

    // Blocks the request's thread while a stall holds it, then until the
    // requests held before it have been answered; the turn lasts as long as
    // its answer is being made.
    Turn enter(const std::string& method, const std::string& path);

private:
    using Clock = std::chrono::steady_clock;
    struct Hold {
        RequestRoute route;
        Clock::time_point ends;
    };
    void begin(const RequestRoute& route, double seconds);
    void served(std::uint64_t ticket);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Stall> armed_;
    std::optional<Hold> hold_;
    // The route of the latest hold: the requests that come while its held
    // ones are still being answered queue behind them.
    RequestRoute lastRoute_;
    std::uint64_t nextTicket_ = 0, nextServed_ = 0;
    int held_ = 0;
};

} // namespace drovo::sample
