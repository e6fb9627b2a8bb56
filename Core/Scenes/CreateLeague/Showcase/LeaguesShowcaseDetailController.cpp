#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderView.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupView.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> leaguesShowcaseDetailLabel(ui::View& parent, const std::string& name, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::string(LeaguesShowcaseDetailController::typeName) + "." + name;
    label->numberOfLines = 0;
    parent.addSubview(label);
    return label;
}

} // namespace

LeaguesShowcaseDetailController::LeaguesShowcaseDetailController(std::shared_ptr<LeaguesShowcaseDetailViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

LeaguesShowcaseDetailController::~LeaguesShowcaseDetailController() = default;

void LeaguesShowcaseDetailController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->accessibilityIdentifier = name + ".screen";
    root->setBackgroundColor(ui::Color::grey(0, 0.5));
    auto card = std::make_shared<ui::View>(ui::Rect{16, 120, 358, 600});
    card->setBackgroundColor(ui::Color::white());
    root->addSubview(card);
    auto close = std::make_shared<ui::Button>(ui::Rect{310, 8, 40, 40});
    close->accessibilityIdentifier = name + ".close";
    card->addSubview(close);
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 48, 358, 480});
    scroll->accessibilityIdentifier = name + ".scroll";
    card->addSubview(scroll);
    auto header = std::make_shared<LeaguesShowcaseDetailHeaderView>(ui::Rect{0, 0, 358, 130});
    scroll->addSubview(header);
    auto description = leaguesShowcaseDetailLabel(*scroll, "description", {16, 138, 326, 60});
    auto ages = leaguesShowcaseDetailLabel(*scroll, "ageRange", {16, 206, 326, 24});
    auto equal = leaguesShowcaseDetailLabel(*scroll, "equalPlayers", {16, 238, 326, 24});
    auto source = leaguesShowcaseDetailLabel(*scroll, "rankingSource", {16, 270, 326, 24});
    auto lineup = std::make_shared<LeaguesShowcaseDetailLineupView>(ui::Rect{0, 302, 358, 112});
    scroll->addSubview(lineup);
    auto unlimited = std::make_shared<ui::View>(ui::Rect{0, 302, 358, 112});
    unlimited->accessibilityIdentifier = name + ".unlimitedLineup";
    leaguesShowcaseDetailLabel(*unlimited, "unlimitedText", {16, 0, 326, 40})
        ->setText(localizedString("leagues_showcase.unlimited_lineup"));
    scroll->addSubview(unlimited);
    scroll->setContentSize({358, 414});
    auto signup = std::make_shared<ui::Button>(ui::Rect{16, 540, 326, 48});
    signup->accessibilityIdentifier = name + ".signup";
    signup->setTitle(localizedString("leagues_showcase.signup"));
    card->addSubview(signup);

    ageRangeLabel = ages;
    descriptionLabel = description;
    equalPlayersLabel = equal;
    rankingSourceLabel = source;
    detailHeaderView = header;
    lineupView = lineup;
    unlimitedLineupView = unlimited;
    scrollView = scroll;
    signupButton = signup;
    closeButton = close;
    setView(root);
}

void LeaguesShowcaseDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto scroll = scrollView.lock();
    if (!scroll) return;
    // The popup is as tall as its content, from the current size on.
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    disposeBag.insert(ui::reactive::contentSize(scroll).subscribe([weak](const ui::Size& size) {
        auto screen = std::static_pointer_cast<LeaguesShowcaseDetailController>(weak.lock());
        if (!screen) return;
        screen->scrollViewHeight = size.height;
        if (auto view = screen->scrollView.lock()) {
            auto frame = view->frame();
            frame.size.height = size.height;
            view->setFrame(frame);
        }
    }));
}

void LeaguesShowcaseDetailController::bindOutputs() {
    auto show = [](const std::weak_ptr<ui::Label>& weak, const std::string& text) {
        if (auto label = weak.lock()) label->setText(text);
    };
    show(ageRangeLabel, viewModel->ageRangeText());
    show(descriptionLabel, viewModel->descriptionText());
    show(equalPlayersLabel, viewModel->equalPlayersText());
    show(rankingSourceLabel, viewModel->rankingSourceText());
    if (auto header = detailHeaderView.lock()) header->bind(viewModel->headerViewModel());
    if (auto lineup = lineupView.lock()) lineup->bind(viewModel->lineupViewModel());
    if (auto unlimited = unlimitedLineupView.lock()) unlimited->setHidden(viewModel->unlimitedLineupViewHidden());
}

void LeaguesShowcaseDetailController::bindInputs() {
    if (auto signup = signupButton.lock()) {
        auto relay = viewModel->signupButtonPressed();
        disposeBag.insert(ui::reactive::tap(signup).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }));
    }
    if (auto close = closeButton.lock()) {
        std::weak_ptr<ui::ViewController> weak = shared_from_this();
        disposeBag.insert(ui::reactive::tap(close).subscribe([weak](const rx::Void&) {
            if (auto screen = std::static_pointer_cast<LeaguesShowcaseDetailController>(weak.lock()))
                screen->closeButtonPressed();
        }));
    }
}

void LeaguesShowcaseDetailController::closeButtonPressed() { dismiss(true); }

} // namespace drovo
