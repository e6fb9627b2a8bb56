#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> marketsBadgeOutlet(ui::View& parent, ui::View& holder, const std::string& id) {
    auto view = std::make_shared<V>();
    view->accessibilityIdentifier = id;
    holder.addSubview(view);
    (void)parent;
    return view;
}

} // namespace

MarketsPlayPlayerView::MarketsPlayPlayerView(ui::Rect frame) : ui::View(frame) {
    playerImageContainer = marketsBadgeOutlet<ui::View>(*this, *this, "MarketsPlayPlayerView.playerImageContainer");
    playerImageView = marketsBadgeOutlet<pictoran::DownloadableImageView>(*this, *playerImageContainer,
                                                                          "MarketsPlayPlayerView.playerImageView");
    firstRoleContainer = marketsBadgeOutlet<ui::View>(*this, *this, "MarketsPlayPlayerView.firstRoleContainer");
    firstRoleLabel = marketsBadgeOutlet<ui::Label>(*this, *firstRoleContainer, "MarketsPlayPlayerView.firstRoleLabel");
    secondRoleContainer = marketsBadgeOutlet<ui::View>(*this, *this, "MarketsPlayPlayerView.secondRoleContainer");
    secondRoleLabel =
        marketsBadgeOutlet<ui::Label>(*this, *secondRoleContainer, "MarketsPlayPlayerView.secondRoleLabel");
    thirdRoleContainer = marketsBadgeOutlet<ui::View>(*this, *this, "MarketsPlayPlayerView.thirdRoleContainer");
    thirdRoleLabel = marketsBadgeOutlet<ui::Label>(*this, *thirdRoleContainer, "MarketsPlayPlayerView.thirdRoleLabel");
}

MarketsPlayPlayerView::~MarketsPlayPlayerView() = default;

void MarketsPlayPlayerView::configure(const MarketsPlayPlayerViewModel& model) {
    playerImageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    playerImageContainer->setBackgroundColor(model.playerImageContainerColor);
    firstRoleContainer->setHidden(model.isFirstRoleContainerHidden);
    firstRoleContainer->setBackgroundColor(model.firstRoleContainerColor);
    firstRoleLabel->setText(model.firstRoleText);
    secondRoleContainer->setHidden(model.isSecondRoleContainerHidden);
    secondRoleContainer->setBackgroundColor(model.secondRoleContainerColor);
    secondRoleLabel->setText(model.secondRoleText);
    thirdRoleContainer->setHidden(model.isThirdRoleContainerHidden);
    thirdRoleContainer->setBackgroundColor(model.thirdRoleContainerColor);
    thirdRoleLabel->setText(model.thirdRoleText);
}

rx::Binder<MarketsPlayPlayerViewModel> MarketsPlayPlayerView::viewModelBinder() {
    auto self = std::static_pointer_cast<MarketsPlayPlayerView>(shared_from_this());
    return rx::Binder<MarketsPlayPlayerViewModel>(
        self, [](MarketsPlayPlayerView& view, const MarketsPlayPlayerViewModel& model) { view.configure(model); });
}

MarketsPlayUnderView::MarketsPlayUnderView(ui::Rect frame) : ui::View(frame) {
    backGround = marketsBadgeOutlet<ui::View>(*this, *this, "MarketsPlayUnderView.backGround");
    label = marketsBadgeOutlet<LabelSmall>(*this, *backGround, "MarketsPlayUnderView.label");
}

MarketsPlayUnderView::~MarketsPlayUnderView() = default;

void MarketsPlayUnderView::configure(const MarketsPlayUnderViewModel& model) {
    label->setText(model.text);
    label->textColor = model.textColor;
    backGround->setBackgroundColor(model.backgroundColor);
}

MarketsPlayEmptyView::MarketsPlayEmptyView(ui::Rect frame) : ui::View(frame) {
    imageView = marketsBadgeOutlet<ui::ImageView>(*this, *this, "MarketsPlayEmptyView.imageView");
    label = marketsBadgeOutlet<LabelLarge>(*this, *this, "MarketsPlayEmptyView.label");
}

MarketsPlayEmptyView::~MarketsPlayEmptyView() = default;

void MarketsPlayEmptyView::configure(const MarketsPlayEmptyViewModel& model) {
    setHidden(model.isHidden);
    label->setText(model.text);
    imageView->image = model.imageName.empty() ? nullptr : ui::Image::named(model.imageName);
}

} // namespace drovo
