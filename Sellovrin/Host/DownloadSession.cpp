/*
 * Runs HTTP downloads through libcurl, one detached thread per started task, and reports on the
 * delegate queue. resume registers the task with the session and starts run, which fills a
 * DownloadTransfer through curl's callbacks, stores the cookies, settles the error and queues one
 * block. That block marks the task completed, calls the delegate and takes the task off the
 * running list. Once invalidation was asked for, the session lets its delegate go when that list
 * is empty. The session owns its running tasks, while a task refers back weakly.
 */
#include "Sellovrin/Host/DownloadSession.hpp"

#include <curl/curl.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <thread>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/SecureRandom.hpp"

namespace sellovrin::host {
namespace {

// Lives on run's stack and reaches the callbacks as their user pointer. They run on that same
// thread inside curl_easy_perform, so only the cancel flag, set from other threads, has to be
// atomic.
struct DownloadTransfer {
    std::FILE* file = nullptr;
    std::int64_t baseOffset = 0; // bytes kept from an earlier transfer
    std::int64_t written = 0;    // bytes of this transfer
    bool resuming = false;
    bool restartChecked = false;
    long status = 0;
    std::string etag;
    std::string lastModified;
    std::vector<std::string> setCookies;
    std::int64_t contentLength = -1;
    const std::atomic<bool>* cancelled = nullptr;
};

std::string downloadLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string downloadTrim(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return text.substr(i);
}

// Curl passes one complete header line per call and aborts the transfer on any return other than
// size * count, so lines of no interest return it too.
size_t downloadHeaderLine(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<DownloadTransfer*>(user);
    std::string line(buffer, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new reply (after a redirect): forget the previous one's fields.
        auto space = line.find(' ');
        // "HTTP/1.1 206 Partial Content" gives 206: atol starts after the first space and stops at
        // the next.
        t->status = space == std::string::npos ? 0 : std::atol(line.c_str() + space + 1);
        t->etag.clear();
        t->lastModified.clear();
        t->contentLength = -1;
        return size * count;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) return size * count;
    // HTTP field names ignore case, hence the lower case. Only the first colon splits, so a value
    // may hold colons itself.
    auto name = downloadLower(downloadTrim(line.substr(0, colon)));
    auto value = downloadTrim(line.substr(colon + 1));
    if (name == "etag") t->etag = value;
    else if (name == "last-modified") t->lastModified = value;
    else if (name == "set-cookie") t->setCookies.push_back(value);
    else if (name == "content-length") t->contentLength = std::atoll(value.c_str());
    return size * count;
}

size_t downloadWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<DownloadTransfer*>(user);
    if (!t->restartChecked) {
        // Done once, at the first piece of body, when the status is known; truncating any later
        // would drop bytes of this transfer.
        t->restartChecked = true;
        // The server sent the whole file instead of the rest: start over.
        if (t->resuming && t->status != 206) {
            // The file was opened for appending, so after the truncation writes land at its new
            // end, offset 0. baseOffset must fall to 0 as well: with 1000 old bytes dropped and
            // 300 new ones written, the kept count has to be 300, not 1300.
            if (ftruncate(fileno(t->file), 0) != 0) return 0;
            std::rewind(t->file);
            t->baseOffset = 0;
        }
    }
    auto n = std::fwrite(data, 1, size * count, t->file);
    t->written += static_cast<std::int64_t>(n);
    // A count below what curl handed over, as on a full disk, makes it stop with
    // CURLE_WRITE_ERROR.
    return n;
}

// A non-zero return makes curl abort; this is how cancel, called on another thread, reaches a
// transfer under way.
int downloadProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<DownloadTransfer*>(user);
    return t->cancelled->load() ? 1 : 0;
}

fnd::Error downloadError(long code, const char* text, fnd::Value::Object extra = {}) {
    extra[fnd::Error::localizedDescriptionKey] = text;
    return fnd::Error(fnd::Error::urlErrorDomain, code, std::move(extra));
}

// Passes extra on in every case, so resume data survives whatever the cause. Codes without a case
// of their own, such as a body shorter than announced, count as a lost connection.
fnd::Error downloadErrorFor(CURLcode code, fnd::Value::Object extra) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return downloadError(-1003, "Impossibile trovare il server.", std::move(extra));
    case CURLE_COULDNT_CONNECT: return downloadError(-1004, "Impossibile connettersi al server.", std::move(extra));
    case CURLE_OPERATION_TIMEDOUT: return downloadError(-1001, "Richiesta scaduta.", std::move(extra));
    case CURLE_UNSUPPORTED_PROTOCOL: return downloadError(-1002, "URL non supportato.", std::move(extra));
    case CURLE_URL_MALFORMAT: return downloadError(-1000, "URL non valido.", std::move(extra));
    case CURLE_WRITE_ERROR: return downloadError(-3003, "Impossibile scrivere il file.", std::move(extra));
    default: return downloadError(-1005, "La connessione di rete è stata persa.", std::move(extra));
    }
}

std::filesystem::path downloadPartFile() {
    auto folder = fnd::FileManager::defaultManager().temporaryDirectory();
    // A failure is not reported here: the fopen in run then fails and the task ends with the write
    // error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto bytes = fnd::SecureRandom::bytes(8);
    static const char* hex = "0123456789abcdef";
    std::string name = "sellovrin-download-";
    // Two digits per byte, high half first: 0x3f adds "3f", so 8 bytes make a 16-digit suffix that
    // keeps concurrent transfers in separate files.
    for (auto b : bytes) {
        name += hex[b >> 4];
        name += hex[b & 15];
    }
    return folder / name;
}

} // namespace

DownloadSessionDelegate::~DownloadSessionDelegate() = default;
void DownloadSessionDelegate::didFinishDownloading(DownloadSession&, DownloadTask&, const std::filesystem::path&) {}
void DownloadSessionDelegate::didComplete(DownloadSession&, DownloadTask&, const std::optional<fnd::Error>&) {}
void DownloadSessionDelegate::didBecomeInvalid(DownloadSession&, const std::optional<fnd::Error>&) {}
void DownloadSessionDelegate::didResumeAtOffset(DownloadSession&, DownloadTask&, std::int64_t, std::int64_t) {}

// -- Task --

DownloadTask::DownloadTask(std::weak_ptr<DownloadSession> session, std::uint64_t identifier, fnd::URL url,
                           std::optional<ResumePoint> resumePoint)
    : session_(std::move(session)), identifier_(identifier), url_(std::move(url)), resumePoint_(std::move(resumePoint)) {}

DownloadTask::State DownloadTask::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void DownloadTask::resume() {
    auto session = session_.lock();
    {
        std::lock_guard lock(mutex_);
        // Lets only one call through, since no code sets the state back to suspended.
        if (state_ != State::suspended || !session) return;
        state_ = State::running;
    }
    // Must come before the thread starts: a task that ended first would be added after its
    // removal, stay in running_ and hold up invalidation for good.
    session->taskStarted(shared_from_this());
    // The captured strong pointers keep task and session alive for the detached thread, even when
    // the callers drop theirs.
    std::thread([self = shared_from_this(), session] { self->run(session); }).detach();
}

// For a running task this only raises the flag; the error, the file's removal and the delegate
// calls still come from run.
void DownloadTask::cancel() {
    std::lock_guard lock(mutex_);
    if (state_ == State::running) state_ = State::canceling;
    cancelled_ = true;
}

void DownloadTask::run(std::shared_ptr<DownloadSession> session) {
    DownloadTransfer t;
    t.cancelled = &cancelled_;
    std::filesystem::path file;
    std::error_code ec;
    if (resumePoint_ && std::filesystem::exists(resumePoint_->file, ec)) {
        file = resumePoint_->file;
        // The length on disk, not the offset in the resume data, decides where to continue, since
        // new bytes are appended exactly there. An empty file is fetched from the start, without
        // "Range".
        t.baseOffset = static_cast<std::int64_t>(std::filesystem::file_size(file, ec));
        t.resuming = t.baseOffset > 0;
    } else {
        file = downloadPartFile();
    }
    t.file = std::fopen(file.c_str(), t.resuming ? "ab" : "wb");

    // Stands when the file cannot be opened, so that case is reported like any other write error.
    CURLcode result = CURLE_WRITE_ERROR;
    if (t.file) {
        CURL* easy = curl_easy_init();
        curl_slist* headers = nullptr;
        if (t.resuming) {
            // With 1000 bytes kept this asks for "bytes=1000-". "If-Range" makes the server send
            // the whole file if it has changed since, which downloadWrite detects by the status.
            headers = curl_slist_append(headers, ("Range: bytes=" + std::to_string(t.baseOffset) + "-").c_str());
            if (!resumePoint_->validator.empty())
                headers = curl_slist_append(headers, ("If-Range: " + resumePoint_->validator).c_str());
        }
        if (auto cookie = session->cookieStorage().cookieHeader(url_))
            headers = curl_slist_append(headers, ("Cookie: " + *cookie).c_str());
        curl_easy_setopt(easy, CURLOPT_URL, url_.absoluteString().c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // Holds the first URL and every redirect to HTTP and HTTPS.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for its timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 60L);
        // There is no limit on the total time, so a long download may finish; less than 1 byte per
        // second over 60 seconds ends it as timed out.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, downloadHeaderLine);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, downloadWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        // Curl calls the progress function only with this switched off, so cancelling depends on
        // it.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, downloadProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
        result = curl_easy_perform(easy);
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
        std::fclose(t.file);
    }
    for (const auto& field : t.setCookies) session->cookieStorage().setCookies(field, url_);

    std::optional<fnd::Error> error;
    bool finished = false;
    // Tested before the result: an abort by the callback would otherwise be reported as a lost
    // connection, and a cancel that comes just after the last byte still wins.
    if (cancelled_) {
        error = downloadError(-999, "annullato");
    } else if (result == CURLE_OK) {
        // Any HTTP status gets here, a 404 page included, because curl is not told to fail on
        // them.
        finished = true;
    } else {
        // Old and new bytes together: 1000 kept earlier plus 500 from this transfer give 1500.
        std::int64_t kept = t.baseOffset + t.written;
        std::string validator = !t.etag.empty() ? t.etag : t.lastModified;
        fnd::Value::Object extra;
        // Resuming needs some bytes, a validator for "If-Range" and a status whose body is the
        // file itself, not an error page.
        if (kept > 0 && !validator.empty() && (t.status == 200 || t.status == 206)) {
            extra[DownloadSession::resumeDataKey] = fnd::Value::Object{
                {"url", url_.absoluteString()}, {"file", file.string()}, {"offset", kept}, {"validator", validator}};
        }
        error = downloadErrorFor(result, std::move(extra));
    }
    // An unfinished file stays on disk only when the error's resume data names it; otherwise
    // nobody could find it again.
    if (!finished && !(error && error->userInfo().count(DownloadSession::resumeDataKey))) std::filesystem::remove(file, ec);

    bool resumed = t.resuming && t.status == 206;
    std::int64_t resumedAt = t.baseOffset;
    // The "Content-Length" of a 206 reply counts only the rest: 1000 bytes kept and 500 announced
    // make 1500. -1 means the length is unknown.
    std::int64_t expected = t.contentLength >= 0 ? t.baseOffset + t.contentLength : -1;
    auto self = shared_from_this();
    // The block copies what it needs, because the transfer record is gone once run returns.
    session->delegateQueue_->async([self, session, file, finished, error, resumed, resumedAt, expected] {
        {
            std::lock_guard lock(self->mutex_);
            // Set first, so a delegate that asks for the state during its calls gets completed.
            self->state_ = State::completed;
        }
        if (auto delegate = session->currentDelegate()) {
            if (resumed) delegate->didResumeAtOffset(*session, *self, resumedAt, expected);
            if (finished) delegate->didFinishDownloading(*session, *self, file);
        }
        if (finished) {
            std::error_code removeError;
            // If the delegate moved the file away there is nothing left to remove, which is no
            // error.
            std::filesystem::remove(file, removeError);
        }
        if (auto delegate = session->currentDelegate()) delegate->didComplete(*session, *self, error);
        // Comes last, so the session cannot tell the delegate it became invalid before this task's
        // didComplete.
        session->taskEnded(self);
    });
}

// -- Session --

std::shared_ptr<DownloadSession> DownloadSession::make(std::string identifier, std::shared_ptr<DownloadSessionDelegate> delegate,
                                                       dispatch::QueuePtr delegateQueue) {
    // A static initialiser runs once per process, here before make hands out a session whose tasks
    // could start curl.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)curlReady;
    return std::make_shared<DownloadSession>(std::move(identifier), std::move(delegate), std::move(delegateQueue));
}

DownloadSession::DownloadSession(std::string identifier, std::shared_ptr<DownloadSessionDelegate> delegate,
                                 dispatch::QueuePtr delegateQueue)
    : identifier_(std::move(identifier)),
      delegateQueue_(delegateQueue ? std::move(delegateQueue) : dispatch::Queue::makeSerial("sellovrin.download")),
      delegate_(std::move(delegate)) {}

DownloadSession::~DownloadSession() = default;

std::shared_ptr<DownloadTask> DownloadSession::downloadTask(const fnd::URL& url) {
    std::lock_guard lock(mutex_);
    if (invalidating_) return nullptr;
    return std::make_shared<DownloadTask>(weak_from_this(), nextTask_++, url, std::nullopt);
}

std::shared_ptr<DownloadTask> DownloadSession::downloadTask(const fnd::Value& resumeData) {
    const auto* object = resumeData.asObject();
    if (!object) return nullptr;
    auto field = [&](const char* key) -> const fnd::Value* {
        auto it = object->find(key);
        return it == object->end() ? nullptr : &it->second;
    };
    auto* urlText = field("url");
    auto* fileText = field("file");
    auto* offset = field("offset");
    auto* validator = field("validator");
    // Each field must be there with the right type before anything below dereferences it.
    if (!urlText || !urlText->asString() || !fileText || !fileText->asString() || !offset || !offset->asInteger() || !validator ||
        !validator->asString())
        return nullptr;
    auto url = fnd::URL::fromString(*urlText->asString());
    if (!url) return nullptr;
    std::lock_guard lock(mutex_);
    if (invalidating_) return nullptr;
    return std::make_shared<DownloadTask>(
        weak_from_this(), nextTask_++, *url,
        DownloadTask::ResumePoint{*fileText->asString(), *offset->asInteger(), *validator->asString()});
}

void DownloadSession::taskStarted(const std::shared_ptr<DownloadTask>& task) {
    std::lock_guard lock(mutex_);
    running_.push_back(task);
}

void DownloadSession::taskEnded(const std::shared_ptr<DownloadTask>& task) {
    {
        std::lock_guard lock(mutex_);
        running_.erase(std::remove(running_.begin(), running_.end(), task), running_.end());
    }
    // Outside the block above, since becomeInvalidIfDone locks the same non-recursive mutex.
    becomeInvalidIfDone();
}

void DownloadSession::finishTasksAndInvalidate() {
    {
        std::lock_guard lock(mutex_);
        if (invalidating_) return;
        invalidating_ = true;
    }
    auto self = shared_from_this();
    // Queued even while tasks run, because with none running no taskEnded would follow to finish
    // the job.
    delegateQueue_->async([self] { self->becomeInvalidIfDone(); });
}

void DownloadSession::invalidateAndCancel() {
    std::vector<std::shared_ptr<DownloadTask>> tasks;
    {
        std::lock_guard lock(mutex_);
        if (invalidating_) return;
        invalidating_ = true;
        tasks = running_;
    }
    // Works on a copy with the session's mutex released, so that it is never held while a task's
    // own mutex is taken.
    for (const auto& task : tasks) task->cancel();
    auto self = shared_from_this();
    delegateQueue_->async([self] { self->becomeInvalidIfDone(); });
}

bool DownloadSession::isInvalidating() const {
    std::lock_guard lock(mutex_);
    return invalidating_;
}

std::shared_ptr<DownloadSessionDelegate> DownloadSession::currentDelegate() const {
    std::lock_guard lock(mutex_);
    return delegate_;
}

// On the delegate queue.
void DownloadSession::becomeInvalidIfDone() {
    std::shared_ptr<DownloadSessionDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        // Called after each task and after the invalidation request; invalidated_ makes sure that
        // only one of these calls tells the delegate.
        if (!invalidating_ || invalidated_ || !running_.empty()) return;
        invalidated_ = true;
        // Moving it out drops the session's hold, which breaks the cycle when the delegate in turn
        // owns the session.
        delegate = std::move(delegate_);
    }
    auto self = shared_from_this();
    // Runs without the lock, so the delegate may call back into the session.
    if (delegate) delegate->didBecomeInvalid(*self, std::nullopt);
}

} // namespace sellovrin::host
