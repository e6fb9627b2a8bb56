/*
 * Feeds hand-built server checks into the configuration holder and reads the typed values back,
 * with the bundle standing in for the app's configuration file. The builders at the top turn short
 * lists into the stored record types, and each fixture test then calls update and looks at the
 * result. An update replaces the entries of the one before, while the last version seen and the
 * forced-update flag can carry over between checks. The last two tests use no fixture: one ties
 * every key to its code and position, the other reads from several threads while updates run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <iterator>
#include <thread>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "support/DispatchTestMode.hpp"

using drovo::ConfigurationKey;
using drovo::ConfigurationValues;
using drovo::RLM_Check;
using drovo::RLM_Check_Data;
using drovo::RLM_Check_Update;

namespace {

struct Entry {
    // An entry written without a platform is for "ALL", which the configuration filter accepts.
    std::string cod, value, platform = "ALL";
};

std::shared_ptr<RLM_Check_Data> data(const Entry& e) {
    auto d = std::make_shared<RLM_Check_Data>();
    d->cod = e.cod;
    d->value = e.value;
    d->platform = e.platform;
    return d;
}

// Defaults to "IOS", the platform the forced update looks for, so tests name a platform only to
// have the entry passed over.
std::shared_ptr<RLM_Check_Update> version(const std::string& value, const std::string& platform = "IOS") {
    auto u = std::make_shared<RLM_Check_Update>();
    u->cod = "update_" + platform;
    u->value = value;
    u->platform = platform;
    return u;
}

// Keeps the order of the lists, which matters: the later of two entries with the same code wins,
// and the first matching version entry is used.
std::shared_ptr<RLM_Check> check(std::vector<Entry> configuration, std::vector<Entry> resources = {},
                                 std::vector<std::shared_ptr<RLM_Check_Update>> versions = {}) {
    auto c = std::make_shared<RLM_Check>();
    for (auto& e : configuration) c->configuration.append(data(e));
    for (auto& e : resources) c->resources.append(data(e));
    c->update_version.set(versions);
    return c;
}

// The base class holds back the main queue until a test drains it, which makes it possible to see
// that a notification is not posted at once.
class ConfigurationValuesTest : public drovo::test::DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        previous = *fnd::Bundle::main();
        // The running version that forced updates are compared with until a test changes the
        // bundle.
        setBundle({{"CFBundleShortVersionString", "5.10.0"}});
    }
    void TearDown() override {
        fnd::Bundle::setMain(previous);
        DispatchTestMode::TearDown();
    }
    void setBundle(fnd::Value::Object info) { fnd::Bundle::setMain(fnd::Bundle(std::move(info))); }

    fnd::Bundle previous;
    // A separate object for each test, not the shared one, so every test starts without entries.
    ConfigurationValues values;
};

} // namespace

TEST_F(ConfigurationValuesTest, PlatformFilterAndPriorityOfTheEntries) {
    values.update(*check(
        {
            {"host", "https://android.example/", "ANDROID"},
            {"host_live", "https://live-lower/", "ios"},
            {"host_live", "https://live/", "IOS"},
            {"splash", "100"},
            {"splash", "200"},
            {"no_such_code", "x"},
            {"sponsor", "https://conf/sponsor"},
        },
        {
            {"sponsor", "https://res/sponsor"},
            {"campionati", "https://res/campionati"},
            {"province", "https://res/province", "WEB"},
        }));
    auto container = values.container();
    // Of the two "splash" entries the later one wins, giving "200". "sponsor" keeps its
    // configuration value, so a resource fills in a code only when the configuration has none, as
    // "campionati" does. The entries for ANDROID and WEB and the unknown code leave nothing
    // behind.
    EXPECT_EQ(container, (ConfigurationValues::Container{
                             {ConfigurationKey::hostLive, "https://live/"},
                             {ConfigurationKey::splashFrequency, "200"},
                             {ConfigurationKey::sponsorURL, "https://conf/sponsor"},
                             {ConfigurationKey::championshipsURL, "https://res/campionati"},
                         }));
    // The host entry was there but for another platform, so it reads as missing: value() gives no
    // value and string() gives an empty string.
    EXPECT_EQ(values.value(ConfigurationKey::hostBaseURL), std::nullopt);
    EXPECT_EQ(values.string(ConfigurationKey::citiesURL), "");

    // A later check replaces the whole container.
    values.update(*check({{"web", "true"}}));
    EXPECT_EQ(values.container(), (ConfigurationValues::Container{{ConfigurationKey::web, "true"}}));
    EXPECT_TRUE(values.isOn(ConfigurationKey::web));
}

TEST_F(ConfigurationValuesTest, MaintenanceIsRaisedOnceAcrossTwoChecks) {
    int posted = 0;
    auto token = fnd::NotificationCenter::defaultCenter().addObserver(ConfigurationValues::maintenanceEnabledNotification,
                                                                      nullptr, [&](const fnd::Notification&) { ++posted; });
    // Only the exact text "true" turns maintenance on; another letter case, a number or an empty
    // value leaves it off.
    for (const char* off : {"TRUE", "1", ""}) {
        values.update(*check({{"maintenance_mode", off}}));
        EXPECT_FALSE(values.isMaintenanceEnabled()) << off;
    }
    values.update(*check({{"maintenance_mode", "true"}}));
    EXPECT_TRUE(values.isMaintenanceEnabled());
    EXPECT_EQ(posted, 0) << "posted asynchronously on the main queue";
    // The second check arrives while the first notification is still queued. Maintenance is
    // already on, so nothing more is queued and the total after draining is 1.
    values.update(*check({{"maintenance_mode", "true"}}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(posted, 1);

    // A check without the entry switches maintenance off, which arms the notification again: the
    // next "true" is a new change and brings the total to 2.
    values.update(*check({}));
    EXPECT_FALSE(values.isMaintenanceEnabled());
    values.update(*check({{"maintenance_mode", "true"}}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(posted, 2);
}

TEST_F(ConfigurationValuesTest, ForcedUpdateFollowsTheFirstIOSVersionEntry) {
    // The ANDROID entry is passed over although its version is the highest, and the later 1.0.0 is
    // ignored. That leaves 5.10.1, which is newer than the running 5.10.0.
    values.update(*check({}, {}, {version("9.0.0", "ANDROID"), version("5.10.1"), version("1.0.0")}));
    EXPECT_TRUE(values.shouldDoForceUpdate());
    EXPECT_EQ(values.lastCheckedVersion(), "5.10.1");

    // The same version again keeps the flag, even after the running version changed.
    setBundle({{"CFBundleShortVersionString", "6.0.0"}});
    values.update(*check({}, {}, {version("5.10.1")}));
    // A fresh comparison of 5.10.1 with the running 6.0.0 would give false. The flag stays true
    // because a version equal to the last one seen is not compared again.
    EXPECT_TRUE(values.shouldDoForceUpdate());

    values.update(*check({}, {}, {version("5.2")}));
    EXPECT_FALSE(values.shouldDoForceUpdate());
    EXPECT_EQ(values.lastCheckedVersion(), "5.2");

    // Missing parts count as zero, so "7" is compared as 7.0.0 with the running 6.0.0.
    values.update(*check({}, {}, {version("7")}));
    EXPECT_TRUE(values.shouldDoForceUpdate());
    // No IOS entry clears the flag and keeps the last version seen.
    values.update(*check({}, {}, {version("8.0.0", "ALL")}));
    // "ALL" is enough for a configuration entry but not for a version entry, so this check has no
    // version for the app.
    EXPECT_FALSE(values.shouldDoForceUpdate());
    EXPECT_EQ(values.lastCheckedVersion(), "7");

    // Without a short version in the bundle the running version reads as 0.0.0.
    setBundle({});
    // Just above 0.0.0, so the update is forced only if the missing version really reads as zeros.
    values.update(*check({}, {}, {version("0.0.1")}));
    EXPECT_TRUE(values.shouldDoForceUpdate());
}

TEST(ConfigurationVersions, IsNewerVersionTable) {
    struct Case {
        const char* version;
        const char* than;
        bool newer;
    };
    const Case cases[] = {
        {"5.2", "5.10.0", false}, {"5.10.1", "5.10", true}, {"6.0.0.1", "6.0.0", false},
        {"5.x.3", "5.3", false},  {"5.x.4", "5.3", true},   {"5.10.0", "5.10.0", false},
        {"", "", false},          {"1", "", true},          {"+2.0", "1.9", true},
        {"1.-1", "1.0", false},   {" 6", "5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConfigurationValues::isNewerVersion(c.version, c.than), c.newer) << c.version << " vs " << c.than;
}

TEST_F(ConfigurationValuesTest, HostFallsBackToTheConfigurationFile) {
    // Neither the server nor the bundle names a host yet, and the answer is an empty string, not
    // an error.
    EXPECT_EQ(values.hostBaseURL(), "");
    setBundle({{"BASE_HOST", "https://file.example/"}});
    EXPECT_EQ(values.hostBaseURL(), "https://file.example/");
    // An empty host from the server counts as no host, so the one in the file still applies.
    values.update(*check({{"host", ""}}));
    EXPECT_EQ(values.hostBaseURL(), "https://file.example/");
    values.update(*check({{"host", "https://server.example/"}}));
    EXPECT_EQ(values.hostBaseURL(), "https://server.example/");
    setBundle({{"BASE_HOST", 12}});
    // Removes the server's host so the lookup reaches the file again, where the number 12 is not
    // text and is treated as missing.
    values.update(*check({}));
    EXPECT_EQ(values.hostBaseURL(), "");
}

TEST_F(ConfigurationValuesTest, InterstitialFrequencyAndPromo) {
    // The whole text must be a number: " 5" and "5a" are refused, not read as 5. The long row of
    // nines does not fit into 64 bits. Each refused text gives the default of 10, while a negative
    // number is passed on as it is, so callers can receive -3.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"+7", 7}, {"-3", -3}, {"12", 12}, {" 5", 10}, {"5a", 10}, {"", 10}, {"99999999999999999999", 10},
    };
    // With no entry at all the default is the same 10 that unreadable text gives.
    EXPECT_EQ(values.interstitialFrequency(), 10);
    for (const auto& [text, expected] : cases) {
        values.update(*check({{"interstitial_frequency", text}}));
        EXPECT_EQ(values.interstitialFrequency(), expected) << text;
    }
    EXPECT_FALSE(values.isProbableLivePromoEnabled());
    values.update(*check({{"promo_probable_live", ""}}));
    EXPECT_FALSE(values.isProbableLivePromoEnabled());
    // Any text that is not empty turns the promo on, unlike maintenance mode, which needs "true".
    values.update(*check({{"promo_probable_live", "x"}}));
    EXPECT_TRUE(values.isProbableLivePromoEnabled());
}

TEST_F(ConfigurationValuesTest, TvShowCard) {
    values.update(*check({{"card_bottom", R"({"enabled":true,"image":"i","text":"t","textBtn":"b"})"}}));
    ASSERT_TRUE(values.tvShowCardModel());
    EXPECT_EQ(values.tvShowCardModel()->textBtn, "b");
    // externalLink may be missing from the JSON; the model is still built and the field has no
    // value.
    EXPECT_EQ(values.tvShowCardModel()->externalLink, std::nullopt);

    values.update(*check({{"card_bottom", R"({"image":"i","text":"t","textBtn":"b"})"}}));
    // "enabled" is required: without it there is no card at all, even though the image and texts
    // are present.
    EXPECT_EQ(values.tvShowCardModel(), std::nullopt);
    values.update(*check(
        {{"card_bottom", R"({"enabled":false,"image":"i","text":"t","textBtn":"b","externalLink":"u","videoCategoryId":4})"}}));
    // A disabled card still gives a model, so code that shows it has to look at the flag and not
    // just at whether a model exists.
    ASSERT_TRUE(values.tvShowCardModel());
    EXPECT_EQ(values.tvShowCardModel()->videoCategoryId, 4);
    values.update(*check({{"card_bottom", "not json"}}));
    // Text that is not JSON gives no card, and the card from the check before does not linger.
    EXPECT_EQ(values.tvShowCardModel(), std::nullopt);
    EXPECT_EQ(values.twitchCardModel(), std::nullopt);
}

// Every case in declaration order with its entry code, as the server configuration names them.
TEST(ConfigurationKeys, EveryCaseHasItsEntryCode) {
    using K = ConfigurationKey;
    struct Case {
        int position;
        ConfigurationKey key;
        const char* raw;
    };
    // The rows follow the declaration order of the enum, and the first column pins each numeric
    // value. A case inserted in the middle shifts every later one and fails from that row on, so a
    // new case needs its row at the same place here.
    const Case cases[] = {
        {0, K::campioncini, "campioncini"},
        {1, K::citiesURL, "province"},
        {2, K::championshipsURL, "campionati"},
        {3, K::classicStatsURL, "statistiche_classic"},
        {4, K::formationCheck, "check_formazione"},
        {5, K::hostBaseURLV2, "host_v2"},
        {6, K::hostBaseURL, "host"},
        {7, K::hostLive, "host_live"},
        {8, K::intersistialFrequency, "interstitial_frequency"},
        {9, K::velandraStatsURL, "statistiche_velandra"},
        {10, K::newsURL, "articoli"},
        {11, K::probableFormationsURL, "ps_probabili_formazioni"},
        {12, K::resourcesBaseURL, "risorse"},
        {13, K::splashFrequency, "splash"},
        {14, K::sponsorURL, "sponsor"},
        {15, K::statisticsSeason, "stagione_statistiche"},
        {16, K::supportPageURL, "fb_supporto_drovo"},
        {17, K::teamsURL, "ps_squadre"},
        {18, K::website, "sito_web"},
        {19, K::drovoAppIdentifier, "drovo_appstore_identifier"},
        {20, K::travimontAppIdentifier, "travimont_appstore_identifier"},
        {21, K::brindavelloAppIdentifier, "brindavello_appstore_identifier"},
        {22, K::ralvedoAppIdentifier, "ralvedo_appstore_identifier"},
        {23, K::skyVideoHost, "sky_video_ios"},
        {24, K::feedVideoURL, "video_sky"},
        {25, K::videoCategoriesURL, "categorie_video"},
        {26, K::whatsappSupport, "wa_supporto_drovo"},
        {27, K::featurePopupURL, "featureIntroductionUrl"},
        {28, K::featurePopupVersion, "featureIntroductionVersion"},
        {29, K::featurePopupAppVersion, "featureIntroductionMinAppVersionIos"},
        {30, K::isFeaturePopupActive, "featureIntroductionActive"},
        {31, K::shirtBaseUrl, "url_maglia"},
        {32, K::teamLogoBaseUrl, "url_logo_squadra"},
        {33, K::leagueLogoBaseUrl, "url_logo_lega"},
        {34, K::shirtPurchase, "abilita_carrello"},
        {35, K::tvShowCard, "card_bottom"},
        {36, K::privacy, "privacy"},
        {37, K::terms, "termini"},
        {38, K::sponsorCheck, "check_sponsor"},
        {39, K::web, "web"},
        {40, K::setLineupSwitchInfoURL, "lineup_switch_guide_link"},
        {41, K::cacheLive, "cacheLive"},
        {42, K::vostrelinMenu, "show_vostrelin"},
        {43, K::sectionsSponsor, "sections_sponsor"},
        {44, K::marketsHiddenReleasesGuide, "hddfa_mrk_guide_url"},
        {45, K::marketsSealedBidGuide, "sbid_mrk_guide_url"},
        {46, K::marketsSmartAuctionGuide, "auct_mrk_guide_url"},
        {47, K::marketsStandardGuide, "std_mrk_guide_url"},
        {48, K::marketsTradesGuide, "trd_mrk_guide_url"},
        {49, K::marketsQuotationGuide, "quot_mrk_guide_url"},
        {50, K::maintenanceMode, "maintenance_mode"},
        {51, K::microservicesHost, "host_microservices"},
        {52, K::sectionSponsorURL, "section_sponsors_url"},
        {53, K::rosterImport, "import_rose"},
        {54, K::probableLivePromo, "promo_probable_live"},
        {55, K::medical, "ps_indisponibili"},
    };
    // Catches a case added at the end without a row, which the loop below could not notice. It is
    // fatal because the rows mean little once the table and the enum differ in length.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(drovo::configurationKeyCount));
    for (const auto& c : cases) {
        // Names the code in each failure message, since the expectations below are the same lines
        // for every row.
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(static_cast<int>(c.key), c.position);
        EXPECT_EQ(drovo::toRaw(c.key), c.raw);
        // Checks the way back from code to case, so two cases sharing one code would fail for at
        // least one of them.
        EXPECT_EQ(drovo::configurationKeyFromRaw(c.raw), c.key);
    }
    // Codes are exact: another letter case or a blank is no key.
    for (const char* code : {"Host", "host ", "", "PROVINCE", "maintenanceMode"})
        EXPECT_EQ(drovo::configurationKeyFromRaw(code), std::nullopt) << code;
}

TEST(ConfigurationValuesThreads, ReadersOnOtherThreadsSeeWholeChecks) {
    // Turns the held-back queue off, because this test runs real threads at the same time.
    dispatch::TestMode::disable();
    ConfigurationValues values;
    // In each check both addresses come from the same letter, so a container holding one of each
    // can only be a mixture of two checks.
    auto a = check({{"host", "https://a/"}, {"host_live", "https://a-live/"}});
    auto b = check({{"host", "https://b/"}, {"host_live", "https://b-live/"}});
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!done) {
                // A copy taken once, so both addresses below come from the same moment; reading
                // them through separate calls could straddle an update and report a false mixture.
                auto c = values.container();
                // Readers may start before the first update, when there is nothing to compare.
                if (c.empty()) continue;
                bool fromA = c[ConfigurationKey::hostBaseURL] == "https://a/";
                // The two comparisons agree for a whole check: both true for a, both false for b.
                // A host from a with a live host from b gives true against false and is counted.
                if (fromA != (c[ConfigurationKey::hostLive] == "https://a-live/")) ++mixed;
                (void)values.hostBaseURL();
                (void)values.isMaintenanceEnabled();
            }
        });
    }
    // Alternates between the two, starting with b, so neighbouring updates always change both
    // addresses.
    for (int i = 0; i < 500; ++i) values.update(i % 2 ? *a : *b);
    // Must come before the joins, since the readers loop until they see it.
    done = true;
    for (auto& t : readers) t.join();
    // Read after all readers have ended, so the count is final.
    EXPECT_EQ(mixed, 0);
}
