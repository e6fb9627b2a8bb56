#pragma once
// The pull-to-refresh control of a scroll view. A person's pull (a drag of
// the scroll view past the top by pullDistance, or pull()) begins refreshing
// and sends value changed; the program ends it with endRefreshing. Pulling
// while it refreshes does nothing.
#include <optional>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {

class UI_EXPORT RefreshControl : public Control {
public:
    // How far past the top a drag must go to trigger the control.
    static constexpr double pullDistance = 60;

    using Control::Control;
    bool isRefreshing() const { return refreshing_; }
    // Programmatic: no value changed.
    void beginRefreshing() { refreshing_ = true; }
    void endRefreshing() { refreshing_ = false; }
    std::optional<AttributedString> attributedTitle;
    // A person's pull; false when it is not touchable or already refreshing.
    bool pull();

    std::vector<std::string> visibleTexts() const override;
    std::vector<std::string> stateFlags() const override;

private:
    bool refreshing_ = false;
};

} // namespace ui
