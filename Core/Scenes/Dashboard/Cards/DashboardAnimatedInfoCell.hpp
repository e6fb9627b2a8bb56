#pragma once
// The information card: the situation's animation and title, the match-day
// header, the live indicator, the action button and the calendar footer. The
// live situations use the same card from a layout file of their own.
#include <memory>

#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class LiveIndicatorView;

class CORE_EXPORT DashboardAnimatedInfoCell : public AnimatableDashboardCell {
public:
    static constexpr const char* typeName = "DashboardAnimatedInfoCell";
    using AnimatableDashboardCell::AnimatableDashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> headerContainer;
    std::weak_ptr<ui::Label> headerLeftLabel;
    std::weak_ptr<ui::Label> headerRightLabel;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::View> footerContainer;
    std::weak_ptr<ui::Button> footerButton;
    std::weak_ptr<ui::Label> calendarLabel;
    std::weak_ptr<ui::View> actionView;
    std::weak_ptr<ui::Button> actionButton;
    std::weak_ptr<LiveIndicatorView> liveIndicator;

    virtual void configure(const DashboardAnimatedInfoCellViewModel& viewModel);
    void prepareForReuse() override;

    static void registerLayout();

protected:
    template <class Cell>
    static std::shared_ptr<ui::View> makeFromLayout();
};

class CORE_EXPORT DashboardLiveAnimatedInfoCell : public DashboardAnimatedInfoCell {
public:
    static constexpr const char* typeName = "DashboardLiveAnimatedInfoCell";
    using DashboardAnimatedInfoCell::DashboardAnimatedInfoCell;
    std::string className() const override { return typeName; }

    static void registerLayout();
};

} // namespace drovo
