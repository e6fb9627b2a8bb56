#include "Core/Scenes/MatchDetail/New/Screens/ProbablePromo/MatchDetailProbablePromoPopupController.hpp"

#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/PreferencesDefaultRepoitory.hpp"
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
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.6));
    imageView = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{24, 172, 342, 500});
    imageView->accessibilityIdentifier = std::string(typeName) + ".image";
    root->addSubview(imageView);
    closeButton = std::make_shared<ui::Button>(ui::Rect{322, 128, 44, 44});
    closeButton->accessibilityIdentifier = std::string(typeName) + ".close";
    closeButton->setTitle("X");
    root->addSubview(closeButton);
    setView(std::move(root));
}

void MatchDetailProbablePromoPopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    fnd::UserDefaults::standard().set(PreferencesDefaultRepoitory::probablePromoPopupKey, fnd::Value(true));
    imageView->fetchImage(ConfigurationValues::shared().value(ConfigurationKey::probableLivePromo).value_or(""),
                         pictoran::ImageDownloader::shared());
    std::weak_ptr<MatchDetailProbablePromoPopupController> weak =
        std::static_pointer_cast<MatchDetailProbablePromoPopupController>(shared_from_this());
    ui::reactive::tap(closeButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}

} // namespace drovo
