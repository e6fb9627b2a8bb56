#include "Platform/UI/ActivityViewController.hpp"

#include <algorithm>

namespace ui {

void Activity::activityDidFinish(bool completed) {
    if (auto f = std::move(finished_)) f(completed);
}

ActivityViewController::ActivityViewController(std::vector<ActivityItem> items, std::vector<std::shared_ptr<Activity>> activities)
    : items_(std::move(items)), activities_(std::move(activities)) {
    modalPresentationStyle = ModalPresentationStyle::pageSheet;
}

void ActivityViewController::complete(std::optional<std::string> activityType, bool completed) {
    auto self = shared_from_this();
    dismiss(false);
    if (auto h = completionWithItemsHandler) h(std::move(activityType), completed, {}, std::nullopt);
}

std::vector<std::shared_ptr<Activity>> ActivityViewController::offeredActivities() const {
    std::vector<std::shared_ptr<Activity>> offered;
    for (const auto& a : activities_) {
        auto type = a->activityType();
        bool excluded = std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), type) != excludedActivityTypes.end();
        if (!excluded && a->canPerform(items_)) offered.push_back(a);
    }
    return offered;
}

bool ActivityViewController::performActivity(const std::string& activityType) {
    for (auto& a : offeredActivities()) {
        if (a->activityType() != activityType) continue;
        std::weak_ptr<ViewController> weak = weak_from_this();
        a->finished_ = [weak, activityType](bool completed) {
            if (auto self = std::static_pointer_cast<ActivityViewController>(weak.lock())) self->complete(activityType, completed);
        };
        a->prepare(items_);
        a->perform();
        return true;
    }
    return false;
}

} // namespace ui
