#pragma once
// The tab root of the team list in the main tab bar. Until its feature builds it, it
// shows its name under the competition header.
#include "Core/ViewControllers/MainBaseController.hpp"

namespace drovo {

class CORE_EXPORT TeamListController : public MainBaseController {
public:
    static constexpr const char* typeName = "TeamListController";
    TeamListController();
    ~TeamListController() override;
    void loadView() override;
};

} // namespace drovo
