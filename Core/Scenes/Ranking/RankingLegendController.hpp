#pragma once
// The standings legend, pushed from the main bar on the standings tab. Until its
// feature builds it, it shows its name.
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT RankingLegendController : public BaseViewController {
public:
    static constexpr const char* typeName = "RankingLegendController";
    RankingLegendController();
    ~RankingLegendController() override;
    void loadView() override;
};

} // namespace drovo
