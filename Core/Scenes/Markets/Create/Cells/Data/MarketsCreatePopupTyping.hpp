#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateTextEdit.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// A selection popup row: the text shown and the number it now holds.
struct MarketsCreatePopupTyping {
    std::string text;
    std::optional<std::int64_t> value;
    bool operator==(const MarketsCreatePopupTyping&) const = default;
};
// A percentage row shows the number followed by "%"; a row without a range
// takes nothing. Deleting the only digit empties the row and its number.
CORE_EXPORT std::optional<MarketsCreatePopupTyping> marketsCreatePopupRowTyping(std::string_view text,
                                                                                const MarketsCreateTextEdit& edit,
                                                                                std::optional<std::int64_t> lower,
                                                                                std::optional<std::int64_t> upper, bool percent);

// The quotation purchases field, 0 to 999: an insertion without digits gives "0".
CORE_EXPORT std::optional<std::string> marketsCreatePurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit);
// The players-availability limit, 1 to maxTeams (0 is refused); nothing
// changes while maxTeams is not positive.
CORE_EXPORT std::optional<std::string> marketsCreateAvailabilityTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                       std::int64_t maxTeams);
// A team's own purchases, 0 to 999: like the purchases field, but deleting
// never empties it ("0").
CORE_EXPORT std::optional<std::string> marketsCreateTeamPurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit);

// A token market's exclusion threshold, lower...upper: an insertion whose
// number falls outside restarts the field with the typed digits alone when
// those are in range (none typed counts as 0); a deletion of any range drops
// exactly the last digit (an empty field when none is left).
CORE_EXPORT std::optional<std::string> marketsCreateTokenThresholdTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                         std::int64_t lower, std::int64_t upper);

} // namespace drovo
