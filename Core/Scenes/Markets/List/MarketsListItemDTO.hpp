/*
 * Describes the market's JSON through tables that pair each key with a member. Values stay as they
 * arrive, dates as text and the kind as a number, and MarketsListItem's constructor interprets
 * them and supplies the defaults. The nested pause and label records may each be absent as a
 * whole.
 */
#pragma once
// One market of a markets list page, as the markets back-end sends it. Every
// field may be missing; a present value of another JSON type fails the page.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Unlike the market's own fields, the four flags are required: once a pause object is present,
// each key must be in it. The false initialisers do not make a key optional.
struct MarketsListItemPauseDTO {
    bool abrkDp = false;
    bool brkDp = false;
    bool brk = false;
    bool lbrk = false;
    static constexpr auto fields() {
        using namespace fnd::json;
        using P = MarketsListItemPauseDTO;
        return std::tuple{required("abrkDp", &P::abrkDp), required("brkDp", &P::brkDp), required("brk", &P::brk),
                          required("lbrk", &P::lbrk)};
    }
};

// Either key may be missing on its own; the conversion then fills in just that one.
struct MarketsItemLabelDTO {
    std::optional<std::string> title;
    std::optional<std::string> color;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("title", &MarketsItemLabelDTO::title), optional("color", &MarketsItemLabelDTO::color)};
    }
};

struct MarketsListItemDTO : MarketsNetworkResponse {
    // Kept as text, so a malformed date does not fail the decoding; it falls back to now later on.
    std::optional<std::string> msDat;
    std::optional<std::string> meDat;
    std::optional<std::string> id;
    std::optional<std::string> lid;
    std::optional<std::string> divis;
    std::optional<MarketsListItemPauseDTO> brks;
    // Kept as a raw number, so a kind this code does not know still decodes and ends up as the
    // standard one.
    std::optional<std::int64_t> mType;
    std::optional<MarketsItemLabelDTO> mLabl;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsListItemDTO;
        return std::tuple{optional("msDat", &D::msDat), optional("meDat", &D::meDat), optional("id", &D::id),
                          optional("lid", &D::lid),     optional("divis", &D::divis), optional("brks", &D::brks),
                          optional("mType", &D::mType), optional("mLabl", &D::mLabl)};
    }
};

} // namespace drovo
