#pragma once
// The full-screen image: loaded through the shared downloader with a
// spinner, zoomed by pinch or double tap between one and six times, on a
// surround that contrasts with the picture (white round a dark one, black
// round a light one), closed by the "xmark" button.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {
class ActivityIndicatorView;
class Button;
class GestureRecognizer;
class Image;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class ChatDetailImageViewModel;

class CORE_EXPORT ChatDetailImageController : public ui::ViewController, public ui::ScrollViewDelegate {
public:
    explicit ChatDetailImageController(std::shared_ptr<ChatDetailImageViewModel> viewModel);
    ~ChatDetailImageController() override;

    void loadView() override;
    void viewDidLoad() override;
    // The frames follow the screen's bounds, which a presented screen gets only after loading.
    void viewWillLayoutSubviews() override;
    virtual void setupConstraints();
    virtual void updateColors(const std::shared_ptr<ui::Image>& image);
    virtual void bindViewModel();
    virtual void handleDoubleTap(ui::GestureRecognizer& recognizer);
    ui::ViewPtr viewForZooming(ui::ScrollView& scrollView) override;
    void scrollViewDidZoom(ui::ScrollView& scrollView) override;

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::Button> dismissButton;
    std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    std::shared_ptr<ChatDetailImageViewModel> viewModel;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
