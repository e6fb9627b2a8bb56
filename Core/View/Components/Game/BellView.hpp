#pragma once
// The announcements bell of the main bar: a white bell with a red count badge
// (hidden below 1), one accessibility button that speaks the count. Built in
// code only.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ImageView;
}

namespace drovo {

class RoundedLabel;

class CORE_EXPORT BellView : public ui::View {
public:
    // 40 by 40 at the origin.
    BellView();
    explicit BellView(ui::Rect frame);

    std::shared_ptr<ui::ImageView> bellImageView;
    std::shared_ptr<RoundedLabel> bellNotificationLabel;
    int notificationCount() const { return notificationCount_; }

    // What the bar does when the unread count changes: the count kept and
    // written in the badge, the badge hidden below 1.
    void showUnreadCount(int count);
    // "announcements_center", then " Hai <count> nuovi avvisi" when the count is not 0.
    std::string spokenLabel() const;

private:
    void setUp();
    int notificationCount_ = 0;
};

} // namespace drovo
