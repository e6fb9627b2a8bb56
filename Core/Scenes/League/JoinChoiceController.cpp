/*
 * Shows the choice between a private and a public league, with an image, a title, and a
 * description and button for each option. The views are built in code, then filled once with the
 * view model's texts, and taps go straight to the view model's relays, so no decision is made
 * here. The view must be loaded before the bind methods run, since a view pointer that is still
 * empty makes its binding be skipped without notice.
 */
#include "Core/Scenes/League/JoinChoiceController.hpp"

#include "Core/Scenes/League/JoinChoiceViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

// The model must not be null: the bind methods use it unchecked.
JoinChoiceController::JoinChoiceController(std::shared_ptr<JoinChoiceViewModel> model) : viewModel(std::move(model)) {}
JoinChoiceController::~JoinChoiceController() = default;

// Lays the views out on a 390 by 844 canvas with 16 point margins, which leaves 390 - 2 * 16 = 358
// for texts and buttons; the image is centred at (390 - 200) / 2 = 95.
void JoinChoiceController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto image = std::make_shared<ui::ImageView>(ui::Rect{95, 100, 200, 160});
    image->accessibilityIdentifier = "JoinChoice.image";
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 280, 358, 40});
    title->accessibilityIdentifier = "JoinChoice.title";
    auto privateText = std::make_shared<ui::Label>(ui::Rect{16, 340, 358, 60});
    privateText->accessibilityIdentifier = "JoinChoice.privateDescription";
    privateText->numberOfLines = 0;
    auto privateTap = std::make_shared<ui::Button>(ui::Rect{16, 410, 358, 48});
    privateTap->accessibilityIdentifier = "JoinChoice.private";
    auto publicText = std::make_shared<ui::Label>(ui::Rect{16, 480, 358, 60});
    publicText->accessibilityIdentifier = "JoinChoice.publicDescription";
    publicText->numberOfLines = 0;
    auto publicTap = std::make_shared<ui::Button>(ui::Rect{16, 550, 358, 48});
    publicTap->accessibilityIdentifier = "JoinChoice.public";
    // The list type is spelled out because the elements are image view, label and button pointers,
    // from which no common type could be deduced.
    for (const std::shared_ptr<ui::View>& v : std::initializer_list<std::shared_ptr<ui::View>>{
             image, title, privateText, privateTap, publicText, publicTap})
        root->addSubview(v);
    // The fields do not own the views; once this method returns, the root's subview list keeps
    // them alive.
    imageView = image;
    titleLabel = title;
    privateDescription = privateText;
    privateButton = privateTap;
    publicDescription = publicText;
    publicButton = publicTap;
    setView(root);
}

void JoinChoiceController::bindOutputs() {
    if (auto image = imageView.lock()) image->image = ui::Image::named(viewModel->imageName());
    if (auto title = titleLabel.lock()) title->setText(viewModel->title());
    if (auto text = privateDescription.lock()) text->setText(viewModel->privateDescription());
    if (auto text = publicDescription.lock()) text->setText(viewModel->publicDescription());
    if (auto button = privateButton.lock()) button->setTitle(viewModel->privateButtonTitle());
    if (auto button = publicButton.lock()) button->setTitle(viewModel->publicButtonTitle());
}

// The subscriptions go into the screen's dispose bag and end with it.
void JoinChoiceController::bindInputs() {
    if (auto button = privateButton.lock()) ui::reactive::tap(button).bind(viewModel->privateButtonTapped()).disposed(disposeBag);
    if (auto button = publicButton.lock()) ui::reactive::tap(button).bind(viewModel->publicButtonTapped()).disposed(disposeBag);
}

} // namespace drovo
