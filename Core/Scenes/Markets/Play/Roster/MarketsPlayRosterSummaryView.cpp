/*
 * Builds a fixed set of role slots once, in the constructor, and afterwards only rewrites their
 * content. A slot's place in the array ties its views to the model field of the same rank, so slot
 * 0 shows the model's first. The constructor sets no text, colour or hidden flag, so the slots
 * carry no role data until configure runs.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterSummaryView.hpp"

#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterSummaryViewModel.hpp"
#include "Core/View/Components/LabelSmall.hpp"

namespace drovo {

MarketsPlayRosterSummaryView::MarketsPlayRosterSummaryView(ui::Rect frame) : ui::View(frame) {
    // Must hold at least as many names as there are slots: the loop is bounded by slots.size() and
    // indexes this array without a check.
    const char* names[] = {"first", "second", "third", "fourth"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string prefix = std::string("MarketsPlayRosterSummaryView.") + names[i];
        auto& slot = slots[i];
        slot.container = std::make_shared<ui::View>();
        slot.container->accessibilityIdentifier = prefix + "RoleContainer";
        addSubview(slot.container);
        slot.roundView = std::make_shared<ui::View>();
        slot.roundView->accessibilityIdentifier = prefix + "RoleRoundView";
        slot.container->addSubview(slot.roundView);
        slot.roleLabel = std::make_shared<LabelSmall>();
        slot.roleLabel->accessibilityIdentifier = prefix + "RoleLabel";
        slot.container->addSubview(slot.roleLabel);
        slot.playersNumbersLabel = std::make_shared<LabelSmall>();
        slot.playersNumbersLabel->accessibilityIdentifier = prefix + "RolePlayersNumbersLabel";
        slot.container->addSubview(slot.playersNumbersLabel);
    }
}

MarketsPlayRosterSummaryView::~MarketsPlayRosterSummaryView() = default;

void MarketsPlayRosterSummaryView::configure(const MarketsPlayRosterSummaryViewModel& model) {
    // Listed in the same order as the slots; swapping two entries would show one role's count
    // under another's place.
    const MarketsPlayRosterSummaryViewModel::Slot* values[] = {&model.first, &model.second, &model.third,
                                                               &model.fourth};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Hiding the container hides its three subviews with it. The hidden slot's content is
        // still written, so no old text is left if it is shown later.
        slots[i].container->setHidden(values[i]->isHidden);
        slots[i].roundView->setBackgroundColor(values[i]->color);
        slots[i].roleLabel->setText(values[i]->text);
        slots[i].playersNumbersLabel->setText(values[i]->playersNumberText);
        slots[i].playersNumbersLabel->textColor = values[i]->playersNumberColor;
    }
}

} // namespace drovo
