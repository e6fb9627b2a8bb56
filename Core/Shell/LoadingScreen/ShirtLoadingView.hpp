#pragma once
// The loading screen's card of the user's team: name, coaches, logo, shirt
// and the sponsor's picture, on a white card.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
}

namespace drovo {

class RLM_Fantasquadre;
class RLM_Sponsor;
class RoundedView;

class CORE_EXPORT ShirtLoadingView : public ui::View {
public:
    ShirtLoadingView();
    std::string className() const override { return "ShirtLoadingView"; }

    static std::shared_ptr<ShirtLoadingView> make(const RLM_Sponsor& sponsor, const RLM_Fantasquadre& team);

    std::weak_ptr<RoundedView> logoContainer;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> managerNameLabel;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorImageView;

    void layoutSubviews() override;

private:
    // What the card shows, kept in its middle.
    std::weak_ptr<ui::View> content_;
};

} // namespace drovo
