/*
 * Runs one download session per clip file and records it in a map keyed by session identifier, so
 * that a second request for the same file resumes its task instead of fetching twice. A request
 * enters through retrieveMediaForData; the session then reports back through the three delegate
 * methods, which move the file, carry on or end the session, and finally drop the record. The map
 * and the destination directory share one mutex, which is released before files are moved or
 * sessions cancelled.
 */
#include "Sellovrin/SellovrinFileDownloadManager.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Sellovrin/Host/FileAttributes.hpp"

namespace sellovrin {
namespace {

std::string downloadManagerText(const fnd::Value& descriptor, const char* key) {
    const auto* object = descriptor.asObject();
    if (!object) return {};
    auto it = object->find(key);
    if (it == object->end() || !it->second.asString()) return {};
    return *it->second.asString();
}

} // namespace

// Ownership by shared_ptr is required, not a convenience: retrieveMediaForData calls
// shared_from_this, which throws on an object that no shared_ptr owns.
std::shared_ptr<SellovrinFileDownloadManager> SellovrinFileDownloadManager::initWithDestinationDirectory(std::string directory) {
    return std::make_shared<SellovrinFileDownloadManager>(std::move(directory));
}

SellovrinFileDownloadManager::SellovrinFileDownloadManager(std::string directory) : destinationDirectory_(std::move(directory)) {}

SellovrinFileDownloadManager::~SellovrinFileDownloadManager() = default;

std::string SellovrinFileDownloadManager::destinationDirectory() const {
    std::lock_guard lock(mutex_);
    return destinationDirectory_;
}

void SellovrinFileDownloadManager::setDestinationDirectory(std::string directory) {
    std::lock_guard lock(mutex_);
    destinationDirectory_ = std::move(directory);
}

// For application "app.demo" and file "ab.brumavel" the result is
// "app.demo|ab.brumavel|download_session". The same inputs give the same key, which is what lets
// repeated requests meet in the map.
std::string SellovrinFileDownloadManager::sessionIdentifier(const std::string& uniqueMediaFileName) {
    auto bundle = fnd::Bundle::main()->infoString(fnd::InfoKey::bundleIdentifier).value_or("");
    return bundle + "|" + uniqueMediaFileName + "|download_session";
}

void SellovrinFileDownloadManager::retrieveMediaForData(const fnd::Value& descriptor) {
    auto identifier = sessionIdentifier(downloadManagerText(descriptor, "unique_media_filename"));
    // Held until the record is stored. A delegate event for the new task needs the same mutex, so
    // it cannot look for the record before it is there.
    std::lock_guard lock(mutex_);
    auto found = runningSessions_.find(identifier);
    if (found != runningSessions_.end()) {
        if (found->second.task) found->second.task->resume();
        return;
    }
    auto url = fnd::URL::fromString(downloadManagerText(descriptor, "content_url"));
    if (!url) return;
    auto session = host::DownloadSession::make(identifier, shared_from_this(), dispatch::Queue::main());
    auto task = session->downloadTask(*url);
    if (!task) return;
    task->resume();
    runningSessions_[identifier] = Record{descriptor, session, task};
}

void SellovrinFileDownloadManager::didFinishDownloading(host::DownloadSession& session, host::DownloadTask&,
                                                        const std::filesystem::path& location) {
    // The directory is read now, not when the download began, so a change made through
    // setDestinationDirectory also applies to transfers already running.
    std::string destination;
    {
        std::lock_guard lock(mutex_);
        auto found = runningSessions_.find(session.identifier());
        if (found == runningSessions_.end()) return;
        destination = destinationDirectory_ + "/" + downloadManagerText(found->second.mediaData, "unique_media_filename");
    }
    auto moved = host::FileAttributes::moveItem(location, destination);
    // An older file under the same name blocks the move, so it is removed and the move tried once
    // more. Other move errors leave the destination as it is.
    if (moved.isFailure() && moved.error().code() == host::FileAttributes::fileWriteFileExistsError) {
        std::error_code ec;
        std::filesystem::remove(destination, ec);
        (void)host::FileAttributes::moveItem(location, destination);
    }
}

void SellovrinFileDownloadManager::didComplete(host::DownloadSession& session, host::DownloadTask& task,
                                               const std::optional<fnd::Error>& error) {
    if (error) {
        auto resume = error->userInfo().find(host::DownloadSession::resumeDataKey);
        if (resume != error->userInfo().end()) {
            if (auto next = session.downloadTask(resume->second)) {
                next->resume();
                return;
            }
        }
        // Nothing to go on from: the next request for the file starts afresh.
        session.invalidateAndCancel();
        return;
    }
    if (task.state() == host::DownloadTask::State::completed) session.finishTasksAndInvalidate();
}

// The only place where a record leaves the map. Until this event arrives, a cancelled or finished
// session still counts in runningSessionCount and hasSession.
void SellovrinFileDownloadManager::didBecomeInvalid(host::DownloadSession& session, const std::optional<fnd::Error>&) {
    std::lock_guard lock(mutex_);
    for (auto it = runningSessions_.begin(); it != runningSessions_.end(); ++it) {
        if (it->second.session.get() == &session) {
            runningSessions_.erase(it);
            return;
        }
    }
}

void SellovrinFileDownloadManager::invalidateDownloadsInProgress() {
    // The sessions are copied first and cancelled after the lock is gone, because didBecomeInvalid
    // takes the same non-recursive mutex and erases from the map being walked.
    std::vector<std::shared_ptr<host::DownloadSession>> sessions;
    {
        std::lock_guard lock(mutex_);
        for (auto& [identifier, record] : runningSessions_) sessions.push_back(record.session);
    }
    for (auto& session : sessions) session->invalidateAndCancel();
}

std::size_t SellovrinFileDownloadManager::runningSessionCount() const {
    std::lock_guard lock(mutex_);
    return runningSessions_.size();
}

bool SellovrinFileDownloadManager::hasSession(const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    return runningSessions_.count(identifier) != 0;
}

} // namespace sellovrin
