// Small GET requests against the loopback server with 1, 8 and 64 requests in
// flight: the client versus bare curl multi loops reading the same reply
// (status, header lines, body into memory).
//
// BM_BareCurlMulti handles each reply inline on its own thread and starts
// the next request there: the floor for libcurl itself.
// BM_BareCurlMultiHandoff does what the client's contract asks of any
// implementation: the reply is handed to a callback on a serial queue, and the
// next request comes from that callback back to the network thread. The
// client's overhead is its figure against this one; against the inline loop
// the ratio includes the two thread hops per request.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <sys/resource.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Http/Client.hpp"
#include "support/LoopbackServer.hpp"

namespace {

// 10,000 unless HTTP_BENCH_REQUESTS says otherwise (smaller runs for a profiler).
const int kRequests = [] {
    const char* text = std::getenv("HTTP_BENCH_REQUESTS");
    int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 10000;
}();
using Clock = std::chrono::steady_clock;

drovo::test::LoopbackServer& server() {
    static auto* s = [] {
        auto* s = new drovo::test::LoopbackServer();
        s->route("/small", drovo::test::Route{200, {}, "{\"ok\":true}", "application/json"});
        // Nothing here reads the requests back: recorded, they would pile up
        // (hundreds of thousands over a run) under the lock every request takes,
        // and the occasional copy of the whole pile as it grew stalled whichever
        // variant was running then.
        s->limitRecording(0, 0);
        return s;
    }();
    return *s;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// CPU seconds of the whole process (every thread, the loopback server's
// included: its share is the same in every variant). Less at the mercy of a
// busy machine than wall time.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return sec(usage.ru_utime) + sec(usage.ru_stime);
}

void report(benchmark::State& state, std::vector<double>& latencies, int failures, double cpuSeconds, std::size_t connections0) {
    // Connections the server accepted per run of kRequests: a variant that
    // connects more often pays connects and accepts the others do not.
    state.counters["connections_per_run"] =
        static_cast<double>(server().acceptedConnections() - connections0) / static_cast<double>(state.iterations());
    state.counters["process_cpu_us_per_request"] = cpuSeconds / static_cast<double>(state.iterations() * kRequests) * 1e6;
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(kRequests), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["median_latency_us"] = median(latencies) * 1e6;
    state.counters["max_latency_ms"] = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end()) * 1e3;
    // Tells a lone stall (a thread kept off its core on a busy machine) from a
    // tail of slow requests: the slowest alone cannot.
    if (!latencies.empty()) {
        auto sorted = latencies;
        const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() * 999 / 1000);
        std::nth_element(sorted.begin(), at, sorted.end());
        state.counters["p999_latency_ms"] = *at * 1e3;
    }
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
    const double cpu0 = processCpuSeconds();
    const std::size_t connections0 = server().acceptedConnections();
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
                    if (done == kRequests) cv.notify_all();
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
        lock.unlock();
        queue->sync([] {}); // the last callback has returned
    }
    report(state, latencies, failures, processCpuSeconds() - cpu0, connections0);
}

struct Reply {
    long status = 0;
    std::vector<std::string> headers;
    std::string body;
};

struct Slot {
    Clock::time_point t0;
    Reply reply;
};

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Slot*>(user)->reply.body.append(data, size * count);
    return size * count;
}

size_t collectHeader(char* data, size_t size, size_t count, void* user) {
    static_cast<Slot*>(user)->reply.headers.emplace_back(data, size * count);
    return size * count;
}

CURL* makeEasy(const std::string& url, Slot* slot) {
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, slot);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &collectHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, slot);
    curl_easy_setopt(e, CURLOPT_PRIVATE, slot);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    return e;
}

// Takes a finished transfer apart: its slot, with the status filled in.
std::unique_ptr<Slot> finishEasy(CURLM* multi, CURL* e) {
    Slot* slot = nullptr;
    curl_easy_getinfo(e, CURLINFO_PRIVATE, &slot);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &slot->reply.status);
    curl_multi_remove_handle(multi, e);
    curl_easy_cleanup(e);
    return std::unique_ptr<Slot>(slot);
}

// libcurl alone, one thread: each reply is handled and the next request
// started inline.
void BM_BareCurlMulti(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    const std::string url = server().url("/small");
    CURLM* multi = curl_multi_init();
    std::vector<double> latencies;
    int failures = 0;
    const double cpu0 = processCpuSeconds();
    const std::size_t connections0 = server().acceptedConnections();
    for (auto _ : state) {
        latencies.clear();
        latencies.reserve(kRequests);
        int started = 0, done = 0;
        auto startOne = [&] {
            curl_multi_add_handle(multi, makeEasy(url, new Slot{Clock::now(), {}}));
            ++started;
        };
        for (int i = 0; i < inFlight; ++i) startOne();
        while (done < kRequests) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
                if (m->msg != CURLMSG_DONE) continue;
                bool ok = m->data.result == CURLE_OK;
                auto slot = finishEasy(multi, m->easy_handle);
                if (!ok || slot->reply.status != 200) ++failures;
                latencies.push_back(std::chrono::duration<double>(Clock::now() - slot->t0).count());
                ++done;
                if (started < kRequests) startOne();
            }
            if (done < kRequests) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
    curl_multi_cleanup(multi);
    report(state, latencies, failures, processCpuSeconds() - cpu0, connections0);
}

// libcurl with the hand-offs the client's contract implies: replies go to a
// callback on a serial queue, and new requests come back from it to the
// thread driving curl.
void BM_BareCurlMultiHandoff(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    const std::string url = server().url("/small");
    CURLM* multi = curl_multi_init();
    auto queue = dispatch::Queue::makeSerial("bench.bare.replies");
    std::vector<double> latencies;
    int failures = 0;
    const double cpu0 = processCpuSeconds();
    const std::size_t connections0 = server().acceptedConnections();
    for (auto _ : state) {
        std::mutex mutex;
        std::vector<Clock::time_point> pending; // guarded by mutex
        bool woken = false;                     // guarded by mutex
        std::atomic<int> done{0};
        int started = 0; // on the serial queue once running
        latencies.clear();
        latencies.reserve(kRequests);
        auto submit = [&](Clock::time_point t0) {
            bool wake = false;
            {
                std::lock_guard lock(mutex);
                pending.push_back(t0);
                wake = !woken;
                woken = true;
            }
            if (wake) curl_multi_wakeup(multi);
        };
        started = inFlight;
        for (int i = 0; i < inFlight; ++i) submit(Clock::now());
        while (done.load() < kRequests) {
            std::vector<Clock::time_point> adds;
            {
                std::lock_guard lock(mutex);
                adds.swap(pending);
                woken = false;
            }
            for (auto t0 : adds) curl_multi_add_handle(multi, makeEasy(url, new Slot{t0, {}}));
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
                if (m->msg != CURLMSG_DONE) continue;
                bool ok = m->data.result == CURLE_OK;
                std::shared_ptr<Slot> slot = finishEasy(multi, m->easy_handle);
                queue->async([&, slot, ok] {
                    if (!ok || slot->reply.status != 200) ++failures;
                    latencies.push_back(std::chrono::duration<double>(Clock::now() - slot->t0).count());
                    if (started < kRequests) {
                        ++started;
                        submit(Clock::now());
                    }
                    if (done.fetch_add(1) + 1 == kRequests) curl_multi_wakeup(multi);
                });
            }
            if (done.load() < kRequests) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        queue->sync([] {}); // the last callback has returned
    }
    curl_multi_cleanup(multi);
    report(state, latencies, failures, processCpuSeconds() - cpu0, connections0);
}

} // namespace

BENCHMARK(BM_BareCurlMulti)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BareCurlMultiHandoff)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Client)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
