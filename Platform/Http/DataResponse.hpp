#pragma once
// The raw reply handed to a response callback.
#include <filesystem>
#include <optional>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Http/Bytes.hpp"
#include "Platform/Http/HTTPURLResponse.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace http {

struct DataResponse {
    // The request as sent (for an upload see DataRequest::request()).
    URLRequest request;
    // Present when an HTTP reply arrived, also when it failed validation.
    std::optional<HTTPURLResponse> response;
    // The body when there is one; zero bytes is still a body.
    std::optional<Bytes> data;
    // For downloads: the file that holds the body.
    std::optional<std::filesystem::path> fileURL;
    // A transport failure or a failed validation.
    std::optional<fnd::Error> error;

    bool isSuccess() const { return !error.has_value(); }
};

} // namespace http
