#pragma once
// The dashboard's small cards: live Serie A (day or night look, an
// animation), the TV programme and the streaming channel promoted by the
// configuration, the sponsor card (its gradient and picture), the won-match
// and Lega Serie A cards and the live resting card. They only display (but
// for the resting card's button): the dashboard's view model handles their taps.
#include <memory>
#include <string>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class GradientView;
struct DashboardLiveSerieACellViewModel;
struct DashboardRestingLiveCellViewModel;
struct DashboardSponsorCardCellViewModel;
struct DashboardTvShowCellViewModel;
struct DashboardTwitchCellViewModel;

class CORE_EXPORT DashboardLiveSerieACell : public AnimatableDashboardCell {
public:
    static constexpr const char* typeName = "DashboardLiveSerieACell";
    using AnimatableDashboardCell::AnimatableDashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> container;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::ImageView> imageView;
    std::weak_ptr<ui::Label> label;

    virtual void configure(const DashboardLiveSerieACellViewModel& viewModel);
    static void registerLayout();
};

class CORE_EXPORT DashboardTvShowCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardTvShowCell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> imageView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Button> watchButton;

    virtual void configure(const DashboardTvShowCellViewModel& viewModel);
    void prepareForReuse() override;
    static void registerLayout();
};

class CORE_EXPORT DashboardTwitchCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardTwitchCell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<pictoran::DownloadableImageView> image;
    std::weak_ptr<ui::Label> message;

    virtual void configure(const DashboardTwitchCellViewModel& viewModel);
    void prepareForReuse() override;
    static void registerLayout();
};

class CORE_EXPORT DashboardSponsorCardCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardSponsorCardCell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorImage;

    // The gradient and the picture (the impression is the dashboard's).
    void configure(const DashboardSponsorCardCellViewModel& viewModel);
    void prepareForReuse() override;
    static void registerLayout();
};

// The won-match card: the "matchWin" animation, looping.
class CORE_EXPORT DashboardMatchWinCell : public AnimatableDashboardCell {
public:
    static constexpr const char* typeName = "DashboardMatchWinCell";
    using AnimatableDashboardCell::AnimatableDashboardCell;
    std::string className() const override { return typeName; }

    void configure();
    static void registerLayout();
};

// Shown as its layout draws it.
class CORE_EXPORT DashboardLegaSerieACell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardLegaSerieACell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }
    static void registerLayout();
};

// A resting team's card while the matchday is live: a header title and a
// button to the live scores.
class CORE_EXPORT DashboardRestingLiveCell : public AnimatableDashboardCell {
public:
    static constexpr const char* typeName = "DashboardRestingLiveCell";
    using AnimatableDashboardCell::AnimatableDashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> rightHeaderLabel;
    std::weak_ptr<ui::Button> goToLiveButton;

    // The title, and the button's taps into the model's relay until reuse.
    virtual void configure(const DashboardRestingLiveCellViewModel& viewModel);
    static void registerLayout();
};

} // namespace drovo
