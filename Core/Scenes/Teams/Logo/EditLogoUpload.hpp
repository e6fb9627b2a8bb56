#pragma once
// The logo save sent as a multipart form: each file part of the service,
// then its description as the part "payload" (no file name, no type). The
// result comes once; the stream form never completes by itself and its
// disposal does not cancel the upload.
#include <functional>

#include "Core/Network/NetworkPipeline.hpp"
#include "Core/Network/Services/League/EditLogoService.hpp"
#include "CoreExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

CORE_EXPORT http::MultipartFormData editLogoMultipartBody(const EditLogoService& service);
// `queue` hands on a build failure and the reply; progress runs on the main queue.
CORE_EXPORT void uploadEditLogo(const EditLogoService& service, const dispatch::QueuePtr& queue,
                                std::function<void(double)> progress, EditLogoService::Completion completion);
CORE_EXPORT rx::Observable<EditLogoService::ResponseModel> rxUploadEditLogo(const EditLogoService& service,
                                                                            const dispatch::QueuePtr& queue,
                                                                            std::function<void(double)> progress);

} // namespace drovo
