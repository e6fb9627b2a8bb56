#pragma once
// Fetches clip files into the cache directory: one download session per
// file, named after the application and the file's cache name, so repeated
// requests for a file join its running session; a broken transfer goes on
// from its resume data; a finished file is moved under its cache name in one
// step. Delegate events arrive on the main queue.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Foundation/Value.hpp"
#include "Sellovrin/Host/DownloadSession.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinFileDownloadManager : public host::DownloadSessionDelegate,
                                                      public std::enable_shared_from_this<SellovrinFileDownloadManager> {
public:
    static std::shared_ptr<SellovrinFileDownloadManager> initWithDestinationDirectory(std::string directory);
    explicit SellovrinFileDownloadManager(std::string directory);
    ~SellovrinFileDownloadManager() override;

    std::string destinationDirectory() const;
    void setDestinationDirectory(std::string directory);

    // The descriptor's "unique_media_filename" names the file, its
    // "content_url" the source.
    void retrieveMediaForData(const fnd::Value& descriptor);
    void invalidateDownloadsInProgress();

    static std::string sessionIdentifier(const std::string& uniqueMediaFileName);
    // Sessions known and not yet invalid.
    std::size_t runningSessionCount() const;
    bool hasSession(const std::string& identifier) const;

    void didFinishDownloading(host::DownloadSession& session, host::DownloadTask& task,
                              const std::filesystem::path& location) override;
    void didComplete(host::DownloadSession& session, host::DownloadTask& task, const std::optional<fnd::Error>& error) override;
    void didBecomeInvalid(host::DownloadSession& session, const std::optional<fnd::Error>& error) override;

private:
    struct Record {
        fnd::Value mediaData;
        std::shared_ptr<host::DownloadSession> session;
        std::shared_ptr<host::DownloadTask> task;
    };
    mutable std::mutex mutex_;
    std::map<std::string, Record> runningSessions_;
    std::string destinationDirectory_;
};

} // namespace sellovrin
