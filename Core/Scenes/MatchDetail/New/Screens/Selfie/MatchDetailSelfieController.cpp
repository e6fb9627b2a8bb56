#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieController.hpp"

#include "Core/Scenes/MatchDetail/MatchDetailStaticModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieHeaderViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

MatchDetailSelfieHeaderView::MatchDetailSelfieHeaderView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MatchDetailSelfieHeaderView";
    homeTeamNameLabel = std::make_shared<ui::Label>(ui::Rect{16, 100, 140, 24});
    homeTeamNameLabel->accessibilityIdentifier = "MatchDetailSelfieHeaderView.home";
    awayTeamNameLabel = std::make_shared<ui::Label>(ui::Rect{frame.width() - 156, 100, 140, 24});
    awayTeamNameLabel->accessibilityIdentifier = "MatchDetailSelfieHeaderView.away";
    resultLabel = std::make_shared<ui::Label>(ui::Rect{frame.width() / 2 - 50, 60, 100, 48});
    resultLabel->accessibilityIdentifier = "MatchDetailSelfieHeaderView.result";
    resultLabel->numberOfLines = 0;
    for (const auto& label : {homeTeamNameLabel, awayTeamNameLabel, resultLabel}) addSubview(label);
}

void MatchDetailSelfieHeaderView::configure(const MatchDetailSelfieHeaderViewModel& model) {
    homeTeamNameLabel->setText(model.homeTeamName);
    homeTeamNameLabel->setHidden(model.isHomeTeamHidden);
    awayTeamNameLabel->setText(model.awayTeamName);
    awayTeamNameLabel->setHidden(model.isAwayTeamHidden);
    resultLabel->setText(model.result);
}

MatchDetailSelfieController::MatchDetailSelfieController(std::shared_ptr<MatchDetailSelfieViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {}

MatchDetailSelfieController::~MatchDetailSelfieController() = default;

void MatchDetailSelfieController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::black());
    previewView = std::make_shared<ui::View>(root->bounds());
    previewView->accessibilityIdentifier = "MatchDetailSelfieController.preview";
    previewView->setAlpha(0);
    root->addSubview(previewView);
    headerView = std::make_shared<MatchDetailSelfieHeaderView>(ui::Rect{0, 0, 390, 160});
    root->addSubview(headerView);
    auto button = [&](const char* name, ui::Rect frame) {
        auto b = std::make_shared<ui::Button>(frame);
        b->accessibilityIdentifier = std::string(typeName) + "." + name;
        root->addSubview(b);
        return b;
    };
    pickPhotoButton = button("pickPhoto", {30, 740, 44, 44});
    takePictureButton = button("takePicture", {160, 720, 70, 70});
    switchCameraButton = button("switchCamera", {316, 740, 44, 44});
    backButton = button("back", {16, 50, 44, 44});
    setView(std::move(root));
}

void MatchDetailSelfieController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (viewModel) headerView->configure(viewModel->headerViewModel);
    std::weak_ptr<MatchDetailSelfieController> weak = std::static_pointer_cast<MatchDetailSelfieController>(shared_from_this());
    if (viewModel && viewModel->staticModels)
        viewModel->staticModels
            ->subscribe([weak](const std::shared_ptr<MatchDetailStaticModel>& model) {
                auto self = weak.lock();
                if (!self || !model || model->match.primaryIdentifier == self->shownMatchPK_) return;
                self->shownMatchPK_ = model->match.primaryIdentifier;
                self->viewModel->headerViewModel = self->viewModel->header(*model);
                self->headerView->configure(self->viewModel->headerViewModel);
            })
            .disposed(disposeBag);
    ui::reactive::tap(backButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->goBack();
        })
        .disposed(disposeBag);
}

void MatchDetailSelfieController::goBack() {
    if (auto tabs = tabBarController()) tabs->setSelectedIndex(1);
}

} // namespace drovo
