#pragma once
// One team's roster in the roster market with the market's roster rules, as
// the administrator's roster service answers it, and the player entry of the
// roster market's purchase and release requests and answers.
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The roster record with the market's roster limits after it.
struct MarketsPlayRosterMarketInfoDTO : MarketsPlayRosterInfoDTO {
    std::optional<std::int64_t> msltc;
    std::optional<std::int64_t> xsltc;
    std::optional<std::vector<std::int64_t>> minrl;
    std::optional<std::vector<std::int64_t>> maxrl;
    DROVO_MARKETS_FIELDS_AFTER(MarketsPlayRosterMarketInfoDTO, MarketsPlayRosterInfoDTO, optional("msltc", &Self::msltc),
                               optional("xsltc", &Self::xsltc), optional("minrl", &Self::minrl), optional("maxrl", &Self::maxrl))
};

struct CORE_EXPORT MarketsPlayRosterMarketInfo : MarketsPlayRosterLimits, MarketsPlayRosterInfo {
    // No reply (a failed request) gives no record.
    static std::optional<MarketsPlayRosterMarketInfo> make(const std::optional<MarketsPlayRosterMarketInfoDTO>& dto);
    explicit MarketsPlayRosterMarketInfo(const MarketsPlayRosterMarketInfoDTO& dto);
    bool operator==(const MarketsPlayRosterMarketInfo&) const = default;
};

// {"id", "cost"}: both required each way. In a release "cost" is the release value.
using MarketsPlayRosterPurchasePlayerRequest = MarketsPlayKindPlayerValue;
using MarketsPlayRosterPurchasePlayerRespnse = MarketsPlayKindPlayerValueAnswer;

} // namespace drovo
