#pragma once
// The administrators' activity log of the current league ("v1_legadiario/lista"):
// one entry per action, a sentence template with placeholders named after the
// entry's keys in braces ("{ns}", "{na}", "{nc}", "{g}", "{val}", "{mo}").
// Only .cpp files include this header (field tables).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct AdminLogEvent {
    std::int64_t leagueIdentifier = 0;
    // Below 1: the entry concerns no user.
    std::int64_t userIdentifier = 0;
    std::int64_t adminIdentifier = 0;
    std::string message;
    // The day label, shown as it comes and used to group.
    std::string date;
    std::string hour;
    std::optional<std::string> competitionName;
    std::string adminName;
    std::int64_t day = 0;
    std::optional<std::string> teamName;
    std::optional<std::int64_t> value;
    std::optional<std::string> motivation;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("idl", &AdminLogEvent::leagueIdentifier),
                          required("idu", &AdminLogEvent::userIdentifier),
                          required("ida", &AdminLogEvent::adminIdentifier),
                          required("m", &AdminLogEvent::message),
                          required("dy", &AdminLogEvent::date),
                          required("o", &AdminLogEvent::hour),
                          optional("nc", &AdminLogEvent::competitionName),
                          required("na", &AdminLogEvent::adminName),
                          required("g", &AdminLogEvent::day),
                          optional("ns", &AdminLogEvent::teamName),
                          optional("val", &AdminLogEvent::value),
                          optional("mo", &AdminLogEvent::motivation)};
    }
    bool operator==(const AdminLogEvent&) const = default;
};

class CORE_EXPORT AdminLogService : public DrovoService<AdminLogService, ResponseWrapper<std::vector<AdminLogEvent>>> {
public:
    std::string path() const { return "v1_legadiario/lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

} // namespace drovo
