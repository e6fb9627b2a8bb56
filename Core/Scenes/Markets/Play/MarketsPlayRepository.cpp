/*
 * Reads players from the local store and converts them to the market screens' models, and asks the
 * back-end to reload the league's teams. Single look-ups share one helper, while the list look-up
 * runs one query and puts the results back in the order asked for. Store problems and request
 * failures do not reach the caller as errors: a look-up answers none, and the reload still
 * delivers its value.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"

#include <unordered_map>

#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriPrice.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerStored.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// Null stands for both a store that cannot be opened and an unknown identifier, so callers need a
// single check.
std::shared_ptr<RLM_Calciatori> marketsPlayStoredPlayer(std::int64_t id) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<RLM_Calciatori>(odb::PropertyValue(id));
}

} // namespace

std::optional<MarketsPlayer> RealmMarketsPlayRepository::player(std::int64_t id) const {
    auto stored = marketsPlayStoredPlayer(id);
    if (!stored) return std::nullopt;
    return MarketsPlayer::fromRealmPlayer(*stored);
}

std::vector<std::optional<MarketsPlayer>> RealmMarketsPlayRepository::players(const std::vector<std::int64_t>& ids) const {
    // Sized up front with empty entries, so even the early return below gives one entry per
    // identifier.
    std::vector<std::optional<MarketsPlayer>> out(ids.size());
    auto realm = RealmManager::shared().realm();
    if (!realm) return out;
    // One query for all of them (its rows are read together) and the league's credits once for every price.
    const double budget = storedPlayerPriceBudget();
    // Keyed by identifier so the result does not depend on the order of the query's rows. For ids
    // 7, 3, 7 with only 7 stored, the answer is player, none, player: a repeated identifier is
    // filled each time.
    std::unordered_map<std::int64_t, MarketsPlayer> found;
    for (const auto& stored : RLM_Calciatori::players(ids, realm))
        if (stored) found.emplace(stored->id(), marketsPlayerFromStored(*stored, budget));
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (auto player = found.find(ids[i]); player != found.end()) out[i] = player->second;
    return out;
}

std::optional<MarketsPlayGenericFreeAgent> RealmMarketsPlayRepository::freeAgent(std::int64_t id, bool isVelandra) const {
    auto stored = marketsPlayStoredPlayer(id);
    if (!stored) return std::nullopt;
    return MarketsPlayGenericFreeAgent(*stored, isVelandra);
}

rx::Observable<rx::Void> MarketsPlayRefreshFantaTeamsUseCase::execute() const {
    std::int64_t leagueId = 0;
    if (auto realm = RealmManager::shared().realm())
        if (auto login = RLM_Login::current(realm)) leagueId = login->id_lega();
    // An empty league token: the headers carry the stored login's.
    LeagueTeamsService service(leagueId, "");
    using Reply = LeagueTeamsService::ResponseModel;
    // The error is caught before the mapping to Void, so a failure still becomes one value. The
    // substitute reply's contents are dropped by that mapping; only its arrival matters to the
    // caller.
    return service.requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .catchError([](const fnd::Error&) {
            // The caller never sees the failure: an empty, successful answer.
            Reply empty;
            empty.data = std::vector<std::shared_ptr<RLM_Fantasquadre>>{};
            empty.state = 0;
            empty.success = true;
            return rx::Observable<Reply>::just(empty);
        })
        .mapToVoid();
}

} // namespace drovo
