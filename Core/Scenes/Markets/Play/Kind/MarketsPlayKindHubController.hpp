#pragma once
// The hub every market kind opens, its first tab: the shared cells and the
// kind's own rows in one collection, each of the kind's sections under a
// titled header (the top players, the trades' proposals, the sealed bids'
// running and coming rounds, the smart auction's latest auctions), the
// navigation bar hidden on a phone, 16 points on top elsewhere, the tab bar's
// 90 points below. Every appearance asks the view model to reload.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class CollectionView;
class CollectionViewCell;
} // namespace ui

namespace drovo {

// A section of the kind's rows: full width, estimated `estimatedHeight` each,
// a 32-point header on top and 20 points below the last.
CORE_EXPORT ui::LayoutSection marketsPlayKindHubRowsSection(double estimatedHeight);
// The same with rows of the height given.
CORE_EXPORT ui::LayoutSection marketsPlayKindHubRowsSection(ui::LayoutDimension rowHeight);

// What a kind hub's layout asks its screen: the kind of the section at `index`.
class MarketsPlayKindHubSectionKinds {
public:
    virtual ~MarketsPlayKindHubSectionKinds() = default;
    virtual MarketsPlayHubSectionKind sectionType(int index) const = 0;
};

// The shared sections' layouts and, for the kind's sections, `rowsSection`;
// no section once the screen the delegate names is gone.
class CORE_EXPORT MarketsPlayKindHubLayoutProvider : public MarketsPlayHubLayoutProvider,
                                                     public std::enable_shared_from_this<MarketsPlayKindHubLayoutProvider> {
public:
    explicit MarketsPlayKindHubLayoutProvider(ui::LayoutSection rowsSection);
    std::shared_ptr<ui::CollectionViewCompositionalLayout> makeLayout();
    const ui::LayoutSection& rowsSection() const { return rowsSection_; }
    std::weak_ptr<MarketsPlayKindHubSectionKinds> delegate;

private:
    ui::LayoutSection rowsSection_;
};

class CORE_EXPORT MarketsPlayKindHubController : public BaseViewController, public MarketsPlayKindHubSectionKinds {
public:
    // One cell class of a kind's: its registration and its drawing of a row.
    struct KindCell {
        std::function<void(ui::CollectionView&)> registerCell;
        std::function<std::shared_ptr<ui::CollectionViewCell>(ui::CollectionView&, ui::IndexPath, const MarketsPlayHubCellType&)>
            cell;
    };
    // What one kind's hub brings: its analytics name, its collection's name,
    // the headers over its sections (the n-th of them over the n-th, the last
    // over any further), the cell of its rows and, if it has one, of its own state card.
    struct Kind {
        std::string screenName;
        std::string collectionIdentifier;
        std::vector<std::string> headerTitles;
        KindCell rowCell;
        KindCell stateCell;
    };

    MarketsPlayKindHubController(ClassName name, std::shared_ptr<MarketsPlayKindHubViewModel> viewModel,
                                 std::shared_ptr<MarketsPlayKindHubLayoutProvider> layoutProvider, Kind kind);
    ~MarketsPlayKindHubController() override;
    void loadView() override;
    void bindOutputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::optional<std::string> screenName() const override;
    // The kind of the section drawn at `index`; information outside them.
    MarketsPlayHubSectionKind sectionKind(int index) const;
    MarketsPlayHubSectionKind sectionType(int index) const override { return sectionKind(index); }
    // The sections drawn now.
    std::vector<MarketsPlayHubSection> hubSections() const;

    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
