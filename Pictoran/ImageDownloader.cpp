#include "Pictoran/ImageDownloader.hpp"

#include <atomic>
#include <unordered_map>

#include "Pictoran/Atomic.hpp"
#include "Pictoran/ImageViewFading.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Http/URLCache.hpp"
#include "Platform/Http/URLSession.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"

namespace pictoran {

namespace {

// Every request the downloader builds, for a transfer or a cache lookup, has
// the same shape, so lookups find exactly what the transfers stored.
http::URLRequest imageDownloaderRequest(const fnd::URL& url) {
    return http::URLRequest(url, http::CachePolicy::useProtocolCachePolicy, ImageDownloader::timeoutInterval);
}

// Entries carry the identity of the transfer they belong to: the end of an
// older transfer of a URL (cancelled, then the URL fetched again) must not
// touch the entries of the newer one.
struct ImageDownloaderTaskEntry {
    std::uint64_t identity = 0;
    std::shared_ptr<http::URLSessionTask> task; // none until the transfer is made
};
struct ImageDownloaderCountEntry {
    std::uint64_t identity = 0;
    std::int64_t count = 0;
};
struct ImageDownloaderObserverEntry {
    std::uint64_t identity = 0;
    std::vector<ImageDownloader::Completion> completions;
};

template <class Entry>
using ImageDownloaderTable = std::unordered_map<std::string, Entry>;

// Takes the URL's entry out of the table when it belongs to the transfer;
// the caller destroys it outside the table's lock.
template <class Entry>
std::optional<Entry> takeImageDownloaderEntry(ImageDownloaderTable<Entry>& table, const std::string& key,
                                              std::uint64_t identity) {
    auto it = table.find(key);
    if (it == table.end() || it->second.identity != identity) return std::nullopt;
    std::optional<Entry> taken(std::move(it->second));
    table.erase(it);
    return taken;
}

} // namespace

struct ImageDownloader::State {
    Atomic<ImageDownloaderTable<ImageDownloaderTaskEntry>> currentTasks{{}};
    Atomic<ImageDownloaderTable<ImageDownloaderCountEntry>> requestCounter{{}};
    Atomic<ImageDownloaderTable<ImageDownloaderObserverEntry>> tasksObservers{{}};
    std::shared_ptr<http::URLCache> downloaderCache;
    std::shared_ptr<http::URLSession> downloaderSession;
    ImageSizeLimits limits;
    std::atomic<std::uint64_t> nextIdentity{1};
};

const std::shared_ptr<ImageDownloader>& ImageDownloader::shared() {
    // Never destroyed: it serves until the process ends, and transfers may
    // still be finishing while static objects are torn down.
    static const auto* instance = new std::shared_ptr<ImageDownloader>(make("ImageCache"));
    return *instance;
}

std::shared_ptr<ImageDownloader> ImageDownloader::make(const std::string& cacheDiskPath, ImageSizeLimits limits) {
    return std::make_shared<ImageDownloader>(Token{}, cacheDiskPath, limits);
}

ImageDownloader::ImageDownloader(Token, const std::string& cacheDiskPath, ImageSizeLimits limits)
    : state_(std::make_unique<State>()) {
    state_->limits = limits;
    state_->downloaderCache = std::make_shared<http::URLCache>(memoryCapacity, diskCapacity, cacheDiskPath,
                                                               fnd::FileManager::defaultManager().cachesDirectory());
    auto configuration = http::URLSessionConfiguration::defaultConfiguration();
    configuration.urlCache = state_->downloaderCache;
    configuration.httpMaximumConnectionsPerHost = maximumConnectionsPerHost;
    // No queue given: completions run on the session's own serial queue.
    state_->downloaderSession = http::URLSession::make(configuration);
}

ImageDownloader::~ImageDownloader() {
    // Transfers still running would only end into a downloader that is gone.
    if (state_->downloaderSession) state_->downloaderSession->invalidateAndCancel();
}

// -- Fetching --

void ImageDownloader::fetchImage(const fnd::URL& url, Completion completion) {
    if (auto image = getCachedImage(url)) {
        if (completion) completion(image, true);
        return;
    }
    registerAndStart(url, std::move(completion));
}

void ImageDownloader::fetchImage(const std::optional<fnd::URL>& url, Completion completion) {
    if (url) fetchImage(*url, std::move(completion));
}

void ImageDownloader::fetchImage(const std::string& urlString, Completion completion) {
    fetchImage(fnd::URL::fromString(urlString), std::move(completion));
}

void ImageDownloader::registerAndStart(const fnd::URL& url, Completion completion) {
    const std::string key = url.absoluteString();
    // The transfer this registration waits for: the running one, or a new one
    // whose place is taken now.
    auto [identity, mustStart] = state_->currentTasks.mutate([&](auto& table) {
        auto it = table.find(key);
        if (it != table.end()) return std::make_pair(it->second.identity, false);
        auto fresh = state_->nextIdentity.fetch_add(1);
        table.emplace(key, ImageDownloaderTaskEntry{fresh, nullptr});
        return std::make_pair(fresh, true);
    });
    addObserver(key, identity, std::move(completion));
    if (mustStart) {
        startTask(url, key, identity);
        return;
    }
    // The transfer joined may have failed meanwhile on the session's queue;
    // its clean-up could have run before this registration was written.
    bool stillRunning = state_->currentTasks.mutate([&](auto& table) {
        auto it = table.find(key);
        return it != table.end() && it->second.identity == identity;
    });
    if (!stillRunning) dropRegistrations(key, identity);
}

void ImageDownloader::addObserver(const std::string& key, std::uint64_t identity, Completion completion) {
    state_->requestCounter.mutate([&](auto& table) {
        auto& entry = table[key];
        if (entry.identity != identity) entry = ImageDownloaderCountEntry{identity, 0};
        ++entry.count;
    });
    // Completions left from an ended transfer are destroyed outside the lock.
    auto stale = state_->tasksObservers.mutate([&](auto& table) {
        auto& entry = table[key];
        std::vector<Completion> previous;
        if (entry.identity != identity) {
            previous = std::exchange(entry.completions, {});
            entry.identity = identity;
        }
        entry.completions.push_back(std::move(completion));
        return previous;
    });
    stale.clear();
}

void ImageDownloader::startTask(const fnd::URL& url, const std::string& key, std::uint64_t identity) {
    std::weak_ptr<ImageDownloader> weakSelf = weak_from_this();
    auto task = state_->downloaderSession->dataTask(
        imageDownloaderRequest(url), [weakSelf, key, identity](std::optional<http::Bytes> data,
                                                               std::optional<http::HTTPURLResponse>, std::optional<fnd::Error>) {
            // Neither the status nor the error matters: a body that is an image is delivered.
            if (auto self = weakSelf.lock()) self->taskEnded(key, identity, data);
        });
    bool placed = state_->currentTasks.mutate([&](auto& table) {
        auto it = table.find(key);
        if (it == table.end() || it->second.identity != identity) return false;
        it->second.task = task;
        return true;
    });
    if (placed) task->resume();
}

// On the session's queue.
void ImageDownloader::taskEnded(const std::string& key, std::uint64_t identity,
                                const std::optional<std::vector<std::uint8_t>>& data) {
    auto image = data ? decode(*data) : nullptr;
    if (!image) {
        clean(key, identity);
        return;
    }
    auto self = shared_from_this();
    dispatch::Queue::main()->async([self, key, identity, image] { self->notifyObservers(key, identity, image); });
}

// On the main queue.
void ImageDownloader::notifyObservers(const std::string& key, std::uint64_t identity, const std::shared_ptr<ui::Image>& image) {
    // A transfer that was cancelled (and perhaps replaced) delivers nothing.
    bool current = state_->currentTasks.mutate([&](auto& table) {
        auto it = table.find(key);
        return it != table.end() && it->second.identity == identity;
    });
    if (!current) return;
    // Read now, so completions registered after the transfer ended are included.
    auto observers = state_->tasksObservers.mutate([&](auto& table) { return takeImageDownloaderEntry(table, key, identity); });
    // Cleaned before the calls: a completion that fetches the URL again starts afresh.
    clean(key, identity);
    if (!observers) return;
    for (auto& completion : observers->completions)
        if (completion) completion(image, false);
}

void ImageDownloader::clean(const std::string& key, std::uint64_t identity) {
    auto task = state_->currentTasks.mutate([&](auto& table) { return takeImageDownloaderEntry(table, key, identity); });
    if (task) dropRegistrations(key, identity);
}

void ImageDownloader::dropRegistrations(const std::string& key, std::uint64_t identity) {
    state_->requestCounter.mutate([&](auto& table) { takeImageDownloaderEntry(table, key, identity); });
    // The completions are destroyed here, outside the table's lock.
    auto observers = state_->tasksObservers.mutate([&](auto& table) { return takeImageDownloaderEntry(table, key, identity); });
    observers.reset();
}

// -- Cancelling --

void ImageDownloader::cancelFetch(const fnd::URL& url) {
    const std::string key = url.absoluteString();
    enum class Step { none, last, decremented };
    auto step = state_->requestCounter.mutate([&](auto& table) {
        auto it = table.find(key);
        if (it == table.end()) return Step::none;
        if (it->second.count <= 1) return Step::last;
        --it->second.count;
        return Step::decremented;
    });
    if (step != Step::last) return;
    auto entry = state_->currentTasks.mutate([&](auto& table) -> std::optional<ImageDownloaderTaskEntry> {
        auto it = table.find(key);
        if (it == table.end() || !it->second.task) return std::nullopt;
        return it->second;
    });
    if (entry) {
        entry->task->cancel();
        clean(key, entry->identity);
        return;
    }
    // A count without a transfer: only the count goes down.
    state_->requestCounter.mutate([&](auto& table) {
        auto it = table.find(key);
        if (it != table.end()) --it->second.count;
    });
}

void ImageDownloader::cancelFetch(const std::optional<fnd::URL>& url) {
    if (url) cancelFetch(*url);
}

void ImageDownloader::cancelFetch(const std::string& urlString) { cancelFetch(fnd::URL::fromString(urlString)); }

// -- Cache --

std::shared_ptr<ui::Image> ImageDownloader::getCachedImage(const fnd::URL& url) const {
    auto stored = state_->downloaderCache->cachedResponse(imageDownloaderRequest(url));
    if (!stored) return nullptr;
    return decode(stored->data);
}

void ImageDownloader::cleanCache() { state_->downloaderCache->removeAllCachedResponses(); }

void ImageDownloader::cleanCache(const fnd::URL& url) {
    state_->downloaderCache->removeCachedResponse(imageDownloaderRequest(url));
}

void ImageDownloader::cleanCache(fnd::Date since) { state_->downloaderCache->removeCachedResponses(since); }

std::shared_ptr<ui::Image> ImageDownloader::decode(const std::vector<std::uint8_t>& data) const {
    auto size = ui::ImageCodec::dimensions(data);
    if (size.isFailure()) return nullptr;
    const auto& limits = state_->limits;
    std::int64_t width = size.value().width, height = size.value().height;
    if (width <= 0 || height <= 0 || width > limits.maxPixelsPerSide || height > limits.maxPixelsPerSide ||
        width * height > limits.maxPixelCount)
        return nullptr;
    auto image = ui::ImageCodec::image(data);
    if (image.isFailure()) return nullptr;
    return std::move(image).value();
}

// -- Plain image views --

void ImageDownloader::bindImageView(const std::shared_ptr<ui::ImageView>& imageView, const std::optional<fnd::URL>& url) {
    if (!url) return;
    std::weak_ptr<ui::ImageView> weakView = imageView;
    if (auto image = getCachedImage(*url)) {
        if (auto view = weakView.lock()) setImageWithFading(view, image, 0);
        return;
    }
    registerAndStart(*url, [weakView](const std::shared_ptr<ui::Image>& image, bool fromCache) {
        if (auto view = weakView.lock()) setImageWithFading(view, image, fromCache ? 0 : 0.4);
    });
}

// -- Inspection --

void ImageDownloader::getCurrentTasks(TasksCompletion completion) const {
    state_->downloaderSession->getAllTasks(std::move(completion));
}

std::int64_t ImageDownloader::getRequestCount(const fnd::URL& url) const {
    return state_->requestCounter.mutate([&](auto& table) -> std::int64_t {
        auto it = table.find(url.absoluteString());
        return it == table.end() ? 0 : it->second.count;
    });
}

std::int64_t ImageDownloader::getObserverCount(const fnd::URL& url) const {
    return state_->tasksObservers.mutate([&](auto& table) -> std::int64_t {
        auto it = table.find(url.absoluteString());
        return it == table.end() ? 0 : static_cast<std::int64_t>(it->second.completions.size());
    });
}

std::shared_ptr<http::URLSessionTask> ImageDownloader::getTask(const fnd::URL& url) const {
    return state_->currentTasks.mutate([&](auto& table) -> std::shared_ptr<http::URLSessionTask> {
        auto it = table.find(url.absoluteString());
        return it == table.end() ? nullptr : it->second.task;
    });
}

} // namespace pictoran
