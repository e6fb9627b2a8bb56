#pragma once
// A running request of the client. It starts when made; its response
// callback runs once, on the queue it was registered with.
#include <cstdint>
#include <functional>
#include <memory>

#include "HttpExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/DataResponse.hpp"

namespace http {

namespace detail {
class Engine;
struct TransferOutcome;
} // namespace detail

class HTTP_EXPORT DataRequest : public std::enable_shared_from_this<DataRequest> {
public:
    using ResponseHandler = std::function<void(const DataResponse&)>;
    using ProgressHandler = std::function<void(double fractionCompleted)>;

    ~DataRequest();

    // The request as sent. For an upload it carries the form's content type
    // and, once the form is encoded (before any reply), the encoded form as
    // body; a form streamed from a temporary file is not copied back into the
    // record, whose body stays none.
    URLRequest request() const;

    // Attaches the default validation: a status code from 200 to 299 and,
    // when the request has an Accept field, a content type it allows. A reply
    // that fails keeps its response and body and carries the failure as error.
    std::shared_ptr<DataRequest> validate();

    // Upload progress as a fraction from 0 to 1, on the queue (the main queue
    // when none is given). A handler registered after the upload made progress
    // first receives the latest fraction.
    std::shared_ptr<DataRequest> uploadProgress(ProgressHandler handler, dispatch::QueuePtr queue = nullptr);

    // Registers the response callback; it runs once, asynchronously on the
    // queue, also when the reply arrived before registration. Only the first
    // registration counts.
    std::shared_ptr<DataRequest> response(dispatch::QueuePtr queue, ResponseHandler handler);

    // Ends the request: the callback receives the cancelled error (-999) and
    // nothing later. No effect once the reply has arrived.
    void cancel();

    bool isFinished() const;

    // Made by the client.
    struct State;
    explicit DataRequest(URLRequest request);
    void attach(const std::shared_ptr<detail::Engine>& engine, std::uint64_t transferId);
    // The request as it goes out, when it differs from the one made with.
    void setSentRequest(URLRequest sent);
    bool isCancelled() const;
    void complete(detail::TransferOutcome outcome);
    void reportProgress(std::uint64_t sent, std::uint64_t total);

private:
    // With the state's mutex held.
    void postProgress(double fraction);
    std::unique_ptr<State> state_;
};

} // namespace http
