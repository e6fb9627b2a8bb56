/*
 * Maps one purchase as the server sends it, for use inside the item and purchase replies. It is a
 * plain nested value with equality over its fields, not a response of its own.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayTokenPurchaseItemDTO {
    std::optional<std::int64_t> tid;
    // A decimal number sent as text.
    std::optional<std::string> mday;
    std::optional<std::string> mid;
    std::optional<std::int64_t> pid;
    std::optional<std::int64_t> spnt;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenPurchaseItemDTO, optional("tid", &Self::tid), optional("mday", &Self::mday),
                         optional("mid", &Self::mid), optional("pid", &Self::pid), optional("spnt", &Self::spnt))
    bool operator==(const MarketsPlayTokenPurchaseItemDTO&) const = default;
};

} // namespace drovo
