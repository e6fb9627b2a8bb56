#pragma once
// One page of the what's-new pager: title, text, a picture and a remote
// animation, each view hidden as its model says. Its layout is the file
// "PopupNewFeatureCell".
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
}

namespace drovo {

class RemoteAnimationView;
struct PopupNewFeatureCellViewModel;

class CORE_EXPORT PopupNewFeatureCell : public BaseXIBCollectionCell {
public:
    explicit PopupNewFeatureCell(ui::Rect frame = {});
    explicit PopupNewFeatureCell(ui::FromNib nib, ui::Rect frame = {});

    std::weak_ptr<pictoran::DownloadableImageView> image;
    std::weak_ptr<RemoteAnimationView> animationView;
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::Label> titleLabel;

    // Texts, then the picture (fetched through the shared downloader; without
    // a model the view keeps what it shows), then the animation (looping;
    // without a model the view is left as it is).
    virtual void configure(const PopupNewFeatureCellViewModel& model);
    // The picture's fetch is cancelled and the picture cleared.
    void prepareForReuse() override;

    static void registerLayout();
};

} // namespace drovo
