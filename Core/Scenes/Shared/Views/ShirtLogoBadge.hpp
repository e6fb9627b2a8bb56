#pragma once
// A fantasy team's badge next to its name: its logo and its shirt, two
// circles side by side. `ShirtLogoView` is the plain pair; `ShirtLogoImageView`
// the pair in shadowed frames that can be mirrored for the away side
// (`isFlipped`: the shirt on the left, the images unmirrored) and that shows a
// stored team or the ghost team itself. Both take their subviews from their
// layout files and round them from their own height at every layout pass.
#include <memory>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class RLM_Fantasquadre;
struct Team;

// The badge of a team value, of a stored team, or of no team (nothing shown).
CORE_EXPORT ShirtLogoViewModel makeShirtLogoViewModel(const Team& team);
CORE_EXPORT ShirtLogoViewModel makeShirtLogoViewModel(const RLM_Fantasquadre& team);
// With true the ghost team's two images on the configured hosts ("ghost-img.png",
// "maglia-ghost.png"; a missing host counts as empty); with false nothing.
CORE_EXPORT ShirtLogoViewModel makeShirtLogoViewModel(bool isGhost);

class CORE_EXPORT ShirtLogoView : public ui::View {
public:
    static constexpr const char* typeName = "ShirtLogoView";
    explicit ShirtLogoView(ui::Rect frame = {});
    explicit ShirtLogoView(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> leftImageView;
    std::weak_ptr<pictoran::DownloadableImageView> rightImageView;
    std::weak_ptr<ui::View> leftContainerView;
    std::weak_ptr<ui::View> rightContainerView;
    // Set by a layout file: the pair as large as the view holds it, centred
    // (a card's big badge), instead of its layout file's 72 by 40 at the top left.
    bool fitsPairToBounds = false;

    void layoutSubviews() override;
    static void registerLayout();
};

class CORE_EXPORT ShirtLogoImageView : public ui::View {
public:
    static constexpr const char* typeName = "ShirtLogoImageView";
    explicit ShirtLogoImageView(ui::Rect frame = {});
    explicit ShirtLogoImageView(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> leftImageView;
    std::weak_ptr<ui::View> leftContainerView;
    std::weak_ptr<ui::View> rightContainerView;
    std::weak_ptr<pictoran::DownloadableImageView> rightImageView;
    // Set by a layout file before awakeFromNib.
    bool isFlipped = false;

    void configure(const ShirtLogoViewModel& model);
    // A null team clears both images.
    void configure(const std::shared_ptr<RLM_Fantasquadre>& team);
    // The configuration is read at each call.
    void showGhost();

    // Shadows on both frames, then the mirror when flipped.
    void awakeFromNib() override;
    void layoutSubviews() override;
    static void registerLayout();
};

// The holder's way of showing a badge model in a plain badge.
CORE_EXPORT void showShirtLogo(ShirtLogoView& view, const ShirtLogoViewModel& model);

} // namespace drovo
