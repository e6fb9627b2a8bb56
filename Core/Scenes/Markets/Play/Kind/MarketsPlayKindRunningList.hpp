#pragma once
// What the bid markets' running lists share (the smart auction's auctions,
// the sealed bid's envelopes): the table with its empty
// state 300 points high over its centre, rows of automatic height over the
// shared info row and section header, and the bindings of the pull to
// refresh, the empty state and the loading overlay.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayEmptyViewModel;

// The list's table, named after its screen, on the background colour.
CORE_EXPORT std::shared_ptr<ui::TableView> marketsPlayRunningListTable(const std::string& owner);
// The empty state over the table's centre, at its width.
CORE_EXPORT std::shared_ptr<MarketsPlayEmptyView> marketsPlayRunningListEmptyView(ui::View& root, ui::TableView& table,
                                                                                 const std::string& owner);
// Rows of automatic height (88 estimated), the info row and the section header registered.
CORE_EXPORT void marketsPlayRunningListPrepare(ui::TableView& table);
// The pull to refresh on the table while `enabled`, turning while `refreshing`; the empty state; the overlay.
CORE_EXPORT void marketsPlayBindRunningList(const rx::Observable<bool>& enabled, const rx::Observable<bool>& refreshing,
                                            const rx::Observable<MarketsPlayEmptyViewModel>& empty,
                                            const rx::Observable<bool>& overlay, const std::shared_ptr<ui::TableView>& table,
                                            const std::shared_ptr<ui::RefreshControl>& control,
                                            const std::shared_ptr<MarketsPlayEmptyView>& emptyView, rx::DisposeBag& bag);

} // namespace drovo
