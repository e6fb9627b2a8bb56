#pragma once
// The parts both cart screens share: the summary strip, the rows, the empty
// state, the confirm button; the toast pops the screen after a success.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlaySummaryView;
class PrimaryLargeWithShadowButton;

class CORE_EXPORT MarketsPlayRosterCartController : public BaseXIBController {
public:
    MarketsPlayRosterCartController(const char* typeName, std::string title, std::string buttonTitle);
    ~MarketsPlayRosterCartController() override;
    void loadView() override;
    void viewDidLoad() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> confirmButton;
    std::shared_ptr<ui::View> header;

protected:
    void bindCart(const rx::Observable<std::vector<MarketsPlayRosterPurchaseCartCellViewModel>>& rows,
                  const rx::Observable<MarketsPlaySummaryViewModel>& summary, const rx::Observable<bool>& enabled,
                  const rx::Observable<MarketsPlayEmptyViewModel>& empty, const rx::Observable<bool>& activity,
                  const rx::Observable<MarketsPlayRosterCartToast>& toasts);
    double bottomInset_ = 80;
    // The list's top edge under the summary; a cart with a row of its own over the list moves it.
    std::shared_ptr<ui::LayoutConstraint> tableTop_;

private:
    std::string typeName_;
    std::string title_;
    std::string buttonTitle_;
    struct Rows;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
