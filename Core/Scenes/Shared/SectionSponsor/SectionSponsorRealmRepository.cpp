/*
 * Answers sponsor queries by reading one slot of the stored sections and turning a single item of
 * it into a value. Both queries go through the same slot lookup, so they agree on which section
 * counts. They differ in what follows: one takes the position strictly, the other filters by
 * sponsor first and falls back to the front of what is left.
 */
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorRealmRepository.hpp"

#include <memory>
#include <vector>

#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorObjectValues.hpp"

namespace drovo {

namespace {

// The stored items of the slot of the first stored section of the area. Only
// the item answered is turned into a value: its link's placeholders are filled
// in there, and the other items' values would be thrown away.
std::vector<std::shared_ptr<SectionSponsorObject>> sponsorStoredSlot(SectionSponsor::Section section,
                                                                     SectionSponsor::SubSection subSection) {
    auto realm = RealmManager::shared().realm();
    // A missing realm reads as an empty slot, which both queries answer with nullopt.
    if (!realm) return {};
    for (const auto& stored : realm->objects<SectionsSponsorObject>().toVector()) {
        if (!stored || sponsorSection(*stored) != section) continue;
        switch (subSection) {
        // The first section that matches decides even when its slot is empty; a later one for the
        // same area is not tried.
        case SectionSponsor::SubSection::main: return stored->main();
        case SectionSponsor::SubSection::secondary: return stored->secondary();
        case SectionSponsor::SubSection::extra: return stored->extras();
        }
    }
    return {};
}

} // namespace

std::optional<SectionSponsorItem> SectionSponsorRealmRepository::sponsorItem(SectionSponsor::Section section,
                                                                             SectionSponsor::SubSection subSection,
                                                                             std::optional<std::int64_t> index) const {
    const auto items = sponsorStoredSlot(section, subSection);
    const std::int64_t position = index.value_or(0);
    // A null entry keeps its place: with three entries and the second null, position 1 answers
    // nothing and position 2 still gives the third.
    if (position < 0 || position >= static_cast<std::int64_t>(items.size()) || !items[position]) return std::nullopt;
    return drovo::sponsorItem(*items[position]);
}

std::optional<std::pair<std::int64_t, SectionSponsorItem>> SectionSponsorRealmRepository::rotatingSponsorItem(
    SectionSponsor::Section section, SectionSponsor::SubSection subSection, std::int64_t teamSponsorId,
    std::optional<std::int64_t> index) const {
    std::vector<std::shared_ptr<SectionSponsorObject>> kept;
    for (auto& item : sponsorStoredSlot(section, subSection)) {
        if (!item) continue;
        auto sponsor = item->sponsorId();
        // An item without a sponsor id is for everybody. Positions count the kept items only: with
        // stored ids 7, none, 9 and team 9, position 1 is the third stored item.
        if (!sponsor || *sponsor == teamSponsorId) kept.push_back(std::move(item));
    }
    if (kept.empty()) return std::nullopt;
    std::int64_t position = index.value_or(0);
    // Lets a caller step through the items by adding one to the position returned: with two kept,
    // asking for 2 gives item 0 and returns 0.
    if (position < 0 || position >= static_cast<std::int64_t>(kept.size())) position = 0;
    return std::pair{position, drovo::sponsorItem(*kept[position])};
}

} // namespace drovo
