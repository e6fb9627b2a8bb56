// Real threads: the main queue runs on the test thread, transfers end on the
// session's queue. Run under ThreadSanitizer by the test command.
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>
#include <thread>

#include "Pictoran/ImageDownloader.hpp"
#include "PictoranTestSupport.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace pictorantest {
namespace {

// Runs the main queue on the calling thread until done() or the time-out.
bool runMainUntil(const std::function<bool()>& done, double seconds = 30) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is looked at before the clock, so one met during the last turn still counts as
    // success.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // runMain does not return by itself, so a block due in 2 ms stops it and done() gets
        // another look even when nothing else is queued.
        dispatch::Queue::main()->asyncAfter(0.002, [] { dispatch::RunLoop::stop(); });
        dispatch::RunLoop::runMain();
    }
    return true;
}

class DownloaderThreads : public drovo::test::DispatchRealThreads {
protected:
    drovo::test::TempDir caches;
    drovo::test::LoopbackServer server;
};

TEST_F(DownloaderThreads, TheSharedDownloaderIsMadeOnceUnderConcurrentFirstUse) {
    std::vector<const pictoran::ImageDownloader*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector sized beforehand, so the writes need no lock.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = pictoran::ImageDownloader::shared().get(); });
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(seen.front());
    for (auto* each : seen) EXPECT_EQ(each, seen.front());

    // Its disk cache is "ImageCache" under the data folder's caches directory.
    server.route("/shared.png", imageRoute(pngBytes(2, 2)));
    auto address = *fnd::URL::fromString(server.url("/shared.png"));
    bool delivered = false;
    // A plain bool is enough, as the completion runs on the main queue and this thread is the one
    // running it. It is captured by reference, so the test must wait for the delivery before it
    // returns.
    pictoran::ImageDownloader::shared()->fetchImage(address, [&](const ui::ImagePtr&, bool) { delivered = true; });
    ASSERT_TRUE(runMainUntil([&] { return delivered; }));
    auto folder = fnd::FileManager::defaultManager().cachesDirectory() / "ImageCache";
    EXPECT_FALSE(std::filesystem::is_empty(folder));
    pictoran::ImageDownloader::shared()->cleanCache();
}

TEST_F(DownloaderThreads, FetchesCancelsAndRefetchesWhileTransfersEndElsewhere) {
    // Nothing is stored, so every fetch that finds no transfer starts one.
    auto uncached = [](std::string bytes, const char* type, double delay) {
        // no-store keeps the answers out of the caches, and the route's delay varies when
        // transfers end relative to the calls below.
        drovo::test::Route route{200, {{"Cache-Control", "no-store"}}, std::move(bytes), type};
        route.delaySeconds = delay;
        return route;
    };
    const std::vector<std::string> pictures = {"/p0.png", "/p1.png", "/p2.jpg"};
    const std::vector<std::string> failures = {"/f0", "/f1"};
    server.route("/p0.png", uncached(pngBytes(2, 2), "image/png", 0));
    server.route("/p1.png", uncached(pngBytes(3, 3), "image/png", 0.01));
    server.route("/p2.jpg", uncached(jpegBytes(4, 4), "image/jpeg", 0.003));
    server.route("/f0", uncached("<html>errore</html>", "text/html", 0));
    server.route("/f1", uncached("", "text/plain", 0.005));
    auto downloader = pictoran::ImageDownloader::make((caches.path() / "Stress").string());

    // A requester leaves waiting once, by its picture or by a cancel. A picture that comes after
    // the cancel leaves the state alone but still counts in calls.
    enum class State { waiting, cancelled, delivered };
    struct Requester {
        std::string path;
        State state = State::waiting;
        int calls = 0;
    };
    std::vector<Requester> requesters;
    // The ids of those still waiting, by path; a cancel picks from these.
    std::map<std::string, std::vector<std::size_t>> waitingByPath;
    auto fetch = [&](const std::string& path) {
        std::size_t id = requesters.size();
        requesters.push_back({path});
        // Entered before the downloader is called, so the completion finds its entry however early
        // it runs.
        waitingByPath[path].push_back(id);
        downloader->fetchImage(server.url(path), [&requesters, &waitingByPath, id](const ui::ImagePtr& image, bool) {
            EXPECT_TRUE(image);
            EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
            // Looked up by id each time, because the vector grows with every fetch and may move
            // its elements.
            auto& r = requesters[id];
            ++r.calls;
            if (r.state == State::waiting) r.state = State::delivered;
            auto& waiting = waitingByPath[r.path];
            // Does nothing if a cancel has already taken the id out.
            waiting.erase(std::remove(waiting.begin(), waiting.end(), id), waiting.end());
        });
    };
    // A requester still waiting withdraws its registration, as a view does.
    auto cancel = [&](const std::string& path, std::mt19937& random) {
        auto& waiting = waitingByPath[path];
        if (waiting.empty()) return false;
        auto pick = waiting.begin() + static_cast<long>(random() % waiting.size());
        requesters[*pick].state = State::cancelled;
        waiting.erase(pick);
        // The downloader learns the address but not which requester withdraws. One marked
        // cancelled may thus still be called while others wait, and the final checks allow it up
        // to one call.
        downloader->cancelFetch(server.url(path));
        return true;
    };

    // The fixed seed repeats the same run of random numbers each time; what differs between runs
    // is the timing of the threads.
    std::mt19937 random(20240601);
    std::vector<std::string> all = pictures;
    all.insert(all.end(), failures.begin(), failures.end());
    for (int step = 0; step < 1500; ++step) {
        const auto& path = all[random() % all.size()];
        // Two of the four values fetch, so requests tend to pile up faster than they are
        // withdrawn.
        switch (random() % 4) {
        case 0:
        case 1: fetch(path); break;
        case 2: cancel(path, random); break;
        case 3: // cancel, then fetch again at once
            if (cancel(path, random)) fetch(path);
            break;
        }
        // About every third step lets the main queue run for 0 to 1.5 ms, so deliveries fall
        // between the calls; in the other steps calls follow each other with none.
        if (random() % 3 == 0) {
            dispatch::Queue::main()->asyncAfter(0.0005 * static_cast<double>(random() % 4), [] { dispatch::RunLoop::stop(); });
            dispatch::RunLoop::runMain();
        }
    }

    auto settled = [&] {
        for (const auto& path : all) {
            auto address = *fnd::URL::fromString(server.url(path));
            // The failing paths are included, so a transfer that brings no picture must clear its
            // count, observers and task as well.
            if (downloader->getRequestCount(address) || downloader->getObserverCount(address) || downloader->getTask(address))
                return false;
        }
        return true;
    };
    // Nothing is judged earlier, since a requester with no call yet might still get one.
    ASSERT_TRUE(runMainUntil(settled));
    std::size_t delivered = 0;
    for (const auto& r : requesters) {
        bool picture = std::find(pictures.begin(), pictures.end(), r.path) != pictures.end();
        EXPECT_LE(r.calls, 1) << r.path;
        if (!picture) {
            // A failure calls nobody: these requesters stay waiting for good, which is why settled
            // asks the downloader and not their states.
            EXPECT_EQ(r.calls, 0) << r.path;
        } else if (r.state != State::cancelled) {
            EXPECT_EQ(r.calls, 1) << r.path;
            ++delivered;
        }
    }
    // Guards against a run in which nearly every request was cancelled and the checks above had
    // little to look at.
    EXPECT_GT(delivered, 100u);
    // The completions refer to requesters and waitingByPath, which are declared after the
    // downloader and would be destroyed before it; releasing it here lets it go while both still
    // exist.
    downloader.reset();
}

} // namespace
} // namespace pictorantest
