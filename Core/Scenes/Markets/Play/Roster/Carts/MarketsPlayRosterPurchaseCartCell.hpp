#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// The delegate of an amount field: applies the rule above to every change
// and reports the amount when editing ends.
class CORE_EXPORT MarketsPlayRosterAmountFieldDelegate final : public ui::TextFieldDelegate {
public:
    using EndEditing = std::function<void(std::optional<std::int64_t>)>;
    explicit MarketsPlayRosterAmountFieldDelegate(EndEditing onEndEditing) : onEndEditing_(std::move(onEndEditing)) {}

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;

private:
    EndEditing onEndEditing_;
};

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
