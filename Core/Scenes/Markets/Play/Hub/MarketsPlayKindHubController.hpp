#pragma once
// The screen of a hub whose kind adds one section of its own rows under a
// titled header (the quotation and standard markets' top players, the trades
// market's proposals): the shared cells and the kind's cell in one collection,
// the navigation bar hidden on a phone, 16 points on top elsewhere, the tab
// bar's 90 points below. Every appearance asks the view model to reload.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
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

class CORE_EXPORT MarketsPlayKindHubController : public BaseViewController {
public:
    // What one kind's hub brings: its collection's name, the header over its
    // rows, its cell, its layout and its view model's reload and sections.
    struct Kind {
        std::string collectionIdentifier;
        std::string headerTitle;
        std::function<void(ui::CollectionView&)> registerKindCell;
        std::function<std::shared_ptr<ui::CollectionViewCell>(ui::CollectionView&, ui::IndexPath, const MarketsPlayHubCellType&)>
            kindCell;
        std::function<std::shared_ptr<ui::CollectionViewCompositionalLayout>()> makeLayout;
        rx::PublishRelay<rx::Void> refreshData;
        std::function<rx::Observable<std::vector<MarketsPlayHubSection>>()> dataSource;
    };

    MarketsPlayKindHubController(ClassName name, Kind kind);
    ~MarketsPlayKindHubController() override;
    void loadView() override;
    void bindOutputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The kind of the section drawn at `index`; information outside them.
    MarketsPlayHubSectionKind sectionKind(int index) const;

    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
