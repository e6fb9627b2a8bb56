/*
 * Turns a person's pull into a value-changed action and shows the refresh in the control's texts
 * and flags.
 */
#include "Platform/UI/RefreshControl.hpp"

namespace ui {

bool RefreshControl::pull() {
    if (refreshing_ || !isEnabled() || !isUserInteractionEnabled()) return false;
    // Set before the actions run, so a handler that calls endRefreshing at once is not
    // overwritten.
    refreshing_ = true;
    auto self = shared_from_this(); // an action may release the control's owner
    sendActions(valueChanged);
    return true;
}

std::vector<std::string> RefreshControl::visibleTexts() const {
    if (refreshing_ && attributedTitle && !attributedTitle->string.empty()) return {attributedTitle->string};
    return {};
}

std::vector<std::string> RefreshControl::stateFlags() const {
    auto flags = Control::stateFlags();
    if (refreshing_) flags.push_back("refreshing");
    return flags;
}

} // namespace ui
