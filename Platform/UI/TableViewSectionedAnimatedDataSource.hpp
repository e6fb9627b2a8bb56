#pragma once
// A table data source whose emissions animate: the difference between the
// shown sections and the new ones becomes one batch of deletions, insertions,
// moves and reloads with the configured animations. The first emission, a
// transition the decider turns into a reload, and a list whose difference is
// undefined (duplicate identities: logged with the error) reload instead.
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/SectionDiff.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/ViewTransition.hpp"

namespace ui {

struct TableAnimationConfiguration {
    TableViewRowAnimation insertAnimation = TableViewRowAnimation::automatic;
    TableViewRowAnimation reloadAnimation = TableViewRowAnimation::automatic;
    TableViewRowAnimation deleteAnimation = TableViewRowAnimation::automatic;
};

template <class Section>
class TableViewSectionedAnimatedDataSource : public TableViewSectionedReloadDataSource<Section> {
public:
    using Base = TableViewSectionedReloadDataSource<Section>;
    using Decide = std::function<ViewTransition(TableViewSectionedAnimatedDataSource&, TableView&, const Changeset&)>;
    using Base::Base;

    TableAnimationConfiguration animationConfiguration;
    Decide decideViewTransition;
    // The error of the last emission whose difference could not be formed.
    const std::optional<fnd::Error>& lastError() const { return lastError_; }

    void apply(TableView& tableView, std::vector<Section> sections) override {
        lastError_.reset();
        if (!loaded_) {
            loaded_ = true;
            Base::apply(tableView, std::move(sections));
            return;
        }
        auto diff = differencesBetween(this->sections_, sections);
        if (diff.isFailure()) {
            lastError_ = diff.error();
            fnd::LogSink::write("UI", "sections not animated: " + diff.error().localizedDescription());
            Base::apply(tableView, std::move(sections));
            return;
        }
        const Changeset& c = diff.value();
        if (decideViewTransition && decideViewTransition(*this, tableView, c) == ViewTransition::reload) {
            Base::apply(tableView, std::move(sections));
            return;
        }
        if (c.empty()) {
            this->setSections(std::move(sections));
            return;
        }
        const auto& a = animationConfiguration;
        tableView.performBatchUpdates([&] {
            this->setSections(std::move(sections));
            if (!c.deletedSections.empty()) tableView.deleteSections(c.deletedSections, a.deleteAnimation);
            if (!c.insertedSections.empty()) tableView.insertSections(c.insertedSections, a.insertAnimation);
            for (auto [from, to] : c.movedSections) tableView.moveSection(from, to);
            if (!c.deletedItems.empty()) tableView.deleteRows(c.deletedItems, a.deleteAnimation);
            if (!c.insertedItems.empty()) tableView.insertRows(c.insertedItems, a.insertAnimation);
            for (auto [from, to] : c.movedItems) tableView.moveRow(from, to);
            if (!c.updatedItems.empty()) tableView.reloadRows(c.updatedItems, a.reloadAnimation);
        });
    }

private:
    bool loaded_ = false;
    std::optional<fnd::Error> lastError_;
};

} // namespace ui
