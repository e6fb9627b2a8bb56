/*
 * Runs the shirt editor screen: a preview, a collection of choices, and tabs that pick the
 * section. loadView builds the views and tap actions, viewDidLoad sets the starting state, and the
 * bind methods connect the collection to the view model. Taps go into the view model's relays;
 * rows, selected identifiers and the shirt to draw come back through subscriptions. Views are held
 * by weak references, so each is locked before use and the view tree owns them. From loadView on,
 * shared_from_this needs the controller to be owned by a shared_ptr.
 */
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCollectionLayout.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorLayout.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"
#include "Core/View/Components/Buttons/BottomTextButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/AttributedTextBuilders.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
using ShirtDataSource = ui::CollectionViewSectionedReloadDataSource<ShirtLogoEditorSection>;

// The builder captures nothing, so the data source holds no reference back to the controller that
// owns it.
std::shared_ptr<ShirtDataSource> editShirtDataSource() {
    return std::make_shared<ShirtDataSource>(
        [](ShirtDataSource& source, ui::CollectionView& collection, ui::IndexPath path,
           const ShirtLogoEditorCellViewModel& item) -> std::shared_ptr<ui::CollectionViewCell> {
            // The section's type picks the cell class, not the item, so a section never mixes
            // swatches with other cells. Both classes must be registered under their typeName,
            // which loadView does.
            if (source.sectionAt(path.section).sectionType == ShirtLogoElementType::color) {
                auto cell = collection.dequeue<ShirtLogoEditorColorCell>(ShirtLogoEditorColorCell::typeName, path);
                if (!cell) return nullptr;
                // An item without a colour gets a clear swatch, which also wipes the colour a
                // reused cell had before.
                if (auto swatch = cell->containerView.lock()) swatch->setBackgroundColor(item.color.value_or(ui::Color::clear()));
                // The tick follows the cell's selection at the moment it is built; this builder
                // does not update it afterwards.
                if (auto tick = cell->selectedImageView.lock()) tick->setHidden(!cell->isSelected());
                return cell;
            }
            auto cell = collection.dequeue<ShirtLogoEditorCell>(ShirtLogoEditorCell::typeName, path);
            if (cell) cell->configure(item);
            return cell;
        });
}

} // namespace

// The data source is made here rather than in loadView, so it is ready before bindOutputs binds it
// and applySelection reads it.
EditTeamShirtController::EditTeamShirtController(std::shared_ptr<EditTeamShirtViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel_(std::move(viewModel)), dataSource_(editShirtDataSource()) {}

EditTeamShirtController::~EditTeamShirtController() = default;

// Builds the whole view tree in code. The locals keep the views alive until setView(root) hands
// over the tree; the fields assigned on the way are weak. Accessibility identifiers all start with
// typeName, so renaming the type's name string changes them too.
void EditTeamShirtController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    // The preview keeps its square; the spinner turns over its middle.
    auto preview = std::make_shared<ui::ImageView>();
    preview->accessibilityIdentifier = name + ".drawImage";
    preview->contentMode = ui::ContentMode::scaleAspectFit;
    auto spinner = std::make_shared<ui::ActivityIndicatorView>();
    spinner->accessibilityIdentifier = name + ".activityIndicator";
    preview->addSubview(spinner);
    layout::activate({
        layout::centersOn(*spinner, *preview),
        layout::sizeOf(*spinner, 30, 30),
    });
    auto layout = std::make_shared<ShirtLogoEditorCollectionLayout>();
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection->accessibilityIdentifier = name + ".collection";
    auto first = makeShirtLogoEditorChoice(name + ".firstColor", "Colore 1", 1);
    auto second = makeShirtLogoEditorChoice(name + ".secondColor", "Colore 2", 2);
    auto third = makeShirtLogoEditorChoice(name + ".thirdColor", "Colore 3", 3);
    auto colours = makeShirtLogoEditorBar(name + ".colorsView", {first, second, third});
    auto patch = makeShirtLogoEditorChoice(name + ".patch", "Patch", 1);
    // White: the badge section allows several selected choices.
    patch->setBackgroundColor(ui::Color::white());
    auto other = makeShirtLogoEditorChoice(name + ".other", "Altro", 2);
    auto badges = makeShirtLogoEditorBar(name + ".badgeView", {patch, other});
    auto sponsorAlert = std::make_shared<ui::Label>();
    sponsorAlert->accessibilityIdentifier = name + ".sponsorAlert";
    sponsorAlert->setText(localizedString("edit_shirt.sponsor_alert"));
    sponsorAlert->font = latoFont(LatoFace::medium, 13);
    sponsorAlert->textColor = ui::Color::hex(0x515766);
    sponsorAlert->textAlignment = ui::TextAlignment::center;
    sponsorAlert->numberOfLines = 0;
    auto buy = std::make_shared<ui::Button>();
    buy->accessibilityIdentifier = name + ".buyShirt";
    buy->setImage(ui::Image::named("edit_shirt_buy_banner"), ui::controlStateNormal);
    auto templateTab = makeShirtLogoEditorTab(name + ".templateTab", localizedString("edit_shirt.tab_template"));
    auto sponsorTab = makeShirtLogoEditorTab(name + ".sponsorTab", localizedString("edit_shirt.tab_sponsor"));
    auto badgeTab = makeShirtLogoEditorTab(name + ".badgeTab", localizedString("edit_shirt.tab_badge"));
    auto coloursTab = makeShirtLogoEditorTab(name + ".colorsTab", localizedString("edit_shirt.tab_colors"));
    // The colour bar, the badge bar and the sponsor text are passed as one group, because
    // showSection leaves at most one of them visible.
    layOutShirtLogoEditor(
        *root,
        {preview, {colours, badges, sponsorAlert}, nullptr, collection, {buy}, {templateTab, sponsorTab, badgeTab, coloursTab}});
    drawImageView = preview;
    activityIndicator = spinner;
    collectionView = collection;
    // Registered before the bindings fill the collection.
    registerCellNib<ShirtLogoEditorColorCell>(*collection);
    registerCellNib<ShirtLogoEditorCell>(*collection);
    collectionViewLayout = layout;
    templateButton = templateTab;
    sponsorButton = sponsorTab;
    badgeButton = badgeTab;
    colorsButton = coloursTab;
    colorsView = colours;
    firstColorButton = first;
    secondColorButton = second;
    thirdColorButton = third;
    badgeView = badges;
    patchButton = patch;
    otherButton = other;
    sponsorAlertView = sponsorAlert;
    buyShirtButton = buy;

    std::weak_ptr<EditTeamShirtController> weak = std::static_pointer_cast<EditTeamShirtController>(shared_from_this());
    // Wraps a method of this class as a button action. It holds the controller weakly: the
    // controller's view tree owns the buttons, so a strong capture would form a cycle. A tap after
    // the controller is gone does nothing.
    auto on = [weak](void (EditTeamShirtController::*method)()) {
        return [weak, method](ui::Control&) {
            if (auto self = weak.lock()) (self.get()->*method)();
        };
    };
    templateTab->addAction(ui::touchUpInside, on(&EditTeamShirtController::templateButtonPressed));
    coloursTab->addAction(ui::touchUpInside, on(&EditTeamShirtController::colorsButtonPressed));
    sponsorTab->addAction(ui::touchUpInside, on(&EditTeamShirtController::sponsorButtonPressed));
    badgeTab->addAction(ui::touchUpInside, on(&EditTeamShirtController::badgeButtonPressed));
    // The colour slots share one handler and are told apart by the sender. The cast relies on this
    // action being added to choice buttons alone; do not attach it to another kind of control.
    for (const auto& button : {first, second, third})
        button->addAction(ui::touchUpInside, [weak](ui::Control& sender) {
            if (auto self = weak.lock()) self->colorButtonPressed(static_cast<ShirtLogoEditorChoiceButton&>(sender));
        });
    for (const auto& button : {patch, other})
        button->addAction(ui::touchUpInside, [weak](ui::Control& sender) {
            if (auto self = weak.lock()) self->badgeTabPressed(static_cast<ShirtLogoEditorChoiceButton&>(sender));
        });
    setView(root);
}

// Sets the bar buttons and the starting state: template section, first colour slot, patch tab. The
// outlets it locks come from loadView.
void EditTeamShirtController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (viewModel_) viewModel_->setReferenceController(std::static_pointer_cast<EditTeamShirtController>(shared_from_this()));
    if (auto spinner = activityIndicator.lock()) spinner->setHidden(true);
    std::weak_ptr<EditTeamShirtController> weak = std::static_pointer_cast<EditTeamShirtController>(shared_from_this());
    auto reset = std::make_shared<ui::BarButtonItem>(ui::Image::named("sf_recupera"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto self = weak.lock()) self->resetButtonPressed();
                                                     });
    reset->accessibilityIdentifier = std::string(typeName) + ".reset";
    reset->title = "Ripristina";
    auto done = std::make_shared<ui::BarButtonItem>(ui::Image::named("CheckBtn"), ui::BarButtonItem::Style::plain,
                                                    [weak](ui::BarButtonItem&) {
                                                        if (auto self = weak.lock()) self->doneButtonPressed();
                                                    });
    done->accessibilityIdentifier = std::string(typeName) + ".done";
    done->title = "Salva";
    setNavigationTitle(*this, localizedString("edit_shirt_header"), "", std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{done, reset});
    if (auto preview = drawImageView.lock()) applyShadow(*preview, ui::Color::black(), 5, 0.16, {0, 0});
    // showSection changes the views alone. Unlike templateButtonPressed it sends no section to the
    // view model, which keeps the section it started with.
    showSection(templateButton.lock());
    // Calling the tap handlers, instead of just marking the buttons, also sends their tags to the
    // view model, so screen and model start in step. The badge bar is already hidden by
    // showSection, so multiple selection stays off although the patch tab is chosen.
    if (auto first = firstColorButton.lock()) colorButtonPressed(*first);
    if (auto patch = patchButton.lock()) badgeTabPressed(*patch);
    if (auto buy = buyShirtButton.lock()) {
        buy->contentHorizontalAlignment = ui::ContentHorizontalAlignment::fill;
        buy->contentVerticalAlignment = ui::ContentVerticalAlignment::fill;
    }
}

// Connects what the view model publishes to the views. The subscriptions go into disposeBag and
// hold the controller weakly, so they do not keep it alive.
void EditTeamShirtController::bindOutputs() {
    if (!viewModel_) return;
    std::weak_ptr<EditTeamShirtController> weak = std::static_pointer_cast<EditTeamShirtController>(shared_from_this());
    // doOnNext runs before the list travels on to the collection, so the scroll position is back
    // at the top and the layout knows the section type before the new rows are applied. An empty
    // list leaves the layout's section as it was.
    auto sections = viewModel_->collectionData().doOnNext([weak](const std::vector<ShirtLogoEditorSection>& list) {
        auto self = weak.lock();
        if (!self) return;
        if (auto collection = self->collectionView.lock()) collection->setContentOffset({0, 0}, false);
        if (auto layout = self->collectionViewLayout.lock(); layout && !list.empty())
            layout->setSection(list.front().sectionType);
    });
    if (auto collection = collectionView.lock()) disposeBag.insert(ui::bindSections(sections, collection, dataSource_));
    // Identifiers are looked up in the rows held by the data source, so the row binding above is
    // made first.
    disposeBag.insert(viewModel_->selectedItems().subscribe([weak](const std::set<std::string>& identifiers) {
        if (auto self = weak.lock()) self->applySelection(identifiers);
    }));
    disposeBag.insert(viewModel_->shirtImageModel().subscribe([weak](const ShirtModel& model) {
        if (auto self = weak.lock()) self->drawPreview(model);
    }));
    // The conditional covers a controller that is already gone: the button pointer is then null
    // and nothing happens.
    disposeBag.insert(viewModel_->isBuyShirtHidden().subscribe([weak](const bool& hidden) {
        auto self = weak.lock();
        if (auto buy = self ? self->buyShirtButton.lock() : nullptr) buy->setHidden(hidden);
    }));
}

// Connects taps in the collection and on the shop banner to the view model. Without a collection
// it returns early, and the banner gets no action either. The closures capture the view model, not
// the controller, so the subscriptions in disposeBag cannot keep their own owner alive.
void EditTeamShirtController::bindInputs() {
    if (!viewModel_) return;
    auto collection = collectionView.lock();
    if (!collection) return;
    auto model = viewModel_;
    std::weak_ptr<ui::CollectionView> weakCollection = collection;
    disposeBag.insert(collection->modelSelected<ShirtLogoEditorCellViewModel>().subscribe(
        [model](const ShirtLogoEditorCellViewModel& item) { model->selectedItem().accept(item); }));
    // A deselection brings just an index path, so the item is fetched from the collection. This is
    // the route by which one of several selected badges is taken off again.
    disposeBag.insert(collection->itemDeselected().subscribe([model, weakCollection](const ui::IndexPath& path) {
        auto view = weakCollection.lock();
        if (!view) return;
        auto any = view->modelAnyAt(path);
        // The pointer form of any_cast gives null for another type, or for an empty value, where
        // the reference form would throw.
        if (auto* item = std::any_cast<ShirtLogoEditorCellViewModel>(&any)) model->deselectedItem().accept(*item);
    }));
    if (auto buy = buyShirtButton.lock())
        buy->addAction(ui::touchUpInside, [model](ui::Control&) {
            Logger::logEvent("event_editor_buy_shirt_tap");
            model->buyShirtTapped().accept(rx::Void{});
        });
}

// Shows the bar that belongs to the pressed tab and highlights that tab. The template tab has no
// bar, so pressing it hides all of them; a null button does the same and leaves no tab
// highlighted.
void EditTeamShirtController::showSection(const std::shared_ptr<BottomTextButton>& pressed) {
    auto is = [&](const std::weak_ptr<BottomTextButton>& button) { return pressed && button.lock() == pressed; };
    if (auto v = badgeView.lock()) v->setHidden(!is(badgeButton));
    if (auto v = colorsView.lock()) v->setHidden(!is(colorsButton));
    if (auto v = sponsorAlertView.lock()) v->setHidden(!is(sponsorButton));
    for (const auto& button : {templateButton, colorsButton, sponsorButton, badgeButton})
        if (auto b = button.lock()) b->setHighlighted(b == pressed);
    // Must come after the bars are shown or hidden, because the visibility of the badge bar is one
    // of the conditions it reads.
    applyMultipleSelection();
}

// Several rows may be selected only while the badge bar is visible and the patch button's
// background is exactly white. With the colour bar showing, a white patch button still gives
// single selection. The background serves as state here, so restyling that button changes how
// selection behaves.
void EditTeamShirtController::applyMultipleSelection() {
    auto collection = collectionView.lock();
    if (!collection) return;
    auto badges = badgeView.lock();
    auto patch = patchButton.lock();
    collection->allowsMultipleSelection =
        badges && !badges->isHidden() && patch && patch->backgroundColor() == std::optional<ui::Color>(ui::Color::white());
}

// The tab handlers share one order: views first, then the view model. The selection mode is
// therefore settled before the view model hears of the new section.
void EditTeamShirtController::templateButtonPressed() {
    showSection(templateButton.lock());
    viewModel_->selectedSection().accept(ShirtLogoElementType::shirtTemplate);
}
void EditTeamShirtController::colorsButtonPressed() {
    showSection(colorsButton.lock());
    viewModel_->selectedSection().accept(ShirtLogoElementType::color);
}
void EditTeamShirtController::sponsorButtonPressed() {
    showSection(sponsorButton.lock());
    viewModel_->selectedSection().accept(ShirtLogoElementType::shirtSponsor);
}
// The order matters most here: applySelection may have to mark several badges at once, which needs
// multiple selection to be on already.
void EditTeamShirtController::badgeButtonPressed() {
    showSection(badgeButton.lock());
    viewModel_->selectedSection().accept(ShirtLogoElementType::shirtBadge);
}

// Sends the button's tag as the colour slot to edit and marks the sender as selected, clearing the
// other slots. Called for taps and once from viewDidLoad.
void EditTeamShirtController::colorButtonPressed(ShirtLogoEditorChoiceButton& sender) {
    viewModel_->selectedColorTab().accept(sender.tag);
    // Buttons are compared by address, so exactly the sender ends up selected, whatever the tags
    // are.
    for (const auto& button : {firstColorButton, secondColorButton, thirdColorButton})
        if (auto b = button.lock()) b->setSelected(b.get() == &sender);
    applyMultipleSelection();
}

// The badge counterpart of colorButtonPressed. The selection mode is worked out last, after the
// buttons have taken their new look, since it reads the patch button's background.
void EditTeamShirtController::badgeTabPressed(ShirtLogoEditorChoiceButton& sender) {
    viewModel_->selectedBadgeTab().accept(sender.tag);
    for (const auto& button : {patchButton, otherButton})
        if (auto b = button.lock()) b->setSelected(b.get() == &sender);
    applyMultipleSelection();
}

// Asks before resetting. Nothing changes until the popup runs its completion block, and if no
// popup can be made the tap has no effect.
void EditTeamShirtController::resetButtonPressed() {
    auto popup = GenericConfirmPopupController::instantiate();
    if (!popup) return;
    ConfirmPopupConfiguration configuration;
    ui::AttributedString description;
    bold(description, localizedString("edit_shirt_reload_shirt"), 14);
    configuration.description = description;
    configuration.defaultButton = ConfirmPopupConfiguration::DefaultButton::right;
    popup->configuration = configuration;
    auto model = viewModel_;
    // The block holds the view model itself, so it does not depend on this controller.
    popup->completionBlock = [model] { model->resetButtonPressed().accept(rx::Void{}); };
    present(popup, true);
}

// The tap is just passed on; no saving is done in this class.
void EditTeamShirtController::doneButtonPressed() { viewModel_->doneButtonPressed().accept(rx::Void{}); }

// Makes the collection's selection match the given identifiers. The old selection is cleared
// first, so an empty set leaves nothing selected, and identifiers without a row are ignored.
void EditTeamShirtController::applySelection(const std::set<std::string>& identifiers) {
    auto collection = collectionView.lock();
    if (!collection) return;
    for (const auto& path : collection->indexPathsForSelectedItems()) collection->deselectItem(path, false);
    const auto& sections = dataSource_->sectionModels();
    if (sections.empty()) return;
    // Rows are looked up in the first section, which is why the index paths below use section 0.
    const auto& items = sections.front().items;
    // With rows "01", "02", "03", the set {"02"} selects item 1 with the second argument true;
    // {"01", "03"} selects items 0 and 2 with it false.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (identifiers.count(items[i].id))
            collection->selectItem(ui::IndexPath::forItem(static_cast<int>(i), 0), identifiers.size() == 1);
}

// Draws the shirt, at once when it has no sponsor, otherwise after the sponsor's picture has been
// fetched.
void EditTeamShirtController::drawPreview(const ShirtModel& model) {
    auto preview = drawImageView.lock();
    if (!preview) return;
    // Clearing first keeps the previous shirt from standing behind the spinner during a fetch. It
    // also means that a sponsor text that is no URL leaves the preview empty.
    preview->image = nullptr;
    if (model.sponsor.empty()) {
        preview->image = model.image(nullptr);
        return;
    }
    auto url = fnd::URL::fromString(model.sponsor);
    if (!url) return;
    if (auto spinner = activityIndicator.lock()) {
        spinner->setHidden(false);
        spinner->startAnimating();
    }
    std::weak_ptr<EditTeamShirtController> weak = std::static_pointer_cast<EditTeamShirtController>(shared_from_this());
    // The shirt is captured by value, because the reference passed in may be gone when the fetch
    // ends. The controller is captured weakly, so closing the screen during a fetch drops the
    // result.
    pictoran::ImageDownloader::shared()->fetchImage(*url, [weak, model](const ui::ImagePtr& sponsor, bool) {
        auto self = weak.lock();
        if (!self) return;
        // The spinner is stopped and hidden before the image is set, whatever the fetch delivered,
        // so it does not keep turning over the finished preview.
        if (auto spinner = self->activityIndicator.lock()) {
            spinner->stopAnimating();
            spinner->setHidden(true);
        }
        if (auto view = self->drawImageView.lock()) view->image = model.image(sponsor);
    });
}

} // namespace drovo
