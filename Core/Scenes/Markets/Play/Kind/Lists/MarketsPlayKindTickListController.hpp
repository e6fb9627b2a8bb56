/*
 * Joins a look, `MarketsPlayKindTickListScreen`, to the streams and relays of a
 * `MarketsPlayKindTickListModel`, so lists that differ only in those two values can share one
 * screen class. Both are handed over at construction and stay fixed for the controller's life. The
 * views are public outlets that the controller co-owns.
 */
#pragma once
// The screen of the lists in which the user ticks roster players to release them.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickList.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayKindTickListController : public BaseXIBController {
public:
    MarketsPlayKindTickListController(MarketsPlayKindTickListScreen screen, MarketsPlayKindTickListModel model);
    ~MarketsPlayKindTickListController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> searchContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::Button> releaseButton;
    // None where the button sits beside the search.
    std::shared_ptr<ui::View> releaseButtonContainer;

private:
    const MarketsPlayKindTickListScreen screen_;
    const MarketsPlayKindTickListModel model_;
    // Only declared here, so what the screen keeps while it runs can change without touching this
    // header. A `shared_ptr` may hold a type that is still incomplete.
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
