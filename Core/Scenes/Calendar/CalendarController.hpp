#pragma once
// The tab root of the calendar in the main tab bar. Until its feature builds it, it
// shows its name under the competition header.
#include "Core/ViewControllers/MainBaseController.hpp"

namespace drovo {

class CORE_EXPORT CalendarController : public MainBaseController {
public:
    static constexpr const char* typeName = "CalendarController";
    CalendarController();
    ~CalendarController() override;
    void loadView() override;
};

} // namespace drovo
