/*
 * Turns a received sponsor section into a new record, storing an absent description as empty text.
 */
#include "Core/Persistence/SectionsSponsorObject.hpp"

namespace drovo {

std::shared_ptr<SectionsSponsorObject> SectionsSponsorObject::fromDTO(const SectionSponsorDTO& dto) {
    auto o = std::make_shared<SectionsSponsorObject>();
    o->sectionId = dto.sectionId;
    o->sectionDescription = dto.desc.value_or("");
    return o;
}

} // namespace drovo
