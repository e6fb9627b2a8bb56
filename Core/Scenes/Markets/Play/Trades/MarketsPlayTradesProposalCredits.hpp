#pragma once
// The credits control of one side of a proposal: an add button, a text field
// while typing and the amount of a stored proposal. While composing, an amount
// on one side disables the other side's control, so credits sit on one side at
// most. The field takes whole numbers of at least 1 and writes its own text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
}

namespace drovo {

class LabelLarge;
class TitleLarge;

struct MarketPlayTradesProposalDetailCreditsViewState {
    enum class Kind { filled, existing, enabled, disabled, filling };
    Kind kind = Kind::enabled;
    // Only for filled and existing.
    std::int64_t amount = 0;

    static MarketPlayTradesProposalDetailCreditsViewState filled(std::int64_t n) { return {Kind::filled, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState existing(std::int64_t n) { return {Kind::existing, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState enabled() { return {Kind::enabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState disabled() { return {Kind::disabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState filling() { return {Kind::filling, 0}; }
    bool operator==(const MarketPlayTradesProposalDetailCreditsViewState& other) const {
        if (kind != other.kind) return false;
        return (kind != Kind::filled && kind != Kind::existing) || amount == other.amount;
    }
};

class CORE_EXPORT MarketPlayTradesProposalDetailCreditsViewModel {
public:
    using State = MarketPlayTradesProposalDetailCreditsViewState;
    // Not editable: the stored amount, read-only. Editable: starts from the
    // other side's flag (true disables).
    MarketPlayTradesProposalDetailCreditsViewModel(std::int64_t credits, bool isEditable,
                                                   rx::Observable<bool> isOtherCreditsFilled, bool isSender);

    const rx::PublishRelay<rx::Void> addCreditsTapped;
    const rx::PublishRelay<std::int64_t> creditsInserted;
    const rx::PublishRelay<rx::Void> removeCreditsTapped;
    const std::string buttonTitle;
    // Delivered on the main queue.
    rx::Observable<State> state() const;

private:
    std::shared_ptr<rx::Observable<State>> state_;
};

class CORE_EXPORT MarketPlayTradesProposalDetailCreditsView : public ui::View, public ui::TextFieldDelegate {
public:
    // `name` is its identifier and the prefix of its parts' ("<name>.textField"),
    // so the credits of a proposal's two sides can be told apart.
    explicit MarketPlayTradesProposalDetailCreditsView(const std::string& name = "MarketPlayTradesProposalDetailCreditsView");
    static std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> make(
        const std::string& name = "MarketPlayTradesProposalDetailCreditsView");
    void configure(const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model);

    // The field's text after an edit of `range` by `replacement`, or none when
    // the edit changes nothing. Ranges count bytes of the current text.
    static std::optional<std::string> editedText(const std::string& current, ui::TextRange range,
                                                 const std::string& replacement);

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    void dismissTextField();

    std::weak_ptr<ui::View> buttonContainer;
    std::weak_ptr<ui::View> buttonView;
    std::weak_ptr<LabelLarge> buttonDescriptionLabel;
    std::weak_ptr<ui::Button> button;
    std::weak_ptr<ui::View> textFieldContainer;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::Button> removeCreditsButton;
    std::weak_ptr<ui::View> creditsContainer;
    std::weak_ptr<TitleLarge> creditsLabel;
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel> viewModel;

private:
    void apply(const MarketPlayTradesProposalDetailCreditsViewState& state);
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
