/*
 * Shows one slot of the switch as either a player card or an add button. The builder stacks both
 * at full size with the card hidden, and configure swaps which of them is visible according to the
 * state's kind. The view handles no taps itself; the strip that contains it binds the buttons.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchSelectionView.hpp"

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchButton.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

SetLineupSwitchSelectionView::SetLineupSwitchSelectionView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
SetLineupSwitchSelectionView::SetLineupSwitchSelectionView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {
    loadXIBContent(*this);
}
SetLineupSwitchSelectionView::~SetLineupSwitchSelectionView() = default;

// The title is stored even when the button is missing, so buttonTitle() answers without asking the
// button.
void SetLineupSwitchSelectionView::setButtonTitle(std::string title) {
    buttonTitle_ = std::move(title);
    if (auto add = button.lock()) add->setTitle(buttonTitle_, ui::controlStateNormal);
}

void SetLineupSwitchSelectionView::configure(const SetLineupSwitchSelectionViewState& state) {
    auto card = playerView.lock();
    auto add = button.lock();
    using Kind = SetLineupSwitchSelectionViewState::Kind;
    // A player state without a player falls through to the add button, which then ends up disabled
    // because its kind is not enabled.
    if (state.kind == Kind::player && state.player) {
        if (card) {
            card->configure(*state.player);
            card->setHidden(false);
        }
        // The add button was added after the card and covers it, so it has to be hidden for the
        // card to be seen and tapped.
        if (add) add->setHidden(true);
        return;
    }
    if (card) card->setHidden(true);
    if (add) {
        add->setHidden(false);
        // Any kind other than enabled leaves the button visible but not tappable, as for a bench
        // slot with no starter chosen yet.
        add->setEnabled(state.kind == Kind::enabled);
        add->setNeedsDisplay();
    }
}

void SetLineupSwitchSelectionView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<SetLineupSwitchSelectionView>(
        typeName, [](SetLineupSwitchSelectionView& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 160, 60});
            auto card = std::make_shared<SetLineupSwitchPlayerView>(ui::fromNib, ui::Rect{0, 0, 160, 60});
            // Hidden from the start, so a slot that has not been configured shows the add button
            // and not an empty card.
            card->setHidden(true);
            auto add = std::make_shared<SetLineupSwitchButton>(ui::fromNib, ui::Rect{0, 0, 160, 60});
            add->accessibilityIdentifier = "SetLineupSwitchSelectionView.add";
            // Both fill the slot at whatever width the strip gives it.
            card->autoresizingMask = add->autoresizingMask = ui::flexibleSize;
            root->addSubview(card);
            root->addSubview(add);
            owner.playerView = card;
            owner.button = add;
            return root;
        });
}

} // namespace drovo
