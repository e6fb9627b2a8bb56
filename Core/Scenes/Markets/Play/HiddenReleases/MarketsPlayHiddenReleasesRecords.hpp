#pragma once
// The hidden-releases market on the wire: the market as the user's team sees
// it ("mkt" with the team's keys beside it), one release of the pending or
// executed lists, a page of them, and one element of a release's answer.
// Every key is optional but those of the answer; unknown keys are ignored.
// Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecords.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRecords.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayHiddenReleasesItemDTO : MarketsNetworkResponse, MarketsPlayRosterOptionsItemDTO {
    std::optional<MarketsHiddenReleasesDTO> mkt;
    std::optional<std::int64_t> budg;
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    std::optional<std::int64_t> tpops;
    std::optional<std::int64_t> rmops;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayHiddenReleasesItemDTO;
        return std::tuple_cat(std::tuple{optional("mkt", &D::mkt), optional("budg", &D::budg),
                                         optional("prchs", &D::prchs), optional("plyrs", &D::plyrs),
                                         optional("tpops", &D::tpops), optional("rmops", &D::rmops)},
                              MarketsPlayRosterOptionsItemDTO::fields());
    }
};

// One release ("id", "pid", "tid", "cost", "eDate" as "yyyyMMddHHmmss" in UTC, "del").
struct MarketsPlayHiddenReleasesClosedDTO {
    std::optional<std::string> id;
    std::optional<std::int64_t> pid;
    std::optional<std::int64_t> tid;
    std::optional<std::int64_t> cost;
    std::optional<std::string> eDate;
    std::optional<bool> del;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayHiddenReleasesClosedDTO;
        return std::tuple{optional("id", &D::id),     optional("pid", &D::pid),     optional("tid", &D::tid),
                          optional("cost", &D::cost), optional("eDate", &D::eDate), optional("del", &D::del)};
    }
    std::optional<std::int64_t> playerId() const { return pid; }
    std::optional<std::int64_t> teamId() const { return tid; }
};

// One page: the releases kept as the objects they arrived as (the shared
// lists read them), and the next page's cursor.
using MarketsPlayHiddenReleasesMovementsResponse = MarketsPlayMovementsPageDTO;

// One element of a release's answer ("id", "cost", both required).
using MarketsPlayHiddenReleasesReleasePlayerResponseItem = MarketsPlayKindPlayerValueAnswer;

} // namespace drovo
