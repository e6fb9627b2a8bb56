// Start-up of the ad networks and the consent the manager passes on: the
// consent strings as stored by the consent service, the consent form flow,
// the privacy-options form, the mediated network's flag and the audience
// measurement's label.
#include <gtest/gtest.h>

#include "AdvertisingTestSupport.hpp"

namespace drovo::test {

// The tests watch two results that are worked out separately: the mediated network's flag follows
// the additional consent list, while the measurement label follows the vendor consent string. Both
// are read from the user defaults when consent is applied, so a test can store values there
// directly or let the consent form write them.
class AdvertisingConsentTest : public AdvertisingTest {
protected:
    // A missing value removes its key instead of storing an empty string, because the manager must
    // cope with both states. It also clears what an earlier call in the same test left behind.
    static void storeConsents(std::optional<std::string> vendors, std::optional<std::string> additional) {
        auto& defaults = fnd::UserDefaults::standard();
        if (vendors) defaults.set(services::ConsentKeys::vendorConsents, fnd::Value(*vendors));
        else defaults.removeObject(services::ConsentKeys::vendorConsents);
        if (additional) defaults.set(services::ConsentKeys::additionalConsent, fnd::Value(*additional));
        else defaults.removeObject(services::ConsentKeys::additionalConsent);
    }
    // An empty result means that no flag was committed. That differs from a committed false, which
    // is a real answer passed to the network.
    std::optional<fnd::Value> committedFlag() const {
        auto committed = metadata->committed();
        auto it = committed.find(AdvertisingManager::consentMetadataKey);
        if (it == committed.end()) return std::nullopt;
        return it->second;
    }
    // The early return matters because back() on an empty list is undefined. The word "none"
    // cannot be mistaken for the labels "0" and "1".
    std::string lastHiddenLabel() const {
        auto events = measurement->hiddenEvents();
        if (events.empty()) return "none";
        return events.back().at(adsTestMeasurementId).at(AdvertisingManager::consentLabel);
    }
    // The outer optional says that an answer is scripted, the inner one whether it is an error.
    // Building in place keeps the outer level filled even for a successful update, where a bare
    // std::nullopt would leave it empty and script nothing.
    static std::optional<std::optional<fnd::Error>> infoUpdate(std::optional<fnd::Error> error) {
        return std::optional<std::optional<fnd::Error>>(std::in_place, std::move(error));
    }
    std::size_t emptyConsentErrors() const {
        std::size_t n = 0;
        // The comparison adds 0 or 1, so errors recorded under other domains do not disturb the
        // count.
        for (const auto& e : crash->errors()) n += e.domain() == AdvertisingManager::emptyAdditionalConsentDomain;
        return n;
    }
};

TEST_F(AdvertisingConsentTest, AdditionalConsentReadsTheNumbersBetweenTheFirstTwoTildes) {
    struct Case {
        const char* stored;
        int provider;
        bool consented;
    };
    // Numbers are compared whole: 10 is not found although 101 begins with it, and 1 is not found
    // because it stands before the first tilde. In "2~7.77~dv.101" reading stops at the second
    // tilde, so 101 is missed. An empty list does not read as 0, and a piece too large for a
    // number is passed over without losing the 5 after it.
    const Case cases[] = {
        {"1~7.77.101", 7, true},
        {"1~7.77.101", 77, true},
        {"1~7.77.101", 101, true},
        {"1~7.77.101", 10, false},
        {"1~7.77.101", 1, false},
        {"2~7.77~dv.101", 77, true},
        {"2~7.77~dv.101", 101, false},
        {"2~3234~dv.", 3234, true},
        {"1~", 0, false},
        {"2", 2, false},
        {"1~+7..x.7", 7, true},
        {"1~99999999999999999999.5", 5, true},
    };
    for (const auto& c : cases) {
        storeConsents(std::nullopt, std::string(c.stored));
        EXPECT_EQ(AdvertisingManager::hasAdditionalConsent(c.provider), c.consented) << c.stored << " " << c.provider;
    }
    // Even "2" and "1~", which yield no numbers, are not empty strings and so record no error.
    EXPECT_EQ(emptyConsentErrors(), 0u);
}

TEST_F(AdvertisingConsentTest, AMissingOrEmptyAdditionalConsentIsRecordedAndCountsAsNone) {
    storeConsents(std::nullopt, std::nullopt);
    EXPECT_FALSE(AdvertisingManager::hasAdditionalConsent(3234));
    storeConsents(std::nullopt, std::string());
    EXPECT_FALSE(AdvertisingManager::hasAdditionalConsent(3234));
    EXPECT_EQ(emptyConsentErrors(), 2u);
    EXPECT_EQ(crash->errors().back().code(), 0);
}

TEST_F(AdvertisingConsentTest, VendorConsentIsTheCharacterAtTheVendorsPosition) {
    // Positions count from one, so vendor 77 is the character at index 76. With 76 characters that
    // index is past the end and counts as no consent; one more character decides it. Vendors 0 and
    // -3 have no position and are refused before any lookup.
    const std::string seventySix(76, '1');
    storeConsents(seventySix, std::nullopt);
    EXPECT_FALSE(AdvertisingManager::hasVendorConsent(77)) << "too short";
    EXPECT_TRUE(AdvertisingManager::hasVendorConsent(76));
    storeConsents(seventySix + "1", std::nullopt);
    EXPECT_TRUE(AdvertisingManager::hasVendorConsent(77));
    storeConsents(seventySix + "0", std::nullopt);
    EXPECT_FALSE(AdvertisingManager::hasVendorConsent(77));
    EXPECT_FALSE(AdvertisingManager::hasVendorConsent(0));
    EXPECT_FALSE(AdvertisingManager::hasVendorConsent(-3));
}

TEST_F(AdvertisingConsentTest, StartUpStartsEveryNetworkWithItsSettings) {
    setServerEntries({{"drovo_appstore_identifier", "1234567"}});
    // The manager is rebuilt after the server entries are set, so the store identifier it
    // registers is the one given here.
    AdvertisingManager::setShared(nullptr);
    storeConsents(std::string(20, '1'), std::nullopt);
    AdvertisingManager::shared()->start();

    EXPECT_TRUE(demandBidder->isVerbose());
    ASSERT_EQ(demandBidder->registrations().size(), 1u);
    const auto registration = demandBidder->registrations()[0];
    EXPECT_EQ(registration.publisherId, "demand-publisher");
    EXPECT_EQ(registration.storeId, "1234567");
    EXPECT_EQ(registration.adUnits, (std::vector<services::DemandAdUnit>{
                                        {services::DemandAdUnit::Kind::interstitial, adsTestInterstitialUnit, std::nullopt},
                                        {services::DemandAdUnit::Kind::banner, adsTestBannerUnit, services::AdSize{320, 50}}}));
    EXPECT_EQ(slotBidder->applicationKey(), "first-bidder-key");
    EXPECT_EQ(slotBidder->mraidPolicy(), services::MraidPolicy::custom);
    EXPECT_EQ(furtherNetwork->starts(), std::vector<std::string>{"further-asset-key"});
    EXPECT_EQ(adServer->startCount(), 1u);
    ASSERT_EQ(measurement->startLabels().size(), 1u);
    // Start-up already passes a consent label. Twenty characters cannot hold vendor 77, so the
    // label is "0" although every stored character is a 1.
    EXPECT_EQ(measurement->startLabels()[0].at(adsTestMeasurementId).at("cs_ucfr"), "0") << "fewer than 77 vendor characters";
}

TEST_F(AdvertisingConsentTest, MissingSettingsStartTheNetworksWithEmptyValues) {
    // With an empty bundle the identifier is absent from the manager, yet the bidders are still
    // started and receive empty strings: a missing setting does not stop start-up.
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{}));
    AdvertisingManager::setShared(nullptr);
    auto manager = AdvertisingManager::shared();
    EXPECT_EQ(manager->firstBrumavelTag(), "");
    EXPECT_FALSE(manager->storeId());
    manager->start();
    EXPECT_EQ(demandBidder->registrations().at(0).storeId, "");
    EXPECT_EQ(slotBidder->applicationKey(), "");
    EXPECT_EQ(furtherNetwork->starts(), std::vector<std::string>{""});
}

TEST_F(AdvertisingConsentTest, AConsentFormThatCompletesAppliesTheStoredConsent) {
    auto manager = AdvertisingManager::shared();
    manager->start();
    auto screen = showRoot();
    consent->scriptInfoUpdate(infoUpdate(std::nullopt));
    consent->setFormRequired(true);
    // The 77th vendor character is a 1 after 76 zeros, and the additional list holds 3234. These
    // values belong to the form's completion, so nothing is committed while the form is still
    // open.
    consent->setConsentValues({std::string(76, '0') + "1", std::string("2~3234.77~dv."), std::nullopt, 1});

    manager->requestConsent(screen);
    dispatch::TestMode::advance(1);
    ASSERT_TRUE(consent->form());
    EXPECT_FALSE(committedFlag());

    ASSERT_TRUE(consent->completeForm());
    dispatch::TestMode::advance(1);
    EXPECT_EQ(committedFlag(), fnd::Value(true));
    EXPECT_EQ(lastHiddenLabel(), "1");
}

TEST_F(AdvertisingConsentTest, AnUpdateOrPresentationErrorAppliesNothing) {
    auto manager = AdvertisingManager::shared();
    // The manager is started first on purpose. Without start-up no measurement event would be sent
    // anyway, and the empty list at the end would prove nothing.
    manager->start();
    auto screen = showRoot();

    consent->scriptInfoUpdate(infoUpdate(fnd::Error("Consent", 1, {{"NSLocalizedDescription", "Offline"}})));
    manager->requestConsent(screen);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(logged("[AdvertisingManager] Google Consent Request Error: Offline"));
    EXPECT_EQ(consent->formPresentations(), 0u);

    // This time the update succeeds and the form fails to load, so the flow breaks off one step
    // later than before. The final checks cover both attempts.
    consent->scriptInfoUpdate(infoUpdate(std::nullopt));
    consent->scriptFormLoadFailure(fnd::Error("Consent", 2, {{"NSLocalizedDescription", "No form"}}));
    manager->requestConsent(screen);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(logged("[AdvertisingManager] **** Google Consent Present Error: No form"));

    EXPECT_EQ(metadata->commitCount(), 0u);
    EXPECT_TRUE(measurement->hiddenEvents().empty());
}

TEST_F(AdvertisingConsentTest, ThePrivacyOptionsFormAppliesTheConsentEvenAfterAnError) {
    auto manager = AdvertisingManager::shared();
    manager->start();
    auto settings = showRoot();
    // The two consents are set to disagree: all 80 vendor characters grant, while the list 5 and 6
    // lacks the provider looked for. The flag therefore becomes false and the label "1", which
    // shows that neither is derived from the other.
    storeConsents(std::string(80, '1'), std::string("1~5.6"));
    consent->presentPrivacyOptionsForm(
        settings, [manager](const std::optional<fnd::Error>& error) { manager->consentEditDidFinish(error); });
    dispatch::TestMode::advance(1);
    ASSERT_TRUE(consent->form());
    ASSERT_TRUE(consent->completeForm(fnd::Error("Consent", 4, {{"NSLocalizedDescription", "Form closed"}})));
    dispatch::TestMode::advance(1);

    EXPECT_TRUE(logged("[AdvertisingManager] **** Google Consent Edit Error: Form closed"));
    EXPECT_EQ(committedFlag(), fnd::Value(false));
    EXPECT_EQ(metadata->commitCount(), 1u);
    EXPECT_EQ(lastHiddenLabel(), "1");
}

TEST_F(AdvertisingConsentTest, MeasurementConsentBeforeStartUpChangesNothing) {
    AdvertisingManager::shared()->updateMeasurementConsent();
    EXPECT_TRUE(measurement->hiddenEvents().empty());
}

} // namespace drovo::test
