/*
 * Reads single roster settings from the current options, walking from the handle to the options
 * and then to their roster part. A gap on that path gives none for the number and false for the
 * flags.
 */
#include "Core/Persistence/Repositories/OptionsRealmRepository.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"

namespace drovo {

std::optional<std::int64_t> OptionsRealmRepository::underA() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto options = RLM_DrovoOpzioni::current(realm);
    if (!options) return std::nullopt;
    auto roster = options->opzioni_rose();
    if (!roster) return std::nullopt;
    auto frozen = roster->frozenCopy();
    if (!frozen) return std::nullopt;
    auto value = frozen->under_a();
    // Values below 1 count as no limit set: 0 gives none, while 1 is returned as it is.
    if (value < 1) return std::nullopt;
    return value;
}

namespace {

// Shared path of the two flags; the caller passes only the getter to apply. False therefore means
// either switched off or not stored.
template <class Read>
bool optionsRealmRosterFlag(Read read) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    auto options = RLM_DrovoOpzioni::current(realm);
    if (!options) return false;
    auto roster = options->opzioni_rose();
    // The getter runs only when the roster part exists.
    return roster && read(*roster);
}

} // namespace

bool OptionsRealmRepository::samePlayersAllowed() const {
    return optionsRealmRosterFlag([](const RLM_DrovoOpzioni_OpzioniRose& roster) { return roster.calciatori_uguali(); });
}

bool OptionsRealmRepository::rostersHidden() const {
    return optionsRealmRosterFlag([](const RLM_DrovoOpzioni_OpzioniRose& roster) { return roster.rose_invisibili(); });
}

} // namespace drovo
