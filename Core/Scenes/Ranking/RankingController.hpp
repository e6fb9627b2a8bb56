#pragma once
// The tab root of the standings in the main tab bar. Until its feature builds it, it
// shows its name under the competition header.
#include "Core/ViewControllers/MainBaseController.hpp"

namespace drovo {

class CORE_EXPORT RankingController : public MainBaseController {
public:
    static constexpr const char* typeName = "RankingController";
    RankingController();
    ~RankingController() override;
    void loadView() override;
};

} // namespace drovo
