#pragma once
// The bid entry and automatic-bid blocks, built in code (accessibility
// identifiers "<View>.<outlet>"). Each writes its field's text itself by its
// own typing rule and hands the value to its model when editing ends; each
// configure drops the bindings of the model shown before.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidKindItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// The two entry blocks every bidding screen embeds: the amount with its
// minimum and the team's credits, and the optional automatic-bid ceiling.
// They know nothing of the network; the owning screen reads `bid` and
// `autoBidValue` when the user confirms, and their errors to enable its
// button. Colours are named colours resolved for light.
class CORE_EXPORT MarketsPlayAutoBidViewModel {
public:
    // `currentBid` is the bid entry's `bid`; a recorded ceiling starts the block on with it.
    MarketsPlayAutoBidViewModel(rx::BehaviorRelay<std::int64_t> currentBid, const rx::Observable<std::int64_t>& availableCredits,
                                std::optional<std::int64_t> recordedAutoBid);

    // Absent while off or with an empty field.
    rx::BehaviorRelay<std::optional<std::int64_t>> autoBidValue;
    // Proposed when switched on; 0: the current bid plus 1.
    rx::BehaviorRelay<std::int64_t> valueToStart;
    rx::BehaviorRelay<bool> isActive;
    rx::BehaviorRelay<std::int64_t> currentBid;

    const rx::Observable<std::int64_t> availableCredits;
    // noValue, underMinimum, overBudget or none; the latest replayed while observed.
    rx::Observable<MarketsPlayBidError> error;
    // The value put into the field each time the block is switched on.
    rx::Observable<std::int64_t> initialValue;
    rx::Driver<bool> isDisabledContainerHidden;
    rx::Driver<bool> isTextFieldContainerHidden;
    // Clear when acceptable, else "error".
    rx::Driver<ui::Color> textFieldContainerBorderColor;

    // The ceiling a request carries: 0 for none.
    std::int64_t requestValue() const { return autoBidValue.value().value_or(0); }

private:
    rx::DisposeBag disposeBag_;
};

// What a market taking bids tells its entry blocks: a smart-auction or sealed-bid item.
using MarketsPlayBidItem = MarketsPlayKindBidKindItem;

struct CORE_EXPORT MarketsPlayColoredText {
    std::string text;
    ui::Color color;
    bool operator==(const MarketsPlayColoredText&) const = default;
};

class CORE_EXPORT MarketsPlayBidViewModel {
public:
    MarketsPlayBidViewModel(const rx::Observable<std::int64_t>& availableCredits, std::int64_t minimumBid,
                            const MarketsPlayBidItem& item, bool isRaise);

    // The amount entered; starts at the minimum.
    rx::BehaviorRelay<std::int64_t> bid;
    // "Rilancio" when raising, else "Base d'asta"; the sealed-bid offer writes its own.
    std::string bidTitle;
    const bool isRaise;
    const std::int64_t minimumBid;

    const rx::Observable<std::int64_t> availableCredits;
    // underMinimum, overBudget or none; the latest replayed while observed.
    rx::Observable<MarketsPlayBidError> error;
    // "Crediti totali: <n>", "error" when over budget, else "primary".
    rx::Driver<MarketsPlayColoredText> availableCreditsDescription;
    // The minimum with the starting-bid rule on a second line, or the raise
    // prompt; "error" under the minimum, else "onSurface" at 0.5.
    rx::Driver<MarketsPlayColoredText> bidDescription;
    // "primary" when acceptable, else "error".
    rx::Driver<ui::Color> bidContainerBorderColor;

    // "Valore minimo <n> crediti\r(<rule>)".
    static std::string minimumText(std::int64_t minimumBid, const MarketsStartingBid& rule);
};

// Whether the screens' confirm button may be enabled with these errors.
CORE_EXPORT bool marketsPlayBidAllowsConfirm(MarketsPlayBidError bidError, MarketsPlayBidError autoBidError);

// The bid screens' close button: the cross in the screen's text colour.
CORE_EXPORT void marketsPlayBidScreenCloseButton(ui::Button& button);
// The bid screens' scroll view keeps room below its content for the button, and the
// keyboard's height more while the keyboard shows.
CORE_EXPORT void marketsPlayBidScreenPrepareScroll(const std::weak_ptr<ui::ScrollView>& scroll);
CORE_EXPORT void marketsPlayBidScreenFollowKeyboard(const std::weak_ptr<ui::ScrollView>& scroll, double keyboardHeight,
                                                    double duration);

// The bid field's text after a change: digits only, at least `floor`
// (0, or 1 where 0 is not accepted); deleting drops the last digit wherever
// the caret is and may leave the field empty.
CORE_EXPORT std::string marketsPlayBidFieldText(const std::string& current, ui::TextRange range, const std::string& replacement,
                                                std::int64_t floor);
// The ceiling field's text after a change: digits only, no lower limit,
// empty when nothing is left or the digits do not fit.
CORE_EXPORT std::string marketsPlayAutoBidFieldText(const std::string& current, ui::TextRange range,
                                                    const std::string& replacement);

class CORE_EXPORT MarketsPlayBidView : public ui::View, public ui::TextFieldDelegate {
public:
    explicit MarketsPlayBidView(ui::Rect frame = {});
    ~MarketsPlayBidView() override;

    void configure(const std::shared_ptr<MarketsPlayBidViewModel>& model);
    // The keyboard's done button: ends editing, which hands the amount over.
    void dismissTextField();

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    // The view answers its field's questions once it is held (added to a
    // parent or configured).
    void didMoveToSuperview() override;

    std::shared_ptr<TitleMedium> bidTitleLabel;
    std::shared_ptr<LabelMedium> bidDescriptionLabel;
    std::shared_ptr<ui::View> bidContainer;
    std::shared_ptr<ui::TextField> bidTextField;
    std::shared_ptr<LabelMedium> availableCreditsLabel;
    // The sealed-bid offer turns it off before use: 0 then becomes 1.
    bool canEnterZero = true;
    std::shared_ptr<MarketsPlayBidViewModel> viewModel;

private:
    std::int64_t floor() const { return canEnterZero ? 0 : 1; }
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayAutoBidView : public ui::View, public ui::TextFieldDelegate {
public:
    explicit MarketsPlayAutoBidView(ui::Rect frame = {});
    ~MarketsPlayAutoBidView() override;

    void configure(const std::shared_ptr<MarketsPlayAutoBidViewModel>& model);
    void dismissTextField();

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    void didMoveToSuperview() override;

    std::shared_ptr<CheckBoxButton> checkBox;
    std::shared_ptr<TitleMedium> autobidTitleLabel;
    std::shared_ptr<LabelMedium> autobidDescriptionLabel;
    std::shared_ptr<ui::View> disabledContainer;
    std::shared_ptr<LabelLarge> disabledLabel;
    std::shared_ptr<ui::View> textFieldContainer;
    std::shared_ptr<ui::TextField> textField;
    std::shared_ptr<MarketsPlayAutoBidViewModel> viewModel;

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
