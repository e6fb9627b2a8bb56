#pragma once
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class Image;
} // namespace ui

namespace drovo {

struct SetLineupConfirmPopupModel;

// The confirmation popup's model: the sponsor's picture (hidden without an
// address; the one the editor already fetched, else loaded), its view logged
// once it shows; a tap opens the sponsor's link when it can be opened and
// logs the tap either way.
class CORE_EXPORT SetLineupConfirmPopupViewModel {
public:
    SetLineupConfirmPopupViewModel(const SetLineupConfirmPopupModel& model, std::shared_ptr<ui::Image> image);
    ~SetLineupConfirmPopupViewModel();
    bool isSponsorImageHidden() const;
    const SetLineupConfirmPopupModel& model() const { return *model_; }
    const std::shared_ptr<ui::Image>& fetchedImage() const { return image_; }
    // The picture showed: logs its view tag.
    void imageShown() const;
    void imageTapped() const;

private:
    std::unique_ptr<SetLineupConfirmPopupModel> model_;
    std::shared_ptr<ui::Image> image_;
};

} // namespace drovo
