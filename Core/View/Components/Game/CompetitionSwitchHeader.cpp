/*
 * Builds a tappable row from a button that carries a label and an arrow, and pins it to the top of
 * the root's safe area. The parts are created first, then put in the view tree, and the
 * constraints come last. The returned struct shares ownership of the parts with the view tree, so
 * the caller can go on to set the name.
 */
#include "Core/View/Components/Game/CompetitionSwitchHeader.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

CompetitionSwitchHeader addCompetitionSwitchHeader(ui::View& root, const std::string& name, std::function<void()> pressed,
                                                   std::source_location where) {
    CompetitionSwitchHeader header;
    header.button = std::make_shared<ui::Button>();
    header.button->accessibilityIdentifier = name + ".competitionButton";
    // The callable moves into the button's action; it must not be empty, since calling an empty
    // std::function throws.
    header.button->addAction(ui::ControlEvent::touchUpInside, [pressed = std::move(pressed)](ui::Control&) { pressed(); });
    header.label = std::make_shared<ui::Label>();
    header.label->accessibilityIdentifier = name + ".competitionLabel";
    header.chevron = std::make_shared<ui::ImageView>();
    header.chevron->accessibilityIdentifier = name + ".competitionChevron";
    header.chevron->image = ui::Image::named("chevron_down");
    // Centred, the glyph has (24 - 12) / 2 = 6 points free on its right, which with the 10-point
    // inset below makes the 16.
    header.chevron->contentMode = ui::ContentMode::center;
    // The name and the arrow are the button's face: taps go to the button.
    for (ui::ViewPtr part : {ui::ViewPtr(header.label), ui::ViewPtr(header.chevron)}) {
        part->setUserInteractionEnabled(false);
        header.button->addSubview(part);
    }
    // Must come before activation: a constraint between two views needs them to share an ancestor.
    root.addSubview(header.button);
    auto& button = *header.button;
    layout::activate({
        layout::safeEdgesTo(button, root, {}, layout::edges::top, where),
        layout::edgesTo(button, root, {}, layout::edges::sides, where),
        layout::heightOf(button, 40, layout::required, where),
        layout::edgesTo(*header.label, button, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY, where),
        layout::atMost(header.label->trailingAnchor(), header.chevron->leadingAnchor(), -8, where),
        // The 24-point view draws its 12-point glyph in its middle: the glyph,
        // not the view, ends 16 points from the edge, where the screen's content does.
        layout::edgesTo(*header.chevron, button, {0, 0, 0, 10}, layout::edges::trailing | layout::edges::centerY, where),
        layout::sizeOf(*header.chevron, 24, 24, where),
    });
    return header;
}

} // namespace drovo
