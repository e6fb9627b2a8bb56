#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"

#include "Core/Network/Services/LeagueTeamsService.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

rx::Observable<rx::Void> MarketsPlayRefreshFantaTeamsUseCase::execute() const {
    std::int64_t leagueId = 0;
    if (auto realm = RealmManager::shared().realm())
        if (auto login = RLM_Login::current(realm)) leagueId = login->id_lega();
    // An empty league token: the headers carry the stored login's.
    LeagueTeamsService service(leagueId, "");
    using Reply = LeagueTeamsService::ResponseModel;
    return service.requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .catchError([](const fnd::Error&) {
            // The caller never sees the failure: an empty, successful answer.
            Reply empty;
            empty.data = std::vector<std::shared_ptr<RLM_Fantasquadre>>{};
            empty.state = 0;
            empty.success = true;
            return rx::Observable<Reply>::just(empty);
        })
        .map([](const Reply&) { return rx::Void{}; });
}

} // namespace drovo
