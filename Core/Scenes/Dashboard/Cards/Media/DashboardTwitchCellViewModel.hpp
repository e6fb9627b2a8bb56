#pragma once
// The streaming card's model, from the server configuration's record: its
// gradient and message colours (six hexadecimal digits, white otherwise),
// its message, destination and picture under the resources base address.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Model/Media/DashboardTwitchModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The record from its JSON text; a missing key, a wrong type or a route
// outside 1 to 3 fails it as a whole.
CORE_EXPORT fnd::Result<DashboardTwitchModel> decodeDashboardTwitchModel(std::string_view json);

struct CORE_EXPORT DashboardTwitchCellViewModel {
    explicit DashboardTwitchCellViewModel(const DashboardTwitchModel& model);

    bool visible = false;
    std::vector<ui::Color> gradientColors;
    std::string messageText;
    ui::Color textColor;
    DashboardTwitchModel::RouteType routeType = DashboardTwitchModel::RouteType::url;
    std::map<std::string, std::string> routeMeta;
    std::int64_t id = 0;
    std::optional<fnd::URL> imageURL;
};

} // namespace drovo
