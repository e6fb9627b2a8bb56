/*
 * Turns whole-number options into view models, shows them in rows and sends the user's edits back
 * through an action relay. While the user types, a delegate filters each edit against the model's
 * bounds, and the number is sent when editing ends. The maximum-number row puts a menu above the
 * same input to switch a limit between fixed and free. A menu choice only sends an action together
 * with its page item; the row's look changes when configure is called with a new model.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardNumberCells.hpp"
#include "Core/View/Layout.hpp"

#include <algorithm>
#include "Platform/UI/LayoutConstraint.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardFrame.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellViewModels.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTyping.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/KeyboardToolbar.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// The relay and the page item go to both the input's model and the returned cell model. They are
// copied into the input first and moved only in the return, as is the container model whose title
// is read before that.
MarketsCreateWizardIntInputCellViewModel MarketsCreateWizardIntInputCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    MarketsCreateWizardIntStructure range, MarketsCreateWizardActionRelay actionRelay,
    MarketsCreateWizardPageItemPtr pageItem) {
    auto input = std::make_shared<MarketsCreateWizardIntInputViewModel>();
    input->title = containerViewModel.title;
    // Two levels are tested: whether the item holds an optional number, and whether that number is
    // set. The test is on presence, not on the value, so a stored 0 shows as "0" while an unset
    // number leaves the field without text.
    if (auto number = dataItem.value<std::optional<std::int64_t>>(); number && *number)
        input->formattedValue = std::to_string(**number);
    input->actionRelay = actionRelay;
    input->pageItem = pageItem;
    input->lowerBound = range.lowerBound;
    input->upperBound = range.upperBound;
    return {std::move(containerViewModel), std::move(input), std::move(actionRelay), std::move(pageItem)};
}

// The view owns its Link through link_, and the Link points back with a plain reference. Whoever
// else keeps a Link must do so weakly, or that reference could outlive the view.
class MarketsCreateWizardIntInputView::Link final : public ui::TextFieldDelegate {
public:
    explicit Link(MarketsCreateWizardIntInputView& view) : view(view) {}
    // The answer is false on every path, so the field does not apply the edit itself. When the
    // typing helper returns a text, that text is set here instead; when it returns nothing, the
    // field keeps what it had.
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        const auto& model = view.viewModel;
        if (!model) return false;
        if (auto text = marketsCreateIntInputTyping(field.text(), {range.location, range.length, replacement},
                                                    model->lowerBound, model->upperBound))
            field.setText(*text);
        return false;
    }
    // Sends whatever the field holds when editing ends, without comparing it to the number it
    // started with, so an unchanged number is sent again.
    void textFieldDidEndEditing(ui::TextField& field) override {
        const auto& model = view.viewModel;
        if (!model) return;
        model->actionRelay.accept({MarketWizardCreateDataAction::setInt(marketsCreateWholeNumber(field.text())), model->pageItem});
    }
    MarketsCreateWizardIntInputView& view;
};

MarketsCreateWizardIntInputView::MarketsCreateWizardIntInputView(ui::Rect frame)
    : ui::View(frame), link_(std::make_shared<Link>(*this)) {
    accessibilityIdentifier = "MarketsCreateWizardIntInputView";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardIntInputView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto field = marketsPlayNamed<ui::TextField>("MarketsCreateWizardIntInputView.intInputField", ui::Rect{});
    field->keyboardType = ui::KeyboardType::numberPad;
    field->textAlignment = ui::TextAlignment::right;
    field->textColor = assetColor("onPrimaryContainer");
    // Its own box: with no number yet it is otherwise nothing a person can find.
    field->borderStyle = ui::BorderStyle::roundedRect;
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(field)}) {
        // The frames start empty and constraints do the sizing; constraints made from those empty
        // frames would conflict with the ones below.
        v->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(v);
    }
    // The title, then the number field at the trailing side.
    onOwnEdges([=, this] {
        // In a view 358 wide the field takes 80 points and ends 16 from the edge, so it runs from
        // 262 to 342. The title starts at 16 and ends 16 before the field, at 246. The title is
        // tied to top and bottom, so a title of several lines makes the view grow beyond 52.
        return layout::join({
        heightAnchor().constraintGreaterThanOrEqualToConstant(52),
        layout::edgesTo(*title, *this, {8, 16, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
        title->trailingAnchor().constraintEqualTo(field->leadingAnchor(), -16),
        layout::edgesTo(*field, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*field, 80, 36),
        });
    });
    titleLabel = title;
    intInputField = field;
    // The toolbar's closure holds the Link weakly, so it cannot keep the Link, and its reference
    // to the view, alive after the view is gone. Done then does nothing.
    std::weak_ptr<Link> weak = link_;
    addDoneToolbar(*field, localizedString("done"), [weak] {
        if (auto link = weak.lock()) link->view.dismissTextField();
    });
    field->delegate = link_;
}

MarketsCreateWizardIntInputView::~MarketsCreateWizardIntInputView() = default;

// A null model empties both the title and the field, and the delegate then refuses typing and
// sends nothing.
void MarketsCreateWizardIntInputView::configure(const MarketsCreateWizardIntInputViewModelPtr& model) {
    viewModel = model;
    if (auto title = titleLabel.lock()) title->setText(model ? model->title : std::string());
    if (auto field = intInputField.lock()) field->setText(model ? model->formattedValue : std::nullopt);
}

// Ending the editing is also what makes the delegate send the number, so Done needs no send of its
// own.
void MarketsCreateWizardIntInputView::dismissTextField() {
    if (auto field = intInputField.lock()) field->endEditing(true);
}

MarketsCreateWizardIntInputCell::MarketsCreateWizardIntInputCell(ui::Rect frame) : MarketsCreateWizardFramedCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardIntInputCell";
    intInputView = std::make_shared<MarketsCreateWizardIntInputView>(ui::Rect{});
    container->setInputView(intInputView);
}

// The container's part and the number's part come from the same model and must be set together, or
// a reused cell would mix two options.
void MarketsCreateWizardIntInputCell::configure(const MarketsCreateWizardIntInputCellViewModel& model,
                                                const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    intInputView->configure(model.intInputViewModel);
}

// Dropping the input's model stops typing and sending until the next configure. The old text stays
// in the field until then.
void MarketsCreateWizardIntInputCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    intInputView->viewModel = nullptr;
}

namespace {

// The title is shown exactly as written, while the other three are keys looked up with
// localizedString.
struct MarketsCreateMaxNumberTexts {
    const char* title;
    const char* fixedKey;
    const char* freeKey;
    const char* setNumberKey;
};

// Common builder for both limits; they differ in texts, page item, error and the two menu actions.
// A fixed limit with count 5 gives the fixed button title and "5" in the field; a free one gives
// the free title and a hidden, empty input.
MarketsCreateWizardMaxNumberCellViewModelPtr marketsCreateMaxNumberModel(
    const MarketsCreateMaxNumberTexts& texts, bool isFixed, std::optional<std::int64_t> count,
    MarketsCreateWizardIntStructure range, MarketsCreateWizardActionRelay actionRelay,
    MarketsCreateWizardPageItemPtr pageItem, const std::optional<std::string>& errorMessage,
    MarketsCreateWizardCellAvailability availability, std::optional<std::string> description,
    MarketWizardCreateDataAction fixedAction, MarketWizardCreateDataAction freeAction) {
    auto model = std::make_shared<MarketsCreateWizardMaxNumberCellViewModel>();
    model->title = texts.title;
    model->description = std::move(description);
    // Reads the model's copy because the parameter has just been moved from. An empty description
    // hides its line just as a missing one does.
    model->isDescriptionLabelContainerHidden = !model->description || model->description->empty();
    // Here only presence counts, so an empty message would still show the line and colour the
    // border. Without a message the border keeps its default clear colour.
    if (errorMessage) {
        model->isErrorLabelContainerHidden = false;
        model->error = *errorMessage;
        model->containerBorderColor = assetColor("error");
    }
    // The same two strings serve the button and the menu, so the button reads like the entry that
    // was chosen.
    const auto fixedTitle = localizedString(texts.fixedKey);
    const auto freeTitle = localizedString(texts.freeKey);
    model->buttonTitle = isFixed ? fixedTitle : freeTitle;
    // True means the limit is free, and configure passes this flag straight to setHidden. Change
    // the two places together, or the input will show for the wrong kind.
    model->isIntInputViewEnabled = !isFixed;
    auto input = std::make_shared<MarketsCreateWizardIntInputViewModel>();
    input->title = localizedString(texts.setNumberKey);
    // A count that comes with a free limit is not shown.
    if (isFixed && count) input->formattedValue = std::to_string(*count);
    input->actionRelay = actionRelay;
    input->pageItem = pageItem;
    input->lowerBound = range.lowerBound;
    input->upperBound = range.upperBound;
    model->intInputViewModel = input;
    model->actionRelay = actionRelay;
    model->alpha = availability == MarketsCreateWizardCellAvailability::disabled ? 0.4 : 1;
    if (availability == MarketsCreateWizardCellAvailability::enabled) {
        // The model owns its actions, so a strong pointer inside them would form a cycle and the
        // model would never be freed. If the model is gone when an entry is chosen, nothing is
        // sent.
        std::weak_ptr<MarketsCreateWizardMaxNumberCellViewModel> weak = model;
        // Makes one handler per entry, each with its own copy of the action and the page item.
        auto send = [weak, pageItem](const MarketWizardCreateDataAction& action) {
            return [weak, pageItem, action] {
                if (auto alive = weak.lock()) alive->actionRelay.accept({action, pageItem});
            };
        };
        model->actions.push_back({fixedTitle, nullptr, "", false, send(fixedAction)});
        model->actions.push_back({freeTitle, nullptr, "", false, send(freeAction)});
    }
    return model;
}

} // namespace

MarketsCreateWizardMaxNumberCellViewModelPtr MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
    const MarketsCreateMaxTradesNumberType& type, MarketsCreateWizardIntStructure range,
    MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardCellAvailability availability,
    std::optional<std::string> description) {
    static const MarketsCreateMaxNumberTexts texts{"Numero massimo di scambi",
                                                   "markets_wizard.trades.max_trades_number.fixed_button_title",
                                                   "markets_wizard.trades.max_trades_number.free_button_title",
                                                   "markets_wizard.trades.set_max_trades_number.title"};
    // The fixed entry carries no number, since the menu only picks the kind; a number comes later
    // from the input as setInt with the same page item. No error is passed, so the error line
    // stays hidden.
    return marketsCreateMaxNumberModel(
        texts, type.isFixed, type.count, range, std::move(actionRelay),
        marketsCreatePageItem(MarketsCreateTradesPageItem(MarketsCreateTradesPageItem::Own::maxTradesNumber)),
        std::nullopt, availability, std::move(description),
        MarketWizardCreateDataAction::setMaxNumber(MarketsCreateMaxTradesNumberType::fixed(std::nullopt)),
        MarketWizardCreateDataAction::setMaxNumber(MarketsCreateMaxTradesNumberType::free()));
}

MarketsCreateWizardMaxNumberCellViewModelPtr MarketsCreateWizardMaxNumberCellViewModel::numberOfReleases(
    const MarketsCreateHiddenReleasesLimitType& type, MarketsCreateWizardIntStructure range,
    MarketsCreateWizardActionRelay actionRelay, std::optional<std::string> errorMessage,
    MarketsCreateWizardCellAvailability availability, std::optional<std::string> description) {
    static const MarketsCreateMaxNumberTexts texts{"Numero svincoli possibili",
                                                   "markets_wizard.hidden_releases.number_of_releases.fixed_button_title",
                                                   "markets_wizard.hidden_releases.number_of_releases.free_button_title",
                                                   "markets_wizard.hidden_releases.set_number_of_releases.title"};
    // Unlike the trades limit, the caller's error is passed on, so this row can show the error
    // line and the coloured border.
    return marketsCreateMaxNumberModel(
        texts, type.isFixed, type.count, range, std::move(actionRelay),
        marketsCreatePageItem(MarketsCreateHiddenReleasesPageItem(MarketsCreateHiddenReleasesPageItem::Own::numberOfReleases)),
        errorMessage, availability, std::move(description),
        MarketWizardCreateDataAction::setNumberOfReleases(MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt)),
        MarketWizardCreateDataAction::setNumberOfReleases(MarketsCreateHiddenReleasesLimitType::free()));
}

MarketsCreateWizardMaxNumberCell::MarketsCreateWizardMaxNumberCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardMaxNumberCell";
    contentView()->setFrame(bounds());
    // Leaves 16 points on each side: a frame 390 wide gives 358. The box starts at 32 and is two
    // rows of 52 high, so it ends at 136, where the lines below begin.
    const double width = frame.width() - 32;
    auto title =
        marketsPlayNamed<TitleMedium>("MarketsCreateWizardMaxNumberCell.titleLabel", ui::Rect{16, 0, width, 28});
    auto frameView = std::make_shared<ui::StackView>();
    frameView->setFrame({16, 32, width, 104});
    frameView->accessibilityIdentifier = "MarketsCreateWizardMaxNumberCell.container";
    frameView->axis = ui::StackView::Axis::vertical;
    auto menuButton =
        marketsPlayNamed<ui::MenuButton>("MarketsCreateWizardMaxNumberCell.button", ui::Rect{0, 0, width, 52});
    auto buttonText =
        marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.buttonLabel", ui::Rect{16, 0, width - 32, 52});
    // The label lies over the button and would otherwise take the taps meant to open the menu.
    buttonText->setUserInteractionEnabled(false);
    menuButton->addSubview(buttonText);
    auto input = std::make_shared<MarketsCreateWizardIntInputView>(ui::Rect{0, 52, width, 52});
    frameView->addArrangedSubview(menuButton);
    frameView->addArrangedSubview(input);
    auto errorLine = marketsPlayNamed<ui::View>("MarketsCreateWizardMaxNumberCell.errorLabelContainer",
                                                ui::Rect{16, 136, width, 24});
    auto errorText =
        marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.errorLabel", ui::Rect{0, 0, width, 24});
    errorText->textColor = assetColor("error");
    errorLine->addSubview(errorText);
    // Starts at the same place as the error line; configure moves it down when both are shown.
    auto descriptionLine = marketsPlayNamed<ui::View>("MarketsCreateWizardMaxNumberCell.descriptionLabelContainer",
                                                      ui::Rect{16, 136, width, 24});
    auto descriptionText =
        marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.descriptionLabel", ui::Rect{0, 0, width, 24});
    descriptionText->numberOfLines = 0;
    descriptionLine->addSubview(descriptionText);
    for (const auto& view : std::vector<ui::ViewPtr>{title, frameView, errorLine, descriptionLine})
        contentView()->addSubview(view);
    // The row is as high as the frames reach (the lines under the box and 8 points).
    height_ = layout::heightOf(*contentView(), 168);
    height_->setActive(true);
    // The members are weak, so they stay valid only because each view has already been added to a
    // parent that owns it.
    titleLabel = title;
    button = menuButton;
    intInputView = input;
    buttonLabel = buttonText;
    container = frameView;
    errorLabelContainer = errorLine;
    errorLabel = errorText;
    descriptionLabelContainer = descriptionLine;
    descriptionLabel = descriptionText;
}

// A null model is stored but changes nothing on screen, so the previous content stays.
void MarketsCreateWizardMaxNumberCell::configure(const MarketsCreateWizardMaxNumberCellViewModelPtr& model) {
    viewModel = model;
    if (!model) return;
    if (auto input = intInputView.lock()) {
        input->setHidden(model->isIntInputViewEnabled);
        input->configure(model->intInputViewModel);
    }
    if (auto menuButton = button.lock()) {
        menuButton->showsMenuAsPrimaryAction = true;
        // The menu is replaced on every configure, so entries of an earlier model do not linger;
        // an empty action list leaves nothing to choose.
        menuButton->menu = ui::Menu{"", model->actions};
    }
    if (auto label = buttonLabel.lock()) label->setText(model->buttonTitle);
    if (auto label = titleLabel.lock()) label->setText(model->title);
    if (auto frameView = container.lock()) {
        frameView->layer().borderColor = model->containerBorderColor;
        // The width is constant and only the colour tells an error from a normal box. The alpha
        // dims the box alone, not the title or the lines below.
        frameView->layer().borderWidth = 2;
        frameView->setAlpha(model->alpha);
    }
    if (auto label = errorLabel.lock()) label->setText(model->error);
    if (auto label = descriptionLabel.lock()) label->setText(model->description);
    // Under the box the error, then the description beneath it: each line
    // shown takes its own place, so the two never cover each other.
    double bottom = 136;
    // The order here is the order on screen. With both lines shown, the error sits at 136, the
    // description at 160, and bottom ends at 184.
    const std::pair<std::shared_ptr<ui::View>, bool> lines[] = {
        {errorLabelContainer.lock(), model->isErrorLabelContainerHidden},
        {descriptionLabelContainer.lock(), model->isDescriptionLabelContainerHidden}};
    for (const auto& [line, hidden] : lines) {
        if (!line) continue;
        line->setHidden(hidden);
        // A hidden line must not advance bottom, or it would leave a gap above the next one.
        if (hidden) continue;
        line->setFrame({line->frame().origin.x, bottom, line->frame().width(), lineHeight});
        bottom += lineHeight;
    }
    // Both lines give 184 + 8 = 192. One line gives 168, and none would give 144, so the minimum
    // holds the row at 168.
    if (height_) height_->setConstant(std::max(168.0, bottom + 8));
}

void MarketsCreateWizardMaxNumberCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // The menu still on the button refers to the model weakly, so releasing it here lets old
    // entries fall silent once nobody else holds the model.
    viewModel = nullptr;
    // Replacing the bag disposes the subscriptions the old one held, so they do not carry over to
    // the next row.
    disposeBag_ = rx::DisposeBag();
}

} // namespace drovo
