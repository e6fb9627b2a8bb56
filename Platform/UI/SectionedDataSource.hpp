#pragma once
// The section list a reactive data source holds, with model access by
// position and the model move a person's reordering makes.
#include <any>
#include <optional>
#include <vector>

#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SectionedViewDataSource.hpp"

namespace ui {

template <class Section>
class SectionedDataSource : public SectionedViewDataSource {
public:
    using Item = typename Section::ItemType;

    const std::vector<Section>& sectionModels() const { return sections_; }
    void setSections(std::vector<Section> sections) { sections_ = std::move(sections); }
    const Section& sectionAt(int section) const { return sections_.at(static_cast<std::size_t>(section)); }
    bool contains(IndexPath p) const {
        return p.section >= 0 && p.section < static_cast<int>(sections_.size()) && p.item >= 0 &&
               p.item < static_cast<int>(sections_[static_cast<std::size_t>(p.section)].items.size());
    }
    // None when the position is outside the list.
    std::optional<Item> model(IndexPath p) const {
        if (!contains(p)) return std::nullopt;
        return sections_[static_cast<std::size_t>(p.section)].items[static_cast<std::size_t>(p.item)];
    }
    const Item& operator[](IndexPath p) const {
        return sections_.at(static_cast<std::size_t>(p.section)).items.at(static_cast<std::size_t>(p.item));
    }
    std::any modelAt(IndexPath p) const override {
        if (!contains(p)) return {};
        return std::any((*this)[p]);
    }
    // The item leaves `from` and is inserted at `to` (positions after removal).
    bool moveItem(IndexPath from, IndexPath to) {
        if (!contains(from) || to.section < 0 || to.section >= static_cast<int>(sections_.size())) return false;
        auto& source = sections_[static_cast<std::size_t>(from.section)].items;
        Item item = source[static_cast<std::size_t>(from.item)];
        source.erase(source.begin() + from.item);
        auto& target = sections_[static_cast<std::size_t>(to.section)].items;
        int at = std::clamp(to.item, 0, static_cast<int>(target.size()));
        target.insert(target.begin() + at, std::move(item));
        return true;
    }

protected:
    std::vector<Section> sections_;
};

} // namespace ui
