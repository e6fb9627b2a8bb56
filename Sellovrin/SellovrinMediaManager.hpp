#pragma once
// The clip manifest and the clip cache: fetches and validates the manifest
// of an ad's media file, names each clip in the cache directory
// ("BrumavelMedia" in the documents), checks cached clips against their MD5
// digest, starts downloads of missing ones and waits for them within the
// manifest's prefetch window (one pass a second), then answers ready (with
// the amended manifest), not yet, or failure, on the main queue. Also
// removes cache files not read for fifteen days.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/Value.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SellovrinFileDownloadManager;

class SELLOVRIN_EXPORT SellovrinMediaManager {
public:
    static constexpr const char* mediaDirectoryName = "BrumavelMedia";
    static constexpr double purgeAge = 1296000; // fifteen days

    using Success = std::function<void(fnd::Value manifest)>;
    using Callback = std::function<void()>;

    static std::shared_ptr<SellovrinMediaManager> sharedInstance();
    // Refuses: logs and gives none.
    static std::shared_ptr<SellovrinMediaManager> init();

    static std::optional<std::string> getMediaDirectoryPath();
    static std::string MD5FromString(std::string_view text);
    static std::string MD5FromData(const fnd::Data& data);
    // MD5 of "<content_url>_<md5sum>" followed by ".brumavel".
    static std::string cacheFileName(const std::string& contentURL, const std::string& md5sum);

    bool isMediaAvailable(const std::string& fileName, const std::string& md5sum) const;
    static bool validateBrumap(const fnd::Value& manifest);
    void checkMediaFilesAvailabilityForPlayback(const fnd::URL& manifestURL, Success success, Callback mediaNotAvailableYet,
                                                Callback failure);
    void purgeMediaDirectory();
    void invalidateDownloadsInProgress();

    SellovrinFileDownloadManager& fileDownloadManager() const { return *fileDownloadManager_; }

    explicit SellovrinMediaManager(std::shared_ptr<SellovrinFileDownloadManager> downloads);
    ~SellovrinMediaManager();

private:
    struct Check;
    static std::shared_ptr<SellovrinMediaManager> initHidden();
    void manifestArrived(std::shared_ptr<Check> check, std::optional<fnd::Data> body);
    void pass(std::shared_ptr<Check> check);

    std::shared_ptr<SellovrinFileDownloadManager> fileDownloadManager_;
};

} // namespace sellovrin
