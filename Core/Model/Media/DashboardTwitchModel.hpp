#pragma once
// The dashboard's streaming card. No configuration entry fills it yet.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace drovo {

struct DashboardTwitchModel {
    enum class RouteType { chat, url, app };

    std::int64_t id = 0;
    RouteType routeType = RouteType::url;
    std::map<std::string, std::string> routeMeta;
    std::vector<std::string> backGroundGradient;
    std::string image;
    std::string message;
    bool visible = false;
    std::string textColorString;
    bool operator==(const DashboardTwitchModel&) const = default;
};

} // namespace drovo
