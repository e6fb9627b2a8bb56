/*
 * Decodes the streaming card's record and turns it into display values, parsing the colours and
 * completing the picture's address.
 */
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTwitchCellViewModel.hpp"

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTwitchModelFields.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

fnd::Result<DashboardTwitchModel> decodeDashboardTwitchModel(std::string_view json) {
    return fnd::json::decode<DashboardTwitchModel>(json);
}

DashboardTwitchCellViewModel::DashboardTwitchCellViewModel(const DashboardTwitchModel& model)
    : visible(model.visible),
      messageText(model.message),
      textColor(colorFromHex(model.textColorString)),
      routeType(model.routeType),
      routeMeta(model.routeMeta),
      id(model.id) {
    // Keeps the record's order, which is the order the gradient receives.
    for (const auto& hex : model.backGroundGradient) gradientColors.push_back(colorFromHex(hex));
    // Plain concatenation: no slash is inserted, so the base address or the image path has to
    // bring it.
    imageURL = fnd::URL::fromString(ConfigurationValues::shared().string(ConfigurationKey::resourcesBaseURL) + model.image);
}

} // namespace drovo
