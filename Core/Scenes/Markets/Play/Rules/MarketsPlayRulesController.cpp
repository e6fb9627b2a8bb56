/*
 * Shows a market's rules as a header over a grouped table, both driven by the view model.
 * registerLayout supplies the builder that creates the views and fills the controller's weak
 * outlets. viewDidLoad then registers the row classes and sets the delegate before the base class
 * goes on, and the bind methods connect sections, header content and taps. Each section row passes
 * through marketsRulesCell, which picks the cell class by kind, while the delegate reads the same
 * data source to size and title the section headers. The cells build their own constraints and are
 * refilled through configure on reuse.
 */
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Labels/TitleSmall.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// A round's dates one under the other at the start, its roles at the end.
void marketsPlayLayOutRoundRow(ui::View& content, const std::vector<std::shared_ptr<ui::Label>>& dates, ui::View& roles,
                               std::source_location where = std::source_location::current()) {
    // The source location defaults to the caller's, because default arguments are evaluated at the
    // call. Constraints made here therefore carry the cell constructor's position, not this
    // helper's.
    layout::Constraints constraints;
    // The date placed last. It is null only for the first one, which hangs 12 from the top while
    // later ones hang 6 below their predecessor. It is dereferenced after the loop, so dates must
    // not be empty.
    ui::View* above = nullptr;
    for (const auto& date : dates) {
        // Rebuilds the list with this date's constraints appended. Nothing is active until the
        // single activate call below, so the row is never laid out half constrained.
        constraints = layout::join({
            constraints,
            layout::edgesTo(*date, content, {0, 16, 0, 0}, layout::edges::leading, where),
            above ? layout::below(*date, *above, 6, where)
                  : layout::edgesTo(*date, content, {12, 0, 0, 0}, layout::edges::top, where).front(),
            layout::atMost(date->trailingAnchor(), roles.leadingAnchor(), -8, where),
        });
        above = date.get();
    }
    layout::activate({
        constraints,
        layout::edgesTo(*above, content, {0, 0, 12, 0}, layout::edges::bottom, where),
        layout::edgesTo(roles, content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY, where),
        // At the badges' own width, as high as a badge.
        layout::heightOf(roles, 22, layout::required, where),
    });
}

} // namespace

MarketsPlayRulesSectionHeader::MarketsPlayRulesSectionHeader() {
    label = marketsPlayFramedOutlet<TitleSmall>(*contentView(), "MarketsPlayRulesSectionHeader.label", {});
    // Insets read top, leading, bottom, trailing. In the 34 that the delegate gives a titled
    // section, 8 above and 4 below leave 22 for the label.
    layout::pin(label, *contentView(), {8, 16, 4, 16});
}

MarketsPlayRulesBasicCell::MarketsPlayRulesBasicCell() {
    auto& content = *contentView();
    titleLabel = marketsPlayFramedOutlet<TitleSmall>(content, "MarketsPlayRulesBasicCell.titleLabel", {});
    titleLabel->numberOfLines = 0;
    valueLabel = marketsPlayFramedOutlet<LabelLarge>(content, "MarketsPlayRulesBasicCell.valueLabel", {});
    valueLabel->textAlignment = ui::TextAlignment::right;
    descriptionLabel = marketsPlayFramedOutlet<LabelLarge>(content, "MarketsPlayRulesBasicCell.descriptionLabel", {});
    descriptionLabel->numberOfLines = 0;
    // The title and its value on one line, the description under them in as many lines as it needs.
    titleLabel->setContentCompressionResistancePriority(ui::LayoutPriority::defaultLow, ui::LayoutConstraintAxis::horizontal);
    // Spare width goes to the gap between the two labels, which is only bounded below at 8. When
    // width is short the title wraps before the value is cut, because its resistance to
    // compression is lower.
    valueLabel->setContentHuggingPriority(ui::LayoutPriority::defaultHigh, ui::LayoutConstraintAxis::horizontal);
    // A row taller than its texts (its fitting rounds up) gives the rest to the title's line.
    descriptionLabel->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::vertical);
    // edgesTo returns a list, and with a single edge requested its first entry is the constraint
    // wanted. It is kept as a member because configure turns it on and off for the life of the
    // cell.
    descriptionBottom_ = layout::edgesTo(*descriptionLabel, content, {0, 0, 8, 0}, layout::edges::bottom).front();
    titleBottom_ = layout::edgesTo(*titleLabel, content, {0, 0, 8, 0}, layout::edges::bottom).front();
    // Until the first configure both bottoms are active and demand different heights. Being below
    // required, this one yields to the description's.
    titleBottom_->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*titleLabel, content, {8, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::atLeast(valueLabel->leadingAnchor(), titleLabel->trailingAnchor(), 8),
        layout::edgesTo(*valueLabel, content, {0, 0, 0, 16}, layout::edges::trailing),
        layout::equal(valueLabel->firstBaselineAnchor(), titleLabel->firstBaselineAnchor()),
        layout::edgesTo(*descriptionLabel, content, {0, 16, 0, 16}, layout::edges::sides),
        layout::below(*descriptionLabel, *titleLabel, 6),
        titleBottom_,
        descriptionBottom_,
    });
}

// Every property is written on each call, as a dequeued cell may last have shown a row with other
// texts or the opposite description state.
void MarketsPlayRulesBasicCell::configure(const MarketsPlayRulesBasicCellViewModel& model) {
    titleLabel->setText(model.title);
    valueLabel->setText(model.value);
    // Hiding a view doesn't remove its constraints, so this line alone would leave the row with
    // the empty space of the description. The switch of bottoms below closes it.
    descriptionLabel->setHidden(model.isDescriptionHidden);
    descriptionLabel->setText(model.description);
    // One bottom at a time: the title's, kept beside the description's, would squeeze it below nothing.
    titleBottom_->setActive(model.isDescriptionHidden);
    // Going from shown to hidden, both bottoms are active for a moment, as the title's is switched
    // on first. Its lower priority keeps that from being a conflict.
    descriptionBottom_->setActive(!model.isDescriptionHidden);
}

MarketsPlayRulesSmartAuctionRoundCell::MarketsPlayRulesSmartAuctionRoundCell() {
    auto& content = *contentView();
    endRoundTimeLabel =
        marketsPlayFramedOutlet<LabelLarge>(content, "MarketsPlayRulesSmartAuctionRoundCell.endRoundTimeLabel", {});
    // The frame is only a starting size: the row's constraints fix the height at 22 and place the
    // view by its trailing edge and centre.
    rolesView = std::make_shared<MarketsCreateWizardRoundsRolesView>(ui::Rect{0, 0, 200, 24});
    content.addSubview(rolesView);
    marketsPlayLayOutRoundRow(content, {endRoundTimeLabel}, *rolesView);
}

void MarketsPlayRulesSmartAuctionRoundCell::configure(const MarketsPlayRulesSmartAuctionRoundCellViewModel& model) {
    endRoundTimeLabel->setText(model.formattedDate);
    // The roles view wants a vector. Copying from the set gives the roles in the enum's order
    // without repeats, so equal sets show their badges in the same order.
    rolesView->configure(std::vector<MarketsPlayerRole>(model.roles.begin(), model.roles.end()));
}

MarketsPlayRulesSealedBidRoundCell::MarketsPlayRulesSealedBidRoundCell() {
    auto& content = *contentView();
    startRoundTimeLabel =
        marketsPlayFramedOutlet<LabelLarge>(content, "MarketsPlayRulesSealedBidRoundCell.startRoundTimeLabel", {});
    endRoundTimeLabel = marketsPlayFramedOutlet<LabelLarge>(content, "MarketsPlayRulesSealedBidRoundCell.endRoundTimeLabel", {});
    rolesView = std::make_shared<MarketsCreateWizardRoundsRolesView>(ui::Rect{0, 0, 200, 24});
    content.addSubview(rolesView);
    // The order of this list is the order on screen, so start comes above end. Both labels and the
    // roles view are already in the content view, as activation requires.
    marketsPlayLayOutRoundRow(content, {startRoundTimeLabel, endRoundTimeLabel}, *rolesView);
}

void MarketsPlayRulesSealedBidRoundCell::configure(const MarketsPlayRulesSealedBidRoundCellViewModel& model) {
    startRoundTimeLabel->setText(model.formattedStartDate);
    endRoundTimeLabel->setText(model.formattedEndDate);
    rolesView->configure(std::vector<MarketsPlayerRole>(model.roles.begin(), model.roles.end()));
}

MarketsPlayRulesQuotationPurchasesCell::MarketsPlayRulesQuotationPurchasesCell() {
    label = marketsPlayFramedOutlet<TitleSmall>(*contentView(), "MarketsPlayRulesQuotationPurchasesCell.label", {});
    layout::pin(label, *contentView(), {16, 16, 16, 16});
    // Set once at construction: the row has no model, so marketsRulesCell dequeues it without
    // configuring it.
    label->setText(localizedString("markets_play.rules.quotation_purchases.title"));
}

// ---- screen

namespace {

using MarketsRulesDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayRulesSection>;

// The data source's cell factory. It reads only the payload that belongs to the row's kind, so the
// other members may hold defaults. A new kind needs a case here and its class registered in
// viewDidLoad.
std::shared_ptr<ui::TableViewCell> marketsRulesCell(MarketsRulesDataSource&, ui::TableView& table, ui::IndexPath path,
                                                    const MarketsPlayRulesCellType& row) {
    using K = MarketsPlayRulesCellType::Kind;
    switch (row.kind) {
    case K::basic: return marketsPlayConfiguredRow<MarketsPlayRulesBasicCell>(table, path, row.basicModel);
    case K::smartAuctionRound:
        return marketsPlayConfiguredRow<MarketsPlayRulesSmartAuctionRoundCell>(table, path, row.smartAuctionRoundModel);
    case K::sealedBidRound:
        return marketsPlayConfiguredRow<MarketsPlayRulesSealedBidRoundCell>(table, path, row.sealedBidRoundModel);
    // Leaves the switch for the dequeue below, which takes no model. A value outside the enum
    // would end there too, so each path returns a cell.
    case K::quotationPurchases: break;
    }
    return table.dequeue<MarketsPlayRulesQuotationPurchasesCell>(MarketsPlayRulesQuotationPurchasesCell::typeName, path);
}

// Headers and footers of the sections; the data source's sections are read at each question.
class MarketsRulesTableDelegate : public ui::TableViewDelegate {
public:
    // Holds the source weakly, so the delegate doesn't prolong its life. The controller's State
    // owns both.
    explicit MarketsRulesTableDelegate(std::weak_ptr<MarketsRulesDataSource> source) : source_(std::move(source)) {}
    std::optional<double> heightForHeader(ui::TableView&, int section) override {
        auto type = sectionType(section);
        // Must use the same test as viewForHeader, or a title would be squeezed into a height of 1
        // or an untitled section would get an empty band of 34.
        return type && type->kind == MarketsPlayRulesSectionType::Kind::header ? 34.0 : 1.0;
    }
    // The same for each section, with or without a title, so the space between sections comes from
    // the headers and rows.
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0.1; }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override {
        auto type = sectionType(section);
        // An untitled section and an unknown index end the same way, with no view, which matches
        // the height of 1 given above.
        if (!type || type->kind != MarketsPlayRulesSectionType::Kind::header) return nullptr;
        auto header = std::dynamic_pointer_cast<MarketsPlayRulesSectionHeader>(
            table.dequeueReusableHeaderFooterView(MarketsPlayRulesSectionHeader::typeName));
        // The cast gives null if nothing of this class was dequeued, and the table then gets no
        // header view. The title is set on every call because the view is reused.
        if (header) header->label->setText(type->title);
        return header;
    }

private:
    // Looks the section up afresh, so a reload can't leave an old title behind. It returns nothing
    // when the source is gone or the index is out of range: with 3 sections, indices 0 to 2 give a
    // type and 3 gives none. The size is cast to int so that the comparison is signed.
    std::optional<MarketsPlayRulesSectionType> sectionType(int section) const {
        auto source = source_.lock();
        if (!source || section < 0 || section >= static_cast<int>(source->sectionModels().size())) return std::nullopt;
        return source->sectionAt(section).model;
    }
    std::weak_ptr<MarketsRulesDataSource> source_;
};

} // namespace

// ---- header

MarketsPlayRulesHeaderView::MarketsPlayRulesHeaderView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsPlayRulesHeaderView";
    imageContainer = marketsPlayNamed<ui::View>("MarketsPlayRulesHeaderView.imageContainer");
    // Half of the 56 side set below, which makes the square a circle. The two numbers have to
    // change together.
    imageContainer->layer().cornerRadius = 28;
    imageView = marketsPlayNamed<pictoran::DownloadableImageView>("MarketsPlayRulesHeaderView.imageView", ui::Rect{});
    imageContainer->addSubview(imageView);
    headerLabel = marketsPlayNamed<TitleMedium>("MarketsPlayRulesHeaderView.headerLabel");
    subHeaderLabel = marketsPlayNamed<LabelMedium>("MarketsPlayRulesHeaderView.subHeaderLabel");
    // All three views go into this holder before the constraints are activated. The texts start at
    // 16 + 56 + 12 = 84 from its leading edge, beside the icon, and both stop at least 16 before
    // the trailing one.
    auto content = layout::contentHolder(*this);
    content->addSubview(imageContainer);
    content->addSubview(headerLabel);
    content->addSubview(subHeaderLabel);
    // The kind's round icon, then the name over the kind's text.
    layout::activate({
        layout::edgesTo(*imageContainer, *content, {16, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*imageContainer, 56, 56),
        layout::centersOn(*imageView, *imageContainer),
        layout::sizeOf(*imageView, 32, 32),
        layout::after(*headerLabel, *imageContainer, 12),
        layout::edgesTo(*headerLabel, *content, {18, 0, 0, 0}, layout::edges::top),
        layout::atMost(headerLabel->trailingAnchor(), content->trailingAnchor(), -16),
        layout::edgesTo(*subHeaderLabel, *headerLabel, {}, layout::edges::leading),
        layout::below(*subHeaderLabel, *headerLabel, 4),
        layout::atMost(subHeaderLabel->trailingAnchor(), content->trailingAnchor(), -16),
    });
}

// Can be called again with another model, since it overwrites every property it uses, including a
// glyph left from the last call.
void MarketsPlayRulesHeaderView::configure(const MarketsPlayRulesHeaderViewModel& model) {
    imageContainer->setBackgroundColor(model.color);
    // The kind's glyph in an ink that reads on the market's colour.
    auto glyph = ui::Image::named(model.imageName);
    // Template rendering makes the image take the tint set below instead of its own colours. The
    // check covers a name with no image, in which case the view is given none and only the
    // coloured circle shows.
    if (glyph) glyph = glyph->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    imageView->image = glyph;
    // Derived from the same colour as the circle, so the two stay in step when the model's colour
    // changes.
    imageView->setTintColor(readableInk(model.color));
    imageView->accessibilityLabel = model.imageName;
    headerLabel->setText(model.header);
    subHeaderLabel->setText(model.subHeader);
}

// ---- screen

struct MarketsPlayRulesController::State {
    // Owned here for the controller's lifetime. The delegate refers to the source only weakly, so
    // without this member titles and header heights could fall back to those of an unknown
    // section.
    std::shared_ptr<MarketsRulesDataSource> dataSource;
    std::shared_ptr<MarketsRulesTableDelegate> delegate;
};

MarketsPlayRulesController::MarketsPlayRulesController(std::shared_ptr<MarketsPlayRulesViewModelBase> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    // Built in the constructor so both exist before the view loads. The source comes first because
    // the delegate is made from it.
    state_->dataSource = std::make_shared<MarketsRulesDataSource>(marketsRulesCell);
    state_->delegate = std::make_shared<MarketsRulesTableDelegate>(state_->dataSource);
}

// Defaulted here, where State is a complete type, since destroying the pointer to it needs its
// definition.
MarketsPlayRulesController::~MarketsPlayRulesController() = default;

// Dereferences the model without a check, as the bind methods do, so the controller must be given
// a non-null one.
std::optional<std::string> MarketsPlayRulesController::screenName() const { return viewModel->analyticsIdentifier(); }

void MarketsPlayRulesController::viewDidLoad() {
    // The rows' kinds are known before the first sections arrive.
    if (auto table = tableView.lock()) {
        // Together with the call two lines down this covers the four classes marketsRulesCell can
        // dequeue. A class missing here could not be dequeued by its name.
        marketsPlayRegisterRows<MarketsPlayRulesBasicCell, MarketsPlayRulesQuotationPurchasesCell>(*table);
        table->registerHeaderFooterClass<MarketsPlayRulesSectionHeader>(MarketsPlayRulesSectionHeader::typeName);
        marketsPlayRegisterRows<MarketsPlayRulesSmartAuctionRoundCell, MarketsPlayRulesSealedBidRoundCell>(*table);
        table->setDelegate(state_->delegate);
    }
    BaseXIBController::viewDidLoad();
    marketsPlayApplyStandardAppearance(navigationItem());
}

void MarketsPlayRulesController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Done at each appearance, not once at loading, so a bar that was hidden while another screen
    // was in front is shown again. Outside a navigation controller there is nothing to do.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MarketsPlayRulesController::bindOutputs() {
    // Each emission of the view model's sections goes to the shared data source, the one the
    // delegate reads, so rows and headers describe the same sections. The subscription lives as
    // long as the dispose bag.
    if (auto table = tableView.lock())
        disposeBag.insert(ui::bindSections(viewModel->dataSource().asObservable(), table, state_->dataSource));
    // Read once when binding, not observed: a later change of the header's content would need
    // another configure call.
    if (auto header = headerView.lock()) header->configure(viewModel->headerViewModel());
}

void MarketsPlayRulesController::bindInputs() {
    // A tap passes on the whole row value, kind and payload, and what it leads to is left to the
    // view model. The controller doesn't filter by kind, so rows without an action are reported
    // too.
    if (auto table = tableView.lock())
        disposeBag.insert(table->modelSelected<MarketsPlayRulesCellType>().bind(viewModel->selectedCell()));
}

void MarketsPlayRulesController::registerLayout() {
    // Registered under the same typeName that the constructor hands to the base class, which is
    // how the builder is matched to the controller. It has to run before a controller of this type
    // loads its view.
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayRulesController>(
        typeName, [](MarketsPlayRulesController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto header = std::make_shared<MarketsPlayRulesHeaderView>();
            auto table = marketsPlayNamed<ui::TableView>("MarketsPlayRules.tableView", ui::Rect{}, ui::TableViewStyle::grouped);
            table->setBackgroundColor(ui::Color::clear());
            layout::selfSizingRows(*table, 72);
            // The header under the bars, the rules below it down to the screen's bottom.
            namespace e = layout::edges;
            layout::pinToSafeArea(header, *root, {}, e::top | e::sides);
            layout::pinToSafeArea(table, *root, {}, e::sides | e::bottom);
            // The height of 88 is the icon's 56 with 16 above and 16 below. The table starts where
            // the header ends, so a change to the icon's size or inset has to be carried over
            // here.
            layout::activate({
                layout::heightOf(*header, 88),
                layout::below(*table, *header),
            });
            // The outlets are weak and the local pointers end with this function, so the view tree
            // under root is what keeps both views alive. If an outlet were left unset, viewDidLoad
            // and the bind methods would skip their work on it without a sign.
            owner.headerView = header;
            owner.tableView = table;
            return root;
        });
}

} // namespace drovo
