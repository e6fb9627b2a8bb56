#include "Core/Scenes/Dashboard/Cards/DashboardTwoTeamCell.hpp"

#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimatedImageView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

ui::Color twoTeamRGB(int r, int g, int b, double a = 1) { return ui::Color(r / 255.0, g / 255.0, b / 255.0, a); }

template <class V>
std::shared_ptr<V> twoTeamPart(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto part = std::make_shared<V>(ui::fromNib, frame);
    part->accessibilityIdentifier = identifier;
    parent.addSubview(part);
    return part;
}

} // namespace

DashboardTwoTeamCell::DashboardTwoTeamCell(ui::FromNib nib, ui::Rect frame)
    : DashboardTeamCell(nib, frame), tapRecognizer(std::make_shared<ui::TapGestureRecognizer>()) {}

DashboardTwoTeamCell::~DashboardTwoTeamCell() = default;

void DashboardTwoTeamCell::configure(const DashboardDoubleTeamCellViewModel& model) {
    DashboardTeamCell::configure(model);
    const bool victory = model.isVictoryCard;
    if (auto label = postResultLabel.lock()) label->setText(model.postResultText);
    if (auto badge = rightShirtLogoView.lock()) {
        if (auto left = badge->leftImageView.lock())
            left->fetchImage(model.secondTeamShirtLogoViewModel.logoURL, pictoran::ImageDownloader::shared());
        if (auto right = badge->rightImageView.lock())
            right->fetchImage(model.secondTeamShirtLogoViewModel.shirtURL, pictoran::ImageDownloader::shared());
    }
    if (auto label = rightTeamNameLabel.lock()) label->setText(model.secondTeamName);
    std::weak_ptr<ui::Label> weakVs = vsLabel;
    disposeBag().insert(model.vsHidden.subscribe([weakVs](const bool& hidden) {
        if (auto label = weakVs.lock()) label->setHidden(hidden);
    }));

    // Footer.
    const auto accent = twoTeamRGB(28, 171, 227);
    footerViewHeight->setConstant(victory ? 50 : 40);
    if (auto footer = footerView.lock()) footer->setBackgroundColor(victory ? assetColor("azul") : ui::Color::white());
    if (auto button = footerButton.lock()) {
        button->setTitleColor(victory ? ui::Color::white() : accent);
        std::shared_ptr<ui::Image> icon;
        if (victory) {
            if (auto arrow = ui::Image::named("arrowright")) icon = arrow->withTintColor(ui::Color::white());
        } else {
            icon = ui::Image::named("dashboardfield");
        }
        button->setImage(icon);
        button->titleEdgeInsets = victory ? ui::EdgeInsets{0, 0, 0, 16} : ui::EdgeInsets{0, 8, 0, 0};
    }
    if (auto divider = dividerView.lock()) divider->setHidden(victory);
    for (const auto& part : {shareButtonView.lock(), winningContainer.lock(), std::shared_ptr<ui::View>(winnerAnimationView.lock()),
                             std::shared_ptr<ui::View>(winnerBackground.lock())})
        if (part) part->setHidden(!victory);
    if (auto animation = winnerAnimationView.lock(); animation && victory) {
        if (!animation->image) animation->image = ui::Image::named("dashboard_win");
        if (!animation->isAnimating()) animation->startAnimating();
    }

    // Colours over the base card's.
    const auto dark = twoTeamRGB(51, 51, 51), light = twoTeamRGB(136, 136, 136);
    for (const auto& label : {leftTeamLabel.lock(), rightTeamLabel.lock()})
        if (label) label->textColor = victory ? ui::Color::white() : dark;
    if (auto label = resultLabel.lock()) label->textColor = victory ? ui::Color::white() : accent;
    for (const auto& label : {vsLabel.lock(), pointsLabel.lock()})
        if (label) label->textColor = victory ? ui::Color::white() : light;
    if (auto point = centralPointView.lock()) point->setHidden(false);
    auto box = resultContainer.lock();
    if (box) box->setBackgroundColor(twoTeamRGB(198, 239, 255));
    if (!victory) return;

    if (box) box->setBackgroundColor(twoTeamRGB(0, 170, 229, 0.5));
    if (auto share = shareButtonView.lock()) share->addGestureRecognizer(tapRecognizer);
    auto relay = model.shareButtonTapped;
    auto alive = std::make_shared<bool>(true);
    disposeBag().insert(rx::Disposable::create([alive] { *alive = false; }));
    tapRecognizer->addTarget([relay, alive](ui::GestureRecognizer&) mutable {
        if (*alive) relay.accept(rx::Void{});
    });
}

void DashboardTwoTeamCell::prepareForReuse() {
    DashboardTeamCell::prepareForReuse();
    if (auto badge = rightShirtLogoView.lock()) {
        if (auto left = badge->leftImageView.lock()) left->prepareForReuse();
        if (auto right = badge->rightImageView.lock()) right->prepareForReuse();
    }
    if (auto animation = winnerAnimationView.lock()) {
        animation->stopAnimating();
        animation->image = nullptr;
    }
}

void DashboardTwoTeamCell::registerLayout() {
    ShirtLogoView::registerLayout();
    LiveIndicatorView::registerLayout();
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<DashboardTwoTeamCell>(ui::fromNib, ui::Rect{0, 0, 358, 230});
        buildTeamCard(*cell, typeName);
        auto container = cell->containerView.lock();
        const std::string name = typeName;
        auto winning = twoTeamPart<ui::View>(*container, name + ".winning", {0, 0, 358, 230});
        container->insertSubview(winning, 0);
        cell->winningContainer = winning;
        cell->winnerBackground = twoTeamPart<ui::ImageView>(*winning, name + ".winnerBackground", {0, 0, 358, 230});
        cell->winnerAnimationView = twoTeamPart<ui::AnimatedImageView>(*winning, name + ".winnerAnimation", {0, 0, 358, 230});
        cell->centralPointView = twoTeamPart<ui::View>(*container, name + ".centralPoint", {175, 90, 8, 8});
        cell->postResultLabel = twoTeamPart<ui::Label>(*container, name + ".postResult", {130, 84, 98, 16});
        auto badge = std::make_shared<ShirtLogoView>(ui::Rect{262, 40, 80, 60});
        container->addSubview(badge);
        cell->rightShirtLogoView = badge;
        cell->rightTeamNameLabel = twoTeamPart<ui::Label>(*container, name + ".rightTeam", {222, 104, 120, 18});
        cell->vsLabel = twoTeamPart<ui::Label>(*container, name + ".vs", {164, 104, 30, 18});
        if (auto vs = cell->vsLabel.lock()) vs->setText("VS");
        cell->leftTeamLabel = twoTeamPart<ui::Label>(*container, name + ".leftCaption", {16, 24, 120, 14});
        cell->rightTeamLabel = twoTeamPart<ui::Label>(*container, name + ".rightCaption", {222, 24, 120, 14});
        cell->dividerView = twoTeamPart<ui::View>(*container, name + ".divider", {0, 189, 358, 1});
        cell->shareButtonView = twoTeamPart<ui::View>(*container, name + ".share", {302, 8, 40, 40});
        cell->footerViewHeight = std::make_shared<ui::LayoutConstraint>(cell->footerView, ui::LayoutAttribute::height,
                                                                        ui::LayoutRelation::equal, std::weak_ptr<ui::View>(),
                                                                        ui::LayoutAttribute::none, 1, 40);
        cell->footerViewHeight->setActive(true);
        return cell;
    });
}

} // namespace drovo
