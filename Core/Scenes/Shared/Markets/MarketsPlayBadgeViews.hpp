#pragma once
// The player badge, the under badge and the empty-state view of the market
// screens, built in code (accessibility identifiers "<View>.<outlet>").
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class LabelSmall;
class LabelLarge;
struct MarketsPlayPlayerViewModel;
struct MarketsPlayUnderViewModel;
struct MarketsPlayEmptyViewModel;

class CORE_EXPORT MarketsPlayPlayerView : public ui::View {
public:
    explicit MarketsPlayPlayerView(ui::Rect frame = {});
    ~MarketsPlayPlayerView() override;

    // Fetches the photo through the shared image downloader, then the disc
    // and the three badges in order (hidden flag, colour, text).
    void configure(const MarketsPlayPlayerViewModel& model);
    // Applies each value with configure on the main thread.
    rx::Binder<MarketsPlayPlayerViewModel> viewModelBinder();
    // Rounds the photo's disc at its size.
    void layoutSubviews() override;

    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::View> playerImageContainer;
    std::shared_ptr<ui::View> firstRoleContainer;
    std::shared_ptr<ui::Label> firstRoleLabel;
    std::shared_ptr<ui::View> secondRoleContainer;
    std::shared_ptr<ui::Label> secondRoleLabel;
    std::shared_ptr<ui::View> thirdRoleContainer;
    std::shared_ptr<ui::Label> thirdRoleLabel;
};

class CORE_EXPORT MarketsPlayUnderView : public ui::View {
public:
    explicit MarketsPlayUnderView(ui::Rect frame = {});
    ~MarketsPlayUnderView() override;
    void configure(const MarketsPlayUnderViewModel& model);
    // As large as its text with the box's insets around it.
    ui::Size intrinsicContentSize() const override;
    void layoutSubviews() override;

    std::shared_ptr<LabelSmall> label;
    std::shared_ptr<ui::View> backGround;
};

class CORE_EXPORT MarketsPlayEmptyView : public ui::View {
public:
    explicit MarketsPlayEmptyView(ui::Rect frame = {});
    ~MarketsPlayEmptyView() override;
    // Hidden flag, text, and the asset image of the name (none when missing).
    void configure(const MarketsPlayEmptyViewModel& model);

    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<LabelLarge> label;
};

// One role badge of a player's row or header: shown or hidden, its fill, and
// its text in the ink that reads on that fill.
CORE_EXPORT void marketsPlayShowRoleBadge(const std::weak_ptr<ui::View>& container, const std::weak_ptr<ui::Label>& label,
                                          bool hidden, const ui::Color& color, const std::string& text);

} // namespace drovo
