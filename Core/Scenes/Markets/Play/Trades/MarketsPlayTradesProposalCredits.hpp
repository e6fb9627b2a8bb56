#pragma once
// The credits control of one side of a proposal: an add button, a text field
// while typing and the amount of a stored proposal. While composing, an amount
// on one side disables the other side's control, so credits sit on one side at
// most. The field takes whole numbers of at least 1 and writes its own text.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailCreditsViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailCreditsViewState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Button;
}

namespace drovo {

class LabelLarge;
class TitleLarge;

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
