/*
 * Builds the logo editor's screen in code and ties it to the view model in both directions. Taps
 * on tabs, colour slots and grid items are written into the model's relays; its streams bring back
 * the grid, the marked item, the preview and the upload progress. The controller keeps no copy of
 * the logo: what it sets itself is only which tab and slot look active. Views are held weakly, so
 * loadView has to fill the members before the bindings or the tap handlers lock them. Save and
 * reset reach the model only through the completion of a confirmation popup.
 */
#include "Core/Scenes/Teams/Logo/LogoEditorController.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCollectionLayout.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorLayout.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"
#include "Core/View/Components/Buttons/BottomTextButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/CollectionViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/AttributedTextBuilders.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
using LogoDataSource = ui::CollectionViewSectionedReloadDataSource<ShirtLogoEditorSection>;

} // namespace

// The cell builder captures nothing and works only from the source, the path and the item it is
// given, so the data source, which the controller owns, does not hold the controller in return.
LogoEditorController::LogoEditorController(std::shared_ptr<LogoEditorViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      viewModel(std::move(model)),
      dataSource_(std::make_shared<LogoDataSource>(
          [](LogoDataSource& source, ui::CollectionView& collection, ui::IndexPath path,
             const ShirtLogoEditorCellViewModel& item) -> std::shared_ptr<ui::CollectionViewCell> {
              // The section, not the item, decides the cell class: the model's shape, pattern and
              // symbol items all carry the element type logoShape, so the item's own type could
              // not tell the grids apart.
              if (source.sectionAt(path.section).sectionType == ShirtLogoElementType::color) {
                  auto cell = collection.dequeue<ShirtLogoEditorColorCell>(ShirtLogoEditorColorCell::typeName, path);
                  if (!cell) return nullptr;
                  // The colour is set even when the item has none, because a reused cell would
                  // otherwise still show the colour of its earlier item.
                  if (auto swatch = cell->containerView.lock())
                      swatch->setBackgroundColor(item.color.value_or(ui::Color::clear()));
                  // The tick follows the selection state the cell has when it is dequeued; nothing
                  // in this builder updates it later.
                  if (auto tick = cell->selectedImageView.lock()) tick->setHidden(!cell->isSelected());
                  return cell;
              }
              auto cell = collection.dequeue<ShirtLogoEditorCell>(ShirtLogoEditorCell::typeName, path);
              if (cell) cell->configure(item);
              return cell;
          })) {}

LogoEditorController::~LogoEditorController() = default;

// Gives "edit_league_logo" for a league and "edit_fantateam_logo" for any other type, and also
// when there is no model.
std::optional<std::string> LogoEditorController::screenName() const {
    return std::string("edit_") +
           (viewModel && viewModel->type() == EditLogoService::ServiceType::league ? "league" : "fantateam") + "_logo";
}

// Creates every view as a local shared pointer, lays them out under the root and stores weak
// references in the members. From then on the view tree is the owner, so a view left out of the
// layout would be gone when this method returns.
void LogoEditorController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "LogoEditor.screen";
    root->setBackgroundColor(ui::Color::white());
    // The rounded frame keeps its square, the drawing inset in it.
    auto frame = std::make_shared<RoundedView>();
    auto preview = std::make_shared<ui::ImageView>();
    preview->accessibilityIdentifier = name + ".drawImage";
    preview->contentMode = ui::ContentMode::scaleAspectFit;
    layout::fill(preview, *frame, {10, 10, 10, 10});
    auto progress = std::make_shared<ui::ProgressView>();
    progress->accessibilityIdentifier = name + ".progress";
    auto first = makeShirtLogoEditorChoice(name + ".firstColor", "Colore 1", 1);
    auto second = makeShirtLogoEditorChoice(name + ".secondColor", "Colore 2", 2);
    auto third = makeShirtLogoEditorChoice(name + ".thirdColor", "Colore 3", 3);
    auto slots = makeShirtLogoEditorBar(name + ".colorsView", {first, second, third});
    auto layout = std::make_shared<ShirtLogoEditorCollectionLayout>();
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection->accessibilityIdentifier = name + ".collection";
    auto shape = makeShirtLogoEditorTab(name + ".shapeTab", localizedString("logo_editor.tab_shape"));
    auto pattern = makeShirtLogoEditorTab(name + ".patternTab", localizedString("logo_editor.tab_pattern"));
    auto symbol = makeShirtLogoEditorTab(name + ".symbolTab", localizedString("logo_editor.tab_symbol"));
    auto colours = makeShirtLogoEditorTab(name + ".colorsTab", localizedString("logo_editor.tab_colors"));
    layOutShirtLogoEditor(*root, {frame, {slots}, progress, collection, {}, {shape, pattern, symbol, colours}});
    // The members are weak, which is why the other methods lock each one and skip the step when
    // the view no longer exists.
    drawContainer = frame;
    drawImageView = preview;
    collectionView = collection;
    // Registered before the bindings fill the collection.
    registerCellNib<ShirtLogoEditorColorCell>(*collection);
    registerCellNib<ShirtLogoEditorCell>(*collection);
    collectionViewLayout = layout;
    shapeButton = shape;
    patternButton = pattern;
    symbolButton = symbol;
    colorsButton = colours;
    colorsView = slots;
    firstColorButton = first;
    secondColorButton = second;
    thirdColorButton = third;
    progressView = progress;
    // The handlers live in buttons that the controller owns through its view, so a strong capture
    // would form a cycle and neither would be freed. shared_from_this also needs the controller to
    // be held by a shared_ptr already, which rules out doing this in the constructor.
    std::weak_ptr<LogoEditorController> weak = std::static_pointer_cast<LogoEditorController>(shared_from_this());
    // Each tab's handler also holds its own button weakly, as a button owning itself through its
    // action would never be released. When it is gone, tabPressed receives null and does nothing.
    for (const auto& tab : {shape, pattern, symbol, colours})
        tab->addAction(ui::touchUpInside, [weak, tab = std::weak_ptr<BottomTextButton>(tab)](ui::Control&) {
            if (auto self = weak.lock()) self->tabPressed(tab.lock());
        });
    for (const auto& slot : {first, second, third})
        slot->addAction(ui::touchUpInside, [weak](ui::Control& sender) {
            // The cast holds because this handler is attached only to the three slots, which are
            // choice buttons; adding another kind of control to the loop would break it.
            if (auto self = weak.lock()) self->colorButtonPressed(static_cast<ShirtLogoEditorChoiceButton&>(sender));
        });
    setView(root);
}

void LogoEditorController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The model needs the screen to leave it after a successful save. It keeps the reference
    // weakly, since the controller already owns the model.
    if (viewModel) viewModel->setReferenceController(std::static_pointer_cast<LogoEditorController>(shared_from_this()));
    std::weak_ptr<LogoEditorController> weak = std::static_pointer_cast<LogoEditorController>(shared_from_this());
    auto done = std::make_shared<ui::BarButtonItem>(ui::Image::named("CheckBtn"), ui::BarButtonItem::Style::plain,
                                                    [weak](ui::BarButtonItem&) {
                                                        if (auto self = weak.lock()) self->doneButtonPressed();
                                                    });
    auto reset = std::make_shared<ui::BarButtonItem>(ui::Image::named("sf_recupera"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto self = weak.lock()) self->resetButtonPressed();
                                                     });
    done->accessibilityIdentifier = std::string(typeName) + ".done";
    done->title = "Salva";
    reset->accessibilityIdentifier = std::string(typeName) + ".reset";
    reset->title = "Ripristina";
    setNavigationTitle(*this, localizedString("logo_editor_header"), "", std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{done, reset});
    if (auto preview = drawImageView.lock()) applyShadow(*preview, ui::Color::black(), 5, 0.16, {0, 0});
    // Calls showTab and not tabPressed: the model's section already starts at logoShape, so only
    // the look of the tabs has to be brought in line.
    showTab(shapeButton.lock());
    // The first slot goes through the full tap path, which sends its tag to the model and marks
    // the button, so both sides start on the same slot.
    if (auto first = firstColorButton.lock()) colorButtonPressed(*first);
}

// Subscribes the views to the model's streams. Every closure holds the controller weakly, because
// the subscriptions end up in the dispose bag the controller owns.
void LogoEditorController::bindOutputs() {
    if (!viewModel) return;
    std::weak_ptr<LogoEditorController> weak = std::static_pointer_cast<LogoEditorController>(shared_from_this());
    // This side effect sits ahead of the binding, so the grid is back at the top and the layout
    // knows the new section type before the new items arrive. An empty list leaves the layout's
    // type as it was.
    auto sections = viewModel->collectionData().doOnNext([weak](const std::vector<ShirtLogoEditorSection>& list) {
        auto self = weak.lock();
        if (!self) return;
        if (auto collection = self->collectionView.lock()) collection->setContentOffset({0, 0}, false);
        if (auto layout = self->collectionViewLayout.lock(); layout && !list.empty())
            layout->setSection(list.front().sectionType);
    });
    if (auto collection = collectionView.lock()) disposeBag.insert(ui::bindSections(sections, collection, dataSource_));
    // The identifier is looked up in the sections the data source holds at that moment, so the
    // grid is bound before this subscription; with the items of another tab still loaded, the
    // wrong cell or none would be marked.
    disposeBag.insert(viewModel->selectedItems().subscribe([weak](const std::string& identifier) {
        auto self = weak.lock();
        auto collection = self ? self->collectionView.lock() : nullptr;
        if (!collection) return;
        // Clearing comes first, so an identifier that matches no item, or an empty grid, leaves
        // nothing selected.
        for (const auto& path : collection->indexPathsForSelectedItems()) collection->deselectItem(path, false);
        const auto& list = self->dataSource_->sectionModels();
        if (list.empty()) return;
        // The position in the first section becomes the index path: on the shape tab "03" is the
        // third item, so item 2 of section 0 is selected.
        for (std::size_t i = 0; i < list.front().items.size(); ++i)
            if (list.front().items[i].id == identifier)
                collection->selectItem(ui::IndexPath::forItem(static_cast<int>(i), 0), true);
    }));
    disposeBag.insert(viewModel->logoImage().subscribe([weak](const ui::ImagePtr& image) {
        auto self = weak.lock();
        if (auto preview = self ? self->drawImageView.lock() : nullptr) preview->image = image;
    }));
    disposeBag.insert(viewModel->uploadProgress().subscribe([weak](const float& value) {
        auto self = weak.lock();
        if (auto bar = self ? self->progressView.lock() : nullptr) bar->setProgress(value);
    }));
    // Visibility has its own stream, so the rule for when the bar shows stays in the model.
    disposeBag.insert(viewModel->uploadProgressHidden().subscribe([weak](const bool& hidden) {
        auto self = weak.lock();
        if (auto bar = self ? self->progressView.lock() : nullptr) bar->setHidden(hidden);
    }));
}

void LogoEditorController::bindInputs() {
    auto collection = collectionView.lock();
    if (!viewModel || !collection) return;
    // The closure may own the model: the model holds the controller only weakly, so no cycle
    // arises through the dispose bag.
    auto model = viewModel;
    disposeBag.insert(collection->modelSelected<ShirtLogoEditorCellViewModel>().subscribe(
        [model](const ShirtLogoEditorCellViewModel& item) { model->selectedItem().accept(item); }));
}

// Changes only the look and tells the model nothing. The colour slots show for the colours tab
// alone; a null tab hides them and leaves no tab highlighted.
void LogoEditorController::showTab(const std::shared_ptr<BottomTextButton>& tab) {
    if (auto slots = colorsView.lock()) slots->setHidden(!(tab && tab == colorsButton.lock()));
    for (const auto& button : {shapeButton, patternButton, symbolButton, colorsButton})
        if (auto b = button.lock()) b->setHighlighted(b == tab);
}

void LogoEditorController::tabPressed(const std::shared_ptr<BottomTextButton>& tab) {
    if (!tab) return;
    showTab(tab);
    // Whatever is not the shape, pattern or symbol tab counts as colours, so a fifth tab would
    // need its own case here.
    auto type = tab == shapeButton.lock()     ? ShirtLogoElementType::logoShape
                : tab == patternButton.lock() ? ShirtLogoElementType::logoPattern
                : tab == symbolButton.lock()  ? ShirtLogoElementType::logoSymbol
                                              : ShirtLogoElementType::color;
    // The relay sends on each press, so pressing the open tab again also delivers its grid anew
    // and scrolls it to the top.
    viewModel->selectedSection().accept(type);
}

// The button's tag is the slot number the model works with: 1 is the first colour, 2 the second
// and any other value the third. Comparing addresses then leaves exactly the pressed slot marked.
void LogoEditorController::colorButtonPressed(ShirtLogoEditorChoiceButton& sender) {
    viewModel->selectedColorTab().accept(sender.tag);
    for (const auto& button : {firstColorButton, secondColorButton, thirdColorButton})
        if (auto b = button.lock()) b->setSelected(b.get() == &sender);
}

// Shared by save and reset: `text` is shown in bold and `save` picks the relay to fire. If the
// popup cannot be created, neither action runs.
void LogoEditorController::confirm(const std::string& text, bool save) {
    auto popup = GenericConfirmPopupController::instantiate();
    if (!popup) return;
    ConfirmPopupConfiguration configuration;
    ui::AttributedString description;
    bold(description, text, 14);
    configuration.description = description;
    configuration.defaultButton = ConfirmPopupConfiguration::DefaultButton::right;
    popup->configuration = configuration;
    std::weak_ptr<LogoEditorController> weak = std::static_pointer_cast<LogoEditorController>(shared_from_this());
    // The popup can outlive this screen, so the completion locks the controller again and drops
    // the action when it is gone.
    popup->completionBlock = [weak, save] {
        auto self = weak.lock();
        if (!self) return;
        if (save) self->viewModel->doneButtonPressed().accept(rx::Void{});
        else self->viewModel->resetButtonPressed().accept(rx::Void{});
    };
    present(popup, true);
}

void LogoEditorController::resetButtonPressed() { confirm("Ripristina", false); }
// The question comes from the model, while the reset text above is fixed.
void LogoEditorController::doneButtonPressed() { confirm(viewModel->doneDescription(), true); }

} // namespace drovo
