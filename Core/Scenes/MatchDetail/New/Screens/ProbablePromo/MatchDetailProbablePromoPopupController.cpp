/*
 * Builds the popup's views in code, marks the promotion as shown, fetches the configured picture
 * and dismisses itself on a tap of the close button. loadView has to run before viewDidLoad, which
 * uses the image view and the button without testing them.
 */
#include "Core/Scenes/MatchDetail/New/Screens/ProbablePromo/MatchDetailProbablePromoPopupController.hpp"

#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Repositories/PreferencesDefaultRepoitory.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

MatchDetailProbablePromoPopupController::MatchDetailProbablePromoPopupController() : BaseViewController(ClassName(typeName)) {
    modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MatchDetailProbablePromoPopupController::~MatchDetailProbablePromoPopupController() = default;

void MatchDetailProbablePromoPopupController::loadView() {
    // Drawn at 320 by 640: the picture keeps its size in the middle of the screen, the close button at its corner.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 640});
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.6));
    imageView = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 120, 320, 440});
    imageView->accessibilityIdentifier = std::string(typeName) + ".image";
    imageView->contentMode = ui::ContentMode::scaleAspectFit;
    imageView->autoresizingMask = ui::flexibleMargins;
    root->addSubview(imageView);
    // The button's right edge (276 + 44 = 320) lines up with the picture's, and its bottom (76 +
    // 44 = 120) touches the picture's top.
    closeButton = std::make_shared<ui::Button>(ui::Rect{276, 76, 44, 44});
    closeButton->autoresizingMask = ui::flexibleMargins;
    closeButton->accessibilityIdentifier = std::string(typeName) + ".close";
    closeButton->setTitle("X");
    root->addSubview(closeButton);
    setView(std::move(root));
}

void MatchDetailProbablePromoPopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Written before the picture is requested, so the promotion counts as shown even if the
    // download fails.
    fnd::UserDefaults::standard().set(PreferencesDefaultRepoitory::probablePromoPopupKey, fnd::Value(true));
    // A missing configuration value is passed on as an empty string; the fetch is still made.
    imageView->fetchImage(ConfigurationValues::shared().value(ConfigurationKey::probableLivePromo).value_or(""),
                          pictoran::ImageDownloader::shared());
    // shared_from_this needs a shared_ptr owner, so this cannot move to the constructor. The
    // capture is weak because the controller's own disposeBag holds the subscription, and a strong
    // one would keep the controller alive in a cycle.
    std::weak_ptr<MatchDetailProbablePromoPopupController> weak =
        std::static_pointer_cast<MatchDetailProbablePromoPopupController>(shared_from_this());
    ui::reactive::tap(closeButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}

} // namespace drovo
