#include "Core/Scenes/Chat/Images/ChatDetailImageController.hpp"

#include "Core/Scenes/Chat/Images/ChatDetailImageViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

ChatDetailImageController::ChatDetailImageController(std::shared_ptr<ChatDetailImageViewModel> model)
    : viewModel(std::move(model)) {}

ChatDetailImageController::~ChatDetailImageController() = default;

void ChatDetailImageController::loadView() {
    auto root = std::make_shared<ui::View>();
    imageView = std::make_shared<pictoran::DownloadableImageView>();
    imageView->contentMode = ui::ContentMode::scaleAspectFit;
    imageView->setBackgroundColor(ui::Color::clear());
    imageView->setUserInteractionEnabled(true);
    imageView->accessibilityIdentifier = "ChatDetailImage.image";
    scrollView = std::make_shared<ui::ScrollView>();
    scrollView->setBackgroundColor(ui::Color::black());
    scrollView->minimumZoomScale = 1;
    scrollView->maximumZoomScale = 6;
    scrollView->accessibilityIdentifier = "ChatDetailImage.scroll";
    dismissButton = std::make_shared<ui::Button>();
    dismissButton->setImage(ui::Image::systemNamed("xmark"));
    dismissButton->setTintColor(ui::Color::white());
    dismissButton->accessibilityIdentifier = "ChatDetailImage.close";
    activityIndicator = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::large);
    activityIndicator->color = ui::Color::white();
    setView(root);
}

void ChatDetailImageController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    std::weak_ptr<ChatDetailImageController> weak = std::static_pointer_cast<ChatDetailImageController>(shared_from_this());
    scrollView->scrollDelegate = std::static_pointer_cast<ChatDetailImageController>(shared_from_this());
    auto doubleTap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
        if (auto self = weak.lock()) self->handleDoubleTap(recognizer);
    });
    doubleTap->numberOfTapsRequired = 2;
    scrollView->addGestureRecognizer(doubleTap);
    view()->setBackgroundColor(ui::Color::black());
    view()->addSubview(scrollView);
    scrollView->addSubview(imageView);
    view()->addSubview(dismissButton);
    view()->addSubview(activityIndicator);
    setupConstraints();
    bindViewModel();
}

void ChatDetailImageController::viewWillLayoutSubviews() {
    ui::ViewController::viewWillLayoutSubviews();
    setupConstraints();
}

void ChatDetailImageController::setupConstraints() {
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    // The button 40 below the view's top (not the safe area's), the image area right below it.
    dismissButton->setFrame({20, 40, 40, 40});
    const double top = 80;
    scrollView->setFrame({0, top, bounds.size.width, bounds.size.height - insets.bottom - top});
    // A zoomed image keeps the frame the zoom gave it.
    if (scrollView->zoomScale() == scrollView->minimumZoomScale)
        imageView->setFrame({0, 0, scrollView->bounds().size.width, scrollView->bounds().size.height});
    activityIndicator->setFrame({bounds.size.width / 2 - 18, bounds.size.height / 2 - 18, 37, 37});
}

void ChatDetailImageController::bindViewModel() {
    std::weak_ptr<ChatDetailImageController> weak = std::static_pointer_cast<ChatDetailImageController>(shared_from_this());
    viewModel->imageUrl()
        .drive([weak](const fnd::URL& url) {
            auto self = weak.lock();
            if (!self) return;
            self->activityIndicator->startAnimating();
            const auto& downloader = pictoran::ImageDownloader::shared();
            self->imageView->fetchImage(url.absoluteString(), downloader);
            // The downloader answers every asker of a URL from one download: this one learns of the arrival.
            downloader->fetchImage(url, [weak](const std::shared_ptr<ui::Image>& image, bool) {
                auto screen = weak.lock();
                if (!screen) return;
                screen->activityIndicator->stopAnimating();
                if (image) screen->updateColors(image);
            });
        })
        .disposed(disposeBag);
    ui::reactive::tap(dismissButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock())
                self->viewModel->useCases()->navigationUseCase->router.trigger(ChatRoute::dismissModal());
        })
        .disposed(disposeBag);
}

void ChatDetailImageController::updateColors(const std::shared_ptr<ui::Image>& image) {
    const bool dark = chatIsDark(chatAverageColor(image));
    const auto surround = dark ? ui::Color::white() : ui::Color::black();
    view()->setBackgroundColor(surround);
    imageView->setBackgroundColor(surround);
    dismissButton->setTintColor(dark ? ui::Color::black() : ui::Color::white());
}

void ChatDetailImageController::handleDoubleTap(ui::GestureRecognizer& recognizer) {
    if (scrollView->zoomScale() != scrollView->minimumZoomScale) {
        scrollView->setZoomScale(scrollView->minimumZoomScale);
        scrollViewDidZoom(*scrollView);
        return;
    }
    // Around the tapped point: a rectangle a sixth of the scroll view's size centred on it.
    const auto point = recognizer.location();
    const auto size = scrollView->bounds().size;
    scrollView->setZoomScale(scrollView->maximumZoomScale);
    const double scale = scrollView->zoomScale();
    const double w = size.width / scale, h = size.height / scale;
    scrollView->setContentOffset({(point.x - w / 2) * scale, (point.y - h / 2) * scale});
    scrollViewDidZoom(*scrollView);
}

ui::ViewPtr ChatDetailImageController::viewForZooming(ui::ScrollView&) { return imageView; }

void ChatDetailImageController::scrollViewDidZoom(ui::ScrollView& scroll) {
    const auto frame = imageView->frame();
    const auto bounds = scroll.bounds();
    const double vertical = frame.size.height < bounds.size.height ? (bounds.size.height - frame.size.height) / 2 : 0;
    const double horizontal = frame.size.width < bounds.size.width ? (bounds.size.width - frame.size.width) / 2 : 0;
    scroll.contentInset = ui::EdgeInsets{vertical, horizontal, vertical, horizontal};
}

} // namespace drovo
