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
    static void upload(const Service& service, const std::vector<NetworkFormData>& formData, const dispatch::QueuePtr& queue,
                       const dispatch::QueuePtr& completionQueue, const dispatch::QueuePtr& progressQueue,
                       UploadProgressHandler progress, typename Service::Completion completion) {
        NetworkPipeline::startUpload(service.makeCall(std::move(completion)), service.makeURLRequest(), formData, queue,
                                     completionQueue, progressQueue, std::move(progress));
    }
};

} // namespace drovo
