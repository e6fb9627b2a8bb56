#pragma once
// The photo preview, full screen: the whole image on black, the caption bar
// (40 to 90 points high as the caption grows, lifted over the keyboard),
// the round send button and the "X" that cancels. Sending closes the
// preview first and hands on the image and caption once it is gone.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class ImageView;
class TextView;
class Toolbar;
} // namespace ui

namespace drovo {

class ChatImagePreviewViewModel;

class CORE_EXPORT ChatImagePreviewController : public BaseViewController {
public:
    explicit ChatImagePreviewController(std::shared_ptr<ChatImagePreviewViewModel> viewModel);
    ~ChatImagePreviewController() override;

    void loadView() override;
    void viewDidLoad() override;
    // The frames follow the screen's bounds, which a presented screen gets only after loading.
    void viewWillLayoutSubviews() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    virtual void setupViews();
    virtual void setupConstraints();
    void confirmButtonTapped();
    void cancelButtonTapped();
    void doneButtonTapped();

    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::View> messageInputContainerView;
    std::shared_ptr<ui::TextView> messageTextView;
    std::shared_ptr<ui::Button> sendButton, cancelButton;
    std::shared_ptr<ui::Toolbar> toolBar;
    // The caption bar's distance from the safe area's bottom (negative: higher) and its height.
    double messageInputContainerViewBottomConstant = 0;
    double messageInputContainerViewHeight = 40;
    std::shared_ptr<ChatImagePreviewViewModel> viewModel;

private:
    void layoutCaptionBar();
    std::shared_ptr<void> textChanges_;
};

} // namespace drovo
