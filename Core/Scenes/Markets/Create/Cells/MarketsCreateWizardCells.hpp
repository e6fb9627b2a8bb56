#pragma once
// The wizard's cell kit: the plain view models the wizard builds for each
// cell, the frame (a cell's container with its title row, input area and
// info or error line, the progress bar's step and the bottom bar of two
// buttons), and the value and number cells that sit in it. A cell shows what
// its view model holds and sends one action with its page item; it never
// changes its own display. Outlets are built in code, named "<View>.<outlet>",
// and held weakly (the view tree owns them).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsOwnEdges.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class DatePicker;
class Switch;
} // namespace ui

namespace drovo {

class LoaderButton;
class MarketsCreateWizardCellContainer;
class RoundedView;
class SurfaceLargeButton;

// ---- view models

struct MarketsCreateWizardBoolCellViewState {
    bool isOn = false;
    std::optional<std::int64_t> selectedItemId;
    static MarketsCreateWizardBoolCellViewState on(std::optional<std::int64_t> id) { return {true, id}; }
    static MarketsCreateWizardBoolCellViewState off() { return {}; }
    bool operator==(const MarketsCreateWizardBoolCellViewState&) const = default;
};

struct MarketsCreateWizardBoolCellItemViewModel {
    std::string description;
    std::optional<std::string> info;
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> idSelectionRelay;
    std::int64_t id = 0;
};

struct CORE_EXPORT MarketsCreateWizardBoolCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardBoolCellViewState state;
    std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure;
    MarketsCreateWizardActionRelay actionRelay;
    // Taps of variant rows; a new relay for every view model.
    rx::PublishRelay<std::int64_t> selectionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;

    // Not a bool selection: off.
    static MarketsCreateWizardBoolCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                     MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                     std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardPageItemPtr pageItem);
    // `on` with the first variant of that code; none for a code no variant has.
    std::optional<MarketsCreateWizardActionPair> selectionAction(std::int64_t id) const;
};

struct MarketsCreateWizardColorSelectorCellViewModel {
    std::string hexColorString;
    bool isSelected = false;
    bool operator==(const MarketsCreateWizardColorSelectorCellViewModel&) const = default;
};

struct CORE_EXPORT MarketsCreateWizardColorCellViewModel {
    std::vector<MarketsCreateWizardColorSelectorCellViewModel> cellViewModels;
    std::string title;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // One swatch per market colour; only the one whose text is exactly the
    // current colour is selected.
    static MarketsCreateWizardColorCellViewModel make(const std::string& currentColor, std::string title,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateWizardPageItemPtr pageItem);
};

struct CORE_EXPORT MarketsCreateWizardContextualCellViewModel {
    std::string title;
    std::vector<MarketsCreateWizardContextualItem> items;
    std::optional<MarketsCreateWizardContextualItem> selectedItem;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    bool isEnabled = true;

    // The entry sends `setString` of the item's value; it keeps its own copies.
    ui::MenuAction makeAction(const MarketsCreateWizardContextualItem& item) const;
};

struct MarketsCreateWizardDateViewModel {
    std::optional<fnd::Date> date;
    std::optional<fnd::Date> minimumDate;
    std::string title;
    bool isPlaceHolderHidden = false;
    double datePickerAlpha = 1;
};

struct CORE_EXPORT MarketsCreateWizardDateCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardDateViewModel dateViewModel;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // Without a date the picker stays all but invisible (0.01000001, still
    // touchable) over the placeholder.
    static MarketsCreateWizardDateCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                     std::optional<fnd::Date> minimumDate,
                                                     MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardPageItemPtr pageItem);
};

class MarketsCreateWizardIntInputViewModel {
public:
    std::string title;
    std::optional<std::string> formattedValue;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
};

using MarketsCreateWizardIntInputViewModelPtr = std::shared_ptr<MarketsCreateWizardIntInputViewModel>;

struct CORE_EXPORT MarketsCreateWizardIntInputCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    // The field's model, which sends the number with its page item.
    MarketsCreateWizardIntInputViewModelPtr intInputViewModel;

    // The field titled as the container, showing the data item's number when it has one.
    static MarketsCreateWizardIntInputCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                         MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                         MarketsCreateWizardIntStructure range,
                                                         MarketsCreateWizardActionRelay actionRelay,
                                                         MarketsCreateWizardPageItemPtr pageItem);
};

class CORE_EXPORT MarketsCreateWizardMaxNumberCellViewModel {
public:
    MarketsCreateWizardIntInputViewModelPtr intInputViewModel;
    MarketsCreateWizardActionRelay actionRelay;
    // The limit is free: the number field hides.
    bool isIntInputViewEnabled = false;
    std::string buttonTitle;
    std::string title;
    bool isErrorLabelContainerHidden = true;
    std::string error;
    bool isDescriptionLabelContainerHidden = true;
    std::optional<std::string> description;
    ui::Color containerBorderColor = ui::Color::clear();
    double alpha = 1;
    // Fixed then free; none unless the item is enabled.
    std::vector<ui::MenuAction> actions;

    // The trades limit: "Numero massimo di scambi"; never an error.
    static std::shared_ptr<MarketsCreateWizardMaxNumberCellViewModel> maxTradesNumber(
        const MarketsCreateMaxTradesNumberType& type, MarketsCreateWizardIntStructure range,
        MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardCellAvailability availability,
        std::optional<std::string> description);
    // The hidden releases' limit: "Numero svincoli possibili", with the store's error.
    static std::shared_ptr<MarketsCreateWizardMaxNumberCellViewModel> numberOfReleases(
        const MarketsCreateHiddenReleasesLimitType& type, MarketsCreateWizardIntStructure range,
        MarketsCreateWizardActionRelay actionRelay, std::optional<std::string> errorMessage,
        MarketsCreateWizardCellAvailability availability, std::optional<std::string> description);
};

using MarketsCreateWizardMaxNumberCellViewModelPtr = std::shared_ptr<MarketsCreateWizardMaxNumberCellViewModel>;

struct CORE_EXPORT MarketsCreateWizardPopupCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;
    std::string selection;

    // A selection shows its display text, a slider its formatted value (its
    // digits without a formatter); anything else nothing.
    static MarketsCreateWizardPopupCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                      MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                      MarketsCreateWizardPageItemPtr pageItem,
                                                      std::function<std::string(std::int64_t)> valueFormatter = {});
};

struct MarketsCreateWizardTextCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    std::optional<std::string> text;
    std::optional<std::string> placeholderText;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    MarketsCreateWizardTextValidator validator;
    // The wizard shows the errors of the cell's page.
    bool shouldValidate = false;
    std::optional<std::int64_t> charactersLimit;
};

struct MarketsCreateWizardProgressBarItemViewModel {
    std::string stepNumber;
    std::string description;
    bool operator==(const MarketsCreateWizardProgressBarItemViewModel&) const = default;
};

// ---- frame

// A view of the cell kit: named once (its class name, and unless told
// otherwise its accessibility identifier), it lays its content out against
// its own edges when it first enters a superview, since its anchors are not
// owned while it is being made.
class MarketsCreateKindCellView : public ui::View, protected MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        // Placed once: a view moved to another holder keeps its content's constraints.
        if (!placed_) placeContent();
        placed_ = true;
        installOwnEdges();
    }
    std::string className() const override { return name_; }

protected:
    MarketsCreateKindCellView(std::string name, ui::Rect frame, bool identified = true)
        : ui::View(frame), name_(std::move(name)) {
        if (identified) accessibilityIdentifier = name_;
    }
    // What the view places only once it is held (its column or row form is known by then).
    virtual void placeContent() {}

private:
    std::string name_;
    bool placed_ = false;
};

// The wizard's screen: measures its list again after a cell changed height.
class MarketsCreateWizardCellDelegate {
public:
    virtual ~MarketsCreateWizardCellDelegate() = default;
    virtual void invalidateLayout() = 0;
};

// A wizard cell inside its container, at the wizard's margins: the container
// is made and laid out first, the cell's input goes into it after.
class CORE_EXPORT MarketsCreateWizardFramedCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<MarketsCreateWizardCellContainer> container;
    std::string className() const override { return name_; }

protected:
    // `name` is the cell's class name and accessibility identifier.
    MarketsCreateWizardFramedCell(ui::Rect frame, std::string name);
    // The wizard's delegate and the container's state, before the cell shows its value.
    void configureFrame(const MarketsCreateWizardCellContainerViewModel& model,
                        const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    // The cell's input view, made and pinned inside the container's input area.
    template <class View>
    std::shared_ptr<View> holdInput();

private:
    std::string name_;
};

class CORE_EXPORT MarketsCreateWizardProgressBarItem : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardProgressBarItem(ui::Rect frame = {0, 0, 80, 64});

    std::weak_ptr<LabelMedium> stepLabel;
    std::weak_ptr<ui::View> stepLabelContainer;
    std::weak_ptr<LabelMedium> descriptionLabel;
    // The step is the current page or lies before it.
    bool hasBeenSelected = false;
    bool isCurrent = false;
    // In the tablet's column of steps: the description beside the badge, not
    // under it. Set before the step is added to its bar.
    bool inColumn = false;

    // "primary" / "onPrimary" when highlighted, else "primaryContainer" / "onPrimaryContainer".
    void setHighlighted(bool highlighted);
    // Badge radius 20 when regular both ways, else 12; then the colours of `hasBeenSelected`.
    void updateCornerRadius();
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    void didMoveToWindow() override;

private:
    void placeContent() override;
};

class CORE_EXPORT MarketsCreateWizardButtonsView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardButtonsView(ui::Rect frame = {});

    std::weak_ptr<SurfaceLargeButton> backButton;
    std::weak_ptr<LoaderButton> forwardButton;
    bool hasBackButton = true;

    void setupTitles();
    // Enabled by the state's flag, titled for next or save; loading ends.
    void applyForwardButtonState(const MarketsCreateWizardForwardButtonState& state);
};

class CORE_EXPORT MarketsCreateWizardCellContainer : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardCellContainer(ui::Rect frame = {});

    std::weak_ptr<ui::View> titleContainer;
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::View> inputContainer;
    std::weak_ptr<ui::View> infoLabelContainer;
    std::weak_ptr<LabelLarge> infoLabel;
    std::weak_ptr<MarketsCreateWizardCellDelegate> delegate;

    // Title row only with an external title; a disabled item's input area at
    // 0.4 and untouchable (partly enabled counts as enabled); then the state.
    void configure(const MarketsCreateWizardCellContainerViewModel& model);
    // An error: the message in "error" and a 2-point "error" border around the
    // input; else the description (the line hidden without one) in
    // "onSurface" at 0.7 and no border. Then the delegate lays out again.
    void showInfo(const MarketsCreateWizardCellState& state, const std::optional<std::string>& description);
    void setInputView(std::shared_ptr<ui::View> view);
};

template <class View>
std::shared_ptr<View> MarketsCreateWizardFramedCell::holdInput() {
    auto view = std::make_shared<View>(ui::Rect{});
    container->setInputView(view);
    return view;
}

// ---- text

// A one-line field: edits past the limit are refused, the validator's message
// shows while typing (when the page shows errors and the item's errors show
// then), and the end of editing sends `setString` of the text.
class CORE_EXPORT MarketsCreateWizardTextCell
    : public MarketsCreateKindModelCell<std::optional<MarketsCreateWizardTextCellViewModel>, MarketsCreateWizardFramedCell> {
public:
    explicit MarketsCreateWizardTextCell(ui::Rect frame = {});

    std::shared_ptr<ui::TextField> textField;

    void configure(const MarketsCreateWizardTextCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void updateValidation(const std::optional<std::string>& text);

private:
    class Link;
    void bindText();
    std::shared_ptr<Link> link_;
};

// ---- colour

class CORE_EXPORT MarketsCreateWizardColorSelectorCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsCreateWizardColorSelectorCell";
    explicit MarketsCreateWizardColorSelectorCell(ui::Rect frame = {0, 0, 28, 28});
    std::string className() const override { return typeName; }

    std::weak_ptr<RoundedView> selectionView;
    std::weak_ptr<RoundedView> colorView;

    // The swatch in its colour (lenient hex, white when not six digits); a
    // selected one ringed 2 points in that colour.
    void configure(const MarketsCreateWizardColorSelectorCellViewModel& model);
};

// A row of swatches; selecting one sends `setString` of its hex text.
class CORE_EXPORT MarketsCreateWizardColorCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardColorCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardColorCell"; }

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<TitleMedium> titleLabel;

    void configure(const MarketsCreateWizardColorCellViewModel& model);
    void prepareForReuse() override;

private:
    class Link;
    std::shared_ptr<Link> link_;
};

// ---- date

class CORE_EXPORT MarketsCreateWizardDateView : public MarketsCreateKindCellView {
public:
    static constexpr double hiddenPickerAlpha = 0.01000001;
    explicit MarketsCreateWizardDateView(ui::Rect frame = {});

    std::weak_ptr<ui::DatePicker> datePicker;
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::StackView> placeHolderContainer;

    void configure(const MarketsCreateWizardDateViewModel& model);
    // The picker's editor opened: the picker shows, the placeholder goes.
    void editingDidBegin();

private:
    class Link;
    std::shared_ptr<Link> link_;
};

// Sends `setDate` when the picker's editor closes (also unchanged); a reused
// cell without a view model sends nothing.
class CORE_EXPORT MarketsCreateWizardDateCell
    : public MarketsCreateKindModelCell<std::optional<MarketsCreateWizardDateCellViewModel>, MarketsCreateWizardFramedCell> {
public:
    explicit MarketsCreateWizardDateCell(ui::Rect frame = {});

    std::shared_ptr<MarketsCreateWizardDateView> dateView;

    void configure(const MarketsCreateWizardDateCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void datePickerValueChanged();

private:
    class Link;
    std::shared_ptr<Link> link_;
};

// ---- contextual menu

class CORE_EXPORT MarketsCreateWizardContextualCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardContextualCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardContextualCell"; }

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<LabelLarge> selectionLabel;
    std::weak_ptr<ui::MenuButton> contextMenuButton;

    void configure(const MarketsCreateWizardContextualCellViewModel& model);
};

// ---- popup

class CORE_EXPORT MarketsCreateWizardPopupCellView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardPopupCellView(ui::Rect frame = {});
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<LabelLarge> selectionLabel;
};

// No tap of its own: the wizard opens the popup when the cell is selected.
class CORE_EXPORT MarketsCreateWizardPopupCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardPopupCell(ui::Rect frame = {});

    std::shared_ptr<MarketsCreateWizardPopupCellView> cellView;

    void configure(const MarketsCreateWizardPopupCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
};

// ---- on/off option

class CORE_EXPORT MarketsCreateWizardBoolCellItem : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardBoolCellItem(ui::Rect frame = {});

    std::weak_ptr<TitleMedium> descriptionLabel;
    std::weak_ptr<LabelSmall> infoLabel;
    std::weak_ptr<MarketsCheckView> checkView;
    std::weak_ptr<ui::Button> button;

    void configure(const MarketsCreateWizardBoolCellItemViewModel& model);

private:
    rx::DisposeBag disposeBag_;
};

// The switch and, while on with variants, one row per variant.
class CORE_EXPORT MarketsCreateWizardBoolCellView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardBoolCellView(ui::Rect frame = {});

    std::weak_ptr<ui::Switch> stateSwitch;
    std::weak_ptr<ui::StackView> itemsContainer;
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<MarketsCreateWizardCellDelegate> delegate;

    void reset();
    void configure(const MarketsCreateWizardBoolCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void layoutSubviews() override;

private:
    void bind(const MarketsCreateWizardBoolCellViewModel& model);
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsCreateWizardBoolCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardBoolCell(ui::Rect frame = {});

    std::shared_ptr<MarketsCreateWizardBoolCellView> selectionView;

    // What the wizard's screen does on dequeue: the container, then the view.
    void configure(const MarketsCreateWizardBoolCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
};

// Whole-number options: the integer input (a title and a digits-only field
// that never shows a number outside its range, sending `setInt` when editing
// ends), its cell, and the maximum-number cell of a limit that is free or
// fixed (trades, hidden releases), with their view models.
class CORE_EXPORT MarketsCreateWizardIntInputView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardIntInputView(ui::Rect frame = {});

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::TextField> intInputField;
    // Without one the field takes no typing and sends nothing.
    MarketsCreateWizardIntInputViewModelPtr viewModel;

    void configure(const MarketsCreateWizardIntInputViewModelPtr& model);
    void dismissTextField();

private:
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

class CORE_EXPORT MarketsCreateWizardIntInputCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardIntInputCell(ui::Rect frame = {});

    std::shared_ptr<MarketsCreateWizardIntInputView> intInputView;

    void configure(const MarketsCreateWizardIntInputCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
};

class CORE_EXPORT MarketsCreateWizardMaxNumberCell
    : public MarketsCreateKindModelCell<MarketsCreateWizardMaxNumberCellViewModelPtr, ui::CollectionViewCell> {
public:
    explicit MarketsCreateWizardMaxNumberCell(ui::Rect frame = {0, 0, 390, 160});
    std::string className() const override { return "MarketsCreateWizardMaxNumberCell"; }

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::MenuButton> button;
    std::weak_ptr<MarketsCreateWizardIntInputView> intInputView;
    std::weak_ptr<LabelLarge> buttonLabel;
    std::weak_ptr<ui::StackView> container;
    std::weak_ptr<ui::View> errorLabelContainer;
    std::weak_ptr<LabelLarge> errorLabel;
    std::weak_ptr<ui::View> descriptionLabelContainer;
    std::weak_ptr<LabelLarge> descriptionLabel;

    void configure(const MarketsCreateWizardMaxNumberCellViewModelPtr& model);

    // The height of the error's and the description's lines under the box.
    static constexpr double lineHeight = 24;

private:
    std::shared_ptr<ui::LayoutConstraint> height_;
};

// ---- typing

// How the wizard's fields take a keystroke or a paste. Number fields never
// let the platform change their text: each answers the text to show instead
// (none: the text stays as it was). The number fields read a keystroke one
// way and differ on purpose in a few values (bounds, what an emptied field
// shows, where too many digits read as 0), which each rule below names. Ranges are UTF-8 byte
// ranges of the current text; the digits of a text are its ASCII "0" to "9"
// in order, and digits beyond 64 bits count as out of range. The rules are
// defined with the cell kit that uses them (its .cpp).

struct MarketsCreateTextEdit {
    std::size_t location = 0;
    std::size_t length = 0;
    std::string replacement;
};

// A number field's delegate, owned by its cell (so the field never reaches a
// cell that is gone): a keystroke shows the text `typing` answers (none: the
// text stays as it was), the end of editing hands the field to `ended`, and
// `endingEditing` hears that the field is about to end editing.
class CORE_EXPORT MarketsCreateNumberFieldLink : public ui::TextFieldDelegate {
public:
    std::function<std::optional<std::string>(const ui::TextField& field, const MarketsCreateTextEdit& edit)> typing;
    std::function<void(ui::TextField& field)> ended;
    std::function<void()> endingEditing;

    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool textFieldShouldEndEditing(ui::TextField& field) override;
};

// A number field of the wizard: the number pad, its delegate, and the keyboard's
// toolbar whose `done` button ends the field's editing.
CORE_EXPORT void marketsCreateNumberPad(const std::shared_ptr<ui::TextField>& field,
                                        std::shared_ptr<ui::TextFieldDelegate> delegate, const std::string& done);

// A number field as its model shows it: enabled or not, its alpha, its 2-point border.
CORE_EXPORT void marketsCreateShowField(const std::weak_ptr<ui::TextField>& field, bool enabled, double alpha, ui::Color border);
// A line that may be hidden (an error, a note) as its model shows it.
CORE_EXPORT void marketsCreateShowLine(const std::weak_ptr<ui::Label>& label, bool hidden,
                                       const std::optional<std::string>& text);
// A check ticked or not, drawn again.
CORE_EXPORT void marketsCreateShowCheck(const std::weak_ptr<MarketsCheckView>& check, bool selected);
// A stack without its arranged views, which leave the view tree too.
CORE_EXPORT void marketsCreateEmptyStack(ui::StackView& stack);
CORE_EXPORT void marketsCreateLocalizedTexts(std::initializer_list<std::pair<std::weak_ptr<ui::Label>, const char*>> texts);

// The text with the edit applied; none when the range does not fall within it.
CORE_EXPORT std::optional<std::string> marketsCreateEditedText(std::string_view text, const MarketsCreateTextEdit& edit);
// The ASCII digits of a text, in order.
CORE_EXPORT std::string marketsCreateDigits(std::string_view text);

// The text cell: whether the edit keeps the text within the limit, counting
// characters as a person sees them (an emoji is one). No limit: always.
CORE_EXPORT bool marketsCreateTextEditFits(std::string_view text, const MarketsCreateTextEdit& edit,
                                           std::optional<std::int64_t> limit);

// The integer input, lower...upper: an edit whose number falls outside takes
// the typed digits alone when those are in range; a deletion that leaves an
// out-of-range number is refused; an edit without digits, or with more than
// a 64-bit number holds, gives 0 when 0 is in range (a deletion reads those
// as 0 too).
CORE_EXPORT std::optional<std::string> marketsCreateIntInputTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                   std::int64_t lower, std::int64_t upper);

// A selection popup row: the text shown and the number it now holds.
struct MarketsCreatePopupTyping {
    std::string text;
    std::optional<std::int64_t> value;
    bool operator==(const MarketsCreatePopupTyping&) const = default;
};
// A percentage row shows the number followed by "%"; a row without a range
// takes nothing. Deleting the only digit empties the row and its number.
CORE_EXPORT std::optional<MarketsCreatePopupTyping> marketsCreatePopupRowTyping(std::string_view text,
                                                                                const MarketsCreateTextEdit& edit,
                                                                                std::optional<std::int64_t> lower,
                                                                                std::optional<std::int64_t> upper, bool percent);

// The quotation purchases field, 0 to 999: an insertion without digits gives "0".
CORE_EXPORT std::optional<std::string> marketsCreatePurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit);
// The players-availability limit, 1 to maxTeams (0 is refused); nothing
// changes while maxTeams is not positive.
CORE_EXPORT std::optional<std::string> marketsCreateAvailabilityTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                       std::int64_t maxTeams);
// A team's own purchases, 0 to 999: like the purchases field, but deleting
// never empties it ("0").
CORE_EXPORT std::optional<std::string> marketsCreateTeamPurchasesTyping(std::string_view text, const MarketsCreateTextEdit& edit);

// A token market's exclusion threshold, lower...upper: an insertion whose
// number falls outside restarts the field with the typed digits alone when
// those are in range (none typed counts as 0); a deletion of any range drops
// exactly the last digit (an empty field when none is left).
CORE_EXPORT std::optional<std::string> marketsCreateTokenThresholdTyping(std::string_view text, const MarketsCreateTextEdit& edit,
                                                                         std::int64_t lower, std::int64_t upper);

} // namespace drovo
