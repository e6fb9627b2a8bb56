// Small GET requests against the loopback server: the client versus a bare
// curl multi loop doing the same work, with 1, 8 and 64 requests in flight.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "Platform/Http/Client.hpp"
#include "support/LoopbackServer.hpp"

namespace {

constexpr int kRequests = 10000;
using Clock = std::chrono::steady_clock;

drovo::test::LoopbackServer& server() {
    static auto* s = [] {
        auto* s = new drovo::test::LoopbackServer();
        s->route("/small", drovo::test::Route{200, {}, "{\"ok\":true}", "application/json"});
        return s;
    }();
    return *s;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void report(benchmark::State& state, std::vector<double>& latencies, int failures) {
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(kRequests), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["median_latency_us"] = median(latencies) * 1e6;
    state.counters["failures"] = failures;
}

// The client: each reply starts the next request, keeping the window full.
void BM_Client(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    http::Client client;
    const auto url = *fnd::URL::fromString(server().url("/small"));
    // One serial callback queue, as a session has.
    auto queue = dispatch::Queue::makeSerial("bench.replies");
    std::vector<double> latencies;
    int failures = 0;
    for (auto _ : state) {
        std::mutex mutex;
        std::condition_variable cv;
        int started = 0, done = 0;
        latencies.clear();
        latencies.reserve(kRequests);
        std::function<void()> startOne = [&] {
            auto t0 = Clock::now();
            client.request(http::URLRequest(url))->validate()->response(queue, [&, t0](const http::DataResponse& r) {
                double latency = std::chrono::duration<double>(Clock::now() - t0).count();
                bool more = false;
                {
                    std::lock_guard lock(mutex);
                    latencies.push_back(latency);
                    if (r.error) ++failures;
                    ++done;
                    if (started < kRequests) {
                        ++started;
                        more = true;
                    }
                    cv.notify_all();
                }
                if (more) startOne();
            });
        };
        {
            std::lock_guard lock(mutex);
            started = inFlight;
        }
        for (int i = 0; i < inFlight; ++i) startOne();
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return done == kRequests; });
    }
    report(state, latencies, failures);
}

size_t discard(char*, size_t size, size_t count, void* sink) {
    static_cast<std::string*>(sink)->append(size * count, ' ');
    return size * count;
}

// The same work on one thread with libcurl alone.
void BM_BareCurlMulti(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    const std::string url = server().url("/small");
    CURLM* multi = curl_multi_init();
    std::vector<double> latencies;
    int failures = 0;
    struct Slot {
        Clock::time_point t0;
        std::string body;
    };
    for (auto _ : state) {
        latencies.clear();
        latencies.reserve(kRequests);
        int started = 0, done = 0;
        auto startOne = [&] {
            CURL* e = curl_easy_init();
            auto* slot = new Slot{Clock::now(), {}};
            curl_easy_setopt(e, CURLOPT_URL, url.c_str());
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &discard);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, &slot->body);
            curl_easy_setopt(e, CURLOPT_PRIVATE, slot);
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_multi_add_handle(multi, e);
            ++started;
        };
        for (int i = 0; i < inFlight; ++i) startOne();
        while (done < kRequests) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
                if (m->msg != CURLMSG_DONE) continue;
                CURL* e = m->easy_handle;
                if (m->data.result != CURLE_OK) ++failures;
                Slot* slot = nullptr;
                curl_easy_getinfo(e, CURLINFO_PRIVATE, &slot);
                latencies.push_back(std::chrono::duration<double>(Clock::now() - slot->t0).count());
                delete slot;
                curl_multi_remove_handle(multi, e);
                curl_easy_cleanup(e);
                ++done;
                if (started < kRequests) startOne();
            }
            if (done < kRequests) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
    curl_multi_cleanup(multi);
    report(state, latencies, failures);
}

} // namespace

BENCHMARK(BM_BareCurlMulti)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Client)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
