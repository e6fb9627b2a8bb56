#include "Platform/UI/ActivityViewController.hpp"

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

bool ActivityViewController::performActivity(const std::string& activityType) {
    for (auto& a : activities_) {
        if (a->activityType() != activityType) continue;
        if (!a->canPerform(items_)) return false;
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
