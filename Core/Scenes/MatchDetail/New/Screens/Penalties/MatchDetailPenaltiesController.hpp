/*
 * Puts the shoot-out screen together from a controller, two cell types, a background decoration
 * and a layout provider. The controller owns the view model and the layout provider for its whole
 * life, while views and the provider's delegate are held weakly and have to be locked before use.
 * Section kinds link the parts: the delegate maps a section index to a kind, and the provider has
 * a layout section for a given kind. Each cell takes its content through configure, from a view
 * model that is already complete.
 */
#pragma once
// The penalty shoot-out of a match, presented over the scene (cross-dissolve,
// full screen): the header with both teams and the result, then one row per
// pair of kicks over a vertical gradient bar. Its content is the one list the
// route computed; nothing follows later polls.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesGetSectionsUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/CollectionLayoutProvider.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace ui {
// Forward declarations are enough here because the members are weak pointers; code that uses the
// views needs the full class headers.
class Button;
class ImageView;
class Label;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class GradientView;
class RolesStackView;

class CORE_EXPORT MatchDetailPenaltiesHeader : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailPenaltiesHeader";
    explicit MatchDetailPenaltiesHeader(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
    std::string className() const override { return typeName; }
    // These pointers start empty and do not keep the views alive, so lock and test them before
    // use.
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamLogoImageView, awayTeamLogoImageView;
    std::weak_ptr<ui::Label> homeTeamNameLabel, awayTeamNameLabel, resultLabel, postResult;
    void configure(const MatchDetailPenaltiesHeaderViewModel& model);
    // Cells are recycled between items, so anything configure sets must be cleared or overwritten
    // before the next use.
    void prepareForReuse() override;
    static void registerLayout();
};

class CORE_EXPORT MatchDetailPenaltiesPlayersCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailPenaltiesPlayersCell";
    explicit MatchDetailPenaltiesPlayersCell(ui::FromNib nib, ui::Rect frame = {}) : ui::CollectionViewCell(nib, frame) {}
    std::string className() const override { return typeName; }
    // Home and away views come in matching pairs; positionLabel is the one view both sides share.
    std::weak_ptr<RolesStackView> homePlayerRolesView, awayPlayerRolesView;
    std::weak_ptr<pictoran::DownloadableImageView> homePlayerImageView, awayPlayerImageView;
    std::weak_ptr<ui::Label> homePlayerNameLabel, awayPlayerNameLabel, positionLabel;
    std::weak_ptr<ui::ImageView> homePlayerPenaltyImageView, awayPlayerPenaltyImageView;
    void configure(const MatchDetailPenaltiesPlayersCellViewModel& model);
    void prepareForReuse() override;
    static void registerLayout();
};

// The gradient bar behind the rows: 32 wide, centred, 12 points short of each end.
class CORE_EXPORT MatchDetailPenaltiesPlayersBackgroundDecoration : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "MatchDetailPenaltiesPlayersBackgroundDecoration";
    explicit MatchDetailPenaltiesPlayersBackgroundDecoration(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    void layoutSubviews() override;
    std::weak_ptr<GradientView> gradient;
};

class MatchDetailPenaltiesLayoutProviderDelegate {
public:
    virtual ~MatchDetailPenaltiesLayoutProviderDelegate() = default;
    // The optional lets an index without a section be answered, for example index 0 while the
    // section list is empty.
    virtual std::optional<MatchDetailPenaltiesSectionType::Kind> penaltiesSectionKind(int section) const = 0;
};

// An instance has to be owned by a shared_ptr before shared_from_this can be used on it.
class CORE_EXPORT MatchDetailPenaltiesLayoutProvider : public CollectionLayoutProvider,
                                                       public std::enable_shared_from_this<MatchDetailPenaltiesLayoutProvider> {
public:
    // Weak, so a delegate that owns this provider forms no ownership cycle with it.
    std::weak_ptr<MatchDetailPenaltiesLayoutProviderDelegate> delegate;
    std::shared_ptr<ui::CollectionViewLayout> layout() override;
    // Static and dependent on the kind alone, so it can be called without a provider or a
    // delegate.
    static ui::LayoutSection section(MatchDetailPenaltiesSectionType::Kind kind);
};

class CORE_EXPORT MatchDetailPenaltiesController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MatchDetailPenaltiesController";
    explicit MatchDetailPenaltiesController(std::shared_ptr<MatchDetailPenaltiesViewModel> viewModel);
    ~MatchDetailPenaltiesController() override;

    std::optional<std::string> screenName() const override { return "match_detail_penalty_kicks"; }
    void viewDidLoad() override;
    void bindOutputs() override;
    void setupCollectionView();
    // Returns a reference, so copy the list if it has to outlive the controller.
    const MatchDetailPenaltiesSections& sections() const;
    static void registerLayout();

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::Button> closeButton;
    // The const applies to the pointers: they cannot be reseated after construction, but the
    // objects they point to can still change.
    const std::shared_ptr<MatchDetailPenaltiesViewModel> viewModel;
    const std::shared_ptr<MatchDetailPenaltiesLayoutProvider> layoutProvider;

private:
    // Only declared here; code that needs its members must see the definition, and the shared_ptr
    // below can hold it while incomplete.
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
