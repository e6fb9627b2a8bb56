// What the line-up editor adds to the switch engine when it asks which bench
// players may come in: the worst Velandra input (eleven starters holding three
// roles each, twelve on the bench, formation change allowed) through
// availableSwitchPlayers, which reads the line-up, maps identifiers and roles
// and makes a new engine per call; next to the bare engine call on the same
// records in the same run. The line-up is a real data model over a stored
// league in a temporary data folder.
#include <benchmark/benchmark.h>

#include <memory>
#include <variant>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailability.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Tresk/TreskSwitch.hpp"
#include "support/TempDir.hpp"

namespace {

using drovo::FormationPlayer;
using drovo::PlayerRole;
using R = PlayerRole;

// Ids stay small and unique per player, and the name and image name are derived from them: id 20
// becomes "Giocatore 20" with image "20". Roles are taken by value and moved in, so a caller's
// table is copied once and stays usable.
FormationPlayer benchPlayer(std::int64_t id, std::vector<PlayerRole> roles) {
    FormationPlayer p;
    p.id = id;
    p.name = "Giocatore " + std::to_string(id);
    p.roles = std::move(roles);
    p.realTeam = "Squadra";
    p.teamA = "AAA";
    p.teamB = "BBB";
    p.sampleImageName = std::to_string(id);
    p.version = "1";
    return p;
}

// "442" with every outfield starter holding three roles.
std::vector<FormationPlayer> worstStarters() {
    // Rows run goalkeeper, four defenders, four midfielders, two forwards, which is what "442"
    // needs. The row index is also the field slot, so moving a row changes who stands where and
    // who is being switched.
    const std::vector<std::vector<R>> roles{
        {R::Por},           {R::Ds, R::Dd, R::Dc}, {R::Dc, R::B, R::Ds}, {R::Dc, R::B, R::Dd}, {R::Dd, R::Ds, R::E},
        {R::E, R::W, R::M}, {R::C, R::M, R::T},    {R::M, R::C, R::E},   {R::E, R::W, R::T},   {R::A, R::Pc, R::W},
        {R::A, R::Pc, R::T}};
    std::vector<FormationPlayer> players;
    // Index plus one gives ids 1 to 11, so row 5 is player 6, the number the direct engine calls
    // below pass as a literal.
    for (std::size_t i = 0; i < roles.size(); ++i) players.push_back(benchPlayer(static_cast<int>(i) + 1, roles[i]));
    return players;
}

std::vector<FormationPlayer> worstBench() {
    // Twelve rows, to agree with totalePanchinari and with the 12 given to the model's make.
    const std::vector<std::vector<R>> roles{
        {R::E, R::W}, {R::Dc, R::B},       {R::M, R::C},       {R::A, R::Pc},        {R::T, R::W},        {R::Ds, R::Dd},
        {R::Por},     {R::E, R::Dd, R::W}, {R::C, R::T, R::M}, {R::Dc, R::Ds, R::B}, {R::Pc, R::A, R::T}, {R::W, R::E, R::M}};
    std::vector<FormationPlayer> players;
    // Ids start at 20 and end at 31, clear of the starters' 1 to 11, so an id names one player
    // across both lists.
    for (std::size_t i = 0; i < roles.size(); ++i) players.push_back(benchPlayer(static_cast<int>(i) + 20, roles[i]));
    return players;
}

// Translates a player to the engine's form by mapping each role to its Velandra identifier in the
// same order. The id is narrowed to 32 bits, which loses nothing for the ids 1 to 31 used here.
tresk::SoccerPlayerTresk engineRecord(const FormationPlayer& p) {
    std::vector<std::int32_t> roles;
    for (PlayerRole role : p.roles) roles.push_back(drovo::roleIdentifier(role, drovo::LeagueType::velandra));
    return {static_cast<std::int32_t>(p.id), std::move(roles)};
}

// A stored Velandra league in a private data folder and the line-up on it.
struct LineupFixture {
    // The order matters: the data folder is pointed at the temporary one before the first record
    // is written, the login exists before its league is set, and the options are stored before the
    // model is made.
    LineupFixture() {
        drovo::LeagueInfo::shared().setLeagueType(drovo::LeagueType::velandra);
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        drovo::RLM_Login::replace(1, "bench", "token", "");
        auto realm = drovo::RealmManager::shared().realm();
        // League 9 is the key that ties the login to the options and line-up records below; all of
        // them must carry the same number.
        drovo::RealmManager::updateFields(*realm, [&] { drovo::RLM_Login::current(realm)->id_lega = 9; });
        auto options = std::make_shared<drovo::RLM_DrovoOpzioni>();
        options->id_lega = 9;
        auto lineup = std::make_shared<drovo::RLM_DrovoOpzioni_OpzioniFormazioni>();
        lineup->id_lega = 9;
        lineup->moduli.set({"442", "433", "4231"});
        lineup->totalePanchinari = 12;
        lineup->switchTypeRaw = 3;
        options->opzioni_formazioni = lineup;
        drovo::RealmManager::shared().saveObject(options);

        auto made = drovo::SetLineupFieldBenchDataModel::make(7, 42, 12, false);
        // On failure the model stays null and both record lists stay empty; the comparing
        // benchmark tests for the null model and skips.
        if (made.isFailure()) return;
        model = made.value();
        model->changeModule("442");
        const auto starters = worstStarters();
        for (std::size_t i = 0; i < starters.size(); ++i) model->placeOnField(starters[i], {0, static_cast<int>(i)});
        const auto reserves = worstBench();
        for (std::size_t i = 0; i < reserves.size(); ++i) model->placeOnBench(reserves[i], {0, static_cast<int>(i)});
        // Index 5 is player 6 with roles E, W and M. The literal 6 in the engine calls must follow
        // if another starter is chosen.
        model->setSwitchFieldPlayer(starters[5]);
        for (const auto& p : starters) startersRecords.push_back(engineRecord(p));
        // The bench is read back from the model instead of from the local list, so the engine is
        // given the players the model really holds.
        for (const auto& p : model->bench()->allPlayers()) benchRecords.push_back(engineRecord(p));
    }

    // Declared first, so it is destroyed last, after the model that was made over its contents.
    drovo::test::TempDir folder;
    std::shared_ptr<drovo::SetLineupFieldBenchDataModel> model;
    std::vector<tresk::SoccerPlayerTresk> startersRecords;
    std::vector<tresk::SoccerPlayerTresk> benchRecords;
};

LineupFixture& fixture() {
    // Built on the first call and then shared by both benchmarks and their repeated runs, so
    // storing the league is never part of a timed loop.
    static LineupFixture shared;
    return shared;
}

void BM_AvailableSwitchPlayers(benchmark::State& state) {
    auto& f = fixture();
    if (!f.model) {
        state.SkipWithError("no line-up");
        return;
    }
    // Kept in a named variable because the pointer taken below points into it.
    const auto answer = drovo::availableSwitchPlayers(*f.model, true);
    // The player 6 and "442" repeat what the fixture set on the model. Change them together, here
    // and in the bare benchmark, or the two sides answer different questions.
    const auto bare =
        tresk::TreskSwitch().getAvailableSoccerPlayersInVelandraMode(6, "442", f.startersRecords, f.benchRecords, true, false);
    const auto* full = std::get_if<drovo::SetLineupSwitchAvailablePlayersState::Full>(&answer.value());
    // Both pointers are tested before they are followed, and any answer other than the Full
    // alternative also ends the run, so no time is reported for unequal work.
    if (!full || !bare.data() || full->players != *bare.data()) {
        state.SkipWithError("the editor's answer differs from the engine's");
        return;
    }
    for (auto _ : state) {
        auto out = drovo::availableSwitchPlayers(*f.model, true);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_AvailableSwitchPlayers)->Unit(benchmark::kMicrosecond);

// Passes the same arguments as the comparison above and makes a new engine in each iteration, as
// the editor's path does, so the difference between the two times is the editor's share.
void BM_BareTreskSwitch(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto out = tresk::TreskSwitch().getAvailableSoccerPlayersInVelandraMode(6, "442", f.startersRecords, f.benchRecords, true,
                                                                                false);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BareTreskSwitch)->Unit(benchmark::kMicrosecond);

} // namespace
