/*
 * Builds a 40-point bar below the top safe area of a view: one button across the full width, with
 * a label at its start and a down arrow at its end. The parts are made and named first, then put
 * into the view, then constrained. They come back in a struct, through which the caller sets the
 * label's text, since none is set here.
 */
#include "Core/View/Components/CompetitionSwitchHeader.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

CompetitionSwitchHeader addCompetitionSwitchHeader(ui::View& root, const std::string& name, std::function<void()> pressed) {
    CompetitionSwitchHeader header;
    header.button = std::make_shared<ui::Button>();
    // The name keeps the identifiers of several headers apart: "home" gives
    // "home.competitionButton".
    header.button->accessibilityIdentifier = name + ".competitionButton";
    // The callback is called without a check, so it must not be empty: an empty std::function
    // throws when the button is tapped.
    header.button->addAction(ui::ControlEvent::touchUpInside, [pressed = std::move(pressed)](ui::Control&) { pressed(); });
    header.label = std::make_shared<ui::Label>();
    header.label->accessibilityIdentifier = name + ".competitionLabel";
    header.chevron = std::make_shared<ui::ImageView>();
    header.chevron->accessibilityIdentifier = name + ".competitionChevron";
    header.chevron->image = ui::Image::named("chevron_down");
    header.chevron->contentMode = ui::ContentMode::center;
    // The name and the arrow are the button's face: taps go to the button.
    for (ui::ViewPtr part : {ui::ViewPtr(header.label), ui::ViewPtr(header.chevron)}) {
        part->setUserInteractionEnabled(false);
        header.button->addSubview(part);
    }
    // The button has to be in the root before the constraints that join the two are activated.
    root.addSubview(header.button);
    auto& button = *header.button;
    // In a root 320 points wide the arrow covers 280 to 304 and the label runs from 16 to 272 at
    // most. That end is a limit, not a fixed edge, so a short name keeps its own width.
    layout::activate({
        button.topAnchor().constraintEqualTo(root.safeAreaLayoutGuide().topAnchor()),
        layout::edgesTo(button, root, {}, layout::edges::sides),
        button.heightAnchor().constraintEqualToConstant(40),
        header.label->leadingAnchor().constraintEqualTo(button.leadingAnchor(), 16),
        header.label->centerYAnchor().constraintEqualTo(button.centerYAnchor()),
        header.label->trailingAnchor().constraint(header.chevron->leadingAnchor(), -8, ui::LayoutRelation::lessThanOrEqual),
        header.chevron->trailingAnchor().constraintEqualTo(button.trailingAnchor(), -16),
        header.chevron->centerYAnchor().constraintEqualTo(button.centerYAnchor()),
        header.chevron->widthAnchor().constraintEqualToConstant(24),
        header.chevron->heightAnchor().constraintEqualToConstant(24),
    });
    return header;
}

} // namespace drovo
