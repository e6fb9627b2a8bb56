// One poll of a match-detail scene over a full live file (10 matches, 600
// players with events): the decode of the file through the live service, next
// to what the scene does with the decoded answer in the same run — the live
// store's update, the merge of two 14-player teams and one switch on each
// through the engine — and the same answer again, which only the store looks
// at. Stored options (standard switch, bonuses) sit in a temporary data
// folder. Targets: the poll at most the decode, the same answer again at most
// 0.2 of the decode.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/LiveService.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "support/LiveFileJson.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace drovo;

constexpr int playerCount = 600;
constexpr std::int64_t firstPlayer = 1000;
// The starters who leave (no vote) in each team.
constexpr std::int64_t homeOutgoing = firstPlayer + 2;
constexpr std::int64_t awayOutgoing = firstPlayer + 102;

// Every club's match has ended; each player has three events. `stamp` tells
// two answers apart.
std::string liveFile(const std::string& stamp) {
    std::string matches, players;
    for (int m = 0; m < 10; ++m) {
        test::LiveMatchJson match;
        match.home = 2 * m + 1;
        match.away = 2 * m + 2;
        match.status = static_cast<int>(LiveSerieAStatus::endedGame);
        if (m) matches += ",";
        matches += match.json();
    }
    for (int p = 0; p < playerCount; ++p) {
        const std::int64_t id = firstPlayer + p;
        auto json = test::livePlayerJson(id, p % 20 + 1, ",\"r\":\"C\"");
        json.replace(json.find("\"min\":[]"), 8, "\"min\":[12,30,75]");
        json.replace(json.find("\"bm\":[]"), 7, "\"bm\":[1,22,1]");
        json.replace(json.find("\"t\":1.0"), 7, "\"t\":" + stamp);
        json.replace(json.find("\"sto\":1"), 7, "\"sto\":4");
        if (id == homeOutgoing || id == awayOutgoing) json.replace(json.find("\"v\":6.5"), 7, "\"v\":56");
        if (p) players += ",";
        players += json;
    }
    return test::liveFileJson(players, matches);
}

// A classic 343 of players `first`..`first`+13 (bench: D, C, A), the third
// starter to be switched with the first reserve.
MatchDetailTeamState team(std::int64_t first) {
    using R = PlayerRole;
    const std::vector<R> roles{R::P, R::D, R::D, R::D, R::C, R::C, R::C, R::C, R::A, R::A, R::A, R::D, R::C, R::A};
    MatchDetailTeamState out;
    out.state = MatchDetailTeamState::State::available;
    out.formation = "343";
    out.formationAfterSwitch = "-";
    for (std::size_t i = 0; i < roles.size(); ++i) {
        MatchDetailPlayerData p;
        p.id = first + static_cast<std::int64_t>(i);
        p.name = "Giocatore " + std::to_string(p.id);
        p.teamId = (p.id - firstPlayer) % 20 + 1;
        p.roles = {roles[i]};
        p.isBenchPlayer = i >= 11;
        p.state = MatchDetailPlayerState::hasNotPlayedYet({});
        p.switchState =
            i == 2 || i == 11 ? MatchDetailPlayerSwitchState::notEvaluated : MatchDetailPlayerSwitchState::notApplicable;
        out.players.push_back(std::move(p));
    }
    return out;
}

struct Scene {
    Scene() {
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        RLM_Login::replace(1, "bench", "token", "");
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_lega = 9; });
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = 9;
        auto lineup = std::make_shared<RLM_DrovoOpzioni_OpzioniFormazioni>();
        lineup->id_lega = 9;
        lineup->switchTypeRaw = 2;
        options->opzioni_formazioni = lineup;
        auto calculation = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo>();
        calculation->id_lega = 9;
        auto bonus = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus>();
        bonus->id_lega = 9;
        bonus->portiere_imbattuto = 1;
        bonus->gol_segnato.set({3, 3, 3, 3});
        bonus->assist.set({1, 1, 1, 1});
        bonus->ammonizione.set({0.5, 0.5, 0.5, 0.5});
        calculation->bonus_malus = bonus;
        options->opzioni_calcolo = calculation;
        RealmManager::shared().saveObject(options);

        first = decoded(liveFile("1.0"));
        second = decoded(liveFile("2.0"));
    }
    std::optional<LiveResponse> decoded(const std::string& text) const {
        auto answer = LiveService().decodeResponse(text);
        if (!answer.isSuccess() || !answer.value().data || answer.value().data->players.size() != playerCount)
            return std::nullopt;
        return answer.value().data;
    }
    bool ready() const { return first && second; }

    test::TempDir folder;
    std::optional<LiveResponse> first;
    std::optional<LiveResponse> second;
    const MatchDetailTeamState home = team(firstPlayer);
    const MatchDetailTeamState away = team(firstPlayer + 100);
};

Scene& scene() {
    static Scene made;
    return made;
}

void BM_MatchDetailLiveDecode(benchmark::State& state) {
    const std::string text = liveFile("1.0");
    const LiveService service;
    if (!scene().ready()) {
        state.SkipWithError("the live file does not decode");
        return;
    }
    for (auto _ : state) {
        auto decoded = service.decodeResponse(text);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MatchDetailLiveDecode)->Unit(benchmark::kMicrosecond);

void BM_MatchDetailLivePoll(benchmark::State& state) {
    auto& s = scene();
    if (!s.ready()) {
        state.SkipWithError("the live file does not decode");
        return;
    }
    auto live = std::make_shared<LiveNetworkRepository>();
    auto teams = std::make_shared<MatchDetailTeamsDefaultRepository>();
    const MatchDetailUpdateLivePlayersUseCase merge(live, std::make_shared<MatchDetailOptionsRealmRepository>(),
                                                    std::make_shared<LeagueRealmRepository>(), teams);
    // The teams as built, before the merge and the switch are applied to them.
    teams->setFirstTeam(s.home);
    teams->setSecondTeam(s.away);
    live->update(s.first);
    const auto check = merge.execute();
    if (check.first.players.size() != 14 || check.first.players[2].id != firstPlayer + 11 ||
        check.second.players[2].id != firstPlayer + 111) {
        state.SkipWithError("the switches did not happen");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        teams->setFirstTeam(s.home);
        teams->setSecondTeam(s.away);
        flip = !flip;
        state.ResumeTiming();
        const bool changed = live->update(flip ? s.second : s.first);
        if (changed) benchmark::DoNotOptimize(merge.execute());
    }
}
BENCHMARK(BM_MatchDetailLivePoll)->Unit(benchmark::kMicrosecond);

void BM_MatchDetailLiveSameAnswer(benchmark::State& state) {
    auto& s = scene();
    if (!s.ready()) {
        state.SkipWithError("the live file does not decode");
        return;
    }
    LiveNetworkRepository live;
    live.update(s.first);
    if (live.update(s.first)) {
        state.SkipWithError("the same answer changed the store");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(live.update(s.first));
}
BENCHMARK(BM_MatchDetailLiveSameAnswer)->Unit(benchmark::kMicrosecond);

} // namespace
