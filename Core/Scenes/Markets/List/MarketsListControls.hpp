#pragma once
// The markets screen's controls, their views built in code (identifiers
// "<Control>.<outlet>"): the list-kind toolbar of three items (current,
// scheduled, expired), sending value-changed on every tap; the division
// selector, whose button opens a menu of the league's divisions; the
// administrator's create button, between a labelled 129-point form and a
// compact 50-point plus.
#include <memory>
#include <string>
#include <vector>
#include "Core/Scenes/Markets/MarketsForward.hpp"

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CustomButton;
class TitleSmall;
struct MarketsListDivisionSelectorViewModel;

class CORE_EXPORT MarketsListToolbarItem : public ui::View {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        updateTextAlignment();
    }
    // Entering a window is a change of traits: the size classes are the window's.
    void didMoveToWindow() override;
    explicit MarketsListToolbarItem(std::string identifier, std::string text = "", std::string iconName = "");
    std::shared_ptr<ui::ImageView> iconImageView;
    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::View> selectedView;
    // The loaded symbol of `iconName`, or the picture a user gave.
    ui::ImagePtr image;
    bool isSelected = false;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& iconName() const { return iconName_; }
    // Loads that system symbol into `image` and the icon.
    void setIconName(std::string name);
    // The highlight, the text at full or half opacity, the icon's tint.
    void updateAppearance();
    // Left-aligned on a tablet in full screen (the icon and text at the
    // item's leading side), centred elsewhere.
    void updateTextAlignment();
    // The highlight's corners: 24 on a tablet in full screen, 16 elsewhere.
    void updateCornerRadius();
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

private:
    std::string text_;
    std::string iconName_;
    std::shared_ptr<ui::LayoutConstraint> centred_, leading_;
};

// The item at `index` becomes `selected` and the only one drawn selected;
// false (no item redrawn) when it is out of range or was already selected.
CORE_EXPORT bool marketsSelectToolbarItem(const std::vector<std::shared_ptr<MarketsListToolbarItem>>& items, int& selected,
                                          int index);

class CORE_EXPORT MarketsListToolbar : public ui::Control {
public:
    explicit MarketsListToolbar(ui::Rect frame = {});
    std::shared_ptr<MarketsListToolbarItem> currentItem, scheduledItem, expiredItem;
    const std::vector<std::shared_ptr<MarketsListToolbarItem>>& items() const { return items_; }

    int selectedItem() const { return selectedItem_; }
    // Out of range: stored, no item changes. Sends no event.
    void setSelectedItem(int index);
    // 2 expired, 1 scheduled, anything else current.
    MarketsListType selectedListType() const;
    // Selects the kind's item; sends no event.
    void setSelectedListType(MarketsListType type);
    // A tap on an item: selects it, then always sends value-changed.
    void handleTap(int index);
    // The items side by side on a phone, one under another in the tablet's
    // toolbar column.
    void updateAxis();
    void didMoveToWindow() override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    void layoutSubviews() override;

private:
    // The three texts at one size, the largest at which each fits its item.
    void fitTexts();
    std::shared_ptr<ui::StackView> row_;
    std::vector<std::shared_ptr<MarketsListToolbarItem>> items_;
    int selectedItem_ = 0;
    double fittedSize_ = 14;
};

class CORE_EXPORT MarketsListDivisionSelector : public ui::View {
public:
    explicit MarketsListDivisionSelector(ui::Rect frame = {});
    std::shared_ptr<ui::View> container;
    std::shared_ptr<TitleSmall> label;
    std::shared_ptr<ui::MenuButton> button;
    rx::DisposeBag disposeBag;
    // A menu entry per division (a pick goes into the relay);
    // the label follows the relay.
    void configure(const MarketsListDivisionSelectorViewModel& model);
};

// A selection ring whose centre fills when selected: the ring's border (3
// points) and the filling in `selectedColor`, else the ring in `outlineColor`
// and a clear centre. Users set `isSelected` (and the colours), then call
// updateAppearance.
class CORE_EXPORT MarketsCheckView : public ui::View {
public:
    explicit MarketsCheckView(ui::Rect frame = {0, 0, 24, 24});
    std::shared_ptr<ui::View> outlineView;
    std::shared_ptr<ui::View> selectionView;
    ui::Color selectedColor;
    ui::Color outlineColor;
    bool isSelected = false;
    void updateAppearance();
};

class CORE_EXPORT MarketsListCreateButton : public ui::View {
public:
    static constexpr double expandedWidth = 129;
    static constexpr double compactWidth = 50;
    explicit MarketsListCreateButton(ui::Rect frame = {});
    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<CustomButton> button;
    std::shared_ptr<ui::ImageView> buttonImage;
    std::shared_ptr<LabelLarge> marketLabel;
    std::shared_ptr<ui::StackView> stackViewMarketAndPLus;

    // 16 on a tablet in full screen, else 25.
    void updateCornerRadius();
    // Inside its own 0.5 s animation: the plus at 90° and the label shown, or
    // the plus at −45° (a cross) and the label hidden.
    void setExpanded(bool expanded);
    // Hidden below 80 points; opacity (W − 50) / 79.
    void updateLabel(double width);
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
};

} // namespace drovo
