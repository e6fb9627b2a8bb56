#pragma once
// Shared pieces of the image library's tests: pictures encoded here, a
// loopback server that serves them, a downloader on a private cache folder,
// a recorder of completions and the pumps that wait for replies.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TempDir.hpp"

namespace pictorantest {

using drovo::test::pumpUntil;

// A picture of one colour, so a test can tell which one a view shows.
inline ui::Bitmap solidBitmap(int width, int height, ui::RGBA colour) {
    ui::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, colour);
    return bitmap;
}

inline std::string pngBytes(int width, int height, ui::RGBA colour = {1, 0, 0, 1}) {
    auto data = ui::ImageCodec::encodePNG(solidBitmap(width, height, colour)).value();
    return std::string(data.begin(), data.end());
}

inline std::string jpegBytes(int width, int height, ui::RGBA colour = {0, 0, 1, 1}) {
    auto data = ui::ImageCodec::encodeJPEG(solidBitmap(width, height, colour)).value();
    return std::string(data.begin(), data.end());
}

inline drovo::test::Route imageRoute(std::string bytes, const std::string& type = "image/png", double delay = 0) {
    drovo::test::Route route{200, {}, std::move(bytes), type};
    route.delaySeconds = delay;
    return route;
}

// The pixel size of a picture (its bitmap), {0, 0} for none.
inline std::pair<int, int> pixelSize(const ui::ImagePtr& image) {
    if (!image || !image->bitmap()) return {0, 0};
    return {image->bitmap()->width, image->bitmap()->height};
}

struct Delivery {
    std::string requester;
    ui::ImagePtr image;
    bool fromCache = false;
    bool onMainQueue = false;
};

// Completions that write here live as long as the fixture, so a delivery
// that comes while the fixture tears down still has somewhere to go.
class Recorder {
public:
    pictoran::ImageDownloader::Completion completion(const std::string& requester) {
        return [this, requester](const ui::ImagePtr& image, bool fromCache) {
            deliveries.push_back({requester, image, fromCache, dispatch::Queue::main()->isCurrent()});
        };
    }
    std::vector<std::string> requesters() const {
        std::vector<std::string> names;
        for (const auto& d : deliveries) names.push_back(d.requester);
        return names;
    }
    std::vector<Delivery> deliveries;
};

// A downloader on a private cache folder, a loopback server and a recorder,
// on the deterministic dispatch mode.
class DownloaderTest : public drovo::test::DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        downloader = pictoran::ImageDownloader::make(cacheFolder().string());
    }
    void TearDown() override {
        // Deliveries still queued run into the recorder; then the downloader
        // goes, and with it its session and transfers.
        dispatch::TestMode::runUntilIdle();
        downloader.reset();
        dispatch::TestMode::runUntilIdle();
        DispatchTestMode::TearDown();
    }

    std::filesystem::path cacheFolder() const { return caches.path() / "ImageCache"; }
    fnd::URL url(const std::string& path) const { return *fnd::URL::fromString(server.url(path)); }

    std::size_t requestsFor(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.requests()) n += request.path == path ? 1 : 0;
        return n;
    }
    // True once the downloader holds nothing for the URL.
    bool idle(const fnd::URL& address) const {
        return downloader->getRequestCount(address) == 0 && downloader->getObserverCount(address) == 0 &&
               !downloader->getTask(address);
    }
    // Waits until the session has no task left (every transfer has ended).
    bool sessionIdle() {
        return pumpUntil([&] {
            bool none = false;
            downloader->getCurrentTasks([&](const auto& tasks) { none = tasks.empty(); });
            dispatch::TestMode::runUntilIdle();
            return none;
        });
    }

    drovo::test::TempDir caches;
    drovo::test::LoopbackServer server;
    Recorder recorder;
    std::shared_ptr<pictoran::ImageDownloader> downloader;
};

} // namespace pictorantest
