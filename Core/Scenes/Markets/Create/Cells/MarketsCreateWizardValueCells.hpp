#pragma once
// The wizard's value cells: text, colour swatches, date, contextual menu,
// popup and on/off option, with their view models. A cell shows what its
// view model holds and sends one action with its page item; it never changes
// its own display. Cells are built in code; outlets are named
// "<Cell>.<outlet>" and held weakly.
#include "Core/Scenes/Shared/Markets/MarketsOwnEdges.hpp"
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellViewModels.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardFrame.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class CollectionView;
class DatePicker;
class MenuButton;
class StackView;
class Switch;
class TextField;
class Button;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelSmall;
class MarketsCheckView;
class MarketsCreateWizardCellContainer;
class MarketsCreateWizardCellDelegate;
class RoundedView;
class TitleMedium;

// ---- text

// A one-line field: edits past the limit are refused, the validator's message
// shows while typing (when the page shows errors and the item's errors show
// then), and the end of editing sends `setString` of the text.
class CORE_EXPORT MarketsCreateWizardTextCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardTextCell(ui::Rect frame = {});
    ~MarketsCreateWizardTextCell() override;
    std::string className() const override { return "MarketsCreateWizardTextCell"; }

    std::shared_ptr<ui::TextField> textField;
    std::optional<MarketsCreateWizardTextCellViewModel> viewModel;

    void configure(const MarketsCreateWizardTextCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
    void updateValidation(const std::optional<std::string>& text);

private:
    class Link;
    void bindText();
    std::shared_ptr<Link> link_;
    rx::DisposeBag disposeBag_;
};

// ---- colour

class CORE_EXPORT MarketsCreateWizardColorSelectorCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardColorSelectorCell(ui::Rect frame = {0, 0, 28, 28});
    std::string className() const override { return "MarketsCreateWizardColorSelectorCell"; }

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
    ~MarketsCreateWizardColorCell() override;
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

class CORE_EXPORT MarketsCreateWizardDateView : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        installOwnEdges();
    }
    static constexpr double hiddenPickerAlpha = 0.01000001;
    explicit MarketsCreateWizardDateView(ui::Rect frame = {});
    ~MarketsCreateWizardDateView() override;
    std::string className() const override { return "MarketsCreateWizardDateView"; }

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
class CORE_EXPORT MarketsCreateWizardDateCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardDateCell(ui::Rect frame = {});
    ~MarketsCreateWizardDateCell() override;
    std::string className() const override { return "MarketsCreateWizardDateCell"; }

    std::shared_ptr<MarketsCreateWizardDateView> dateView;
    std::optional<MarketsCreateWizardDateCellViewModel> viewModel;

    void configure(const MarketsCreateWizardDateCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void datePickerValueChanged();
    void prepareForReuse() override;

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

class CORE_EXPORT MarketsCreateWizardPopupCellView : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        installOwnEdges();
    }
    explicit MarketsCreateWizardPopupCellView(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPopupCellView"; }
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<LabelLarge> selectionLabel;
};

// No tap of its own: the wizard opens the popup when the cell is selected.
class CORE_EXPORT MarketsCreateWizardPopupCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardPopupCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardPopupCell"; }

    std::shared_ptr<MarketsCreateWizardPopupCellView> cellView;

    void configure(const MarketsCreateWizardPopupCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
};

// ---- on/off option

class CORE_EXPORT MarketsCreateWizardBoolCellItem : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        installOwnEdges();
    }
    explicit MarketsCreateWizardBoolCellItem(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardBoolCellItem"; }

    std::weak_ptr<TitleMedium> descriptionLabel;
    std::weak_ptr<LabelSmall> infoLabel;
    std::weak_ptr<MarketsCheckView> checkView;
    std::weak_ptr<ui::Button> button;

    void configure(const MarketsCreateWizardBoolCellItemViewModel& model);

private:
    rx::DisposeBag disposeBag_;
};

// The switch and, while on with variants, one row per variant.
class CORE_EXPORT MarketsCreateWizardBoolCellView : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        installOwnEdges();
    }
    explicit MarketsCreateWizardBoolCellView(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardBoolCellView"; }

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
    std::string className() const override { return "MarketsCreateWizardBoolCell"; }

    std::shared_ptr<MarketsCreateWizardBoolCellView> selectionView;

    // What the wizard's screen does on dequeue: the container, then the view.
    void configure(const MarketsCreateWizardBoolCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
};

} // namespace drovo
