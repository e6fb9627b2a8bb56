#pragma once
// The entries of the server configuration; the raw value of each case is the
// entry code ("cod") of the start-up check. A code that matches no case is not a key.
#include <optional>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class ConfigurationKey {
    campioncini,
    citiesURL,
    championshipsURL,
    classicStatsURL,
    formationCheck,
    hostBaseURLV2,
    hostBaseURL,
    hostLive,
    intersistialFrequency,
    velandraStatsURL,
    newsURL,
    probableFormationsURL,
    resourcesBaseURL,
    splashFrequency,
    sponsorURL,
    statisticsSeason,
    supportPageURL,
    teamsURL,
    website,
    drovoAppIdentifier,
    travimontAppIdentifier,
    brindavelloAppIdentifier,
    ralvedoAppIdentifier,
    skyVideoHost,
    feedVideoURL,
    videoCategoriesURL,
    whatsappSupport,
    featurePopupURL,
    featurePopupVersion,
    featurePopupAppVersion,
    isFeaturePopupActive,
    shirtBaseUrl,
    teamLogoBaseUrl,
    leagueLogoBaseUrl,
    shirtPurchase,
    tvShowCard,
    privacy,
    terms,
    sponsorCheck,
    web,
    setLineupSwitchInfoURL,
    cacheLive,
    vostrelinMenu,
    sectionsSponsor,
    marketsHiddenReleasesGuide,
    marketsSealedBidGuide,
    marketsSmartAuctionGuide,
    marketsStandardGuide,
    marketsTradesGuide,
    marketsQuotationGuide,
    maintenanceMode,
    microservicesHost,
    sectionSponsorURL,
    rosterImport,
    probableLivePromo,
    medical,
};

inline constexpr int configurationKeyCount = 56;

CORE_EXPORT std::string_view toRaw(ConfigurationKey key);
CORE_EXPORT std::optional<ConfigurationKey> configurationKeyFromRaw(std::string_view raw);

} // namespace drovo
