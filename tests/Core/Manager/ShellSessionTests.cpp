// Lookups around the session: the user's repository and own team, link
// acceptance by the dynamic-links service and analytics events by case.
#include <gtest/gtest.h>

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/Links/DynamicLinkManager.hpp"
#include "Core/Manager/Session/UserDefaultRepository.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Platform/Services/RecordingDynamicLinks.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// Fixture for code that reads process-wide state: teardown removes the shared link service and
// ends the session, so neither reaches the next test, and only then lets ShellTest take down what
// it set up.
class ShellSessionTest : public ShellTest {
protected:
    void TearDown() override {
        services::DynamicLinks::setShared(nullptr);
        UserSessionManager::logout();
        ShellTest::TearDown();
    }
    // Dereferences the parse result unchecked, so it is meant for literals that are known to
    // parse.
    static fnd::URL address(const char* text) { return *fnd::URL::fromString(text); }
};

TEST_F(ShellSessionTest, TheUserRepositoryFollowsTheSession) {
    UserDefaultRepository repository;
    UserSessionManager::logout();
    EXPECT_EQ(repository.userIdentifier(), 0);
    // One repository object serves both logins, 41 and then 42; an id kept from construction or
    // from the first read would fail on the second round.
    for (std::int64_t id : {41, 42}) {
        RLM_Utenti user;
        user.id = id;
        user.username = "user" + std::to_string(id);
        ASSERT_TRUE(UserSessionManager::shared().startSession(user));
        EXPECT_EQ(repository.userIdentifier(), id) << "the same repository, a new login";
        UserSessionManager::logout();
    }
}

TEST_F(ShellSessionTest, TheOwnTeamIsTheLoginsTeam) {
    EXPECT_FALSE(RLM_Fantasquadre::current()) << "no login";
    auto login = std::make_shared<RLM_Login>();
    login->id = 1;
    login->id_squadra = 9;
    auto other = std::make_shared<RLM_Fantasquadre>();
    other->id = 8;
    // The login names team 9 while the store holds team 8, so a lookup that takes any stored team
    // instead of following id_squadra is caught here.
    store(login, other);
    EXPECT_FALSE(RLM_Fantasquadre::current()) << "the login's team is not stored";
    auto own = std::make_shared<RLM_Fantasquadre>();
    own->id = 9;
    store(own);
    ASSERT_TRUE(RLM_Fantasquadre::current());
    EXPECT_EQ(RLM_Fantasquadre::current()->id(), 9);
    // Login and team were found a moment ago; without a database the lookup has to come back
    // empty, not fall back on the earlier result.
    useFolderWithoutDatabase();
    EXPECT_FALSE(RLM_Fantasquadre::current());
}

TEST_F(ShellSessionTest, DynamicLinksAreAcceptedInTheServicesOrder) {
    auto links = std::make_shared<services::RecordingDynamicLinks>();
    services::DynamicLinks::setShared(links);
    auto universal = address("https://drovo.page.link/?link=https://x/l");
    auto shortLink = address("https://drovo.page.link/abc");
    auto custom = address("drovo://google/link/?deep_link_id=x");
    links->addUniversalLink(universal, address("https://x/l"));
    links->addShortLink(shortLink);
    // Registered with no target, and make() still accepts it below: acceptance does not depend on
    // a resolved address.
    links->addCustomSchemeLink(custom, std::nullopt);

    auto manager = DynamicLinkManager::make(universal);
    ASSERT_TRUE(manager) << "universal links need not have the short form";
    // The manager keeps the address it was given, not the target registered for it.
    EXPECT_EQ(manager->sessionUrl().absoluteString(), universal.absoluteString());
    EXPECT_TRUE(DynamicLinkManager::make(shortLink));
    EXPECT_TRUE(DynamicLinkManager::make(custom));
    // A well-formed address, but one the recording service was not told about, so no manager is
    // made.
    EXPECT_FALSE(DynamicLinkManager::make(address("https://www.example.com/news")));
}

TEST_F(ShellSessionTest, EventsByCaseAreLoggedWithThePrefixAndNoParameters) {
    FirebaseAnalyticsManager::shared().logEvent(AnalyticsEvent::cardWinShareTap);
    FirebaseAnalyticsManager::shared().logEvent(AnalyticsEvent::calculationSimulatorGuideTap);
    auto events = analytics->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "event_card_win_share_tap");
    EXPECT_FALSE(events[0].parameters);
    // "event_calculation_simulator_guide_tap" has 37 characters: kept whole.
    EXPECT_EQ(events[1].name, "event_calculation_simulator_guide_tap");
}

} // namespace
} // namespace drovo::test
