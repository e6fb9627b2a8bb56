#pragma once
// A countdown to a date on the server clock: the remaining time as text over
// a progress ring, from its layout file. Once the date has passed it shows
// `timeoutDescription`; without a date, or while the server time is unknown,
// it hides itself.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/View.hpp"

namespace dispatch {
class Timer;
}
namespace ui {
class Label;
}

namespace drovo {

class CircleRingView;

class CORE_EXPORT TimerView : public ui::View {
public:
    explicit TimerView(ui::Rect frame = {});
    explicit TimerView(ui::FromNib nib, ui::Rect frame = {});
    ~TimerView() override;

    // Outlets of the layout.
    std::weak_ptr<CircleRingView> circleView;
    std::weak_ptr<ui::Label> descriptionlabel;

    std::string timeoutDescription = "Timer Scaduto";
    // The repeating timer that calls setTimer, when one runs.
    std::shared_ptr<dispatch::Timer> timer;
    std::optional<fnd::Date> date;

    // Refreshes the text, its colour and the ring from `date` (full scale 36
    // hours, warning under 2 hours).
    void setTimer();
    // Sets the date, refreshes at once and then every second on the main
    // queue until the view goes or stop() is called.
    void start(fnd::Date target);
    void stop();

    // Its layout file, under "TimerView".
    static void registerLayout();
};

} // namespace drovo
