/*
 * Declares the views the rules table shows, each a thin holder of labels that its constructor lays
 * out and configure fills. The classes with a configure method take their view model by const
 * reference, so forward declarations are enough here and the heavier headers are left to the
 * implementation. Outlets are public for the code that fills or inspects them, while the basic
 * cell keeps its two switching constraints private.
 */
#pragma once
// The rules table's section header and its four row kinds, built in code
// (identifiers "<Class>.<outlet>") and reused under their class names.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
// Only declared, as shared_ptr members don't need a complete type. Code that calls methods on a
// label must include its header itself.
class Label;
class LayoutConstraint;
}

namespace drovo {

class LabelLarge;
class MarketsCreateWizardRoundsRolesView;
class TitleSmall;
struct MarketsPlayRulesBasicCellViewModel;
struct MarketsPlayRulesSmartAuctionRoundCellViewModel;
struct MarketsPlayRulesSealedBidRoundCellViewModel;

class CORE_EXPORT MarketsPlayRulesSectionHeader : public ui::TableViewHeaderFooterView {
public:
    // Serves as the reuse identifier when the table dequeues the header, and className returns the
    // same string, so the two can't drift apart.
    static constexpr const char* typeName = "MarketsPlayRulesSectionHeader";
    MarketsPlayRulesSectionHeader();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> label;
};

class CORE_EXPORT MarketsPlayRulesBasicCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRulesBasicCell";
    MarketsPlayRulesBasicCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRulesBasicCellViewModel& model);
    std::shared_ptr<TitleSmall> titleLabel;
    std::shared_ptr<LabelLarge> valueLabel;
    // Stays in the view tree even when hidden, so configure must also switch the constraint that
    // ends the row.
    std::shared_ptr<LabelLarge> descriptionLabel;

private:
    // The row ends under the description while it shows, else under the title.
    std::shared_ptr<ui::LayoutConstraint> descriptionBottom_, titleBottom_;
};

class CORE_EXPORT MarketsPlayRulesSmartAuctionRoundCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRulesSmartAuctionRoundCell";
    MarketsPlayRulesSmartAuctionRoundCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRulesSmartAuctionRoundCellViewModel& model);
    std::shared_ptr<ui::Label> endRoundTimeLabel;
    // Takes a list of roles, not the model's set, so configure converts before handing them over.
    std::shared_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
};

class CORE_EXPORT MarketsPlayRulesSealedBidRoundCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRulesSealedBidRoundCell";
    MarketsPlayRulesSealedBidRoundCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRulesSealedBidRoundCellViewModel& model);
    // Start lies above end in the row: the constructor passes the two labels to the layout helper
    // in that order.
    std::shared_ptr<ui::Label> startRoundTimeLabel;
    std::shared_ptr<ui::Label> endRoundTimeLabel;
    std::shared_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
};

// Its text and look are its own.
class CORE_EXPORT MarketsPlayRulesQuotationPurchasesCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRulesQuotationPurchasesCell";
    MarketsPlayRulesQuotationPurchasesCell();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> label;
};

} // namespace drovo
