#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesBasicCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesSealedBidRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesSmartAuctionRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesTypes.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/TitleSmall.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

template <class L>
std::shared_ptr<L> marketsRulesLabel(ui::View& parent, const std::string& id, ui::Rect frame) {
    auto label = std::make_shared<L>(frame);
    label->accessibilityIdentifier = id;
    parent.addSubview(label);
    return label;
}

} // namespace

MarketsPlayRulesSectionHeader::MarketsPlayRulesSectionHeader() {
    setFrame({0, 0, 390, 34});
    label = marketsRulesLabel<ui::Label>(*this, "MarketsPlayRulesSectionHeader.label", {16, 8, 358, 22});
}

MarketsPlayRulesBasicCell::MarketsPlayRulesBasicCell() {
    setFrame({0, 0, 390, 72});
    auto& content = *contentView();
    titleLabel = marketsRulesLabel<TitleSmall>(content, "MarketsPlayRulesBasicCell.titleLabel", {16, 8, 220, 22});
    valueLabel = marketsRulesLabel<LabelLarge>(content, "MarketsPlayRulesBasicCell.valueLabel", {240, 8, 134, 22});
    descriptionLabel =
        marketsRulesLabel<LabelLarge>(content, "MarketsPlayRulesBasicCell.descriptionLabel", {16, 36, 358, 28});
}

void MarketsPlayRulesBasicCell::configure(const MarketsPlayRulesBasicCellViewModel& model) {
    titleLabel->setText(model.title);
    valueLabel->setText(model.value);
    descriptionLabel->setHidden(model.isDescriptionHidden);
    descriptionLabel->setText(model.description);
}

MarketsPlayRulesSmartAuctionRoundCell::MarketsPlayRulesSmartAuctionRoundCell() {
    setFrame({0, 0, 390, 56});
    auto& content = *contentView();
    endRoundTimeLabel =
        marketsRulesLabel<ui::Label>(content, "MarketsPlayRulesSmartAuctionRoundCell.endRoundTimeLabel", {16, 16, 150, 22});
    rolesView = std::make_shared<MarketsCreateWizardRoundsRolesView>(ui::Rect{174, 16, 200, 24});
    content.addSubview(rolesView);
}

void MarketsPlayRulesSmartAuctionRoundCell::configure(const MarketsPlayRulesSmartAuctionRoundCellViewModel& model) {
    endRoundTimeLabel->setText(model.formattedDate);
    rolesView->configure(marketsPlayRulesSortedRoles(model.roles));
}

MarketsPlayRulesSealedBidRoundCell::MarketsPlayRulesSealedBidRoundCell() {
    setFrame({0, 0, 390, 72});
    auto& content = *contentView();
    startRoundTimeLabel =
        marketsRulesLabel<ui::Label>(content, "MarketsPlayRulesSealedBidRoundCell.startRoundTimeLabel", {16, 8, 150, 22});
    endRoundTimeLabel =
        marketsRulesLabel<ui::Label>(content, "MarketsPlayRulesSealedBidRoundCell.endRoundTimeLabel", {16, 36, 150, 22});
    rolesView = std::make_shared<MarketsCreateWizardRoundsRolesView>(ui::Rect{174, 24, 200, 24});
    content.addSubview(rolesView);
}

void MarketsPlayRulesSealedBidRoundCell::configure(const MarketsPlayRulesSealedBidRoundCellViewModel& model) {
    startRoundTimeLabel->setText(model.formattedStartDate);
    endRoundTimeLabel->setText(model.formattedEndDate);
    rolesView->configure(marketsPlayRulesSortedRoles(model.roles));
}

MarketsPlayRulesQuotationPurchasesCell::MarketsPlayRulesQuotationPurchasesCell() {
    setFrame({0, 0, 390, 56});
    label = marketsRulesLabel<ui::Label>(*contentView(), "MarketsPlayRulesQuotationPurchasesCell.label", {16, 16, 358, 22});
    label->setText(localizedString("markets_play.rules.quotation_purchases.title"));
}

} // namespace drovo
