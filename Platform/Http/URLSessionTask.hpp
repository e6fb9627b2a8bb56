#pragma once
// A data or download task of a URL session: made suspended, started by
// resume(), ended by its reply or by cancel().
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "HttpExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Http/Bytes.hpp"
#include "Platform/Http/HTTPURLResponse.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace http {

class URLSession;

class HTTP_EXPORT URLSessionTask : public std::enable_shared_from_this<URLSessionTask> {
public:
    enum class State { running = 0, suspended = 1, canceling = 2, completed = 3 };

    using DataCompletion = std::function<void(std::optional<Bytes>, std::optional<HTTPURLResponse>, std::optional<fnd::Error>)>;
    // The file exists only while the completion runs: move it to keep it.
    using DownloadCompletion =
        std::function<void(std::optional<std::filesystem::path>, std::optional<HTTPURLResponse>, std::optional<fnd::Error>)>;

    std::uint64_t taskIdentifier() const { return identifier_; }
    const URLRequest& originalRequest() const { return request_; }
    State state() const;

    // Starts a suspended task; no effect otherwise.
    void resume();
    // The completion receives the cancelled error (-999); nothing later.
    void cancel();

    // Made by the session.
    URLSessionTask(std::weak_ptr<URLSession> session, std::uint64_t identifier, URLRequest request, DataCompletion dataCompletion,
                   DownloadCompletion downloadCompletion);
    ~URLSessionTask();
    bool isDownload() const { return static_cast<bool>(downloadCompletion_); }
    // Claims the end of the task; true for the first caller only.
    bool finish();
    void setCancelHook(std::function<void()> hook);
    DataCompletion dataCompletion_;
    DownloadCompletion downloadCompletion_;

private:
    std::weak_ptr<URLSession> session_;
    std::uint64_t identifier_;
    URLRequest request_;
    mutable std::mutex mutex_;
    State state_ = State::suspended;
    std::function<void()> cancelHook_;
};

} // namespace http
