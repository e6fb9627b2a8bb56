/*
 * Offers a limit that is either free or fixed to a number, used for trades and for hidden
 * releases. Two factory methods choose the texts, the page item and the actions, and one shared
 * function turns them into a view model. The cell shows that model as a box with a menu and, for a
 * fixed limit, a number field under it, followed by an error and a description. Choosing from the
 * menu only sends an action through the relay; the cell itself changes when it is configured with
 * a new model. `configure` sets the heights and vertical places, `layoutSubviews` the widths.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The wording that sets one limit apart from another. `title` is shown as it stands, while the
// three keys are looked up through `localizedString`.
struct MarketsCreateMaxNumberTexts {
    const char* title;
    const char* fixedKey;
    const char* freeKey;
    const char* setNumberKey;
};

// Builds the view model for both kinds of limit. `fixedAction` and `freeAction` are what the two
// menu entries send; the same page item goes into the menu and into the number field, so whoever
// receives an action can tell which limit it is for.
MarketsCreateWizardMaxNumberCellViewModelPtr marketsCreateMaxNumberModel(
    const MarketsCreateMaxNumberTexts& texts, bool isFixed, std::optional<std::int64_t> count,
    MarketsCreateWizardIntStructure range, MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardPageItemPtr pageItem,
    const std::optional<std::string>& errorMessage, MarketsCreateWizardCellAvailability availability,
    std::optional<std::string> description, MarketWizardCreateDataAction fixedAction, MarketWizardCreateDataAction freeAction) {
    auto model = std::make_shared<MarketsCreateWizardMaxNumberCellViewModel>();
    model->title = texts.title;
    model->description = std::move(description);
    // An absent and an empty description are treated alike, and neither takes up a line.
    model->isDescriptionLabelContainerHidden = !model->description || model->description->empty();
    // Only the presence of a message counts here, so an empty one would still open the error line
    // and colour the border.
    if (errorMessage) {
        model->isErrorLabelContainerHidden = false;
        model->error = *errorMessage;
        model->containerBorderColor = assetColor("error");
    }
    const auto fixedTitle = localizedString(texts.fixedKey);
    const auto freeTitle = localizedString(texts.freeKey);
    model->buttonTitle = isFixed ? fixedTitle : freeTitle;
    // Read this flag by its value: it is true for a free limit, and the cell hides the number
    // field when it is true.
    model->isIntInputViewEnabled = !isFixed;
    // The count is shown only for a fixed limit. A free one that still carries a count, say 5,
    // gets an empty field, and so does a fixed one with no number chosen yet.
    model->intInputViewModel = std::make_shared<MarketsCreateWizardIntInputViewModel>(MarketsCreateWizardIntInputViewModel{
        localizedString(texts.setNumberKey), isFixed && count ? std::optional<std::string>(std::to_string(*count)) : std::nullopt,
        actionRelay, pageItem, range.lowerBound, range.upperBound});
    model->actionRelay = actionRelay;
    model->alpha = availability == MarketsCreateWizardCellAvailability::disabled ? 0.4 : 1;
    // A disabled limit gets no menu entries at all, besides being dimmed to 0.4, so there is
    // nothing to choose.
    if (availability == MarketsCreateWizardCellAvailability::enabled) {
        // The model owns its actions, so an action holding the model strongly would form a cycle
        // and neither would ever be freed. With a weak pointer the action does nothing once the
        // model is gone; the cell keeps the shown model alive.
        std::weak_ptr<MarketsCreateWizardMaxNumberCellViewModel> weak = model;
        auto send = [weak, pageItem](const MarketWizardCreateDataAction& action) {
            return [weak, pageItem, action] {
                if (auto alive = weak.lock()) alive->actionRelay.accept({action, pageItem});
            };
        };
        // The order here is the order of the menu: fixed first, then free.
        model->actions.push_back({fixedTitle, nullptr, "", false, send(fixedAction)});
        model->actions.push_back({freeTitle, nullptr, "", false, send(freeAction)});
    }
    return model;
}

} // namespace

// The limit on trades. It passes no error message, so the error line is never opened for it here.
MarketsCreateWizardMaxNumberCellViewModelPtr MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
    const MarketsCreateMaxTradesNumberType& type, MarketsCreateWizardIntStructure range,
    MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardCellAvailability availability,
    std::optional<std::string> description) {
    static const MarketsCreateMaxNumberTexts texts{
        "Numero massimo di scambi", "markets_wizard.trades.max_trades_number.fixed_button_title",
        "markets_wizard.trades.max_trades_number.free_button_title", "markets_wizard.trades.set_max_trades_number.title"};
    // Choosing "fixed" sends a limit without a number. The model made from that shows an empty
    // field, and the number follows as a separate `setInt` from that field.
    return marketsCreateMaxNumberModel(
        texts, type.isFixed, type.count, range, std::move(actionRelay),
        marketsCreatePageItem(MarketsCreateTradesPageItem(MarketsCreateTradesPageItem::Own::maxTradesNumber)), std::nullopt,
        availability, std::move(description),
        MarketWizardCreateDataAction::setMaxNumber(MarketsCreateMaxTradesNumberType::fixed(std::nullopt)),
        MarketWizardCreateDataAction::setMaxNumber(MarketsCreateMaxTradesNumberType::free()));
}

// The limit on hidden releases works as the one on trades, with its own page item and action, and
// it also passes on an error message from the caller.
MarketsCreateWizardMaxNumberCellViewModelPtr MarketsCreateWizardMaxNumberCellViewModel::numberOfReleases(
    const MarketsCreateHiddenReleasesLimitType& type, MarketsCreateWizardIntStructure range,
    MarketsCreateWizardActionRelay actionRelay, std::optional<std::string> errorMessage,
    MarketsCreateWizardCellAvailability availability, std::optional<std::string> description) {
    static const MarketsCreateMaxNumberTexts texts{"Numero svincoli possibili",
                                                   "markets_wizard.hidden_releases.number_of_releases.fixed_button_title",
                                                   "markets_wizard.hidden_releases.number_of_releases.free_button_title",
                                                   "markets_wizard.hidden_releases.set_number_of_releases.title"};
    return marketsCreateMaxNumberModel(
        texts, type.isFixed, type.count, range, std::move(actionRelay),
        marketsCreatePageItem(MarketsCreateHiddenReleasesPageItem(MarketsCreateHiddenReleasesPageItem::Own::numberOfReleases)),
        errorMessage, availability, std::move(description),
        MarketWizardCreateDataAction::setNumberOfReleases(MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt)),
        MarketWizardCreateDataAction::setNumberOfReleases(MarketsCreateHiddenReleasesLimitType::free()));
}

// Lays the cell out by frames for its tallest box, the fixed limit with its number field.
// `configure` then shrinks or grows it to fit the model.
MarketsCreateWizardMaxNumberCell::MarketsCreateWizardMaxNumberCell(ui::Rect frame) : MarketsCreateKindModelCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardMaxNumberCell";
    // 16 points of margin on each side. `layoutSubviews` does the same sum again once the real
    // width is known.
    const double width = frame.width() - 32;
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardMaxNumberCell.titleLabel", ui::Rect{16, 0, width, 28});
    auto frameView = marketsPlayNamed<ui::StackView>("MarketsCreateWizardMaxNumberCell.container");
    // The title's 28 points and a gap of 4 put the box at 32. Its 104 points are two rows of 52,
    // the menu button and the number field.
    frameView->setFrame({16, 32, width, 104});
    frameView->axis = ui::StackView::Axis::vertical;
    // A box a person sees as the choice's control, as the wizard's other boxes.
    frameView->setBackgroundColor(assetColor("surface2"));
    frameView->layer().cornerRadius = 16;
    auto menuButton = marketsPlayNamed<ui::MenuButton>("MarketsCreateWizardMaxNumberCell.button", ui::Rect{0, 0, width, 52});
    // The text ends where the chevron begins. With a width of 343 the label covers 16 to 303 and
    // the chevron 303 to 327, leaving 16 points at the side.
    auto buttonText =
        marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.buttonLabel", ui::Rect{16, 0, width - 56, 52});
    // The label and the chevron lie on top of the button; with touches off, a tap on them reaches
    // the button and opens the menu.
    buttonText->setUserInteractionEnabled(false);
    menuButton->addSubview(buttonText);
    // The menu's chevron at the box's trailing side.
    auto chevron = marketsPlayNamed<ui::ImageView>("MarketsCreateWizardMaxNumberCell.chevron", ui::Rect{width - 40, 14, 24, 24});
    chevron->image = ui::Image::systemNamed("chevron.down");
    chevron->contentMode = ui::ContentMode::scaleAspectFit;
    chevron->setTintColor(assetColor("onSurface"));
    chevron->setUserInteractionEnabled(false);
    menuButton->addSubview(chevron);
    chevronView_ = chevron;
    auto input = std::make_shared<MarketsCreateWizardIntInputView>(ui::Rect{0, 52, width, 52});
    frameView->addArrangedSubview(menuButton);
    frameView->addArrangedSubview(input);
    // The error and the description both start at 136, right under the box. These are only
    // starting places: `configure` stacks the lines that are shown.
    auto errorLine =
        marketsPlayNamed<ui::View>("MarketsCreateWizardMaxNumberCell.errorLabelContainer", ui::Rect{16, 136, width, 24});
    auto errorText = marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.errorLabel", ui::Rect{0, 0, width, 24});
    errorText->textColor = assetColor("error");
    errorLine->addSubview(errorText);
    auto descriptionLine =
        marketsPlayNamed<ui::View>("MarketsCreateWizardMaxNumberCell.descriptionLabelContainer", ui::Rect{16, 136, width, 24});
    auto descriptionText =
        marketsPlayNamed<LabelLarge>("MarketsCreateWizardMaxNumberCell.descriptionLabel", ui::Rect{0, 0, width, 24});
    descriptionText->numberOfLines = 0;
    descriptionLine->addSubview(descriptionText);
    for (const auto& view : std::vector<ui::ViewPtr>{title, frameView, errorLine, descriptionLine})
        contentView()->addSubview(view);
    // The row is as high as the frames reach (the lines under the box and 8 points).
    height_ = layout::heightOf(*contentView(), 168);
    layout::activate({height_});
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

// Shows a model from top to bottom and ends with the row's height. A null model is stored, but the
// views keep what they last showed.
void MarketsCreateWizardMaxNumberCell::configure(const MarketsCreateWizardMaxNumberCellViewModelPtr& model) {
    viewModel = model;
    if (!model) return;
    if (auto input = intInputView.lock()) {
        input->setHidden(model->isIntInputViewEnabled);
        input->configure(model->intInputViewModel);
    }
    if (auto menuButton = button.lock()) {
        // Makes a plain tap open the menu, where a long press would otherwise be needed.
        menuButton->showsMenuAsPrimaryAction = true;
        menuButton->menu = ui::Menu{"", model->actions};
    }
    if (auto label = buttonLabel.lock()) label->setText(model->buttonTitle);
    if (auto label = titleLabel.lock()) label->setText(model->title);
    if (auto frameView = container.lock()) {
        // The border is 2 points wide in every state, so an error changes only its colour and
        // nothing moves.
        frameView->layer().borderColor = model->containerBorderColor;
        frameView->layer().borderWidth = 2;
        frameView->setAlpha(model->alpha);
    }
    if (auto label = errorLabel.lock()) label->setText(model->error);
    if (auto label = descriptionLabel.lock()) label->setText(model->description);
    // The box as tall as what it shows: the choice, and the number's field
    // under it for a fixed maximum.
    double bottom = 32 + (model->isIntInputViewEnabled ? 52 : 104);
    if (auto frameView = container.lock()) {
        auto frame = frameView->frame();
        // `bottom` is measured from the top of the row, so the box's own start is taken off: 84 -
        // 32 = 52 for a free limit, 136 - 32 = 104 for a fixed one.
        frame.size.height = bottom - frame.origin.y;
        frameView->setFrame(frame);
    }
    // Under the box the error, then the description beneath it: each line
    // shown takes its own place, so the two never cover each other.
    const std::pair<std::shared_ptr<ui::View>, bool> lines[] = {
        {errorLabelContainer.lock(), model->isErrorLabelContainerHidden},
        {descriptionLabelContainer.lock(), model->isDescriptionLabelContainerHidden}};
    // `bottom` is the running lower edge. Each shown line is placed there and moves it down by
    // `lineHeight`; a hidden one is skipped and leaves no gap, so a description without an error
    // stands directly under the box.
    for (const auto& [line, hidden] : lines) {
        if (!line) continue;
        line->setHidden(hidden);
        if (hidden) continue;
        line->setFrame({line->frame().origin.x, bottom, line->frame().width(), lineHeight});
        bottom += lineHeight;
    }
    // With no lines shown the row is 84 + 8 = 92 points for a free limit and 136 + 8 = 144 for a
    // fixed one; each shown line adds `lineHeight`.
    if (height_) height_->setConstant(bottom + 8);
}

// Fits the frames to the width the list really gave the row. Only widths change here, so the
// places and heights set by `configure` survive every layout pass.
void MarketsCreateWizardMaxNumberCell::layoutSubviews() {
    MarketsCreateKindModelCell::layoutSubviews();
    // A row not given its width yet (a size being measured) keeps the layout file's.
    if (bounds().width() <= 32) return;
    const double width = bounds().width() - 32;
    const auto widen = [width](const std::shared_ptr<ui::View>& view) {
        if (!view) return;
        auto frame = view->frame();
        frame.size.width = width;
        view->setFrame(frame);
    };
    for (const std::shared_ptr<ui::View>& view :
         std::vector<std::shared_ptr<ui::View>>{titleLabel.lock(), container.lock(), errorLabelContainer.lock(),
                                                errorLabel.lock(), descriptionLabelContainer.lock(), descriptionLabel.lock()})
        widen(view);
    // The same places as in the constructor. On a very narrow row the sums could fall below zero,
    // so they stop there: a row of 72 points gives a width of 40, and the label gets 0 instead of
    // -16.
    if (auto label = buttonLabel.lock()) label->setFrame({16, 0, std::max(0.0, width - 56), 52});
    if (auto chevron = chevronView_.lock()) chevron->setFrame({std::max(0.0, width - 40), 14, 24, 24});
}

} // namespace drovo
