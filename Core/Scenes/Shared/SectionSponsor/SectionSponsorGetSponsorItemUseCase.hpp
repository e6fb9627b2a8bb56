#pragma once
// The sponsor of one slot of a screen area, or none when the slot has none.
// Each call moves the slot's rotation on (its last position is kept in the
// user defaults under "<section>_<slot>"), so a screen asks once per display.
// Items meant for the wearers of one shirt sponsor go to users whose team in
// the current league wears it. Runs on the caller's thread.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class SectionSponsorRepository;

class CORE_EXPORT SectionSponsorGetSponsorItemUseCase {
public:
    // Over the stored configuration (a new realm repository).
    SectionSponsorGetSponsorItemUseCase();
    explicit SectionSponsorGetSponsorItemUseCase(std::shared_ptr<SectionSponsorRepository> sponsorRepository);
    virtual ~SectionSponsorGetSponsorItemUseCase();

    virtual std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection subSection);

    // The user defaults key of a slot's rotation.
    static std::string rotationKey(SectionSponsor::Section section, SectionSponsor::SubSection subSection);
    // The shirt sponsor of the user's team in the current league; 0 without a
    // database, a login, that team or its shirt's settings.
    static std::int64_t teamSponsorId();

    const std::shared_ptr<SectionSponsorRepository> sponsorRepository;
};

} // namespace drovo
