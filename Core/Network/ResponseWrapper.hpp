#pragma once
// The envelope of every main back-end reply: the payload, the server's state,
// the success flag, a token, whether anything changed and the server's error
// messages. Every key may be missing; a present key of the wrong type fails
// the whole decoding.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/ErrorMessage.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

template <class T>
struct ResponseWrapper {
    using Payload = T;

    std::optional<T> data;
    double state = -1;
    bool success = false;
    std::string token;
    bool update = false;
    std::vector<ErrorMessage> errorMessages;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("data", &ResponseWrapper::data),
                          defaulted("state", &ResponseWrapper::state, -1.0),
                          defaulted("success", &ResponseWrapper::success, false),
                          defaulted("token", &ResponseWrapper::token, ""),
                          defaulted("update", &ResponseWrapper::update, false),
                          defaulted("error_msgs", &ResponseWrapper::errorMessages, fnd::json::emptyValue)};
    }

    // None on success; else the first message as an error (its description as
    // domain, code 0, its id under "responseWrapperErrorIdentifier"), or the
    // data-reception error when there is no message.
    std::optional<fnd::Error> error() const {
        if (success) return std::nullopt;
        if (!errorMessages.empty()) {
            const auto& first = errorMessages.front();
            return fnd::Error(first.description, 0, {{NetworkError::responseWrapperErrorIdentifierKey, fnd::Value(first.id)}});
        }
        return NetworkError::dataReception();
    }
    bool isUpdated() const { return update; }

    // A successful envelope saying nothing changed, carrying stored data:
    // state 0, no token, no error messages.
    static ResponseWrapper notChanged(std::optional<T> stored) {
        ResponseWrapper out;
        out.data = std::move(stored);
        out.state = 0;
        out.success = true;
        return out;
    }
};

} // namespace drovo
