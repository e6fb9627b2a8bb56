/*
 * Marks the list's header gradient for lookup and keeps it behind the tab's content.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListHeaderSupplementaryView.hpp"

#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Platform/UI/Layer.hpp"

namespace drovo {

MatchDetailListHeaderSupplementaryView::MatchDetailListHeaderSupplementaryView(ui::Rect frame)
    : MatchDetailHeaderSupplementaryView(frame) {
    if (gradient_) gradient_->accessibilityIdentifier = std::string(typeName) + ".gradient";
    // Lower than the 1 to 4 that the list controller hands out.
    layer().zPosition = 0;
    setUserInteractionEnabled(false);
}

} // namespace drovo
