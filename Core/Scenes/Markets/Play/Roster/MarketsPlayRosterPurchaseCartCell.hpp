#pragma once
// One row of a roster cart (the purchase cart, the release carts, the
// standard market's release cart): the player's badge, name and club, the
// under-age badge, the amount field and the remove button. The row changes no
// cart state: it reports what the user did on the cart's action relay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class TextField;
} // namespace ui

namespace drovo {

class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayRosterAmountFieldDelegate;
class MarketsPlayUnderView;
class TitleMedium;

// Built in code (identifiers "<Class>.<outlet>"), dequeued under its class name.
class CORE_EXPORT MarketsPlayRosterPurchaseCartCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseCartCell";
    MarketsPlayRosterPurchaseCartCell();
    ~MarketsPlayRosterPurchaseCartCell() override;
    std::string className() const override { return typeName; }
    // A new subscription bag (the previous row's remove binding goes), the
    // photo reset, no row model.
    void prepareForReuse() override;
    void configure(const MarketsPlayRosterPurchaseCartCellViewModel& model);
    // The keyboard toolbar's "done": ends editing of the amount field.
    void dismissTextField();

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerName;
    std::shared_ptr<LabelMedium> teamName;
    std::shared_ptr<ui::TextField> playerValueTextField;
    std::shared_ptr<ui::Button> tappableButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::optional<MarketsPlayRosterPurchaseCartCellViewModel> viewModel;

protected:
    // The outlets named after `owner`, a cart's own row class.
    explicit MarketsPlayRosterPurchaseCartCell(const char* owner);

private:
    void endEditing(std::optional<std::int64_t> value);
    rx::DisposeBag disposeBag_;
    std::shared_ptr<MarketsPlayRosterAmountFieldDelegate> amountDelegate_;
};

} // namespace drovo
