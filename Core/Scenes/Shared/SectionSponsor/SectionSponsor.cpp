/*
 * Translates screen areas and sponsor slots to and from the texts that name them, and hands out a
 * slot's item list. One table pairs every area with its text; both lookups and the list of areas
 * read it, while compile-time checks tie its size and order to the enum. Slot texts live in one
 * switch, and the reverse lookup compares against that switch's results.
 */
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"

#include <utility>

namespace drovo {

namespace {

using SponsorSection = SectionSponsor::Section;

// The texts are matched against stored identifiers and also form part of the rotation keys, so
// changing one here affects both uses.
constexpr std::pair<SponsorSection, const char*> sectionSponsorCodes[] = {
    {SponsorSection::marketsList, "MARKET_LIST"},
    {SponsorSection::tokenMarket, "MARKET_TOKEN"},
    {SponsorSection::smartAuctionMarket, "MARKET_SMART_AUCTION"},
    {SponsorSection::quotationMarket, "MARKET_PLAYER_QUOTATION"},
    {SponsorSection::sealedBidsMarket, "MARKET_SEALED_BIDS"},
    {SponsorSection::standardMarket, "MARKET_STANDARD"},
    {SponsorSection::tradesMarket, "MARKET_TRADES"},
    {SponsorSection::hiddenReleasesMarket, "MARKET_HIDDEN_FREE_AGENCY"},
    {SponsorSection::adminLogs, "ADMIN_REGISTER"},
    {SponsorSection::communications, "COMMUNICATIONS"},
    {SponsorSection::documents, "DOCUMENTS"},
    {SponsorSection::infirmary, "INFIRMARY"},
    {SponsorSection::setLineup, "LINEUP_CREATION"},
    {SponsorSection::matchDetail, "MATCH_DETAIL"},
    {SponsorSection::liveSimulator, "LIVE_SIMULATOR"},
    {SponsorSection::velandraSimulator, "VELANDRA_SUBS_SIMULATOR"},
    {SponsorSection::communicationsCenter, "COMMUNICATIONS_CENTER"},
    {SponsorSection::dashboardCard, "DASHBOARD_CARD"},
    {SponsorSection::undocumented, "UNDOCUMENTED"},
};
// `undocumented` stays last: a section added before it fails the build until the count moves and its row is
// here, in the sections' order.
static_assert(SectionSponsor::sectionCount == static_cast<std::size_t>(SponsorSection::undocumented) + 1,
              "the count is the sections' own");
// Swapped, repeated or skipped rows break the index match: `infirmary` has value 11, so placing it
// in row 10 returns false and stops the build.
constexpr bool inSectionOrder() {
    for (std::size_t i = 0; i < std::size(sectionSponsorCodes); ++i)
        if (static_cast<std::size_t>(sectionSponsorCodes[i].first) != i) return false;
    return true;
}
static_assert(std::size(sectionSponsorCodes) == SectionSponsor::sectionCount && inSectionOrder(),
              "one code per section, in the sections' order");

} // namespace

const std::array<SectionSponsor::Section, SectionSponsor::sectionCount>& SectionSponsor::allSections() {
    // Built on the first call and kept for later ones, so callers share one array by reference.
    static const auto all = [] {
        std::array<Section, sectionCount> out{};
        for (std::size_t i = 0; i < sectionCount; ++i) out[i] = sectionSponsorCodes[i].first;
        return out;
    }();
    return all;
}

std::string SectionSponsor::rawValue(Section section) {
    for (const auto& [value, code] : sectionSponsorCodes)
        if (value == section) return code;
    // The table covers every enumerator, so only a value cast from outside the enum gets here.
    return "UNDOCUMENTED";
}

std::optional<SectionSponsor::Section> SectionSponsor::sectionFromRaw(std::string_view raw) {
    // Compares whole contents, not pointers. "UNDOCUMENTED" is itself a match, while an unknown
    // text gives no value, so a caller can tell the two apart.
    for (const auto& [value, code] : sectionSponsorCodes)
        if (raw == code) return value;
    return std::nullopt;
}

std::string SectionSponsor::rawValue(SubSection subSection) {
    switch (subSection) {
    case SubSection::main: return "main";
    case SubSection::secondary: return "secondary";
    case SubSection::extra: return "extra";
    }
    return "main";
}

std::optional<SectionSponsor::SubSection> SectionSponsor::subSectionFromRaw(std::string_view raw) {
    for (auto s : allSubSections)
        if (raw == rawValue(s)) return s;
    return std::nullopt;
}

// The reference points into this object, so it must not outlive it; an unknown slot value falls
// back to `main`, as `rawValue` does.
const std::vector<SectionSponsorItem>& SectionSponsor::items(SubSection subSection) const {
    switch (subSection) {
    case SubSection::main: return main;
    case SubSection::secondary: return secondary;
    case SubSection::extra: return extras;
    }
    return main;
}

} // namespace drovo
