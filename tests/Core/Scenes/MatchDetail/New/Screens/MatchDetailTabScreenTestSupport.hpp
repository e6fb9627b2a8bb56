#pragma once
// Fixture of the two tab screens: the tabs' fixture with a line-up answer of
// fourteen players a team (eleven starters, three on the bench), the screen
// shown on a navigation stack in the key window and laid out once its
// sections have arrived.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "MatchDetailTabsTestSupport.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo::test {

class MatchDetailTabScreenTest : public MatchDetailTabsTest {
protected:
    void SetUp() override {
        MatchDetailTabsTest::SetUp();
        serveElevens();
    }

    // Fourteen players from `first` on: a goalkeeper, then outfield players.
    static LineupTeamJson elevenTeam(std::int64_t id, const std::string& formation, std::int64_t first, std::int64_t count = 14) {
        LineupTeamJson team{id, formation, 1, 0, 0, 0, {}};
        for (std::int64_t i = 0; i < count; ++i) {
            LineupPlayerJson player{first + i};
            player.roles = i == 0 || i == 11 ? "P" : "C";
            team.players.push_back(player);
        }
        return team;
    }
    // Match "1" (teams 1 and 2) with players 101… and 201… (fourteen, or
    // `awayCount` away); player 102 has five events.
    void serveElevens(std::int64_t awayCount = 14) {
        auto match = lineupMatchJson("1", {elevenTeam(1, "442", 101), elevenTeam(2, "343", 201, awayCount)});
        const std::string busy = "{\"id\":102,";
        const auto at = match.find(busy);
        const auto events = match.find("\"b\":[]", at);
        match.replace(events, 6, "\"b\":[1,0,2,0,0,0,0,0,0,0,0,0,0,2]");
        server.route(matchDetailLineupsPath, Route(200, {}, lineupsReply({match}), "application/json"));
    }
    // The calendar's match "m1" with these sides (-2: a ghost side).
    static void storeMatch(std::int64_t home, std::int64_t away) {
        storeCompetition(7, CompetitionType::calendar, 12, {StoredDay(12, 20, false, {StoredMatch("m1", home, away)})});
        makeCurrent(7, CompetitionType::calendar);
    }
    // Serie A day 20 is the current one; the line-up deadline that far from now.
    static void setDeadline(double secondsFromNow) {
        storeTimer(20, 19);
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(
            *realm, [&] { RLM_Timer::latest(realm)->termine_inserimento = static_cast<std::int64_t>(secondsFromNow * 1000); });
        setServerNow("2024-03-09T12:00:00");
        TimerManager::shared().setCurrentDay(20);
    }
    // Shows the screen and waits for its sections.
    template <class Screen>
    void present(const std::shared_ptr<Screen>& screen) {
        show(screen);
        ASSERT_TRUE(pumpUntil([&] { return screen->sections().size() > 2; }));
        settle();
        screen->collectionView.lock()->layoutIfNeeded();
    }
    std::vector<MatchDetailSharedActions> sent(MatchDetailSharedActions::Kind kind) const {
        std::vector<MatchDetailSharedActions> out;
        for (const auto& a : actions)
            if (a.kind == kind) out.push_back(a);
        return out;
    }
    static std::vector<MatchDetailSharedSectionType::Kind> kinds(const std::vector<MatchDetailSharedSection>& sections) {
        std::vector<MatchDetailSharedSectionType::Kind> out;
        for (const auto& s : sections) out.push_back(s.model.kind);
        return out;
    }
};

} // namespace drovo::test
