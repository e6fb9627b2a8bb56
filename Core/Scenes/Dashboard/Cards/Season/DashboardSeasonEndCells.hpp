#pragma once
// The two cards of a season's end: the countdown in days, hours and minutes
// left (no leading zeros) while the season-ended card is shown, and the
// trophy-shop card of a competition whose last day has passed.
#include <memory>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardEndGameCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "Platform/Rx/Driver.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT DashboardEndedSeasonCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardEndedSeasonCell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }

    struct CountdownDrivers {
        rx::Driver<std::string> days, hours, minutes;
    };
    // One subscription of `liveInfo` (the dashboard's by default) shared by the three.
    static CountdownDrivers countdownDrivers(const rx::Observable<LiveInfo>& liveInfo);
    static CountdownDrivers countdownDrivers();
    virtual void configure(const rx::Driver<std::string>& days, const rx::Driver<std::string>& hours,
                           const rx::Driver<std::string>& minutes);

    std::weak_ptr<ui::Label> daysLabel, hoursLabel, minutesLabel;

    static void registerLayout();
};

class CORE_EXPORT DashboardEndGameCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardEndGameCell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }

    // Each tap logs "event_final_store_tap" and asks for the trophy shop.
    virtual void configure(const DashboardEndGameCellViewModel& viewModel);

    std::weak_ptr<ui::ImageView> image;
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::Button> button;

    static void registerLayout();
};

} // namespace drovo
