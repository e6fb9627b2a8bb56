/*
 * Maps each configuration key to the entry code the server uses for it, and back, through one
 * constant table. Both lookups walk that table from the top, so a pair is written once and serves
 * both directions. Nothing here changes at run time, so calls from several threads need no lock.
 * ConfigurationValues::entries uses the reverse lookup to decide which entries of a check record
 * it keeps.
 */
#include "Core/Manager/ConfigurationKey.hpp"

#include <utility>

namespace drovo {

namespace {
// The codes can't be derived from the case names: citiesURL is "province" and medical is
// "ps_indisponibili". Some differ by little, such as "sections_sponsor" and
// "section_sponsors_url", so a mistyped code silently loses its entry. Row order is free, because
// lookups compare keys instead of indexing by them.
constexpr std::pair<ConfigurationKey, std::string_view> table[] = {
    {ConfigurationKey::campioncini, "campioncini"},
    {ConfigurationKey::citiesURL, "province"},
    {ConfigurationKey::championshipsURL, "campionati"},
    {ConfigurationKey::classicStatsURL, "statistiche_classic"},
    {ConfigurationKey::formationCheck, "check_formazione"},
    {ConfigurationKey::hostBaseURLV2, "host_v2"},
    {ConfigurationKey::hostBaseURL, "host"},
    {ConfigurationKey::hostLive, "host_live"},
    {ConfigurationKey::intersistialFrequency, "interstitial_frequency"},
    {ConfigurationKey::velandraStatsURL, "statistiche_velandra"},
    {ConfigurationKey::newsURL, "articoli"},
    {ConfigurationKey::probableFormationsURL, "ps_probabili_formazioni"},
    {ConfigurationKey::resourcesBaseURL, "risorse"},
    {ConfigurationKey::splashFrequency, "splash"},
    {ConfigurationKey::sponsorURL, "sponsor"},
    {ConfigurationKey::statisticsSeason, "stagione_statistiche"},
    {ConfigurationKey::supportPageURL, "fb_supporto_drovo"},
    {ConfigurationKey::teamsURL, "ps_squadre"},
    {ConfigurationKey::website, "sito_web"},
    {ConfigurationKey::drovoAppIdentifier, "drovo_appstore_identifier"},
    {ConfigurationKey::travimontAppIdentifier, "travimont_appstore_identifier"},
    {ConfigurationKey::brindavelloAppIdentifier, "brindavello_appstore_identifier"},
    {ConfigurationKey::ralvedoAppIdentifier, "ralvedo_appstore_identifier"},
    {ConfigurationKey::skyVideoHost, "sky_video_ios"},
    {ConfigurationKey::feedVideoURL, "video_sky"},
    {ConfigurationKey::videoCategoriesURL, "categorie_video"},
    {ConfigurationKey::whatsappSupport, "wa_supporto_drovo"},
    {ConfigurationKey::featurePopupURL, "featureIntroductionUrl"},
    {ConfigurationKey::featurePopupVersion, "featureIntroductionVersion"},
    {ConfigurationKey::featurePopupAppVersion, "featureIntroductionMinAppVersionIos"},
    {ConfigurationKey::isFeaturePopupActive, "featureIntroductionActive"},
    {ConfigurationKey::shirtBaseUrl, "url_maglia"},
    {ConfigurationKey::teamLogoBaseUrl, "url_logo_squadra"},
    {ConfigurationKey::leagueLogoBaseUrl, "url_logo_lega"},
    {ConfigurationKey::shirtPurchase, "abilita_carrello"},
    {ConfigurationKey::tvShowCard, "card_bottom"},
    {ConfigurationKey::privacy, "privacy"},
    {ConfigurationKey::terms, "termini"},
    {ConfigurationKey::sponsorCheck, "check_sponsor"},
    {ConfigurationKey::web, "web"},
    {ConfigurationKey::setLineupSwitchInfoURL, "lineup_switch_guide_link"},
    {ConfigurationKey::cacheLive, "cacheLive"},
    {ConfigurationKey::vostrelinMenu, "show_vostrelin"},
    {ConfigurationKey::sectionsSponsor, "sections_sponsor"},
    {ConfigurationKey::marketsHiddenReleasesGuide, "hddfa_mrk_guide_url"},
    {ConfigurationKey::marketsSealedBidGuide, "sbid_mrk_guide_url"},
    {ConfigurationKey::marketsSmartAuctionGuide, "auct_mrk_guide_url"},
    {ConfigurationKey::marketsStandardGuide, "std_mrk_guide_url"},
    {ConfigurationKey::marketsTradesGuide, "trd_mrk_guide_url"},
    {ConfigurationKey::marketsQuotationGuide, "quot_mrk_guide_url"},
    {ConfigurationKey::maintenanceMode, "maintenance_mode"},
    {ConfigurationKey::microservicesHost, "host_microservices"},
    {ConfigurationKey::sectionSponsorURL, "section_sponsors_url"},
    {ConfigurationKey::rosterImport, "import_rose"},
    {ConfigurationKey::probableLivePromo, "promo_probable_live"},
    {ConfigurationKey::medical, "ps_indisponibili"},
};
// Ties the rows to the count written by hand in the header. A new key needs a case, a row and a
// higher count; this compares just the last two, so a case added alone still compiles and toRaw
// returns an empty view for it.
static_assert(std::size(table) == configurationKeyCount);
} // namespace

// The view points at a string literal, so it stays valid for the whole run without a copy.
std::string_view toRaw(ConfigurationKey key) {
    for (const auto& [k, raw] : table) {
        if (k == key) return raw;
    }
    return {};
}

// The match is exact and case-sensitive: "host" gives hostBaseURL, "Host" gives none. Codes must
// stay unique, since the first matching row hides a later one.
std::optional<ConfigurationKey> configurationKeyFromRaw(std::string_view raw) {
    for (const auto& [k, r] : table) {
        if (r == raw) return k;
    }
    return std::nullopt;
}

} // namespace drovo
