#pragma once
// The rules screen of a running market: the header (the kind's icon on the
// market's colour, the name, the kind's sentence) over a table of rule rows
// in sections; a titled section's header is 34 points, an untitled one's 1,
// every footer 0.1. Pushed on a phone, presented in its own stack elsewhere.
// The section header and the four row kinds are built in code (identifiers
// "<Class>.<outlet>") and reused under their class names.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class MarketsPlayRulesViewModelBase;
class TitleSmall;
struct MarketsPlayRulesHeaderViewModel;
struct MarketsPlayRulesBasicCellViewModel;
struct MarketsPlayRulesSmartAuctionRoundCellViewModel;
struct MarketsPlayRulesSealedBidRoundCellViewModel;

class CORE_EXPORT MarketsPlayRulesSectionHeader : public ui::TableViewHeaderFooterView {
public:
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
    std::shared_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
};

class CORE_EXPORT MarketsPlayRulesSealedBidRoundCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRulesSealedBidRoundCell";
    MarketsPlayRulesSealedBidRoundCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRulesSealedBidRoundCellViewModel& model);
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

class CORE_EXPORT MarketsPlayRulesHeaderView : public ui::View {
public:
    explicit MarketsPlayRulesHeaderView(ui::Rect frame = {0, 0, 390, 120});
    void configure(const MarketsPlayRulesHeaderViewModel& model);
    std::shared_ptr<ui::View> imageContainer;
    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<TitleMedium> headerLabel;
    std::shared_ptr<LabelMedium> subHeaderLabel;
};

class CORE_EXPORT MarketsPlayRulesController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRulesController";
    explicit MarketsPlayRulesController(std::shared_ptr<MarketsPlayRulesViewModelBase> viewModel);
    ~MarketsPlayRulesController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override;
    static void registerLayout();

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<MarketsPlayRulesHeaderView> headerView;
    const std::shared_ptr<MarketsPlayRulesViewModelBase> viewModel;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
