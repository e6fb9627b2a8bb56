#pragma once
// A service sent as a multipart upload instead of a JSON body: the URL request
// is the service's own (address, header fields, "state"), the form holds the
// file parts and, when the service has a body, that body as the "payload" part.
// The reply goes through the service's ordinary response handling and its
// result is delivered like a request's: once, asynchronously, on the
// completion queue. Like requests, uploads cannot be cancelled.
#include <optional>
#include <vector>

#include "Core/Network/NetworkFormData.hpp"
#include "Core/Network/NetworkPipeline.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

struct NetworkUpload {
    // `queue` handles the reply, `progressQueue` runs `progress` with the
    // fraction sent so far, `completionQueue` runs `completion`. A request
    // that cannot be built is recorded and delivered as a failure; nothing is
    // sent and no progress is reported.
    template <class Service>
    static void upload(const Service& service, const std::vector<NetworkFormData>& formData,
                       const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                       const dispatch::QueuePtr& progressQueue, UploadProgressHandler progress,
                       typename Service::Completion completion) {
        auto built = service.makeURLRequest();
        if (built.isFailure()) {
            NetworkPipeline::recordBuildFailure(built.error());
            completionQueue->async([completion = std::move(completion), error = built.error()] {
                Service::completeWithFailure(error, completion);
            });
            return;
        }
        const http::URLRequest& request = built.value();
        // The request carries the JSON encoding of the service's body exactly when it has one.
        auto form = NetworkPipeline::multipartForm(formData, request.httpBody());
        NetworkPipeline::sendUpload(
            std::move(form), request, queue, progressQueue, std::move(progress),
            [service, request, delivery = Service::bindDelivery(completionQueue, std::move(completion))](
                const http::DataResponse& reply) { service.handleResponse(reply, request, delivery); });
    }
};

} // namespace drovo
