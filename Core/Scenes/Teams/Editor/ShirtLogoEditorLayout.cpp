/*
 * Builds the tabs, choice buttons and bars of an editor screen and arranges them around a fixed
 * square preview. The layout function first puts the parts into the root, then gathers the
 * constraints in one list and activates them together at the end. Vertically the chain runs down
 * from the preview through the band to the grid's top, and up from the tabs through the bottom
 * column to the grid's lower edge, so the grid takes whatever height is left.
 */
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorLayout.hpp"

#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"
#include "Core/View/Components/Buttons/BottomTextButton.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
constexpr double previewSide = 200, barHeight = 44, tabsHeight = 56, margin = 16;
// The tabs' strip: dark, so that both the tabs' grey and the chosen tab's
// "azul" read on it.
const ui::Color tabsBackground = ui::Color::hex(0x0B1A33);
} // namespace

std::shared_ptr<BottomTextButton> makeShirtLogoEditorTab(ui::Identifier::Set identifier, const std::string& text) {
    auto button = std::make_shared<BottomTextButton>();
    button->accessibilityIdentifier = std::move(identifier);
    button->setText(text);
    // Grey until one is chosen; the editors then highlight the current one.
    button->setHighlighted(false);
    return button;
}

std::shared_ptr<ShirtLogoEditorChoiceButton> makeShirtLogoEditorChoice(ui::Identifier::Set identifier, const std::string& title,
                                                                       int tag) {
    auto button = std::make_shared<ShirtLogoEditorChoiceButton>();
    button->accessibilityIdentifier = std::move(identifier);
    button->title = title;
    button->titleLabel->setText(title);
    button->tag = tag;
    return button;
}

std::shared_ptr<ui::StackView> makeShirtLogoEditorBar(ui::Identifier::Set identifier,
                                                      const std::vector<std::shared_ptr<ui::View>>& buttons) {
    auto bar = layout::evenRow(0, buttons);
    bar->accessibilityIdentifier = std::move(identifier);
    return bar;
}

// The preview, the collection and the entries of bars and bottom must not be null, since they are
// dereferenced; progress alone is checked. Nothing here hides a bar, so showing one at a time is
// up to the caller.
void layOutShirtLogoEditor(ui::View& root, const ShirtLogoEditorParts& parts, std::source_location where) {
    // The buttons are copied into a list of plain views because a vector of shared pointers to a
    // derived class does not convert to a vector of pointers to its base.
    auto tabs = layout::evenRow(0, layout::Views(parts.tabs.begin(), parts.tabs.end()));
    // The strip reaches the screen's bottom edge; its tabs keep above the home indicator.
    auto strip = std::make_shared<ui::View>();
    strip->setBackgroundColor(tabsBackground);
    auto bottom = layout::column(8, parts.bottom, layout::Align::center);
    root.addSubview(parts.preview);
    for (const auto& bar : parts.bars) root.addSubview(bar);
    if (parts.progress) root.addSubview(parts.progress);
    root.addSubview(parts.collection);
    root.addSubview(bottom);
    // Later subviews draw on top, so the strip goes in before the tabs it backs.
    root.addSubview(strip);
    root.addSubview(tabs);
    const auto safe = root.safeAreaLayoutGuide();
    // The bottom column's zero height has low priority: a shown 50-point view overrides it, and
    // with none shown the column shrinks to nothing, leaving the grid 16 points above the tabs
    // (two gaps of 8).
    auto constraints = layout::join({
        layout::edgesTo(*parts.preview, safe, {margin, 0, 0, 0}, layout::edges::top, where),
        layout::edgesTo(*parts.preview, root, {}, layout::edges::centerX, where),
        layout::sizeOf(*parts.preview, previewSide, previewSide, where),
        layout::edgesTo(*tabs, safe, {}, layout::edges::sides | layout::edges::bottom, where),
        layout::heightOf(*tabs, tabsHeight, layout::required, where),
        layout::edgesTo(*strip, *tabs, {}, layout::edges::top, where),
        layout::edgesTo(*strip, root, {}, layout::edges::sides | layout::edges::bottom, where),
        layout::edgesTo(*bottom, safe, {0, margin, 0, margin}, layout::edges::sides, where),
        layout::above(*bottom, *tabs, 8, where),
        layout::edgesTo(*parts.collection, safe, {}, layout::edges::sides, where),
        layout::above(*parts.collection, *bottom, 8, where),
        // As short as what shows in it: nothing when the banner is hidden.
        layout::heightOf(*bottom, 0, ui::LayoutPriority::defaultLow, where),
        layout::atLeast(parts.collection->heightAnchor(), 0, where),
    });
    const auto add = [&constraints](const layout::Constraints& more) {
        constraints.insert(constraints.end(), more.begin(), more.end());
    };
    // Centre alignment does not stretch the views, so each one is tied to the column's width.
    for (const auto& view : parts.bottom)
        add(layout::join({layout::widthAs(*view, *bottom, 0, where), layout::heightOf(*view, 50, layout::required, where)}));
    // The bars all get the same frame, so two shown at once would overlap.
    for (const auto& bar : parts.bars)
        add(layout::join({
            layout::below(*bar, *parts.preview, 12, where),
            layout::edgesTo(*bar, safe, {0, margin, 0, margin}, layout::edges::sides, where),
            layout::heightOf(*bar, barHeight, layout::required, where),
        }));
    // The band of the bars is kept even when none shows, so the grid does not jump.
    const double band = 12 + barHeight;
    // The band is 56 points, so the progress bar covers 60 to 64 points below the preview and ends
    // 4 points before the grid, which starts at 68.
    if (parts.progress)
        add(layout::join({
            layout::below(*parts.progress, *parts.preview, band + 4, where),
            layout::edgesTo(*parts.progress, safe, {0, margin, 0, margin}, layout::edges::sides, where),
            layout::heightOf(*parts.progress, 4, layout::required, where),
        }));
    constraints.push_back(layout::below(*parts.collection, *parts.preview, band + 12, where));
    layout::activate({constraints});
}

} // namespace drovo
