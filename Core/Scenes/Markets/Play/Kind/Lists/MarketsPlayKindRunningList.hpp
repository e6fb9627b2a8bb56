#pragma once
// What the bid markets' running lists share (the smart auction's auctions,
// the sealed bid's envelopes): the screen with its table and empty state
// 300 points high over the table's centre, rows of automatic height over the
// shared info row and section header, a reload at every appearance, on a
// pull and when the application comes back, and the bindings of the pull to
// refresh, the empty state and the loading overlay.
#include <functional>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class TableViewDataSource;
class TableViewDelegate;
} // namespace ui

namespace drovo {

struct MarketsPlayEmptyViewModel;

// The pull to refresh on the table while `enabled`, turning while `refreshing`; the empty state; the overlay.
CORE_EXPORT void marketsPlayBindRunningList(const rx::Observable<bool>& enabled, const rx::Observable<bool>& refreshing,
                                            const rx::Observable<MarketsPlayEmptyViewModel>& empty,
                                            const rx::Observable<bool>& overlay, const std::shared_ptr<ui::TableView>& table,
                                            const std::shared_ptr<ui::RefreshControl>& control,
                                            const std::shared_ptr<MarketsPlayEmptyView>& emptyView, rx::DisposeBag& bag);

} // namespace drovo
