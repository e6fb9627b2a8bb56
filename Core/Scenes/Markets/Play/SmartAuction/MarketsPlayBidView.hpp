#pragma once
// The bid entry and automatic-bid blocks, built in code (accessibility
// identifiers "<View>.<outlet>"). Each writes its field's text itself by its
// own typing rule and hands the value to its model when editing ends; each
// configure drops the bindings of the model shown before.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
class ScrollView;
} // namespace ui

namespace drovo {

// The bid screens' close button: the cross in the screen's text colour.
CORE_EXPORT void marketsPlayBidScreenCloseButton(ui::Button& button);
// The bid screens' scroll view keeps room below its content for the button, and the
// keyboard's height more while the keyboard shows.
CORE_EXPORT void marketsPlayBidScreenPrepareScroll(const std::weak_ptr<ui::ScrollView>& scroll);
CORE_EXPORT void marketsPlayBidScreenFollowKeyboard(const std::weak_ptr<ui::ScrollView>& scroll, double keyboardHeight,
                                                    double duration);

class CheckBoxButton;
class LabelLarge;
class LabelMedium;
class TitleMedium;
class MarketsPlayBidViewModel;
class MarketsPlayAutoBidViewModel;

// The bid field's text after a change: digits only, at least `floor`
// (0, or 1 where 0 is not accepted); deleting drops the last digit wherever
// the caret is and may leave the field empty.
CORE_EXPORT std::string marketsPlayBidFieldText(const std::string& current, ui::TextRange range,
                                                const std::string& replacement, std::int64_t floor);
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
