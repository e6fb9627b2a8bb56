#pragma once
// The inbox categories' endpoints ("v1_messaggi/config"): GET loads the flags
// (the payload as received, read by `decodeAnnouncementsCenterSettings`),
// POST sends a change; the change is a write: no stored "state", never kept.
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

class CORE_EXPORT AnnouncementsCenterSettingsService
    : public DrovoService<AnnouncementsCenterSettingsService, ResponseWrapper<fnd::Value>> {
public:
    std::string path() const { return "v1_messaggi/config"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

class CORE_EXPORT AnnouncementsCenterSettingsChangeService
    : public DrovoService<AnnouncementsCenterSettingsChangeService, ResponseWrapper<bool>> {
public:
    AnnouncementsCenterSettingsChangeService() = default;
    explicit AnnouncementsCenterSettingsChangeService(fnd::Value::Object change) : body(fnd::Value(std::move(change))) {}

    std::string path() const { return "v1_messaggi/config"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<fnd::Value> request() const { return body; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    std::optional<fnd::Value> body;
};

} // namespace drovo
