/*
 * Serves a slot's next sponsor item and remembers how far its rotation has come. `execute` reads
 * the last position from the user defaults, asks the repository for the following one together
 * with the team's shirt sponsor, and stores the position that comes back with the item. Without an
 * item the stored position returns to 0.
 */
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"

#include <limits>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorRealmRepository.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo {

SectionSponsorGetSponsorItemUseCase::SectionSponsorGetSponsorItemUseCase()
    : SectionSponsorGetSponsorItemUseCase(std::make_shared<SectionSponsorRealmRepository>()) {}

SectionSponsorGetSponsorItemUseCase::SectionSponsorGetSponsorItemUseCase(std::shared_ptr<SectionSponsorRepository> repository)
    : sponsorRepository(std::move(repository)) {}

SectionSponsorGetSponsorItemUseCase::~SectionSponsorGetSponsorItemUseCase() = default;

std::string SectionSponsorGetSponsorItemUseCase::rotationKey(SectionSponsor::Section section,
                                                             SectionSponsor::SubSection subSection) {
    return SectionSponsor::rawValue(section) + "_" + SectionSponsor::rawValue(subSection);
}

std::int64_t SectionSponsorGetSponsorItemUseCase::teamSponsorId() {
    auto realm = RealmManager::shared().realm();
    if (!realm) return 0;
    auto team = RLM_Fantasquadre::current(realm);
    if (!team) return 0;
    auto shirt = team->maglia_meta();
    return shirt ? shirt->sponsor_id() : 0;
}

std::optional<SectionSponsorItem> SectionSponsorGetSponsorItemUseCase::execute(SectionSponsor::Section section,
                                                                               SectionSponsor::SubSection subSection) {
    // The explicit constructor accepts a null repository; the call then ends before the rotation
    // is read or written.
    if (!sponsorRepository) return std::nullopt;
    const auto key = rotationKey(section, subSection);
    auto& defaults = fnd::UserDefaults::standard();
    // A slot with nothing stored counts as position 0, so its first request is for 1; a stored 4
    // leads to a request for 5.
    const std::int64_t stored = defaults.integer(key).value_or(0);
    // The largest position has no next one: the request is out of range and the rotation restarts.
    const std::int64_t requested = stored == std::numeric_limits<std::int64_t>::max() ? -1 : stored + 1;
    auto answer = sponsorRepository->rotatingSponsorItem(section, subSection, teamSponsorId(), requested);
    if (!answer) {
        defaults.set(key, fnd::Value(std::int64_t{0}));
        return std::nullopt;
    }
    // Keeps the answered position, not the requested one, since the two may differ; the next call
    // counts on from there.
    defaults.set(key, fnd::Value(answer->first));
    return std::move(answer->second);
}

} // namespace drovo
