#pragma once
// Fixture of the live Serie A tests: the calendar screens' fixture (real
// database file, virtual time, a key window), a loopback server that the
// live host points at, the server clock set to a given instant, and stored
// Serie A players.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Calendar/CalendarScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Platform/Foundation/Date.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LiveFileJson.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {

class LiveSerieATest : public CalendarScreenTest {
protected:
    void SetUp() override {
        CalendarScreenTest::SetUp();
        registerShellResources();
        applyServerConfiguration({{"host_live", server.url("/live/")}});
    }
    void TearDown() override {
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        applyServerConfiguration({});
        CalendarScreenTest::TearDown();
    }

    // The server's now: `utc` ("yyyy-MM-dd'T'HH:mm:ss") at the current uptime.
    static void setServerNow(const std::string& utc) {
        auto date = toDate(utc, "yyyy-MM-dd'T'HH:mm:ss");
        ASSERT_TRUE(date);
        TimerManager::shared().setServerDate(*date);
        TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
    }

    static void storePlayer(std::int64_t id, const std::string& classicRoles, const std::string& name = "Stored") {
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = id;
        player->n = name;
        player->r_f = classicRoles;
        player->r_ma = "W";
        RealmManager::shared().saveObject(player);
    }

    static void storeTimer(std::int64_t day, std::int64_t season) {
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = season;
        timer->giornata = day;
        RealmManager::shared().saveObject(timer);
    }

    void serveLive(const std::string& body, int status = 200, std::int64_t season = 19, std::int64_t day = 5) {
        server.route("/live/" + std::to_string(season) + "/live_" + std::to_string(day) + ".json",
                     Route(status, {}, body, "application/json"));
    }

    LoopbackServer server;
};

} // namespace drovo::test
