#pragma once
// The main tab bar: white and opaque, with a red dot over the last item (the
// videos) while the user default "hide_video_notification_popup" is not set.
#include <cstdint>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TabBar.hpp"

namespace drovo {

class CORE_EXPORT MainTabBar : public ui::TabBar {
public:
    static constexpr const char* typeName = "MainTabBar";

    explicit MainTabBar(ui::Rect frame = {});
    explicit MainTabBar(ui::FromNib nib, ui::Rect frame = {});
    ~MainTabBar() override;

    std::string className() const override { return typeName; }
    void layoutSubviews() override;

    rx::DisposeBag disposeBag;
    // The red dot: 10 by 10, above the items.
    std::shared_ptr<ui::View> videoBadgeView;

private:
    void setUp();
    std::uint64_t defaultsObserver_ = 0;
    bool observing_ = false;
};

} // namespace drovo
