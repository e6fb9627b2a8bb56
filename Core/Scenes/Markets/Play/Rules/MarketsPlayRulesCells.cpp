/*
 * Builds the rules table's cells and section header in code and fills them from their view models.
 * Each constructor creates the labels, adds them to the content view and activates constraints
 * that run from its top to its bottom, so the content sets the row's height. configure then only
 * replaces texts and roles, and in the basic cell switches which label ends the row. The two round
 * cells share one layout helper, which differs for them only in the number of dates.
 */
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesTypes.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/TitleSmall.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// Creates a label of the concrete type asked for and adds it to the parent before returning it, so
// callers can constrain it to the parent straight away. Callers pass an empty frame, because the
// constraints place the label.
template <class L>
std::shared_ptr<L> marketsRulesLabel(ui::View& parent, const std::string& id, ui::Rect frame) {
    auto label = std::make_shared<L>(frame);
    label->accessibilityIdentifier = id;
    parent.addSubview(label);
    return label;
}

// A round's dates one under the other at the start, its roles at the end.
void marketsPlayLayOutRoundRow(ui::View& content, const std::vector<std::shared_ptr<ui::Label>>& dates, ui::View& roles) {
    // Expects at least one date, since the last one is dereferenced after the loop to close the
    // row. With labels 16 high, one date gives a row of 12 + 16 + 12 = 40, and two give 12 + 16 +
    // 6 + 16 + 12 = 62.
    std::vector<ui::LayoutConstraintPtr> constraints;
    ui::View* above = nullptr;
    for (const auto& date : dates) {
        constraints.push_back(date->leadingAnchor().constraintEqualTo(content.leadingAnchor(), 16));
        constraints.push_back(above ? date->topAnchor().constraintEqualTo(above->bottomAnchor(), 6)
                                    : date->topAnchor().constraintEqualTo(content.topAnchor(), 12));
        // An upper bound, not an equality: a short date keeps its own width, and a long one stops
        // 8 before the role badges instead of running under them.
        constraints.push_back(date->trailingAnchor().constraint(roles.leadingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual));
        above = date.get();
    }
    // Ties the last date to the bottom edge. Without it nothing would link the dates to the row's
    // height.
    constraints.push_back(above->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -12));
    constraints.push_back(roles.trailingAnchor().constraintEqualTo(content.trailingAnchor(), -16));
    constraints.push_back(roles.centerYAnchor().constraintEqualTo(content.centerYAnchor()));
    // At the badges' own width, as high as a badge.
    constraints.push_back(roles.heightAnchor().constraintEqualToConstant(22));
    ui::LayoutConstraint::activate(constraints);
}

} // namespace

MarketsPlayRulesSectionHeader::MarketsPlayRulesSectionHeader() {
    // The label is stored as a plain ui::Label, as the table's delegate only needs to set its
    // text.
    label = marketsRulesLabel<TitleSmall>(*contentView(), "MarketsPlayRulesSectionHeader.label", {});
    markets_layout::pin(label, *contentView(), {8, 16, 4, 16});
}

MarketsPlayRulesBasicCell::MarketsPlayRulesBasicCell() {
    auto& content = *contentView();
    titleLabel = marketsRulesLabel<TitleSmall>(content, "MarketsPlayRulesBasicCell.titleLabel", {});
    titleLabel->numberOfLines = 0;
    valueLabel = marketsRulesLabel<LabelLarge>(content, "MarketsPlayRulesBasicCell.valueLabel", {});
    valueLabel->textAlignment = ui::TextAlignment::right;
    descriptionLabel = marketsRulesLabel<LabelLarge>(content, "MarketsPlayRulesBasicCell.descriptionLabel", {});
    descriptionLabel->numberOfLines = 0;
    // The title and its value on one line, the description under them in as many lines as it needs.
    titleLabel->setContentCompressionResistancePriority(ui::LayoutPriority::defaultLow, ui::LayoutConstraintAxis::horizontal);
    // The value holds to the width of its text, while the title, with its low resistance to
    // compression, gives way first and wraps, as its number of lines is not limited.
    valueLabel->setContentHuggingPriority(ui::LayoutPriority::defaultHigh, ui::LayoutConstraintAxis::horizontal);
    descriptionBottom_ = descriptionLabel->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -8);
    titleBottom_ = titleLabel->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -8);
    // Both bottoms are active from construction until the first configure, and they can't both
    // hold while the description lies under the title. The lower priority lets the title's give
    // way instead of conflicting.
    titleBottom_->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*titleLabel, content, {8, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        valueLabel->leadingAnchor().constraint(titleLabel->trailingAnchor(), 8, ui::LayoutRelation::greaterThanOrEqual),
        valueLabel->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -16),
        valueLabel->firstBaselineAnchor().constraintEqualTo(titleLabel->firstBaselineAnchor()),
        layout::edgesTo(*descriptionLabel, content, {0, 16, 0, 16}, layout::edges::sides),
        descriptionLabel->topAnchor().constraintEqualTo(titleLabel->bottomAnchor(), 6),
        titleBottom_,
        descriptionBottom_,
    });
}

// Sets every label and both bottoms each time, because a reused cell still holds the previous
// row's state. With a title 20 high and a description 32 high the row takes 8 + 20 + 6 + 32 + 8 =
// 74, and with the description hidden 8 + 20 + 8 = 36.
void MarketsPlayRulesBasicCell::configure(const MarketsPlayRulesBasicCellViewModel& model) {
    titleLabel->setText(model.title);
    valueLabel->setText(model.value);
    descriptionLabel->setHidden(model.isDescriptionHidden);
    descriptionLabel->setText(model.description);
    // One bottom at a time: the title's, kept beside the description's, would squeeze it below nothing.
    titleBottom_->setActive(model.isDescriptionHidden);
    descriptionBottom_->setActive(!model.isDescriptionHidden);
}

MarketsPlayRulesSmartAuctionRoundCell::MarketsPlayRulesSmartAuctionRoundCell() {
    auto& content = *contentView();
    endRoundTimeLabel =
        marketsRulesLabel<LabelLarge>(content, "MarketsPlayRulesSmartAuctionRoundCell.endRoundTimeLabel", {});
    rolesView = std::make_shared<MarketsCreateWizardRoundsRolesView>(ui::Rect{0, 0, 200, 24});
    // The roles view has to be in the content view before the layout helper runs, since
    // constraints can only be activated between views that share an ancestor.
    content.addSubview(rolesView);
    marketsPlayLayOutRoundRow(content, {endRoundTimeLabel}, *rolesView);
}

void MarketsPlayRulesSmartAuctionRoundCell::configure(const MarketsPlayRulesSmartAuctionRoundCellViewModel& model) {
    endRoundTimeLabel->setText(model.formattedDate);
    // The model's set is turned into an ordered list first, so the badges' order comes from that
    // helper and not from the cell.
    rolesView->configure(marketsPlayRulesSortedRoles(model.roles));
}

MarketsPlayRulesSealedBidRoundCell::MarketsPlayRulesSealedBidRoundCell() {
    auto& content = *contentView();
    startRoundTimeLabel =
        marketsRulesLabel<LabelLarge>(content, "MarketsPlayRulesSealedBidRoundCell.startRoundTimeLabel", {});
    endRoundTimeLabel = marketsRulesLabel<LabelLarge>(content, "MarketsPlayRulesSealedBidRoundCell.endRoundTimeLabel", {});
    rolesView = std::make_shared<MarketsCreateWizardRoundsRolesView>(ui::Rect{0, 0, 200, 24});
    content.addSubview(rolesView);
    marketsPlayLayOutRoundRow(content, {startRoundTimeLabel, endRoundTimeLabel}, *rolesView);
}

void MarketsPlayRulesSealedBidRoundCell::configure(const MarketsPlayRulesSealedBidRoundCellViewModel& model) {
    startRoundTimeLabel->setText(model.formattedStartDate);
    endRoundTimeLabel->setText(model.formattedEndDate);
    rolesView->configure(marketsPlayRulesSortedRoles(model.roles));
}

MarketsPlayRulesQuotationPurchasesCell::MarketsPlayRulesQuotationPurchasesCell() {
    label = marketsRulesLabel<TitleSmall>(*contentView(), "MarketsPlayRulesQuotationPurchasesCell.label", {});
    markets_layout::pin(label, *contentView(), {16, 16, 16, 16});
    // The text is fixed, so it is set once here. There is no configure, and a reused cell needs no
    // update.
    label->setText(localizedString("markets_play.rules.quotation_purchases.title"));
}

} // namespace drovo
