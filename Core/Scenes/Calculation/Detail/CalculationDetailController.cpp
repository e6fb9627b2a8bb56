/*
 * Builds the league day screen and follows the view model's streams. The data source makes a bonus
 * or default-grade cell for each row, while viewForHeader takes the section headers from the same
 * section models, so both see the same list. The warning view sits in the table's header, whose
 * height follows the warning state, and shows either the calculated icon or the ring. Taps on the
 * section headers and the bottom button go back as relay events. loadView must run before the bind
 * methods, which skip views that do not exist.
 */
#include "Core/Scenes/Calculation/Detail/CalculationDetailController.hpp"

#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/Scenes/Calculation/CalculationTableScreen.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TableViewSectionedAnimatedDataSource.hpp"

namespace drovo {

namespace {
// The room the warning takes above the sections while it shows.
constexpr double calculationDetailHeaderHeight = 80;
// A section's header stands this far in from the screen's sides, its title
// and button a further 12 in from its own.
constexpr double calculationDetailSectionInset = 16;
constexpr double calculationDetailSectionPadding = 12;
// A row's names stand 16 in from its start, its 44-point remove button 16
// in from its end: the names move in under the header's title, the button
// under the header's 40-point one, centre on centre.
constexpr double calculationDetailRowStartInset = calculationDetailSectionInset + calculationDetailSectionPadding - 16;
// The header button's centre is 16 + 12 + 20 = 48 from the screen's end and the row button's is 16
// + 22 = 38 from the row's end, so the row moves in by 10. At the start the sum is 16 + 12 - 16 =
// 12.
constexpr double calculationDetailRowEndInset =
    calculationDetailSectionInset + calculationDetailSectionPadding + 40.0 / 2 - (16 + 44.0 / 2);
} // namespace

namespace {

std::shared_ptr<ui::Label> calculationDetailLabel(ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

} // namespace

// --- section header

CalculationDetailSectionHeader::CalculationDetailSectionHeader(ui::FromNib nib, ui::Rect frame)
    : XIBUITableViewHeaderFooterView(nib, frame), tapRecognizer(std::make_shared<ui::TapGestureRecognizer>()) {
    // The target captures the relay and not the header, so the recognizer the header owns does not
    // point back at it.
    auto relay = tapped_;
    tapRecognizer->addTarget([relay](ui::GestureRecognizer&) { relay.accept(rx::Void{}); });
}

void CalculationDetailSectionHeader::awakeFromNib() {
    XIBUITableViewHeaderFooterView::awakeFromNib();
    // Needs containerView to be filled by now; with an empty pointer the header gets no tap.
    if (auto container = containerView.lock()) container->addGestureRecognizer(tapRecognizer);
}

void CalculationDetailSectionHeader::prepareForReuse() {
    XIBUITableViewHeaderFooterView::prepareForReuse();
    // Drops the subscription of the section shown before, so a reused header no longer reports
    // that section's type.
    disposeBag = rx::DisposeBag();
}

void CalculationDetailSectionHeader::configure(const CalculationDetailSectionHeaderViewModel& model) {
    // Also cleared here, because configure can run twice without a reuse between; two
    // subscriptions would send one tap twice.
    disposeBag = rx::DisposeBag();
    if (auto l = titleLabel.lock()) l->setText(model.title);
    if (auto l = subtitleLabel.lock()) l->setText(model.subtitle);
    if (auto c = containerView.lock()) c->setAlpha(model.alpha);
    auto relay = model.buttonRelay;
    const auto type = model.type;
    const bool enabled = model.isButtonEnabled;
    tapped_.asObservable()
        .subscribe([relay, type, enabled](const rx::Void&) {
            // A disabled header still receives the tap and drops it here, so its screen does not
            // open.
            if (enabled) relay.accept(type);
        })
        .disposed(disposeBag);
}

void CalculationDetailSectionHeader::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Drawn at one width; the row's width is followed by the masks.
        constexpr double drawnWidth = 390;
        auto header = std::make_shared<CalculationDetailSectionHeader>(ui::fromNib, ui::Rect{0, 0, drawnWidth, 64});
        header->contentView()->autoresizingMask = ui::flexibleSize;
        // At the drawn width of 390 the container is 390 - 32 = 358 wide, and the flexible width
        // keeps the 16-point sides on other screens.
        auto container = std::make_shared<ui::View>(
            ui::Rect{calculationDetailSectionInset, 4, drawnWidth - 2 * calculationDetailSectionInset, 56});
        container->autoresizingMask = ui::flexibleWidth;
        container->accessibilityIdentifier = "CalculationDetailSectionHeader.container";
        auto title =
            calculationDetailLabel("CalculationDetailSectionHeader.title", {calculationDetailSectionPadding, 6, 280, 22});
        auto subtitle =
            calculationDetailLabel("CalculationDetailSectionHeader.subtitle", {calculationDetailSectionPadding, 28, 280, 20});
        title->autoresizingMask = subtitle->autoresizingMask = ui::flexibleWidth;
        // Placed in the container's coordinates: 390 - 84 = 306, plus 40 wide, ends at 346, which
        // leaves the 12-point padding inside 358.
        auto plus = std::make_shared<ui::Button>(ui::Rect{drawnWidth - 84, 12, 40, 32});
        plus->autoresizingMask = ui::flexibleLeftMargin;
        plus->accessibilityIdentifier = "CalculationDetailSectionHeader.button";
        // The button is there for its icon. With its own touches off, a tap on it counts as a tap
        // on the container, where the recognizer sits.
        plus->setUserInteractionEnabled(false);
        plus->setImage(ui::Image::named("calculation_add_icon"));
        for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(subtitle), ui::ViewPtr(plus)}) container->addSubview(v);
        header->contentView()->setFrame(header->bounds());
        header->contentView()->addSubview(container);
        // The header's pointers are weak, so they are set once the views have an owner in the
        // content view.
        header->titleLabel = title;
        header->subtitleLabel = subtitle;
        header->containerView = container;
        header->button = plus;
        return header;
    });
}

// --- warning view

CalculationDetailWarningView::CalculationDetailWarningView(ui::Rect frame) : ui::View(frame) {
    // Shares its 32-point square with the ring container below; configure shows at most one of the
    // two.
    auto image = std::make_shared<ui::ImageView>(ui::Rect{16, 16, 32, 32});
    image->accessibilityIdentifier = "CalculationDetailWarningView.calculatedImage";
    image->image = ui::Image::named("calculation_calculated_icon");
    auto text = calculationDetailLabel("CalculationDetailWarningView.label", {64, 8, frame.size.width - 80, 48});
    text->numberOfLines = 0;
    // The text starts at 64 and is 80 narrower than the view, which leaves 16 at the end; the mask
    // keeps that margin when the width changes.
    text->autoresizingMask = ui::flexibleWidth;
    auto container = std::make_shared<ui::View>(ui::Rect{16, 16, 32, 32});
    container->accessibilityIdentifier = "CalculationDetailWarningView.ringContainer";
    auto ring = std::make_shared<CircleRingView>(ui::Rect{0, 0, 32, 32});
    ring->accessibilityIdentifier = "CalculationDetailWarningView.ring";
    // The ring's strokes reach its layers only when set: the track light,
    // the wait still to run in the accent colour.
    ring->setBackgroundRingColor(ui::Color::grey(0.88));
    ring->setProgressRingColor(assetColor("azul"));
    ring->setRingBorder(3);
    container->addSubview(ring);
    calculatedImage = image;
    label = text;
    ringContainer = container;
    ringView = ring;
    for (ui::ViewPtr v : {ui::ViewPtr(image), ui::ViewPtr(text), ui::ViewPtr(container)}) addSubview(v);
}

void CalculationDetailWarningView::configure(CalculationDetailWarningState state) {
    // The hidden state has no text, so the label is given an empty optional.
    if (auto l = label.lock()) l->setText(calculationDetailWarningText(state));
    setHidden(state == CalculationDetailWarningState::hiddden);
    // Each part is compared with its own state, so calculated shows the icon, waiting shows the
    // ring, and hidden shows neither.
    if (auto image = calculatedImage.lock()) image->setHidden(state != CalculationDetailWarningState::calculated);
    if (auto container = ringContainer.lock()) container->setHidden(state != CalculationDetailWarningState::waiting);
}

// Takes 0 to 100, the share of the wait still to run.
void CalculationDetailWarningView::setRingPercentage(double percentage) {
    auto ring = ringView.lock();
    if (!ring) return;
    ring->setRingPercentual(percentage);
    // The layer wants a fraction, so 50 becomes 0.5. A full ring needs its own case, because the
    // remainder of 100 by 100 is 0 and would draw it empty.
    ring->progressRingLayer()->strokeEnd = percentage == 100 ? 1 : std::fmod(percentage, 100) / 100;
}

// --- screen

CalculationDetailController::CalculationDetailController(std::shared_ptr<CalculationDetailViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    registerCalculationResources();
    using DataSource = ui::TableViewSectionedAnimatedDataSource<CalculationDetailSection>;
    // The closure captures nothing from the controller, so the data source does not keep it alive.
    dataSource = std::make_shared<DataSource>([](ui::TableViewSectionedReloadDataSource<CalculationDetailSection>&,
                                                 ui::TableView& table, ui::IndexPath path,
                                                 const CalculationDetailCellType& row) -> std::shared_ptr<ui::TableViewCell> {
        // The filled optional decides the cell. A row without a bonus is taken as a default grade
        // and its model is read unchecked, so each row must carry one of the two.
        if (const auto& bonus = row.bonusViewModel) {
            auto cell = table.dequeueReusableCell(CalculationBonusCell::typeName, path);
            if (auto typed = std::dynamic_pointer_cast<CalculationBonusCell>(cell)) {
                typed->configure(*bonus);
                // Lines the names and the remove button up with the section header above; see the
                // constants at the top.
                typed->setSideInsets(calculationDetailRowStartInset, calculationDetailRowEndInset);
            }
            return cell;
        }
        auto cell = table.dequeueReusableCell(CalculationDefaultGradeCell::typeName, path);
        if (auto typed = std::dynamic_pointer_cast<CalculationDefaultGradeCell>(cell))
            typed->configure(*row.defaultGradeViewModel);
        return cell;
    });
}

CalculationDetailController::~CalculationDetailController() = default;

void CalculationDetailController::loadView() {
    const std::string name = typeName;
    auto screen = makeCalculationTableScreen(name, calculationDetailHeaderHeight);
    tableViewHeader = screen.header;
    const auto drawn = screen.root->bounds();
    // The warning is 64 high inside a header of 80, so 16 points stay free below it before the
    // first section.
    auto warning = std::make_shared<CalculationDetailWarningView>(ui::Rect{0, 0, drawn.width(), 64});
    warning->accessibilityIdentifier = name + ".warningView";
    warning->autoresizingMask = ui::flexibleWidth;
    tableViewHeader->addSubview(warning);
    // Along the bottom, in the room the table leaves.
    auto button = std::make_shared<ui::Button>(ui::Rect{16, drawn.height() - 76, drawn.width() - 32, 48});
    // The flexible top margin keeps the button at the bottom when the real height differs from the
    // drawn one.
    button->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
    button->accessibilityIdentifier = name + ".calculateButton";
    screen.root->addSubview(button);
    tableView = screen.table;
    calculateButton = button;
    warningView = warning;
    setView(screen.root);
}

void CalculationDetailController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        // Both cells and the section header are dequeued by type, so they are registered before
        // any section is bound.
        registerCellNib<CalculationBonusCell>(*table);
        registerCellNib<CalculationDefaultGradeCell>(*table);
        registerHeaderFooterNib<CalculationDetailSectionHeader>(*table);
        table->setTableHeaderView(tableViewHeader);
        // Section headers and their heights come through the delegate. shared_from_this needs the
        // controller to be owned by a shared pointer already.
        table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    }
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, viewModel->title(), "");
}

void CalculationDetailController::bindOutputs() {
    if (auto table = tableView.lock()) disposeBag.insert(ui::bindSections(viewModel->sections(), table, dataSource));
    // The subscriptions below hold weak pointers, so a late value finds no view and does nothing
    // instead of keeping the view alive.
    std::weak_ptr<ui::Button> button = calculateButton;
    disposeBag.insert(viewModel->buttonModel().subscribe([button](const CalculationDetailButtonModel& model) {
        auto b = button.lock();
        if (!b) return;
        b->setTitle(model.title);
        b->setBackgroundColor(model.color);
        b->setAlpha(model.alpha);
        b->setEnabled(model.isEnabled);
    }));
    std::weak_ptr<CalculationDetailWarningView> warning = warningView;
    std::weak_ptr<ui::TableView> table = tableView;
    std::weak_ptr<ui::View> header = tableViewHeader;
    disposeBag.insert(
        viewModel->warningViewState().subscribe([warning, table, header](const CalculationDetailWarningState& state) {
            if (auto w = warning.lock()) w->configure(state);
            // A hidden warning leaves no empty band above the sections.
            auto t = table.lock();
            auto h = header.lock();
            if (t && h) {
                auto frame = h->frame();
                // 0 when hidden, 80 otherwise.
                frame.size.height = state == CalculationDetailWarningState::hiddden ? 0 : calculationDetailHeaderHeight;
                h->setFrame(frame);
                // The header is set again after its frame has changed, so that the table lays the
                // sections out with the new height.
                t->setTableHeaderView(h);
            }
        }));
    disposeBag.insert(viewModel->ringPercentage().subscribe([warning](const double& percentage) {
        if (auto w = warning.lock()) w->setRingPercentage(percentage);
    }));
}

void CalculationDetailController::bindInputs() {
    if (auto b = calculateButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->buttonTapped()));
}

std::shared_ptr<ui::View> CalculationDetailController::viewForHeader(ui::TableView& table, int section) {
    auto header = dequeueXIBHeaderFooter<CalculationDetailSectionHeader>(table);
    const auto& sections = dataSource->sectionModels();
    // The index is checked against the models the data source holds now; outside them the header
    // is returned without content. Rows and headers agree because both come from those models.
    if (header && section >= 0 && section < static_cast<int>(sections.size()))
        header->configure(sections[static_cast<std::size_t>(section)].header);
    return header;
}

} // namespace drovo
