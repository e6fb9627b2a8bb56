#pragma once
// The hub's shared cells, built in code (identifiers "<Class>.<outlet>"),
// registered and dequeued under their class names: the state cell (the
// market's icon on its colour, name and kind, the summary strip, the
// operations counter and the information button), the information cell
// (why the market cannot be played), the plain section header, and the
// phone's sponsor header with the back button.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayInfoHubCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlaySponsorTopCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlaySummaryView;
class MarketsPlayUnderView;

// A player's row of a kind's hub: badge, name, club, the under-age badge and one value.
struct CORE_EXPORT MarketsPlayHubPlayerRow {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::string value;
    // The limit's badge for a player at most that old; none without a limit.
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

// Its cell: the kind's cell makes and lays out the outlets; showing a row and reuse are these.
class CORE_EXPORT MarketsPlayHubPlayerCell : public ui::CollectionViewCell {
public:
    ~MarketsPlayHubPlayerCell() override;
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayHubPlayerRow& row);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamLabel;
    std::shared_ptr<ui::Label> playerValue;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayGenericHubStateCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayGenericHubStateCell";
    MarketsPlayGenericHubStateCell();
    ~MarketsPlayGenericHubStateCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayGenericHubStateCellViewModel& model);

    std::shared_ptr<ui::View> marketIconContainer;
    std::shared_ptr<ui::ImageView> marketIcon;
    std::shared_ptr<ui::Label> marketNameLabel;
    std::shared_ptr<ui::Label> marketTypeLabel;
    std::shared_ptr<ui::Button> infoButton;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::View> infoContainer;
    std::shared_ptr<ui::View> operationsContainer;
    std::shared_ptr<LabelLarge> operationLabel;
    rx::DisposeBag disposeBag;

private:
    // The cell ends under the operations counter when it shows, else under the summary.
    std::shared_ptr<ui::LayoutConstraint> operationsBottom_, summaryBottom_;
};

class CORE_EXPORT MarketsPlayInfoHubCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayInfoHubCell";
    MarketsPlayInfoHubCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayInfoHubCellViewModel& model);

    std::shared_ptr<ui::View> labelContainer;
    std::shared_ptr<ui::Label> label;
};

// Element kind and reuse identifier "MarketsPlayHubGenericHeader"; the kind
// that shows it sets the label's text.
class CORE_EXPORT MarketsPlayHubGenericHeader : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MarketsPlayHubGenericHeader";
    MarketsPlayHubGenericHeader();
    std::string className() const override { return typeName; }
    std::shared_ptr<LabelMedium> label;
};

class CORE_EXPORT MarketsPlaySponsorTopCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySponsorTopCell";
    MarketsPlaySponsorTopCell();
    ~MarketsPlaySponsorTopCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlaySponsorTopCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<ui::Button> backButton;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    rx::DisposeBag disposeBag;

private:
    rx::PublishRelay<rx::Void> imageTaps_;
};

} // namespace drovo
