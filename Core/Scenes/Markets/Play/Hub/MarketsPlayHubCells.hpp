#pragma once
// The hub's shared cells, built in code (identifiers "<Class>.<outlet>"),
// registered and dequeued under their class names: the state cell (the
// market's icon on its colour, name and kind, the summary strip, the
// operations counter and the information button), the information cell
// (why the market cannot be played), the plain section header, and the
// phone's sponsor header with the back button.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayInfoHubCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlaySponsorTopCellViewModel.hpp"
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
class MarketsPlaySummaryView;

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
