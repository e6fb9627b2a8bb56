// The projection request against a loopback server: the path with the
// competition and matchday, the JSON body without unset optionals, no stored
// state sent and no reply kept; a reply without data is an error.
#include <gtest/gtest.h>

#include "Core/Network/NetworkPipeline.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/Projections/ProjectionsTestSupport.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorRepository.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultService.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

class ProjectionsServiceTest : public MatchDetailTest {
protected:
    // Turns the callback into a return value by pumping until the reply is in. The slot is shared
    // with the callback, so a reply that arrives after the wait has ended still writes to live
    // memory. In that case the returned optional is empty, which is why the tests check it before
    // the result inside.
    std::optional<fnd::Result<ProjectionsInfoResult>> simulate(MatchDetailSimulatorNetworkRepository& repository,
                                                               std::int64_t competition, std::int64_t day,
                                                               const ProjectionsInfoResult& body) {
        auto answer = std::make_shared<std::optional<fnd::Result<ProjectionsInfoResult>>>();
        repository.simulate(competition, day, body, [answer](fnd::Result<ProjectionsInfoResult> r) { *answer = std::move(r); });
        pumpUntil([&] { return answer->has_value(); });
        return *answer;
    }
};

// The same simulation is sent twice through one repository. If the first reply were kept and
// reused, the server would have counted one request instead of two.
TEST_F(ProjectionsServiceTest, PostsTheMatchAndNeverAnswersFromAStoredReply) {
    ProjectionTeamJson team;
    team.players = {projectionPlayerJson(12)};
    // The reply carries a timestamp header, and the second request must still go out without a
    // "state" header.
    server.route("/v2_legaFormazioni/Proiezione",
                 Route(200, {{"timestamp", "1700000000"}}, projectionEnvelope(projectionJson({team})), "application/json"));
    MatchDetailSimulatorNetworkRepository repository;
    ProjectionsInfoResult body;
    body.teams.resize(1);
    // Only the id is set, so the optionals stay unset and the checks on the sent body can look for
    // keys that should be absent.
    body.teams[0].id = 101;

    auto first = simulate(repository, 123, 7, body);
    ASSERT_TRUE(first && first->isSuccess());
    EXPECT_EQ(first->value().teams.at(0).totalPoints, 72.0);
    auto second = simulate(repository, 123, 7, body);
    ASSERT_TRUE(second && second->isSuccess());

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/v2_legaFormazioni/Proiezione");
        // Competition and day travel in the query although the method is POST; the body carries
        // nothing but the record.
        EXPECT_EQ(request.query, "id_comp=123&giornata=7");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(request.header("app_key"), matchDetailAppKey);
        EXPECT_EQ(request.header("lega_token"), "league-token");
        EXPECT_FALSE(request.hasHeader("state")) << "a simulation is always computed afresh";
        EXPECT_EQ(request.body.find("\"adv\""), std::string::npos);
        EXPECT_EQ(request.body.find("\"sm\""), std::string::npos);
    }
    // The service keeps the values of the latest call, and its path is built from them.
    EXPECT_EQ(repository.service->competitionId(), 123);
    EXPECT_EQ(repository.service->day(), 7);
}

// Two replies with status 200 that still have to end as errors: one has no "data" at all, the
// other has data that can't be read as a record.
TEST_F(ProjectionsServiceTest, AReplyWithoutDataAndAFailedOneReachTheCallerAsErrors) {
    server.route("/v2_legaFormazioni/Proiezione", Route(200, {}, "{\"success\":true,\"update\":true}", "application/json"));
    MatchDetailSimulatorNetworkRepository repository;
    auto empty = simulate(repository, 5, 7, ProjectionsInfoResult{});
    ASSERT_TRUE(empty && empty->isFailure());
    // The envelope says success, so the error can't come from the server. It is the generic one
    // raised when there is nothing to hand over.
    EXPECT_EQ(empty->error().domain(), "Errore Generico");
    EXPECT_EQ(empty->error().code(), 1001);

    // Setting the same path again replaces the earlier answer. The data now has "teams" but lacks
    // "ris", "s" and "msg", so decoding fails.
    server.route("/v2_legaFormazioni/Proiezione", Route(200, {}, projectionEnvelope("{\"teams\":[]}"), "application/json"));
    auto partial = simulate(repository, 5, 7, ProjectionsInfoResult{});
    ASSERT_TRUE(partial && partial->isFailure()) << "a record without its required keys is not delivered";
}

// Looks at the request without sending it. With no call made, competition and day are both 0 in
// the path, and without a body there is no Content-Type either.
TEST_F(ProjectionsServiceTest, WithoutABodyTheRequestGoesOutBare) {
    ProjectionsInfoResultService service;
    EXPECT_EQ(service.path(), "v2_legaFormazioni/Proiezione?id_comp=0&giornata=0");
    auto built = service.makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    EXPECT_FALSE(built.value().httpBody().has_value());
    EXPECT_FALSE(built.value().value("Content-Type"));
}

} // namespace
} // namespace drovo::test
