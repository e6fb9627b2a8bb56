/*
 * Lays out a private and a public choice in one scrolling column, fills it from the view model and
 * passes the two taps back to it. loadView has to come first: it creates the views and sets the
 * weak members, and the two bind methods skip a view whose member is empty. Texts and image are
 * read from the model once, while the tap bindings last as long as disposeBag.
 */
#include "Core/Scenes/League/Join/JoinChoiceController.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Scenes/League/LeagueFormFields.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/ScrollView.hpp"

#include "Core/Scenes/League/Join/JoinChoiceViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

JoinChoiceController::JoinChoiceController(std::shared_ptr<JoinChoiceViewModel> model) : viewModel(std::move(model)) {}
JoinChoiceController::~JoinChoiceController() = default;

void JoinChoiceController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    layout::fill(scroll, *root);
    auto image = std::make_shared<ui::ImageView>();
    image->accessibilityIdentifier = "JoinChoice.image";
    image->contentMode = ui::ContentMode::scaleAspectFit;
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "JoinChoice.title";
    // Zero means no limit on lines, so long translations wrap instead of being cut off.
    title->numberOfLines = 0;
    title->textAlignment = ui::TextAlignment::center;
    title->font = latoFont(LatoFace::bold, 22);
    title->textColor = leagueFormInk();
    // Gives both descriptions the same look; their text comes later, in bindOutputs.
    auto describe = [](ui::Identifier::Set identifier) {
        auto text = std::make_shared<ui::Label>();
        text->accessibilityIdentifier = std::move(identifier);
        text->numberOfLines = 0;
        text->font = latoFont(LatoFace::medium, 15);
        text->textColor = leagueFormInk();
        return text;
    };
    auto privateText = describe("JoinChoice.privateDescription");
    auto privateTap = makeLeagueMainButton("JoinChoice.private", "");
    auto publicText = describe("JoinChoice.publicDescription");
    auto publicTap = makeLeagueMainButton("JoinChoice.public", "");
    // The two lists run in parallel: 160 belongs to the image, 48 to each button and 0 to the
    // three labels. A view added to the first needs a height at the same place in the second.
    placeLeagueColumn(*scroll, {image, title, privateText, privateTap, publicText, publicTap}, {160, 0, 0, 48, 0, 48}, 16);
    imageView = image;
    titleLabel = title;
    privateDescription = privateText;
    privateButton = privateTap;
    publicDescription = publicText;
    publicButton = publicTap;
    setView(root);
}

// A plain one-time copy with no subscription, which is enough because the model's texts depend on
// a method fixed at its creation.
void JoinChoiceController::bindOutputs() {
    if (auto image = imageView.lock()) image->image = ui::Image::named(viewModel->imageName());
    if (auto title = titleLabel.lock()) title->setText(viewModel->title());
    if (auto text = privateDescription.lock()) text->setText(viewModel->privateDescription());
    if (auto text = publicDescription.lock()) text->setText(viewModel->publicDescription());
    if (auto button = privateButton.lock()) button->setTitle(viewModel->privateButtonTitle());
    if (auto button = publicButton.lock()) button->setTitle(viewModel->publicButtonTitle());
}

// The buttons feed the model's relays directly; logging and routing happen there, not in this
// screen.
void JoinChoiceController::bindInputs() {
    if (auto button = privateButton.lock()) ui::reactive::tap(button).bind(viewModel->privateButtonTapped()).disposed(disposeBag);
    if (auto button = publicButton.lock()) ui::reactive::tap(button).bind(viewModel->publicButtonTapped()).disposed(disposeBag);
}

} // namespace drovo
