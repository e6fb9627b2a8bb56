#pragma once
// The TV card: the configured picture (an absolute address), title and button.
#include <optional>
#include <string>

#include "Core/Model/Media/DashboardTvShowModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct CORE_EXPORT DashboardTvShowCellViewModel {
    explicit DashboardTvShowCellViewModel(const DashboardTvShowModel& model)
        : imageURL(fnd::URL::fromString(model.image)), title(model.text), buttonTitle(model.textBtn), model(model) {}

    std::optional<fnd::URL> imageURL;
    std::string title;
    std::string buttonTitle;
    DashboardTvShowModel model;
};

} // namespace drovo
