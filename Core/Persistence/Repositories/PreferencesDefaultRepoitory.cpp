/*
 * Passes boolean display flags straight to the standard user defaults and keeps nothing in memory.
 * Each getter supplies its own fallback when no boolean is found under its key.
 */
#include "Core/Persistence/Repositories/PreferencesDefaultRepoitory.hpp"

#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo {

bool PreferencesDefaultRepoitory::isMatchFieldLastSeen() const {
    return fnd::UserDefaults::standard().boolValue(matchFieldLastSeenKey).value_or(true);
}

void PreferencesDefaultRepoitory::setMatchFieldLastSeen(bool isField) {
    fnd::UserDefaults::standard().set(matchFieldLastSeenKey, fnd::Value(isField));
}

bool PreferencesDefaultRepoitory::isProbablePromoPopupShown() const {
    return fnd::UserDefaults::standard().boolValue(probablePromoPopupKey).value_or(false);
}

// The setter picks its key with the same test on `isField`; if the two differed, one tab's mode
// would be saved under the other's key.
bool PreferencesDefaultRepoitory::isMatchDetailCompressed(bool isField) const {
    return fnd::UserDefaults::standard().boolValue(isField ? matchFieldCompressedKey : matchListCompressedKey).value_or(false);
}

void PreferencesDefaultRepoitory::setMatchDetailCompressed(bool isCompressed, bool isField) {
    fnd::UserDefaults::standard().set(isField ? matchFieldCompressedKey : matchListCompressedKey, fnd::Value(isCompressed));
}

} // namespace drovo
