#pragma once
// Where a sponsor shows: a screen area (its identifier in the server's
// configuration and in storage is the raw value) and one of its three slots,
// with the items configured for each slot in order.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT SectionSponsor {
    enum class Section {
        marketsList,          // "MARKET_LIST"
        tokenMarket,          // "MARKET_TOKEN"
        smartAuctionMarket,   // "MARKET_SMART_AUCTION"
        quotationMarket,      // "MARKET_PLAYER_QUOTATION"
        sealedBidsMarket,     // "MARKET_SEALED_BIDS"
        standardMarket,       // "MARKET_STANDARD"
        tradesMarket,         // "MARKET_TRADES"
        hiddenReleasesMarket, // "MARKET_HIDDEN_FREE_AGENCY"
        adminLogs,            // "ADMIN_REGISTER"
        communications,       // "COMMUNICATIONS"
        documents,            // "DOCUMENTS"
        infirmary,            // "INFIRMARY"
        setLineup,            // "LINEUP_CREATION"
        matchDetail,          // "MATCH_DETAIL"
        liveSimulator,        // "LIVE_SIMULATOR"
        velandraSimulator,    // "VELANDRA_SUBS_SIMULATOR"
        communicationsCenter, // "COMMUNICATIONS_CENTER"
        dashboardCard,        // "DASHBOARD_CARD"
        undocumented,         // "UNDOCUMENTED": also every identifier this client does not know; stays last
    };
    enum class SubSection { main, secondary, extra };

    static constexpr std::size_t sectionCount = 19;
    static const std::array<Section, sectionCount>& allSections();
    static constexpr std::array<SubSection, 3> allSubSections{SubSection::main, SubSection::secondary, SubSection::extra};

    // Exact matches (case included); any other text is no case.
    static std::string rawValue(Section section);
    static std::optional<Section> sectionFromRaw(std::string_view raw);
    static std::string rawValue(SubSection subSection);
    static std::optional<SubSection> subSectionFromRaw(std::string_view raw);

    Section section = Section::undocumented;
    std::vector<SectionSponsorItem> main;
    std::vector<SectionSponsorItem> secondary;
    std::vector<SectionSponsorItem> extras;

    // The slot's items: main, secondary, or extras for `extra`.
    const std::vector<SectionSponsorItem>& items(SubSection subSection) const;

    bool operator==(const SectionSponsor&) const = default;
};

} // namespace drovo
