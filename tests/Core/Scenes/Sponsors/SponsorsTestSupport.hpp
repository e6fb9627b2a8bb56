#pragma once
// Fixture of the sponsor tests: the network fixture (a loopback server, a real
// database file in a private data folder, recording analytics), the sponsor
// document's address, and the user, team and clubs the slots and links read.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Network/Services/Content/SectionsSponsorService.hpp"
#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo::test {

class SponsorTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        applyServerConfiguration({{"host", server.url("/")}, {"section_sponsors_url", server.url("/sponsors.json")}});
        clearRotation();
    }
    void TearDown() override {
        clearRotation();
        if (loggedIn) {
            if (auto realm = RealmManager::shared().realm()) (void)realm->write([&] { (void)realm->removeAll<RLM_Login>(); });
            UserSessionManager::shared().restoreSession();
        }
        NetworkTest::TearDown();
    }

    static void clearRotation() {
        for (auto section : SectionSponsor::allSections())
            for (auto slot : SectionSponsor::allSubSections)
                fnd::UserDefaults::standard().removeObject(SectionSponsor::rawValue(section) + "_" +
                                                           SectionSponsor::rawValue(slot));
    }

    // Serves the body as the sponsor document and runs the request; true on success.
    bool fetchDocument(const std::string& body) {
        server.route("/sponsors.json", Route(200, {}, body, "application/json"));
        auto result = run(SectionsSponsorService());
        if (!result) return false;
        if (result->isFailure()) lastError = result->error();
        return result->isSuccess();
    }

    static std::vector<std::string> storedSectionIds() {
        std::vector<std::string> ids;
        auto realm = RealmManager::shared().realm();
        if (!realm) return ids;
        for (const auto& s : realm->objects<SectionsSponsorObject>().toVector()) ids.push_back(s->sectionId());
        return ids;
    }

    static std::shared_ptr<SectionsSponsorObject> storedSection(const std::string& id) {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->object<SectionsSponsorObject>(odb::PropertyValue(id)) : nullptr;
    }

    // A logged-in user: the stored login and the user's profile naming the favourite club ("" without one).
    void logIn(std::int64_t id, std::optional<std::string> favouriteClub = std::nullopt) {
        ASSERT_TRUE(RLM_Login::replace(id, "mario", "user-tok", "sb"));
        auto user = std::make_shared<RLM_Utenti>();
        user->id = id;
        user->squadra = favouriteClub.value_or("");
        RealmManager::shared().saveObject(user);
        UserSessionManager::shared().restoreSession();
        loggedIn = true;
    }

    // The logged-in user's team in the current league, wearing the sponsor (none: no shirt settings).
    void wearSponsor(std::int64_t teamId, std::optional<std::int64_t> sponsorId) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = teamId;
        if (sponsorId) {
            auto shirt = std::make_shared<RLM_Fantasquadre_Meta>();
            shirt->sponsor_id = *sponsorId;
            team->maglia_meta = shirt;
        }
        RealmManager::shared().saveObject(team);
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto login = RLM_Login::current(realm);
        ASSERT_TRUE(login);
        RealmManager::updateFields(*realm, [&] { login->id_squadra = teamId; });
    }

    static void storeClub(std::int64_t id, const std::string& name) {
        auto club = std::make_shared<RLM_Squadre>();
        club->id_s = id;
        club->s = name;
        RealmManager::shared().saveObject(club);
    }

    std::optional<fnd::Error> lastError;
    bool loggedIn = false;
};

} // namespace drovo::test
