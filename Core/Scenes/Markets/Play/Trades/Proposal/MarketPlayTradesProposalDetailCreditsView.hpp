#pragma once
// A side's credits of a trade proposal, typed in or shown.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// The credits control of one side of a proposal: an add button, a text field
// while typing and the amount of a stored proposal. While composing, an amount
// on one side disables the other side's control, so credits sit on one side at
// most. The field takes whole numbers of at least 1 and writes its own text.
class CORE_EXPORT MarketPlayTradesProposalDetailCreditsView : public ui::View, public ui::TextFieldDelegate {
public:
    // `name` is its identifier and the prefix of its parts' ("<name>.textField"),
    // so the credits of a proposal's two sides can be told apart.
    explicit MarketPlayTradesProposalDetailCreditsView(const std::string& name = "MarketPlayTradesProposalDetailCreditsView");
    static std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> make(
        const std::string& name = "MarketPlayTradesProposalDetailCreditsView");
    void configure(const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model);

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
