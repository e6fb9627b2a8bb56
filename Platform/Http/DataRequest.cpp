#include "Platform/Http/DataRequest.hpp"

#include <mutex>
#include <string>

#include "Platform/Http/Engine.hpp"
#include "Platform/Http/URLError.hpp"

namespace http {
namespace data_request_detail {

std::string lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trim(const std::string& text) {
    auto b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    auto e = text.find_last_not_of(" \t");
    return text.substr(b, e - b + 1);
}

// True when the media type matches one of the Accept field's ranges.
bool acceptAllows(const std::string& accept, const std::string& mimeType) {
    auto slash = mimeType.find('/');
    std::string type = mimeType.substr(0, slash);
    std::string sub = slash == std::string::npos ? std::string() : mimeType.substr(slash + 1);
    std::size_t start = 0;
    while (start <= accept.size()) {
        auto comma = accept.find(',', start);
        std::string item = accept.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? accept.size() + 1 : comma + 1;
        std::string range = lower(trim(item.substr(0, item.find(';'))));
        if (range.empty()) continue;
        if (item.find("q=0") != std::string::npos && item.find("q=0.") == std::string::npos) continue;
        auto rs = range.find('/');
        std::string rtype = range.substr(0, rs);
        std::string rsub = rs == std::string::npos ? "*" : range.substr(rs + 1);
        if ((rtype == "*" || rtype == type) && (rsub == "*" || rsub == sub)) return true;
    }
    return false;
}

std::optional<fnd::Error> validation(const URLRequest& request, const HTTPURLResponse& response,
                                     const std::optional<Bytes>& data) {
    int status = response.statusCode();
    if (status < 200 || status > 299) {
        return fnd::Error(
            validationErrorDomain, status,
            {{fnd::Error::localizedDescriptionKey,
              // The number stays in "statusCode" for the log: a person reads words.
              fnd::Value(std::string("Il server non ha potuto rispondere alla richiesta: riprova pi\u00f9 tardi."))},
             {"statusCode", fnd::Value(status)}});
    }
    if (auto accept = request.value("Accept"); accept && !accept->empty()) {
        auto mime = response.mimeType();
        bool emptyBody = !data || data->empty();
        if ((!mime && !emptyBody) || (mime && !acceptAllows(*accept, *mime))) {
            return fnd::Error(validationErrorDomain, status,
                              {{fnd::Error::localizedDescriptionKey,
                                fnd::Value("Il tipo di contenuto della risposta non \u00e8 tra quelli accettati.")},
                               {"statusCode", fnd::Value(status)}});
        }
    }
    return std::nullopt;
}

} // namespace data_request_detail

struct DataRequest::State {
    mutable std::mutex mutex;
    URLRequest request;
    std::weak_ptr<detail::Engine> engine;
    std::uint64_t transferId = 0;
    bool attached = false;
    bool validates = false;
    bool cancelled = false;
    bool delivered = false;
    // The reply arrived (or the request was cancelled).
    bool finished = false;
    // Held until the callback is registered, then moved into the delivery.
    std::optional<DataResponse> outcome;
    // The reply's header lines, read into its fields on the callback's queue.
    std::string headerLines;
    ResponseHandler handler;
    dispatch::QueuePtr queue;
    ProgressHandler progress;
    dispatch::QueuePtr progressQueue;
    // The latest fraction, kept for a handler registered after the upload
    // made progress (or even finished).
    std::optional<double> lastFraction;
};

namespace data_request_detail {
void deliverIfReady(const std::shared_ptr<DataRequest>& self, DataRequest::State& s, std::unique_lock<std::mutex>& lock);
} // namespace data_request_detail

DataRequest::DataRequest(URLRequest request) : state_(std::make_unique<State>()) { state_->request = std::move(request); }

DataRequest::~DataRequest() = default;

URLRequest DataRequest::request() const {
    std::lock_guard lock(state_->mutex);
    return state_->request;
}

std::shared_ptr<DataRequest> DataRequest::validate() {
    std::lock_guard lock(state_->mutex);
    state_->validates = true;
    return shared_from_this();
}

std::shared_ptr<DataRequest> DataRequest::uploadProgress(ProgressHandler handler, dispatch::QueuePtr queue) {
    std::lock_guard lock(state_->mutex);
    state_->progress = std::move(handler);
    state_->progressQueue = queue ? std::move(queue) : dispatch::Queue::main();
    if (state_->progress && state_->lastFraction) postProgress(*state_->lastFraction);
    return shared_from_this();
}

std::shared_ptr<DataRequest> DataRequest::response(dispatch::QueuePtr queue, ResponseHandler handler) {
    using namespace data_request_detail;
    std::unique_lock lock(state_->mutex);
    if (!state_->handler && !state_->delivered) {
        state_->handler = std::move(handler);
        state_->queue = queue ? std::move(queue) : dispatch::Queue::main();
        deliverIfReady(shared_from_this(), *state_, lock);
    }
    return shared_from_this();
}

void DataRequest::cancel() {
    using namespace data_request_detail;
    std::unique_lock lock(state_->mutex);
    if (state_->finished || state_->cancelled) return;
    state_->cancelled = true;
    state_->finished = true;
    auto engine = state_->engine.lock();
    auto id = state_->transferId;
    bool attached = state_->attached;
    DataResponse cancelled;
    cancelled.error = URLError::make(URLError::cancelled);
    // Handed to the transport: the server may have it all the same.
    if (attached) cancelled.error->userInfo()[URLError::requestSentKey] = fnd::Value(true);
    state_->outcome = std::move(cancelled);
    deliverIfReady(shared_from_this(), *state_, lock);
    if (lock.owns_lock()) lock.unlock();
    if (engine && attached) engine->cancel(id);
}

bool DataRequest::isFinished() const {
    std::lock_guard lock(state_->mutex);
    return state_->finished;
}

void DataRequest::setSentRequest(URLRequest sent) {
    std::lock_guard lock(state_->mutex);
    state_->request = std::move(sent);
}

bool DataRequest::isCancelled() const {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

void DataRequest::attach(const std::shared_ptr<detail::Engine>& engine, std::uint64_t transferId) {
    bool cancelledMeanwhile = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->engine = engine;
        state_->transferId = transferId;
        state_->attached = true;
        cancelledMeanwhile = state_->cancelled;
    }
    if (cancelledMeanwhile) engine->cancel(transferId);
}

void DataRequest::complete(detail::TransferOutcome outcome) {
    using namespace data_request_detail;
    std::unique_lock lock(state_->mutex);
    if (state_->finished) return; // cancelled first: nothing arrives late
    state_->finished = true;
    // The request record is copied in on the callback's queue, not here on
    // the network thread.
    DataResponse reply;
    reply.response = std::move(outcome.response);
    reply.data = std::move(outcome.data);
    reply.fileURL = std::move(outcome.file);
    reply.error = std::move(outcome.error);
    state_->outcome = std::move(reply);
    state_->headerLines = std::move(outcome.headerLines);
    deliverIfReady(shared_from_this(), *state_, lock);
}

void DataRequest::reportProgress(std::uint64_t sent, std::uint64_t total) {
    std::lock_guard lock(state_->mutex);
    if (state_->finished) return;
    double fraction = total == 0 ? 1.0 : static_cast<double>(sent) / static_cast<double>(total);
    state_->lastFraction = fraction;
    if (state_->progress) postProgress(fraction);
}

void DataRequest::postProgress(double fraction) {
    // The report keeps the request alive until it has run: the last one (1.0)
    // is posted just before the reply, and the request may lose its other
    // owners as soon as the reply is handed over.
    auto me = shared_from_this();
    state_->progressQueue->async([me, fraction] {
        ProgressHandler handler;
        {
            std::lock_guard inner(me->state_->mutex);
            if (me->state_->cancelled) return;
            handler = me->state_->progress;
        }
        if (handler) handler(fraction);
    });
}

namespace data_request_detail {
// The reply is put together (the request record copied in, its header fields
// read, the validation run) on the callback's queue: when the reply arrives
// this runs on the network thread, which every other transfer waits for.
void deliverIfReady(const std::shared_ptr<DataRequest>& self, DataRequest::State& s, std::unique_lock<std::mutex>& lock) {
    if (!s.outcome || !s.handler || s.delivered) return;
    s.delivered = true;
    DataResponse reply = std::move(*s.outcome);
    s.outcome.reset();
    std::string headerLines = std::move(s.headerLines);
    const bool validates = s.validates;
    auto handler = std::move(s.handler);
    s.handler = nullptr;
    auto queue = s.queue;
    lock.unlock();
    // The request (which owns the state) lives until the callback has run.
    queue->async([self, state = &s, validates, handler = std::move(handler), reply = std::move(reply),
                  headerLines = std::move(headerLines)]() mutable {
        {
            std::lock_guard inner(state->mutex);
            reply.request = state->request;
        }
        if (reply.response && !headerLines.empty())
            reply.response =
                HTTPURLResponse(reply.response->url(), reply.response->statusCode(), detail::parseHeaderLines(headerLines));
        if (validates && !reply.error && reply.response) reply.error = validation(reply.request, *reply.response, reply.data);
        handler(reply);
    });
}
} // namespace data_request_detail

} // namespace http
