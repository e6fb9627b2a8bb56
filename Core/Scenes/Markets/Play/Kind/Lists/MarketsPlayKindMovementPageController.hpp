#pragma once
// A page of one team's or one player's movements.
#include <functional>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPage.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayMovementDetailHeader;

class CORE_EXPORT MarketsPlayKindMovementPageController : public BaseXIBController {
public:
    explicit MarketsPlayKindMovementPageController(MarketsPlayKindMovementPageScreen screen);
    ~MarketsPlayKindMovementPageController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

    const std::shared_ptr<ui::TableView> tableView;
    const std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayMovementDetailHeader> tableViewHeader;

protected:
    // The rows' cells, heights and source, before the footer and the header.
    virtual void setupRows() = 0;
    // The bar's title.
    virtual std::string pageTitle() const { return {}; }
    // Reaching the bottom of the table asks `next` for the next page.
    void bindNextPage(std::function<void()> next);

    const MarketsPlayKindMovementPageScreen screen_;
};

} // namespace drovo
