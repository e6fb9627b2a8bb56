#pragma once
// The probable line-ups promotion over a live scene: the configured picture
// ("promo_probable_live") full screen with a cross-dissolve, and a close
// button. Loading it records that it has been shown on this installation.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
}

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class CORE_EXPORT MatchDetailProbablePromoPopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailProbablePromoPopupController";
    MatchDetailProbablePromoPopupController();
    ~MatchDetailProbablePromoPopupController() override;

    void loadView() override;
    void viewDidLoad() override;

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<ui::Button> closeButton;
};

} // namespace drovo
