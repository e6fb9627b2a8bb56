/*
 * Pairs a row's shown texts and switch position with its underlying setting.
 */
#pragma once
#include <string>

#include "Core/Scenes/Settings/SettingModel.hpp"

namespace drovo {

struct SettingsListCellViewModel {
    std::string title;
    std::string subtitle;
    bool isSwitchOn = false;
    SettingModel setting;
};

} // namespace drovo
