#pragma once
// A section of the dashboard's list and the identity the diffing data source
// matches old and new sections by: the header's identifier for the news and
// user sections, the case's name for the others (identities are not made
// unique across cases).
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Dashboard/Cards/DashboardCollectionCellType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct DashboardHeaderViewModel;
struct DashboardNewsHeaderViewModel;

struct CORE_EXPORT DashboardSectionModel {
    enum class Kind { news, userInfo, generic, sections, apps };

    DashboardSectionModel(Kind kind = Kind::generic, std::string headerIdentifier = {},
                          std::shared_ptr<const DashboardHeaderViewModel> header = nullptr,
                          std::shared_ptr<const DashboardNewsHeaderViewModel> newsHeader = nullptr)
        : kind(kind),
          headerIdentifier(std::move(headerIdentifier)),
          header(std::move(header)),
          newsHeader(std::move(newsHeader)) {}

    Kind kind = Kind::generic;
    // The `id` of the news or user header's view model.
    std::string headerIdentifier;
    // The header's model: the user section's team header, the news section's.
    std::shared_ptr<const DashboardHeaderViewModel> header;
    std::shared_ptr<const DashboardNewsHeaderViewModel> newsHeader;

    std::string identity() const;
    // Sections are the same when their identities are.
    bool operator==(const DashboardSectionModel& other) const { return identity() == other.identity(); }

    static DashboardSectionModel userInfo(std::shared_ptr<const DashboardHeaderViewModel> viewModel);
    static DashboardSectionModel news(std::shared_ptr<const DashboardNewsHeaderViewModel> viewModel);
    static DashboardSectionModel generic() { return {Kind::generic, {}, nullptr, nullptr}; }
    static DashboardSectionModel apps() { return {Kind::apps, {}, nullptr, nullptr}; }
};

// One section of the dashboard's list with its cards, in order.
struct CORE_EXPORT DashboardSection {
    using ItemType = DashboardCollectionCellType;
    DashboardSectionModel model;
    std::vector<DashboardCollectionCellType> items;

    DashboardSection() = default;
    DashboardSection(DashboardSectionModel model, std::vector<DashboardCollectionCellType> items)
        : model(std::move(model)), items(std::move(items)) {}
    DashboardSection(const DashboardSection& other, std::vector<DashboardCollectionCellType> items)
        : model(other.model), items(std::move(items)) {}
};

} // namespace drovo
