#pragma once
// The unread announcements of one of the user's leagues, as the count request
// ("v1_messaggi/conta", GET, no parameters) lists them; every key is required
// (an element without "Data" fails the whole list). The main bar reads it; the
// inbox's other endpoints are in AnnouncementsCenterServices.hpp.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct AnnouncementsCenterCountResponse {
    std::int64_t leagueId = 0;
    std::int64_t userId = 0;
    std::int64_t count = 0;
    std::string date;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("IdLega", &AnnouncementsCenterCountResponse::leagueId),
                          required("IdUtente", &AnnouncementsCenterCountResponse::userId),
                          required("Conta", &AnnouncementsCenterCountResponse::count),
                          required("Data", &AnnouncementsCenterCountResponse::date)};
    }
    bool operator==(const AnnouncementsCenterCountResponse&) const = default;
};

class CORE_EXPORT AnnouncementsCenterCountService
    : public DrovoService<AnnouncementsCenterCountService, ResponseWrapper<std::vector<AnnouncementsCenterCountResponse>>> {
public:
    std::string path() const { return "v1_messaggi/conta"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

} // namespace drovo
