// The request pipeline's own cost per request against the loopback server:
// build the URL request, send it, decode an envelope of 600 player records,
// store the body by URL with its time stamp and deliver the result; next to a
// bare client request of the same bytes on the same server in the same run.
// The difference of the two is what the layer adds to the transfer.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Http/Client.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TempDir.hpp"

namespace {

// Each benchmark sends its work through shared state: setup() starts one loopback server,
// registers its address as the configured host and serves the text from envelope(), which the
// services decode into BenchPlayer records through fields(). Requests finish on other queues, so
// the benchmark thread blocks on a Waiter after sending one and starts the next iteration when the
// callback has signalled. Requests therefore never overlap, and an iteration measures one full
// round trip. After the loop the result is checked against the envelope, and a mismatch marks the
// run as an error.
struct BenchPlayer {
    std::int64_t id = 0;
    std::string nome;
    std::string ruolo;
    std::string squadra;
    double quotazione = 0;
    // Absent in 200 of the 600 records: envelope() leaves the key out when i % 3 is 0, so decoding
    // exercises both the present and the missing case.
    std::optional<std::int64_t> fantasquadra;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &BenchPlayer::id),
                          required("nome", &BenchPlayer::nome),
                          required("ruolo", &BenchPlayer::ruolo),
                          required("squadra", &BenchPlayer::squadra),
                          required("quotazione", &BenchPlayer::quotazione),
                          optional("fantasquadra", &BenchPlayer::fantasquadra)};
    }
};

struct PlayersService : drovo::DrovoService<PlayersService, drovo::ResponseWrapper<std::vector<BenchPlayer>>> {
    // No leading slash here, because the host value registered in Setup ends in one; joined they
    // spell the route /v1_calciatori/lista.
    std::string path() const { return "v1_calciatori/lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

// The same endpoint without the body store, to show the store's share.
struct PlayersNotStoredService : drovo::DrovoService<PlayersNotStoredService, drovo::ResponseWrapper<std::vector<BenchPlayer>>> {
    std::string path() const { return "v1_calciatori/lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    bool shouldCacheDataResponse() const { return false; }
};

// Builds the same text on each call, which lets callers use its size as the expected byte count.
// Record 45, for example, has ruolo D (45 % 4 = 1), Squadra 5, quotazione 6 (1 + 45 % 40) and no
// fantasquadra, since 45 is divisible by 3.
std::string envelope() {
    std::string body = R"({"success":true,"update":true,"state":1700000000,"data":[)";
    for (int i = 0; i < 600; ++i) {
        if (i) body += ",";
        body += R"({"id":)" + std::to_string(i) + R"(,"nome":"Giocatore )" + std::to_string(i) + R"(","ruolo":")" +
                "PDCA"[i % 4] + R"(","squadra":"Squadra )" + std::to_string(i % 20) + R"(","quotazione":)" +
                std::to_string(1 + i % 40) + (i % 3 ? R"(,"fantasquadra":)" + std::to_string(i % 10) : "") + "}";
    }
    return body + "]}";
}

struct Setup {
    drovo::test::TempDir dir;
    drovo::test::LoopbackServer server;
    // The members are constructed before this body runs, so the folder path and the server's URL
    // already exist when they are handed out here.
    Setup() {
        fnd::FileManager::defaultManager().setDataFolder(dir.path());
        server.route("/v1_calciatori/lista",
                     drovo::test::Route(200, {{"timestamp", "1700000000"}}, envelope(), "application/json"));
        drovo::RLM_Check check;
        auto host = std::make_shared<drovo::RLM_Check_Data>();
        host->cod = "host";
        host->value = server.url("/");
        host->platform = "ALL";
        check.configuration.append(host);
        drovo::ConfigurationValues::shared().update(check);
    }
};

// The first call builds the Setup and later calls return the same one, so the benchmarks share one
// server. It is never deleted, so no destructor runs at exit.
Setup& setup() {
    static Setup* s = new Setup();
    return *s;
}

// Hands one completion from a callback thread to the benchmark thread. The flag remembers a signal
// that comes before wait(), and wait() clears it so the object serves the next iteration.
struct Waiter {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    void signal() {
        std::lock_guard lock(mutex);
        finished = true;
        // Notified while the lock is held, so the waiting thread cannot return and destroy the
        // Waiter before this call is made.
        done.notify_one();
    }
    void wait() {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return finished; });
        finished = false;
    }
};

template <class Service>
void BM_Pipeline600Players(benchmark::State& state) {
    setup();
    auto processing = dispatch::Queue::global(dispatch::QoS::utility);
    auto completion = dispatch::Queue::makeSerial("bench.completion");
    Service service;
    Waiter waiter;
    // Written on the completion queue before signal() and read after wait(); the Waiter's mutex
    // makes the value visible here. It stays 0 if no request succeeds.
    std::size_t players = 0;
    for (auto _ : state) {
        service.request(processing, completion, [&](fnd::Result<drovo::ResponseWrapper<std::vector<BenchPlayer>>> result) {
            if (result.isSuccess()) players = result.value().data->size();
            waiter.signal();
        });
        waiter.wait();
    }
    if (players != 600) state.SkipWithError("the envelope did not decode");
    state.counters["bytes"] = static_cast<double>(envelope().size());
}

void BM_BareRequestSameBytes(benchmark::State& state) {
    auto& s = setup();
    auto queue = dispatch::Queue::global(dispatch::QoS::utility);
    auto url = *fnd::URL::fromString(s.server.url("/v1_calciatori/lista"));
    Waiter waiter;
    std::size_t bytes = 0;
    for (auto _ : state) {
        http::Client::shared().request(http::URLRequest(url))->validate()->response(queue, [&](const http::DataResponse& r) {
            bytes = r.data ? r.data->size() : 0;
            waiter.signal();
        });
        waiter.wait();
    }
    if (bytes != envelope().size()) state.SkipWithError("short reply");
}

// The pipeline's parts without the wire: building the request, decoding the envelope.
void BM_BuildRequest(benchmark::State& state) {
    setup();
    PlayersService service;
    for (auto _ : state) benchmark::DoNotOptimize(service.makeURLRequest());
}

void BM_DecodeEnvelope600Players(benchmark::State& state) {
    auto body = envelope();
    for (auto _ : state) {
        auto decoded = fnd::json::decode<drovo::ResponseWrapper<std::vector<BenchPlayer>>>(body);
        benchmark::DoNotOptimize(decoded);
    }
}

} // namespace

BENCHMARK(BM_BuildRequest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeEnvelope600Players)->Unit(benchmark::kMillisecond);
// Wall time is used because the benchmark thread sleeps while other threads work, so its own CPU
// time would miss most of the cost.
BENCHMARK(BM_BareRequestSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pipeline600Players<PlayersService>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pipeline600Players<PlayersNotStoredService>)->Unit(benchmark::kMillisecond)->UseRealTime();
