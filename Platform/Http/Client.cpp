#include "Platform/Http/Client.hpp"

#include <unistd.h>
#include <cstdlib>

#include "Platform/Http/Engine.hpp"
#include "Platform/Http/URLError.hpp"

namespace http {
namespace {

// False when the request was cancelled before it could start.
bool start(const std::shared_ptr<detail::Engine>& engine, const std::shared_ptr<DataRequest>& request,
           detail::TransferOrder order) {
    std::weak_ptr<DataRequest> weak = request;
    auto strong = request;
    if (!order.completion) {
        order.completion = [strong](detail::TransferOutcome outcome) { strong->complete(std::move(outcome)); };
    }
    order.uploadProgress = [weak](std::uint64_t sent, std::uint64_t total) {
        if (auto r = weak.lock()) r->reportProgress(sent, total);
    };
    if (request->isCancelled()) return false;
    request->attach(engine, engine->start(std::move(order)));
    return true;
}

// A private temporary file for a large form.
std::optional<std::filesystem::path> makeTempFile() {
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::string pattern = (dir / "drovo-upload-XXXXXX").string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return std::nullopt;
    close(fd);
    return std::filesystem::path(pattern);
}

} // namespace

Client& Client::shared() {
    // Never destroyed: requests may still be running while the process exits.
    static Client* client = new Client();
    return *client;
}

Client::Client() : Client(Configuration{}) {}

Client::Client(Configuration configuration)
    : engine_(std::make_shared<detail::Engine>(
          detail::Engine::Options{configuration.maxConnectionsPerHost, configuration.maxHeaderBytes})) {}

Client::~Client() = default;

std::shared_ptr<DataRequest> Client::request(URLRequest urlRequest) {
    auto request = std::make_shared<DataRequest>(urlRequest);
    detail::TransferOrder order;
    order.request = std::move(urlRequest);
    start(engine_, request, std::move(order));
    return request;
}

std::shared_ptr<DataRequest> Client::download(URLRequest urlRequest, std::filesystem::path destination) {
    auto request = std::make_shared<DataRequest>(urlRequest);
    detail::TransferOrder order;
    order.request = std::move(urlRequest);
    order.downloadTo = std::move(destination);
    start(engine_, request, std::move(order));
    return request;
}

std::shared_ptr<DataRequest> Client::upload(MultipartFormData form, URLRequest urlRequest,
                                            std::uint64_t encodingMemoryThreshold) {
    urlRequest.setValue(form.contentType(), "Content-Type");
    const std::uint64_t length = form.contentLength();
    const bool streamed = length > encodingMemoryThreshold;
    // Until the form is encoded the record has no body; a streamed form
    // never gets one (it goes out from the temporary file).
    urlRequest.setHTTPBody(std::nullopt);
    auto request = std::make_shared<DataRequest>(urlRequest);
    std::weak_ptr<detail::Engine> engine = engine_;

    dispatch::Queue::global(dispatch::QoS::utility)
        ->async([engine, request, form = std::move(form), urlRequest, streamed, length]() mutable {
            auto live = engine.lock();
            if (!live || request->isCancelled()) return;
            detail::TransferOrder order;
            order.request = urlRequest;
            if (!streamed) {
                order.request.setHTTPBody(form.encode());
                request->setSentRequest(order.request);
            } else {
                auto file = makeTempFile();
                fnd::VoidResult written = file ? form.writeEncoded(*file) : URLError::make(URLError::cannotCreateFile);
                if (written.isFailure()) {
                    detail::TransferOutcome failed;
                    failed.error = written.error();
                    request->complete(std::move(failed));
                    return;
                }
                order.fileBody = detail::FileBody{*file, length};
                auto path = *file;
                order.completion = [request, path](detail::TransferOutcome outcome) {
                    std::error_code ec;
                    std::filesystem::remove(path, ec);
                    request->complete(std::move(outcome));
                };
            }
            auto file = order.fileBody ? std::optional(order.fileBody->path) : std::nullopt;
            if (!start(live, request, std::move(order)) && file) {
                std::error_code ec;
                std::filesystem::remove(*file, ec);
            }
        });
    return request;
}

} // namespace http
