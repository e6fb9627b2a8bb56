/*
 * Builds what the editor view model feeds on: the saved line-up from the server, the deadline
 * countdown and the roster rows. Both streams do nothing until someone subscribes. The answer
 * changes the shared data model before it is passed on, so a subscriber finds the model already
 * filled with the line-up it receives.
 */
#include "Core/Scenes/SetLineup/Editor/SetLineupStreams.hpp"

#include "Core/Helper/Rx/CatchShowingToast.hpp"
#include "Core/Manager/Timer/TimerDate.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/Services/ViewFormationService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

rx::Observable<std::shared_ptr<const CurrentFormation>> currentFormation(
    const SetLineupGetRequest& request, const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel) {
    using Loaded = std::shared_ptr<const CurrentFormation>;
    const ViewFormationService service(request, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
    // Held weakly so that a pending request does not keep the model alive. If the model is gone
    // when the answer comes, the load is skipped but the line-up is still emitted.
    std::weak_ptr<SetLineupFieldBenchDataModel> weakModel = dataModel;
    return catchShowingToast(service.requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main()))
        .take(1)
        .catchErrorJustComplete()
        .compactMap([](const ViewFormationService::ResponseModel& response) -> std::optional<Loaded> {
            // Both the optional and the pointer inside it are tested, because the load below
            // dereferences the pointer.
            if (!response.data || !*response.data) return std::nullopt;
            return Loaded(*response.data);
        })
        .doOnNext([weakModel](const Loaded& loaded) {
            if (auto model = weakModel.lock()) model->load(*loaded);
        })
        .share();
}

rx::Observable<TimerDate> deadlineCountdown() {
    // The first tick comes at once, so the countdown does not stay blank for a second.
    return rx::Observable<std::int64_t>::timer(rx::Duration(0), rx::Duration(1),
                                               rx::ConcurrentDispatchQueueScheduler::make(dispatch::QoS::utility))
        .compactMap([](std::int64_t) { return TimerManager::shared().setLineupDeadlineTimer(); })
        .observeOn(rx::MainScheduler::instance())
        .share();
}

std::vector<ChoosePlayerSection> rosterSections(const CurrentFormation& formation,
                                                const rx::PublishRelay<std::int64_t>& statistics) {
    std::vector<SetLineupChoosePlayerCellPtr> rows;
    for (const auto& player : formation.players) {
        auto row = std::make_shared<SetLineupChoosePlayerCellViewModel>(player, true, false);
        row->playerStatisticsSelected.asObservable().bind(statistics);
        rows.push_back(std::move(row));
    }
    return {ChoosePlayerSection{{ChoosePlayerSectionModel::Kind::notSelected, false}, std::move(rows)}};
}

} // namespace drovo
