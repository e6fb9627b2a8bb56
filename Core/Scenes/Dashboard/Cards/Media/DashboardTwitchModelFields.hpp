#pragma once
// The streaming card's record as it travels in JSON: every key required, the
// route a number from 1 to 3; anything else fails the whole record. Included
// by .cpp files only.
#include <tuple>

#include "Core/Model/Media/DashboardTwitchModel.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

inline std::int64_t toRaw(DashboardTwitchModel::RouteType type) {
    switch (type) {
    case DashboardTwitchModel::RouteType::chat: return 1;
    case DashboardTwitchModel::RouteType::url: return 2;
    case DashboardTwitchModel::RouteType::app: return 3;
    }
    return 0;
}

inline bool fromRaw(std::int64_t raw, DashboardTwitchModel::RouteType& out) {
    switch (raw) {
    case 1: out = DashboardTwitchModel::RouteType::chat; return true;
    case 2: out = DashboardTwitchModel::RouteType::url; return true;
    case 3: out = DashboardTwitchModel::RouteType::app; return true;
    default: return false;
    }
}

} // namespace drovo

template <>
struct fnd::json::Fields<drovo::DashboardTwitchModel> {
    static constexpr auto get() {
        using namespace fnd::json;
        using M = drovo::DashboardTwitchModel;
        return std::tuple{required("id", &M::id),
                          required("route_type", &M::routeType),
                          required("route_meta", &M::routeMeta),
                          required("background_gradient", &M::backGroundGradient),
                          required("image", &M::image),
                          required("message", &M::message),
                          required("visible", &M::visible),
                          required("text_color", &M::textColorString)};
    }
};
