/*
 * Builds the frame the calculation screens share: a white root holding a table, a header view
 * handed back beside it, and a bottom bar with two buttons for the screens that ask for it.
 * Everything is drawn on a 390 by 844 canvas and then follows its container through constraints or
 * resizing masks. The header is not given to the table here, which is left to the caller. Adding
 * the text can make the header taller, so its height is final only after that.
 */
#include "Core/Scenes/Calculation/CalculationTableScreen.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// The size the screens are drawn at; the container gives the root the
// screen's bounds and the masks keep each part's place in them.
constexpr ui::Size calculationDrawnSize{390, 844};
// Room kept above and below the table: 844 - 100 - 100 leaves it 644 drawn points, and the button
// bar starts at 744.
constexpr double calculationTop = 100, calculationBarHeight = 100;

} // namespace

CalculationTableScreen makeCalculationTableScreen(const std::string& name, double headerHeight, std::source_location where) {
    const auto [width, height] = calculationDrawnSize;
    CalculationTableScreen screen;
    screen.root = std::make_shared<ui::View>(ui::Rect{0, 0, width, height});
    screen.root->setBackgroundColor(ui::Color::white());
    screen.table = std::make_shared<ui::TableView>(
        ui::Rect{0, calculationTop, width, height - calculationTop - calculationBarHeight}, ui::TableViewStyle::plain);
    screen.table->accessibilityIdentifier = ui::Identifier::Set(name + ".tableView", where);
    screen.table->rowHeight = 56;
    // Right under the bars, whatever their height, down to the bottom bar's room.
    screen.table->translatesAutoresizingMaskIntoConstraints = false;
    auto& root = *screen.root;
    layout::activate({
        layout::safeEdgesTo(*screen.table, root, {}, layout::edges::top, where),
        layout::edgesTo(*screen.table, root, {}, layout::edges::sides, where),
        layout::edgesTo(root, *screen.table, {0, 0, -calculationBarHeight, 0}, layout::edges::bottom, where),
    });
    screen.header = std::make_shared<ui::View>(ui::Rect{0, 0, width, headerHeight});
    screen.header->autoresizingMask = ui::flexibleWidth;
    screen.root->addSubview(screen.table);
    return screen;
}

void addCalculationHeaderText(ui::View& header, const std::string& key) {
    // The header grows to hold the whole text at its width (two lines on a phone).
    const double width = header.bounds().width() - 32;
    // The height of 24 is provisional: the label needs its text and no line limit before it can be
    // measured at this width, 358 for a 390-point header.
    auto text = std::make_shared<ui::Label>(ui::Rect{16, 12, width, 24});
    text->setText(localizedString(key));
    text->numberOfLines = 0;
    // Rounded up so that a fractional height cannot cut the last line.
    const double height = std::ceil(text->textSizeFitting(width).height);
    text->setFrame({16, 12, width, height});
    text->autoresizingMask = ui::flexibleWidth;
    const auto frame = header.frame();
    // 12 points stay free above and below the text. A 41-point text raises a 44-point header to
    // 65, while a header already taller keeps its height.
    header.setFrame({frame.minX(), frame.minY(), frame.width(), std::max(frame.height(), height + 24)});
    header.addSubview(text);
}

CalculationAssignButtons addCalculationAssignButtons(ui::View& root, const std::string& name) {
    CalculationAssignButtons buttons;
    const auto [width, height] = calculationDrawnSize;
    buttons.bar = std::make_shared<ui::View>(ui::Rect{0, height - calculationBarHeight, width, calculationBarHeight});
    buttons.bar->accessibilityIdentifier = name + ".buttonsView";
    // The free top margin holds the bar at the root's bottom edge when the height changes.
    buttons.bar->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
    // Two halves of the bar, the cancel outlined and the assign filled in azure.
    const double half = (width - 48) / 2;
    // Margins and width all flex, so both buttons take part in a change of the bar's width.
    constexpr unsigned share = ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin;
    buttons.cancel = std::make_shared<ui::Button>(ui::Rect{16, 24, half, 48});
    buttons.cancel->accessibilityIdentifier = name + ".cancel";
    buttons.cancel->setTitle(localizedString("calculation_bonus.cancel"));
    buttons.cancel->setTitleColor(assetColor("azul"));
    buttons.cancel->layer().borderColor = assetColor("azul");
    buttons.cancel->layer().borderWidth = 1;
    buttons.cancel->layer().cornerRadius = 8;
    buttons.cancel->autoresizingMask = share;
    // Three gaps of 16 make up the 48 taken off the width: half is 171, so cancel spans 16 to 187
    // and assign 203 to 374.
    buttons.assign = std::make_shared<ui::Button>(ui::Rect{32 + half, 24, half, 48});
    buttons.assign->accessibilityIdentifier = name + ".assign";
    buttons.assign->setTitle(localizedString("calculation_bonus.assign"));
    buttons.assign->setTitleColor(ui::Color::white());
    buttons.assign->setBackgroundColor(assetColor("azul"));
    buttons.assign->layer().cornerRadius = 8;
    buttons.assign->autoresizingMask = share;
    buttons.bar->addSubview(buttons.cancel);
    buttons.bar->addSubview(buttons.assign);
    root.addSubview(buttons.bar);
    return buttons;
}

} // namespace drovo
