#pragma once
// A collection data source fed by a stream of section lists: each emission
// replaces the whole list and reloads the collection. Cells come from the
// cell factory, supplementary views (headers, footers, any kind) from the
// supplementary factory; moving answers from optional functions.
#include <functional>
#include <memory>

#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/SectionedDataSource.hpp"

namespace ui {

template <class Section>
class CollectionViewSectionedReloadDataSource : public CollectionViewDataSource, public SectionedDataSource<Section> {
public:
    using Item = typename Section::ItemType;
    using Self = CollectionViewSectionedReloadDataSource;
    using ConfigureCell = std::function<std::shared_ptr<CollectionViewCell>(Self&, CollectionView&, IndexPath, const Item&)>;
    using ConfigureSupplementaryView =
        std::function<std::shared_ptr<CollectionReusableView>(Self&, CollectionView&, const std::string& kind, IndexPath)>;
    using CanAt = std::function<bool(Self&, IndexPath)>;

    explicit CollectionViewSectionedReloadDataSource(ConfigureCell configureCell,
                                                     ConfigureSupplementaryView configureSupplementaryView = {})
        : configureCell(std::move(configureCell)), configureSupplementaryView(std::move(configureSupplementaryView)) {}

    ConfigureCell configureCell;
    ConfigureSupplementaryView configureSupplementaryView;
    CanAt canMoveItemAtIndexPath;

    // One emission of the stream.
    virtual void apply(CollectionView& collectionView, std::vector<Section> sections) {
        this->setSections(std::move(sections));
        collectionView.reloadData();
    }

    int numberOfSections(CollectionView&) override { return static_cast<int>(this->sections_.size()); }
    int numberOfItems(CollectionView&, int section) override {
        if (section < 0 || section >= static_cast<int>(this->sections_.size())) return 0;
        return static_cast<int>(this->sections_[static_cast<std::size_t>(section)].items.size());
    }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, IndexPath p) override {
        if (!this->contains(p) || !configureCell) return nullptr;
        return configureCell(*this, cv, p, (*this)[p]);
    }
    std::shared_ptr<CollectionReusableView> viewForSupplementaryElement(CollectionView& cv, const std::string& kind,
                                                                        IndexPath p) override {
        if (!configureSupplementaryView || p.section < 0 || p.section >= static_cast<int>(this->sections_.size())) return nullptr;
        return configureSupplementaryView(*this, cv, kind, p);
    }
    bool canMoveItem(CollectionView&, IndexPath p) override {
        return canMoveItemAtIndexPath ? canMoveItemAtIndexPath(*this, p) : false;
    }
    void moveItem(CollectionView&, IndexPath from, IndexPath to) override { this->moveItem(from, to); }
    using SectionedDataSource<Section>::moveItem;
};

// Binds a stream of sections to a collection through a data source (kept
// alive by the subscription); the collection is held weakly. Values apply on
// the main queue.
template <class DataSource, class Section>
rx::Disposable bindSections(const rx::Observable<std::vector<Section>>& sections,
                            const std::shared_ptr<CollectionView>& collectionView,
                            const std::shared_ptr<DataSource>& dataSource) {
    collectionView->setDataSource(dataSource);
    return sections.bind(rx::Binder<std::vector<Section>>(
        collectionView, [dataSource](CollectionView& cv, const std::vector<Section>& value) { dataSource->apply(cv, value); }));
}

} // namespace ui
