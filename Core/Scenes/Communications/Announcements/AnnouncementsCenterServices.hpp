#pragma once
// The inbox's endpoints ("v1_messaggi/..."): the list of messages, marking one
// as read (POST "Leggi" with the message's key as an encoded query value, no
// body) and marking all (PUT "Leggi"). Marking changes data on the server: no
// stored "state", replies never kept nor served from a stored body. Included
// by .cpp files only.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

class AnnouncementsCenterListService
    : public DrovoService<AnnouncementsCenterListService, ResponseWrapper<std::vector<Announcement>>> {
public:
    std::string path() const { return "v1_messaggi/lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

struct AnnouncementsCenterMarkAsReadRequest {
    std::string key;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("key", &AnnouncementsCenterMarkAsReadRequest::key)};
    }
    bool operator==(const AnnouncementsCenterMarkAsReadRequest&) const = default;
};

class AnnouncementsCenterMarkAsReadService : public DrovoService<AnnouncementsCenterMarkAsReadService, ResponseWrapper<bool>> {
public:
    AnnouncementsCenterMarkAsReadService() = default;
    explicit AnnouncementsCenterMarkAsReadService(AnnouncementsCenterMarkAsReadRequest request) : query(std::move(request)) {}

    std::string path() const { return "v1_messaggi/Leggi"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<AnnouncementsCenterMarkAsReadRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    std::optional<AnnouncementsCenterMarkAsReadRequest> query;
};

class AnnouncementsCenterMarkAllAsReadService
    : public DrovoService<AnnouncementsCenterMarkAllAsReadService, ResponseWrapper<bool>> {
public:
    std::string path() const { return "v1_messaggi/Leggi"; }
    http::HTTPMethod method() const { return http::HTTPMethod::put; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
};

} // namespace drovo
