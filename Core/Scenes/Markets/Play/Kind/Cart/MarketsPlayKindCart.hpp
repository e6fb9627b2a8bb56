#pragma once
// The market carts' screen (the quotation and standard purchase carts, the
// standard release cart): the cart kit's layout (summary strip, the rows,
// the empty state, the confirm button), the bar shown over it, and for a cart
// of typed amounts the list's end kept above the keyboard. A kind's cart
// derives from it, gives its rows' table source and binds its model.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

struct MarketsPlayKindCartScreen {
    // The class name, also the outlets' prefix.
    const char* typeName = "";
    std::string screenName;
    // The confirm button's outlet ("purchaseButton", "releaseButton") and title.
    std::string buttonName;
    std::string buttonTitle;
    std::string title;
    ui::EdgeInsets insets;
    // Typed amounts: the list's end follows the keyboard, and the title takes the standard bar's look.
    bool hasTypedAmounts = true;
    // The bar shows on a tablet too, not only on a phone.
    bool showsBarOnTablet = false;
    // The roster carts' look: a gap of that height over the first row, the
    // list running on under the button, and the insets the list takes back
    // when the keyboard goes (else `insets`).
    double headerGap = 0;
    bool listUnderButton = false;
    std::optional<ui::EdgeInsets> insetsAfterKeyboard;
};

class CORE_EXPORT MarketsPlayKindCartController : public BaseViewController {
public:
    explicit MarketsPlayKindCartController(MarketsPlayKindCartScreen screen);
    ~MarketsPlayKindCartController() override;
    std::optional<std::string> screenName() const override { return screen_.screenName; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::shared_ptr<ui::View> summaryViewContainer;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> confirmButton;

protected:
    // The kind registers its row and gives the table its source.
    virtual void prepareRows(ui::TableView& table) = 0;
    void bindCart(const MarketsPlayCartDrawing& drawing);
    // The list's top edge under the summary; a cart with a row of its own over the list moves it.
    std::shared_ptr<ui::LayoutConstraint> tableTop_;

private:
    const MarketsPlayKindCartScreen screen_;
};

// A market cart's screen over its model (a `MarketsPlayKindCartModel`): the
// model's rows drawn by `Cell`, its outputs bound to the cart kit, the confirm
// button's taps into the model's relay. A kind names it as a thin subclass
// (its class name and screen) and instantiates it once in its own .cpp; the
// members are defined in Kind/Cart/MarketsPlayKindCartRows.hpp.
template <class ViewModel, class Cell>
class CORE_EXPORT MarketsPlayKindCartControllerOf : public MarketsPlayKindCartController {
public:
    MarketsPlayKindCartControllerOf(MarketsPlayKindCartScreen screen, std::shared_ptr<ViewModel> viewModel,
                                    rx::PublishRelay<rx::Void> confirmTaps);
    ~MarketsPlayKindCartControllerOf() override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<ViewModel> viewModel;

private:
    void prepareRows(ui::TableView& table) override;
    struct Rows;
    std::shared_ptr<Rows> rows_;
    const rx::PublishRelay<rx::Void> confirmTaps_;
};

} // namespace drovo
