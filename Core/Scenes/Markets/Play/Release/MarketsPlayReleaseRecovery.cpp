/*
 * Builds a rule's text by switching on its kind: percentage kinds share one lambda, the fixed
 * kinds return their localised string alone.
 */
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleaseRecovery.hpp"

#include "Core/Helper/LocalizedString.hpp"

namespace drovo {

std::string recoveryValueShortText(const MarketsReleasedPlayersRecoveryValue& value) {
    using K = MarketsReleasedPlayersRecoveryValue::Kind;
    // A percentage of 50 appends " 50%" to the localised text.
    auto percent = [&](const char* key) { return localizedString(key) + " " + std::to_string(value.percentage) + "%"; };
    switch (value.kind) {
    case K::purchasePercentage: return percent("markets_wizard.release_recovery.purchasePercentage_short_description");
    case K::quotationPercentage: return percent("markets_wizard.release_recovery.quotationPercentage_short_description");
    case K::xevPercentage: return percent("markets_wizard.release_recovery.xevPercentage_short_description");
    case K::zero: return localizedString("markets_wizard.release_recovery.zero_short_description");
    case K::one: return localizedString("markets_wizard.release_recovery.one_short_description");
    }
    // Reached only if kind holds none of the values above; the text is then empty.
    return {};
}

} // namespace drovo
