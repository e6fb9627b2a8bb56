#pragma once
// The Velandra simulation ("v1_legaFormazioni/simulatore", POST, JSON body).
// A reference type: copies share one endpoint, method and body, so the
// selection screen sets the body of the service it was given before each run
// (a request already started keeps the body it was built with). Only GET
// replies are kept by URL, so a simulation is never answered from a stored one.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorRequest.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorResponse.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT VelandraSimulatorService
    : public DrovoService<VelandraSimulatorService, ResponseWrapper<VelandraSimulatorResponse>> {
public:
    static constexpr const char* simulatorEndpoint = "v1_legaFormazioni/simulatore";

    VelandraSimulatorService(std::string endpoint = simulatorEndpoint, http::HTTPMethod method = http::HTTPMethod::post,
                             std::optional<VelandraSimulatorRequest> body = std::nullopt)
        : state_(std::make_shared<State>(std::move(endpoint), method, std::move(body))) {}

    std::string path() const { return endpoint(); }
    http::HTTPMethod method() const { return state_->method; }
    std::optional<VelandraSimulatorRequest> request() const {
        std::lock_guard lock(state_->mutex);
        return state_->body;
    }
    using DrovoService::request;
    bool shouldCacheDataResponse() const { return false; }
    bool usesStoredReplies() const { return false; }

    std::string endpoint() const { return state_->endpoint; }
    void setRequest(std::optional<VelandraSimulatorRequest> body) const {
        std::lock_guard lock(state_->mutex);
        state_->body = std::move(body);
    }

private:
    struct State {
        State(std::string endpoint, http::HTTPMethod method, std::optional<VelandraSimulatorRequest> body)
            : endpoint(std::move(endpoint)), method(method), body(std::move(body)) {}
        const std::string endpoint;
        const http::HTTPMethod method;
        mutable std::mutex mutex;
        std::optional<VelandraSimulatorRequest> body;
    };
    std::shared_ptr<State> state_;
};

} // namespace drovo
