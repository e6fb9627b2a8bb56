#pragma once
// The process-wide fetcher of remote pictures. It answers from its URL cache
// (memory and disk) when the picture is there, synchronously and on the
// caller's thread; otherwise it runs one transfer per URL however many
// requesters wait for it, decodes the body off the main thread and hands the
// picture to every waiting requester, in registration order, on the main
// queue. A failed transfer, or a body that is not an image, calls nobody.
//
// Every operation is meant for the main thread; the inspections may be called
// from any thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pictoran/ImageSizeLimits.hpp"
#include "PictoranExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/URL.hpp"

namespace http {
class URLSessionTask;
}
namespace ui {
class Image;
class ImageView;
} // namespace ui

namespace pictoran {

class PICTORAN_EXPORT ImageDownloader : public std::enable_shared_from_this<ImageDownloader> {
    struct Token {
        explicit Token() = default;
    };

public:
    // The picture and whether it came from the cache within the fetch call.
    using Completion = std::function<void(const std::shared_ptr<ui::Image>& image, bool fromCache)>;
    using TasksCompletion = std::function<void(std::vector<std::shared_ptr<http::URLSessionTask>>)>;

    static constexpr std::uint64_t memoryCapacity = 20'971'520;
    static constexpr std::uint64_t diskCapacity = 104'857'600;
    static constexpr long maximumConnectionsPerHost = 8;
    static constexpr double timeoutInterval = 60;

    // Made on first use, once even under concurrent first use, with the disk
    // path "ImageCache"; it serves until the process ends.
    static const std::shared_ptr<ImageDownloader>& shared();

    // A downloader whose disk cache lives at the path, relative to the data
    // folder's caches directory (an absolute path is used as is).
    static std::shared_ptr<ImageDownloader> make(const std::string& cacheDiskPath, ImageSizeLimits limits = {});
    ImageDownloader(Token, const std::string& cacheDiskPath, ImageSizeLimits limits);
    ~ImageDownloader();
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    void fetchImage(const fnd::URL& url, Completion completion);
    // No URL, or a text that is not one: nothing happens and the completion is never called.
    void fetchImage(const std::optional<fnd::URL>& url, Completion completion);
    void fetchImage(const std::string& urlString, Completion completion);

    // The cached picture of the URL, whatever the stored reply's age; none
    // when nothing is stored or what is stored is not an image.
    std::shared_ptr<ui::Image> getCachedImage(const fnd::URL& url) const;

    // Withdraws one registration; the last one stops the transfer and drops
    // every waiting completion.
    void cancelFetch(const fnd::URL& url);
    void cancelFetch(const std::optional<fnd::URL>& url);
    void cancelFetch(const std::string& urlString);

    // Cache cleaning leaves running transfers and waiting completions alone.
    void cleanCache();
    void cleanCache(const fnd::URL& url);
    // Removes the replies stored at or after the date.
    void cleanCache(fnd::Date since);

    // Shows the URL's picture on a plain image view (held weakly): cached at
    // once, downloaded with a 0.4 s cross-fade. No URL: the view keeps its image.
    void bindImageView(const std::shared_ptr<ui::ImageView>& imageView, const std::optional<fnd::URL>& url);

    // The session's unfinished tasks, handed over on the session's queue.
    void getCurrentTasks(TasksCompletion completion) const;
    std::int64_t getRequestCount(const fnd::URL& url) const;
    std::int64_t getObserverCount(const fnd::URL& url) const;
    std::shared_ptr<http::URLSessionTask> getTask(const fnd::URL& url) const;

private:
    struct State;
    void addObserver(const std::string& key, std::uint64_t identity, Completion completion);
    void registerAndStart(const fnd::URL& url, Completion completion);
    void startTask(const fnd::URL& url, const std::string& key, std::uint64_t identity);
    void taskEnded(const std::string& key, std::uint64_t identity, const std::optional<std::vector<std::uint8_t>>& data);
    void notifyObservers(const std::string& key, std::uint64_t identity, const std::shared_ptr<ui::Image>& image);
    void clean(const std::string& key, std::uint64_t identity);
    void dropRegistrations(const std::string& key, std::uint64_t identity);
    std::shared_ptr<ui::Image> decode(const std::vector<std::uint8_t>& data) const;

    std::unique_ptr<State> state_;
};

} // namespace pictoran
