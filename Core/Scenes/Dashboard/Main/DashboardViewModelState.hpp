/*
 * Gathers what the dashboard view model keeps alive between calls: its dependencies, the relays
 * that take events in, and the observables and drivers that carry values out.
 */
#pragma once
// The dashboard view model's relays and streams, shared by its .cpp files.
#include <memory>
#include <vector>

#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardSections.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct DashboardViewModel::State {
    Dependencies dependencies;
    ui::UserInterfaceIdiom idiom = ui::UserInterfaceIdiom::phone;
    rx::PublishRelay<DashboardCollectionCellType> selectedCell;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<std::shared_ptr<const ui::Image>> share;
    DashboardRelays relays;
    // Seeded with a value, so a new subscriber gets one event at once, before any refresh has
    // finished.
    rx::BehaviorRelay<rx::Void> refreshedDataReady{rx::Void{}};
    rx::Observable<LeagueSessionInfo> context;
    rx::Observable<LiveInfo> liveInfo;
    rx::Observable<std::vector<DashboardNewsCellViewModel>> articles;
    rx::Driver<std::vector<DashboardSection>> dataSource;
    rx::Driver<bool> isRefreshing;
    // Declared last and so destroyed first: subscriptions end before the relays and streams above
    // go away.
    rx::DisposeBag disposeBag;
};

} // namespace drovo
