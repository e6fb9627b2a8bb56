#pragma once
// The sponsor configuration of the database, read on the calling thread's
// handle at every query (nothing is kept): the first stored section of the
// asked area answers. Without a database every query answers nothing.
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SectionSponsorRealmRepository final : public SectionSponsorRepository {
public:
    std::optional<SectionSponsorItem> sponsorItem(SectionSponsor::Section section, SectionSponsor::SubSection subSection,
                                                  std::optional<std::int64_t> index) const override;
    std::optional<std::pair<std::int64_t, SectionSponsorItem>> rotatingSponsorItem(
        SectionSponsor::Section section, SectionSponsor::SubSection subSection, std::int64_t teamSponsorId,
        std::optional<std::int64_t> index) const override;
};

} // namespace drovo
