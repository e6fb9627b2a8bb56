#pragma once
#include <optional>
#include <string_view>
#include <type_traits>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateRecordDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsItemRecoveryDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A market record with what released ("frees") and unavailable ("frews") players give back.
struct MarketsCreateRecoveryRecordDTO : MarketsCreateRecordDTO {
    std::optional<MarketsItemRecoveryDTO> frees;
    std::optional<MarketsItemRecoveryDTO> frews;
    DROVO_MARKETS_FIELDS_AFTER(MarketsCreateRecoveryRecordDTO, MarketsCreateRecordDTO, optional("frees", &Self::frees),
                               optional("frews", &Self::frews))
};

// A member read strictly (required, a plain value) or leniently (optional),
// as the creation flow reads the markets it modifies.
template <bool Lenient, class T>
using MarketsRecordField = std::conditional_t<Lenient, std::optional<T>, T>;
template <bool Lenient, class D, class Member>
constexpr auto marketsRecordField(std::string_view key, Member D::*member) {
    if constexpr (Lenient) return fnd::json::optional(key, member);
    else return fnd::json::required(key, member);
}

} // namespace drovo
