#pragma once
// A collection data source whose emissions animate: the difference between
// the shown sections and the new ones becomes one batch of deletions,
// insertions, moves and reloads. The first emission, a transition the
// decider turns into a reload, and a list whose difference is undefined
// (duplicate identities: logged with the error) reload instead.
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/SectionDiff.hpp"
#include "Platform/UI/ViewTransition.hpp"

namespace ui {

template <class Section>
class CollectionViewSectionedAnimatedDataSource : public CollectionViewSectionedReloadDataSource<Section> {
public:
    using Base = CollectionViewSectionedReloadDataSource<Section>;
    using Decide = std::function<ViewTransition(CollectionViewSectionedAnimatedDataSource&, CollectionView&, const Changeset&)>;
    using Base::Base;

    Decide decideViewTransition;
    // The error of the last emission whose difference could not be formed.
    const std::optional<fnd::Error>& lastError() const { return lastError_; }

    void apply(CollectionView& collectionView, std::vector<Section> sections) override {
        lastError_.reset();
        if (!loaded_) {
            loaded_ = true;
            Base::apply(collectionView, std::move(sections));
            return;
        }
        auto diff = differencesBetween(this->sections_, sections);
        if (diff.isFailure()) {
            lastError_ = diff.error();
            fnd::LogSink::write("UI", "sections not animated: " + diff.error().localizedDescription());
            Base::apply(collectionView, std::move(sections));
            return;
        }
        const Changeset& c = diff.value();
        if (decideViewTransition && decideViewTransition(*this, collectionView, c) == ViewTransition::reload) {
            Base::apply(collectionView, std::move(sections));
            return;
        }
        if (c.empty()) {
            this->setSections(std::move(sections));
            return;
        }
        collectionView.performBatchUpdates([&] {
            this->setSections(std::move(sections));
            if (!c.deletedSections.empty()) collectionView.deleteSections(c.deletedSections);
            if (!c.insertedSections.empty()) collectionView.insertSections(c.insertedSections);
            for (auto [from, to] : c.movedSections) collectionView.moveSection(from, to);
            if (!c.deletedItems.empty()) collectionView.deleteItems(c.deletedItems);
            if (!c.insertedItems.empty()) collectionView.insertItems(c.insertedItems);
            for (auto [from, to] : c.movedItems) collectionView.moveItem(from, to);
            if (!c.updatedItems.empty()) collectionView.reloadItems(c.updatedItems);
        });
    }

private:
    bool loaded_ = false;
    std::optional<fnd::Error> lastError_;
};

} // namespace ui
