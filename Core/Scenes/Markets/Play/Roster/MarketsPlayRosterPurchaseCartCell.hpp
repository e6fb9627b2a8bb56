#pragma once
// One row of a roster cart (the purchase cart, the release carts, the
// standard market's release cart): the player's badge, name and club, the
// under-age badge, the amount field and the remove button. The row changes no
// cart state: it reports what the user did on the cart's action relay.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Button;
class TextField;
} // namespace ui

namespace drovo {

class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;
struct MarketsPlayGenericFreeAgent;
struct MarketsPlayer;

// What a cart row reports: take a player out, or the amount its field now
// holds (none: empty or not a number).
struct CORE_EXPORT MarketsPlayRosterPurchaseCartActions {
    enum class Kind { removePlayer, changeValue };
    Kind kind = Kind::removePlayer;
    std::int64_t playerId = 0;
    std::optional<std::int64_t> value;

    static MarketsPlayRosterPurchaseCartActions removePlayer(std::int64_t id);
    static MarketsPlayRosterPurchaseCartActions changeValue(std::int64_t playerId, std::optional<std::int64_t> value);
    bool operator==(const MarketsPlayRosterPurchaseCartActions&) const = default;
};

using MarketsPlayRosterPurchaseCartActionRelay = std::shared_ptr<rx::PublishRelay<MarketsPlayRosterPurchaseCartActions>>;

struct CORE_EXPORT MarketsPlayRosterPurchaseCartCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The player's club by name.
    std::string teamName;
    // The amount in the field; none shows "-".
    std::optional<std::int64_t> playerValue;
    std::int64_t playerId = 0;
    // The cart's relay, shared by all its rows.
    MarketsPlayRosterPurchaseCartActionRelay playerCellAction;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // A free agent of the purchase cart. The badge's disc is "onSurface" at
    // 5 %; the under-age badge (not highlighted) for a player at most
    // `underAgeLimit` years old, none without a limit.
    MarketsPlayRosterPurchaseCartCellViewModel(const MarketsPlayGenericFreeAgent& player,
                                               std::optional<std::int64_t> value, bool isVelandra,
                                               MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
    // A roster player of the release carts, by the same rule.
    MarketsPlayRosterPurchaseCartCellViewModel(const MarketsPlayer& player, std::optional<std::int64_t> value,
                                               bool isVelandra, MarketsPlayRosterPurchaseCartActionRelay action,
                                               std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayRosterPurchaseCartCellViewModel&) const = default;
};

// The amount field of the cart rows (a cost, a release value): digits only,
// 0 to 999 without leading zeros, "-" for no amount. The field never takes a
// change as typed: the delegate works out the new text and writes it itself.
class CORE_EXPORT MarketsPlayRosterAmountField {
public:
    MarketsPlayRosterAmountField() = delete;

    // What the field shows for an amount: its decimal form, "-" for none.
    static std::string text(std::optional<std::int64_t> amount);
    // The text after replacing `length` bytes at `location` of `current` (none:
    // the field holds no text) with `replacement`; none for no text.
    // Typing keeps the digits of the whole new text while they stay below
    // 1000, else restarts with the typed digits alone when they fit, else
    // leaves the text as it was; a letter alone gives "0". Deleting drops the
    // last digit wherever the caret is.
    static std::optional<std::string> textAfterChange(const std::optional<std::string>& current, std::size_t location,
                                                      std::size_t length, const std::string& replacement);
    // The amount a text holds at the end of editing: none for no text, "-" or
    // a text that is not a whole number.
    static std::optional<std::int64_t> value(const std::optional<std::string>& text);
};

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
