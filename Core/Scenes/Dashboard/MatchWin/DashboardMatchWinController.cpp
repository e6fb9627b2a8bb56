#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/GradientView.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

DashboardMatchWinController::DashboardMatchWinController(std::shared_ptr<DashboardMatchWinViewModel> model)
    : BaseXIBController(ClassName(typeName)), shareTapGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>()),
      viewModel(std::move(model)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

DashboardMatchWinController::~DashboardMatchWinController() = default;

void DashboardMatchWinController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    auto shirt = [this](const std::weak_ptr<pictoran::DownloadableImageView>& weak, const rx::Observable<std::optional<fnd::URL>>& url) {
        disposeBag.insert(url.subscribe([weak](const std::optional<fnd::URL>& address) {
            if (auto view = weak.lock()) view->fetchImage(address, pictoran::ImageDownloader::shared());
        }));
    };
    auto text = [this](const std::weak_ptr<ui::Label>& weak, const rx::Observable<std::string>& value) {
        disposeBag.insert(value.subscribe([weak](const std::string& content) {
            if (auto label = weak.lock()) label->setText(content);
        }));
    };
    shirt(homeTeamShirtImage, viewModel->homeTeamShirt());
    text(homeTeamLabel, viewModel->homeTeamName());
    shirt(awayTeamShirtimage, viewModel->awayTeamShirt());
    text(awayTeamLabel, viewModel->awayTeamName());
    text(resultLabel, viewModel->result());

    std::weak_ptr<DashboardMatchWinController> weak = std::static_pointer_cast<DashboardMatchWinController>(shared_from_this());
    shareTapGestureRecognizer->addTarget([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->share();
    });
    if (auto container = shareContainer.lock()) container->addGestureRecognizer(shareTapGestureRecognizer);
    if (auto animation = animationView.lock()) {
        animation->loopMode = ui::AnimationLoopMode::loop;
        animation->contentMode = ui::ContentMode::scaleToFill;
        animation->play();
    }
}

void DashboardMatchWinController::viewDidAppear(bool animated) {
    BaseXIBController::viewDidAppear(animated);
    viewModel->viewAppeared().accept(rx::Void{});
}

void DashboardMatchWinController::share() {
    std::weak_ptr<DashboardMatchWinController> weak = std::static_pointer_cast<DashboardMatchWinController>(shared_from_this());
    dismiss(true, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto container = self->shareContainer.lock()) container->setHidden(true);
        if (auto close = self->closeButton.lock()) close->setHidden(true);
        auto card = self->gradientView.lock();
        if (!card) return;
        card->layer().cornerRadius = 0;
        self->viewModel->share().accept(drovo::snapshotImage(*card));
    });
}

void DashboardMatchWinController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<DashboardMatchWinController>(
        typeName, [](DashboardMatchWinController& owner) {
            std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
            // The root takes the screen's bounds; the card stays in its middle, the close button in its top corner.
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(ui::Color(0, 0, 0, 0.6));
            auto card = std::make_shared<GradientView>(ui::Rect{0, 0, 342, 420},
                                                       std::vector<ui::Color>{assetColor("azul"), assetColor("azul")},
                                                       ui::Point{0, 0}, ui::Point{0, 1});
            card->accessibilityIdentifier = "DashboardMatchWinController.card";
            card->setBackgroundColor(assetColor("azul"));
            card->layer().cornerRadius = 16;
            card->layer().masksToBounds = true;
            root->addSubview(card);
            auto animation = std::make_shared<ui::AnimationView>(ui::fromNib, ui::Rect{0, 0, 342, 420});
            animation->setAnimationNamed("matchWin");
            card->addSubview(animation);
            auto part = [&](auto view, ui::Identifier::Set identifier, ui::Rect frame, ui::View& parent) {
                view->setFrame(frame);
                view->accessibilityIdentifier = std::move(identifier);
                parent.addSubview(view);
                return view;
            };
            auto home = part(std::make_shared<pictoran::DownloadableImageView>(), "DashboardMatchWinController.homeShirt", {24, 80, 120, 120}, *card);
            auto away = part(std::make_shared<pictoran::DownloadableImageView>(), "DashboardMatchWinController.awayShirt", {198, 80, 120, 120}, *card);
            auto homeName = part(std::make_shared<ui::Label>(), "DashboardMatchWinController.homeTeam", {16, 210, 150, 24}, *card);
            auto awayName = part(std::make_shared<ui::Label>(), "DashboardMatchWinController.awayTeam", {176, 210, 150, 24}, *card);
            auto result = part(std::make_shared<ui::Label>(), "DashboardMatchWinController.result", {96, 250, 150, 40}, *card);
            auto share = part(std::make_shared<ui::View>(), "DashboardMatchWinController.share", {61, 340, 220, 48}, *card);
            share->setBackgroundColor(ui::Color::white());
            share->layer().cornerRadius = 24;
            auto shareTitle = part(std::make_shared<ui::Label>(), "DashboardMatchWinController.shareTitle", {0, 0, 220, 48}, *share);
            shareTitle->setText(localizedString("dashboard.share_win"));
            shareTitle->textAlignment = ui::TextAlignment::center;
            shareTitle->font = ui::Font::system(16, ui::FontWeight::semibold);
            shareTitle->textColor = assetColor("azul");
            auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
            close->accessibilityIdentifier = "DashboardMatchWinController.close";
            close->setTitle("X");
            close->setTitleColor(ui::Color::white());
            close->addAction(ui::touchUpInside, [weak](ui::Control&) {
                if (auto self = weak.lock()) self->dismiss(true);
            });
            // In the card's corner: nothing of the home behind lies under it.
            card->addSubview(close);
            card->translatesAutoresizingMaskIntoConstraints = false;
            close->translatesAutoresizingMaskIntoConstraints = false;
            layout::activate({
                layout::centersOn(*card, *root),
                layout::sizeOf(*card, 342, 420),
                layout::edgesTo(*close, *card, {8, 0, 0, 8}, layout::edges::top | layout::edges::trailing),
                layout::sizeOf(*close, 44, 44),
            });
            owner.gradientView = card;
            owner.animationView = animation;
            owner.homeTeamShirtImage = home;
            owner.awayTeamShirtimage = away;
            owner.homeTeamLabel = homeName;
            owner.awayTeamLabel = awayName;
            owner.resultLabel = result;
            owner.shareContainer = share;
            owner.closeButton = close;
            return root;
        });
}

} // namespace drovo
