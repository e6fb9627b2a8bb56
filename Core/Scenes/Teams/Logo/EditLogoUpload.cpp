/*
 * Sends a logo save as a multipart upload, either with a completion or as a stream that starts a
 * new upload for each subscriber.
 */
#include "Core/Scenes/Teams/Logo/EditLogoUpload.hpp"

#include "Core/Network/NetworkUpload.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

http::MultipartFormData editLogoMultipartBody(const EditLogoService& service) {
    auto built = service.makeURLRequest();
    std::optional<fnd::Data> payload;
    // A request that fails to build leaves the payload unset; the form is still made from the file
    // parts, and the error is not reported here.
    if (built.isSuccess()) payload = built.value().httpBody();
    return NetworkPipeline::multipartForm(service.multipartFormData, payload);
}

void uploadEditLogo(const EditLogoService& service, const dispatch::QueuePtr& queue, std::function<void(double)> progress,
                    EditLogoService::Completion completion) {
    NetworkUpload::upload(
        service, service.multipartFormData, queue, queue, dispatch::Queue::main(),
        [progress = std::move(progress)](double fraction) {
            // Calling an empty std::function throws, so the check lets callers pass no progress
            // handler.
            if (progress) progress(fraction);
        },
        std::move(completion));
}

rx::Observable<EditLogoService::ResponseModel> rxUploadEditLogo(const EditLogoService& service, const dispatch::QueuePtr& queue,
                                                                std::function<void(double)> progress) {
    return rx::Observable<EditLogoService::ResponseModel>::create(
        [service, queue, progress](const rx::Observer<EditLogoService::ResponseModel>& observer) {
            // A success is one onNext with nothing after it, while a failure ends the stream
            // through onError.
            uploadEditLogo(service, queue, progress, [observer](fnd::Result<EditLogoService::ResponseModel> result) {
                if (result.isSuccess()) observer.onNext(result.value());
                else observer.onError(result.error());
            });
            return rx::Disposable::empty();
        });
}

} // namespace drovo
