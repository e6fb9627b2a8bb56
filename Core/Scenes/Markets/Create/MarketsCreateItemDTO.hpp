#pragma once
// The market records the markets back-end answers for one market, one type
// per kind. For now each reads the keys every kind shares and ignores the
// rest; the pause record "brks", when present, needs its four flags. The
// kinds' own keys join their records as the kinds land.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/MarketsListItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsPauseDTO.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One record type per kind (`MarketsStandardDTO` = `MarketsKindRecord<MarketsType::standard>`).
template <MarketsType Kind>
struct MarketsKindRecord : MarketsNetworkResponse {
    std::optional<std::string> id;
    std::optional<std::string> lid;
    std::optional<std::string> divis;
    std::optional<std::int64_t> mType;
    std::optional<std::string> msDat;
    std::optional<std::string> meDat;
    std::optional<MarketsItemLabelDTO> mLabl;
    std::optional<MarketsPauseDTO> brks;
    std::optional<std::string> tmstp;
    std::optional<std::string> vers;
    static auto fields() {
        using namespace fnd::json;
        using D = MarketsKindRecord;
        return std::tuple{optional("id", &D::id),       optional("lid", &D::lid),     optional("divis", &D::divis),
                          optional("mType", &D::mType), optional("msDat", &D::msDat), optional("meDat", &D::meDat),
                          optional("mLabl", &D::mLabl), optional("brks", &D::brks),   optional("tmstp", &D::tmstp),
                          optional("vers", &D::vers)};
    }
};

} // namespace drovo
