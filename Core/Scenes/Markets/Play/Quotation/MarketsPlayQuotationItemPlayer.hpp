#pragma once
// A player as the quotation-priced markets list him in their items: his
// identifier and the credits he is worth (bought at, or released for).
#include <cstdint>

namespace drovo {

struct MarketsPlayQuotationItemPlayer {
    std::int64_t id = 0;
    std::int64_t quotation = 0;
    bool operator==(const MarketsPlayQuotationItemPlayer&) const = default;
};

} // namespace drovo
