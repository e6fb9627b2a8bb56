#pragma once
// The notice board's endpoints ("v1_legaComunicazioni/..."): the league is the
// one whose token travels in "lega_token". Insert and delete change data on
// the server: no stored "state", their replies never kept nor served from a
// stored body.
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT CommunicationListService
    : public DrovoService<CommunicationListService, ResponseWrapper<CommunicationListResponse>> {
public:
    CommunicationListService() = default;
    explicit CommunicationListService(std::string cursor) : query(CommunicationsRequest{std::move(cursor), true}) {}

    std::string path() const { return "v1_legaComunicazioni/lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<CommunicationsRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return !fresh; }
    bool shouldCacheDataResponse() const { return !fresh; }

    std::optional<CommunicationsRequest> query;
    // What the server holds now, never a stored reply (nor kept as one).
    bool fresh = false;
};

class CORE_EXPORT CommunicationCreateService : public DrovoService<CommunicationCreateService, ResponseWrapper<bool>> {
public:
    CommunicationCreateService() = default;
    explicit CommunicationCreateService(CommunicationCreateRequest request) : body(std::move(request)) {}

    std::string path() const { return "v1_legaComunicazioni/inserisci"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<CommunicationCreateRequest> request() const { return body; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    std::optional<CommunicationCreateRequest> body;
};

class CORE_EXPORT CommunicationDeleteService : public DrovoService<CommunicationDeleteService, ResponseWrapper<bool>> {
public:
    CommunicationDeleteService() = default;
    // The communication is named by its own date, exactly as received.
    explicit CommunicationDeleteService(std::string date) : query(CommunicationsRequest{std::move(date), true}) {}

    std::string path() const { return "v1_legaComunicazioni/elimina"; }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
    std::optional<CommunicationsRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    std::optional<CommunicationsRequest> query;
};

} // namespace drovo
