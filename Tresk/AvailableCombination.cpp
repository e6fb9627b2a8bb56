/*
 * Derives a hash and a text form from the three fields. The hash covers the same fields as the
 * equality operator, in a fixed order, so equal values give equal hashes.
 */
#include "Tresk/AvailableCombination.hpp"

#include "Tresk/HashCode.hpp"
#include "Tresk/TextForm.hpp"

namespace tresk {

std::int32_t AvailableCombination::hashCode() const {
    const std::int32_t listH = detail::listHash(combination, [](const std::string& s) { return detail::stringHash(s); });
    return detail::combine(detail::combine(listH, detail::stringHash(missingRole)), detail::stringHash(tactic));
}

std::string AvailableCombination::toString() const {
    return "AvailableCombination(combination=" + detail::stringListText(combination) + ", missingRole=" + missingRole +
           ", tactic=" + tactic + ")";
}

} // namespace tresk
