/*
 * Declares the legend screen together with its cells, headers, layout provider and the footer that
 * opens it. The controller owns the view model, the provider and a private State; the provider
 * reaches State through a weak delegate to learn the kind of a section. Views are held by weak
 * outlets that the builders in registerLayout fill, so registration has to come before use. A
 * view's typeName is at once its class name, its layout name and its reuse identifier.
 */
#pragma once
// The legend of match detail, presented over the scene (cover vertical, over
// the full screen) on its own opaque page: a bar with its title and a close,
// then a collection of its sections, each under its title, in rows of two,
// within the safe area. Also the bench footer that opens it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendEventCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/CollectionLayoutProvider.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace ui {
// Pointers to these classes are enough here, so their headers are included where the views are
// built.
class Button;
class ImageView;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class MatchDetailVerticalPillView;

// A row with an icon, a description and an optional bonus. Its outlets are filled by the
// registered builder; in a cell constructed directly they are empty, and configure then changes
// nothing.
class CORE_EXPORT MatchDetailLegendEventCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailLegendEventCell";
    explicit MatchDetailLegendEventCell(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::ImageView> eventImageView;
    std::weak_ptr<ui::Label> eventLabel, bonusLabel;
    void configure(const MatchDetailLegendEventCellViewModel& model);
    static void registerLayout();
};

// One full-width cell with sample pills and captions, used for live matches. Its content is fixed,
// so configure takes no argument.
class CORE_EXPORT MatchDetailLegendIndicatorsLiveCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailLegendIndicatorsLiveCell";
    explicit MatchDetailLegendIndicatorsLiveCell(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
    std::string className() const override { return typeName; }
    // Declared in the order in which the builder stacks them, top to bottom.
    std::weak_ptr<MatchDetailVerticalPillView> ongoingPillView, endedPillView, delayedPillView, notPlayedPillView,
        starterHighPercentagePillView, starterLowPercentagePillView, benchPercentagePillView, injuredPillView,
        disqualifiedPillView;
    void configure();
    static void registerLayout();
};

// The title above a section. Its typeName doubles as the supplementary element kind.
class CORE_EXPORT MatchDetailLegendSubsectionSupplementaryView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailLegendSubsectionSupplementaryView";
    explicit MatchDetailLegendSubsectionSupplementaryView(ui::FromNib nib, ui::Rect frame = {})
        : ui::CollectionReusableView(nib, frame) {}
    std::string className() const override { return typeName; }
    // Public because the data source writes the section's title into it.
    std::weak_ptr<ui::Label> label;
    static void registerLayout();
};

// The bench footer of the pitch and list tabs: a tap sends `showLegend` on the
// relay it was last configured with; a reuse ends that binding.
class CORE_EXPORT MatchDetailLegendSupplementaryView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailLegendSupplementaryView";
    explicit MatchDetailLegendSupplementaryView(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailLegendSupplementaryView() override;
    std::string className() const override { return typeName; }
    void awakeFromNib() override;
    void prepareForReuse() override;
    void configure(const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay);
    static void registerLayout();

    // Created with the view and attached in awakeFromNib; the pointer does not change afterwards.
    const std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;

private:
    // Stands between the recognizer and the configured relay, so a new configuration does not
    // touch the recognizer.
    rx::PublishRelay<rx::Void> taps_;
    // Held by pointer so it can be replaced whole, which is how the previous binding is ended.
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

// Tells the layout what a section holds without showing it the data source.
class MatchDetailLegendLayoutProviderDelegate {
public:
    virtual ~MatchDetailLegendLayoutProviderDelegate() = default;
    // Returns nullopt for an index with no section behind it.
    virtual std::optional<MatchDetailLegendSectionType::Kind> legendSectionKind(int section) const = 0;
};

// Must be created in a shared pointer, because layout() takes a weak reference to itself.
class CORE_EXPORT MatchDetailLegendLayoutProvider : public CollectionLayoutProvider,
                                                    public std::enable_shared_from_this<MatchDetailLegendLayoutProvider> {
public:
    std::weak_ptr<MatchDetailLegendLayoutProviderDelegate> delegate;
    std::shared_ptr<ui::CollectionViewLayout> layout() override;
    // Depends on the kind alone, so it needs neither an instance nor a delegate.
    static ui::LayoutSection section(MatchDetailLegendSectionType::Kind kind);
};

class CORE_EXPORT MatchDetailLegendController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MatchDetailLegendController";
    // isLive adds the indicators section in front of the others; it is settled here, as the view
    // model builds its sections at once.
    explicit MatchDetailLegendController(bool isLive);
    ~MatchDetailLegendController() override;

    std::optional<std::string> screenName() const override { return "match_detail_legend"; }
    void viewDidLoad() override;
    void bindOutputs() override;
    void setupCollectionView();
    const std::vector<MatchDetailLegendSection>& sections() const;
    static void registerLayout();

    std::weak_ptr<ui::CollectionView> collectionView;
    // The bar's close: dismisses the legend.
    std::weak_ptr<ui::Button> closeButton;
    const std::shared_ptr<MatchDetailLegendViewModel> viewModel;
    const std::shared_ptr<MatchDetailLegendLayoutProvider> layoutProvider;

private:
    struct State;
    // A shared pointer rather than a unique one, because the layout provider's delegate is a weak
    // pointer to the same object.
    std::shared_ptr<State> state_;
};

} // namespace drovo
