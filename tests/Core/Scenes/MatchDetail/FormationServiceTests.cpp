// The line-ups request against the loopback server: what it asks, its cache
// policy for live and other scenes, and the repository that never fails (any
// failure answers no line-ups and no success, which leave the scene failed,
// not without line-ups).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailFormationRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/Shared/Live/FormationService.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

const char* const formationPath = "/v2_legaFormazioni/formazioniLive";

class FormationRequests : public MatchDetailTest {
protected:
    // Waits for an answer or an error, whichever comes first, so a repository that did fail is
    // reported at once instead of after the whole wait. The first answer is returned, or nullopt
    // when none came.
    std::optional<ResponseWrapper<FormationResponse>> fetch(std::int64_t competition, std::int64_t day, bool live) {
        std::vector<ResponseWrapper<FormationResponse>> answers;
        bool failed = false;
        auto subscription = MatchDetailFormationNetworkRepository()
                                .getFormations(competition, day, live)
                                .subscribe([&](const ResponseWrapper<FormationResponse>& answer) { answers.push_back(answer); },
                                           [&](const fnd::Error&) { failed = true; });
        EXPECT_TRUE(pumpUntil([&] { return !answers.empty() || failed; }));
        EXPECT_FALSE(failed) << "the repository never fails";
        subscription.dispose();
        return answers.empty() ? std::nullopt : std::optional(answers.front());
    }
    // Builds the request without sending it. A request that cannot be built gives -1, which
    // matches none of the expected policies.
    static int policy(bool live) {
        auto request = FormationService(FormationRequest{"7", 12}, live).makeURLRequest();
        EXPECT_TRUE(request.isSuccess());
        return request.isSuccess() ? http::toRaw(request.value().cachePolicy()) : -1;
    }
};

TEST_F(FormationRequests, AsksForTheCompetitionsDayWithTheMainHeaders) {
    // The reply lists no matches, yet it is a readable answer: the data is present and carries the
    // matchday.
    server.route(formationPath, Route(200, {}, lineupsReply({}), "application/json"));
    auto answer = fetch(7, 12, false);
    ASSERT_TRUE(answer && answer->data);
    EXPECT_EQ(answer->data->leagueDay, 12);
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, formationPath);
    // Compared as one string, so the order of the parameters is checked too: matchday first, then
    // competition.
    EXPECT_EQ(request.query, "giornata=12&id_comp=7");
    EXPECT_TRUE(request.body.empty());
    EXPECT_EQ(request.header("app_key"), matchDetailAppKey);
    EXPECT_EQ(request.header("user_token"), "user-token");
    EXPECT_EQ(request.header("lega_token"), "league-token");

    auto built = FormationService(FormationRequest{"7", 12}, false).makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    EXPECT_EQ(built.value().timeoutInterval(), 60);
    EXPECT_EQ(policy(false), 4);
    EXPECT_TRUE(FormationService().shouldCacheDataResponse());
    // Without a matchday the query carries the competition alone.
    auto bare = FormationService(FormationRequest{"7", std::nullopt}, false).makeURLRequest();
    ASSERT_TRUE(bare.isSuccess());
    ASSERT_TRUE(bare.value().url());
    EXPECT_EQ(bare.value().url()->query(), "id_comp=7");
}

TEST_F(FormationRequests, OnlyALiveSceneWithCacheLiveTrueUsesTheProtocolPolicy) {
    // Checked before the first configure call, while the setting is absent; the loop then gives it
    // one value after another.
    EXPECT_EQ(policy(true), 4) << "no cacheLive";
    // Only the exact lower-case "true" switches the policy. "TRUE", "1" and an empty value count
    // as off, and a scene that is not live ignores the setting in every round.
    const std::pair<const char*, int> cases[] = {{"true", 0}, {"TRUE", 4}, {"1", 4}, {"", 4}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        configure({{"cacheLive", value}});
        EXPECT_EQ(policy(true), expected);
        EXPECT_EQ(policy(false), 4);
    }
}

// The scene's model after one update through the network repository.
std::shared_ptr<MatchDetailStaticModel> updatedScene(MatchDetailStaticModel model) {
    // Runs the real use case over the network repository, so the resulting state comes from an
    // actual reply. There is no error handler, because the repository turns failures into answers.
    MatchDetailUpdateStaticModelUseCase update(std::make_shared<MatchDetailFormationNetworkRepository>());
    std::shared_ptr<MatchDetailStaticModel> out;
    auto subscription = update.execute(std::make_shared<MatchDetailStaticModel>(std::move(model)))
                            .subscribe([&](const std::shared_ptr<MatchDetailStaticModel>& m) { out = m; });
    EXPECT_TRUE(pumpUntil([&] { return out != nullptr; }));
    subscription.dispose();
    return out;
}

TEST_F(FormationRequests, FailuresAnswerNoLineupsAndNoSuccessAndTheSceneTellsAFailure) {
    const LineupTeamJson team{};
    const std::string good = lineupsReply({lineupMatchJson("m1", {team})});
    // The last two cases edit the good reply in one place each, so nothing else can explain the
    // failure. The lengths 6 and 10 cover the replaced texts exactly; if a text were no longer
    // found, replace would throw instead of passing an unchanged reply.
    std::vector<std::pair<std::string, Route>> failures{
        {"server error", Route(500, {}, "down", "text/plain")},
        {"not JSON", Route(200, {}, "<html>", "text/html")},
        {"switch state 4", Route(200, {}, std::string(good).replace(good.find("\"sw\":0"), 6, "\"sw\":4"), "application/json")},
        {"no calculated flag", Route(200, {}, std::string(good).replace(good.find(",\"c\":false"), 10, ""), "application/json")},
    };
    Route truncated(200, {}, good, "application/json");
    // Cuts the connection halfway through the body. This has to be set before the route is added
    // to the list, which stores a copy.
    truncated.closeAfterBytes = good.size() / 2;
    failures.emplace_back("truncated", truncated);
    for (const auto& [why, route] : failures) {
        SCOPED_TRACE(why);
        server.route(formationPath, route);
        // Reports pile up over the rounds, so each case is measured against the count just before
        // its own request.
        const auto reports = crash->errors().size();
        auto answer = fetch(7, 12, false);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->data);
        EXPECT_FALSE(answer->success);
        EXPECT_EQ(answer->state, 0);
        EXPECT_FALSE(answer->update);
        // A cut connection is not an answer that could not be read, so nothing is asked about its
        // reports.
        if (why != std::string("truncated")) {
            EXPECT_GT(crash->errors().size(), reports) << "the request layer still reports answers it cannot read";
        }
        // Sends a second request to the same failing route, this time through the scene's update.
        auto scene = updatedScene(MatchDetailStaticModel{{1, 2}});
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->dataState, MatchDetailDataState::failed) << "a failure, not a match without line-ups";
    }
    // An answer without the match: a match without line-ups.
    server.route(formationPath, Route(200, {}, lineupsReply({}), "application/json"));
    // The request succeeds but the reply has no match for teams 1 and 2. That gives unavailable,
    // kept apart from the failed state above.
    auto none = updatedScene(MatchDetailStaticModel{{1, 2}});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->dataState, MatchDetailDataState::unavailable);
    // The good answer finds the match.
    server.route(formationPath, Route(200, {}, good, "application/json"));
    auto found = updatedScene(MatchDetailStaticModel{{1, 0}});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->dataState, MatchDetailDataState::loaded);
    // Compares addresses, not contents: both calls must hand out the same object.
    EXPECT_EQ(&FormationService::emptyFormations(), &FormationService::emptyFormations()) << "made once";
}

} // namespace
} // namespace drovo::test
