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

#include "Core/Scenes/Markets/Play/MarketsPlayHubAction.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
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
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsPlaySummaryView;
struct SectionSponsorItem;
struct MarketsPlayStandardItem;
struct MarketsPlayQuotationItem;
struct MarketsPlayTradesItem;
struct MarketsPlaySealedBidItem;
struct MarketsPlaySmartAuctionItem;
struct MarketsPlayHiddenReleasesItem;

struct CORE_EXPORT MarketsPlayGenericHubStateCellViewModel {
    ui::Color iconContainerColor;
    std::string iconImageName;
    std::string marketName;
    std::string marketTypeText;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    MarketsPlaySummaryViewModel summaryViewModel;
    bool isInfoContainerHidden = true;
    bool isOperationsContainerHidden = true;
    std::optional<std::string> operationsText;

    // Unless running and of the user's division: the empty strip, both
    // containers hidden. Otherwise the hub's strip from the item's credits and
    // roster, and the counter of the trades ("Scambi rimanenti: ") and
    // quotation ("Acquisti rimanenti: ") kinds while their operations are limited.
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayStandardItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayQuotationItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayTradesItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlaySealedBidItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlaySmartAuctionItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    // The hidden-releases kind's: the same five values, no counter.
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayHiddenReleasesItem& item, MarketsPlayGenericState state,
                                            bool isOtherDivision, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    // By the item's dynamic type (one of the six above; anything else as standard without credits).
    static MarketsPlayGenericHubStateCellViewModel make(const MarketsPlayItem& item, MarketsPlayGenericState state,
                                                        bool isOtherDivision, bool isVelandra,
                                                        rx::PublishRelay<MarketsPlayHubAction> actionRelay);

private:
    MarketsPlayGenericHubStateCellViewModel(const MarketsPlayItem& item, bool playable, std::int64_t credits,
                                            const MarketsPlayRosterOptions& options, bool isVelandra,
                                            rx::PublishRelay<MarketsPlayHubAction> actionRelay);
};

struct CORE_EXPORT MarketsPlayInfoHubCellViewModel {
    std::string labelText;
    ui::Color labelTextColor;
    ui::Color containerColor;
    ui::Color borderColor;
    // "onSurface" on "surface5", bordered "inversePrimary".
    explicit MarketsPlayInfoHubCellViewModel(std::string labelText);
};

struct CORE_EXPORT MarketsPlaySponsorTopCellViewModel {
    std::optional<pictoran::DownloadableImageViewModel> imageViewModel;
    std::string defaultImageName;
    std::optional<fnd::URL> targetURL;
    std::optional<std::string> viewAnalyticsTag;
    std::optional<std::string> tapAnalyticsTag;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;

    // A sponsor gives an image model of its picture for the key window's
    // idiom (without an address when that picture is missing), its tap's link
    // and tags; none gives the default image.
    MarketsPlaySponsorTopCellViewModel(const std::optional<SectionSponsorItem>& sponsor,
                                       rx::PublishRelay<MarketsPlayHubAction> actionRelay,
                                       std::string defaultImageName);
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
