/*
 * Turns a received sponsor document into objects ready to be stored, without writing anything
 * itself. SectionsSponsorObject::fromDTO takes one section and has SectionSponsorObject::fromDTO
 * convert each placement, which in turn builds the tap, pictures and text it embeds.
 */
#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"

namespace drovo {

std::shared_ptr<SectionSponsorImageObject> SectionSponsorImageObject::make(const std::optional<std::string>& light,
                                                                           const std::optional<std::string>& dark) {
    auto o = std::make_shared<SectionSponsorImageObject>();
    // Both texts stay optional, so a missing variant is kept as absent and not turned into "" as
    // the tap's texts are.
    o->light = light;
    o->dark = dark;
    return o;
}

std::shared_ptr<SectionSponsorItemTextInfoObject> SectionSponsorItemTextInfoObject::make(const std::string& text,
                                                                                         const std::string& color) {
    auto o = std::make_shared<SectionSponsorItemTextInfoObject>();
    o->text = text;
    o->color = color;
    return o;
}

std::shared_ptr<SectionSponsorItemTapObject> SectionSponsorItemTapObject::fromDTO(const SectionSponsorItemTapDTO& dto) {
    auto o = std::make_shared<SectionSponsorItemTapObject>();
    o->key = dto.key;
    o->link = dto.link.value_or("");
    o->routeType = dto.routeType.value_or("");
    o->hideOnClick = dto.hideOnClick.value_or(false);
    if (dto.routeData) o->routeData = *dto.routeData;
    return o;
}

std::shared_ptr<SectionSponsorObject> SectionSponsorObject::fromDTO(const SectionSponsorItemDTO& dto) {
    auto o = std::make_shared<SectionSponsorObject>();
    o->anTagView = dto.anTagView;
    o->sponsorId = dto.sponsorId;
    // Each part is set only when the document carries it, so a reader has to expect a placement
    // without tap, pictures or text.
    if (dto.tap) o->tap = SectionSponsorItemTapObject::fromDTO(*dto.tap);
    if (dto.colors) o->colors.set(*dto.colors);
    if (dto.imageSmall) o->imageSmall = SectionSponsorImageObject::make(dto.imageSmall->light, dto.imageSmall->dark);
    if (dto.imageLarge) o->imageLarge = SectionSponsorImageObject::make(dto.imageLarge->light, dto.imageLarge->dark);
    if (dto.textInfo) o->textInfo = SectionSponsorItemTextInfoObject::make(dto.textInfo->text, dto.textInfo->color);
    return o;
}

std::shared_ptr<SectionsSponsorObject> SectionsSponsorObject::fromDTO(const SectionSponsorDTO& dto) {
    auto o = std::make_shared<SectionsSponsorObject>();
    o->sectionId = dto.sectionId;
    o->sectionDescription = dto.desc.value_or("");
    // Pairs of pointers let one loop fill the three lists: *items is the optional and **items its
    // vector. A document with two main items and no extras gives two placements in main and leaves
    // extras empty.
    for (auto [items, list] :
         {std::pair{&dto.main, &o->main}, std::pair{&dto.secondary, &o->secondary}, std::pair{&dto.extras, &o->extras}}) {
        if (!*items) continue;
        std::vector<std::shared_ptr<SectionSponsorObject>> stored;
        stored.reserve((*items)->size());
        for (const auto& item : **items) stored.push_back(SectionSponsorObject::fromDTO(item));
        list->set(stored);
    }
    return o;
}

} // namespace drovo
