#pragma once
// The tab root of the dashboard in the main tab bar. Until its feature builds it, it
// shows its name under the competition header.
#include "Core/ViewControllers/MainBaseController.hpp"

namespace drovo {

class CORE_EXPORT DashboardController : public MainBaseController {
public:
    static constexpr const char* typeName = "DashboardController";
    DashboardController();
    ~DashboardController() override;
    void loadView() override;
};

} // namespace drovo
