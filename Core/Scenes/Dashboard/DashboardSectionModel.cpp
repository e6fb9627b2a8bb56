/*
 * Supplies the string that sections are compared by and builds the two kinds that carry a header.
 * The factories copy the header's id, so identity() never has to touch the header pointers.
 */
#include "Core/Scenes/Dashboard/DashboardSectionModel.hpp"

#include "Core/Scenes/Dashboard/Main/DashboardHeaderViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardNewsHeaderViewModel.hpp"

namespace drovo {

std::string DashboardSectionModel::identity() const {
    switch (kind) {
    case Kind::news:
    case Kind::userInfo: return headerIdentifier;
    case Kind::generic: return "generic";
    case Kind::sections: return "sections";
    case Kind::apps: return "apps";
    }
    return "";
}

DashboardSectionModel DashboardSectionModel::userInfo(std::shared_ptr<const DashboardHeaderViewModel> viewModel) {
    // Read before the pointer is moved into the result; a null model gives an empty identifier.
    std::string identifier = viewModel ? viewModel->id : std::string();
    return {Kind::userInfo, std::move(identifier), std::move(viewModel), nullptr};
}

DashboardSectionModel DashboardSectionModel::news(std::shared_ptr<const DashboardNewsHeaderViewModel> viewModel) {
    std::string identifier = viewModel ? viewModel->id : std::string();
    return {Kind::news, std::move(identifier), nullptr, std::move(viewModel)};
}

} // namespace drovo
