/*
 * Copies the server's configuration values into a snapshot, then weighs that snapshot against the
 * stored marker and the running app version to decide on the offer.
 */
#include "Core/ViewControllers/Popups/PopupNewFeatureModel.hpp"

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo {

PopupNewFeatureModel::PopupNewFeatureModel() {
    const auto& configuration = ConfigurationValues::shared();
    isActive = configuration.isOn(ConfigurationKey::isFeaturePopupActive);
    if (auto text = configuration.value(ConfigurationKey::featurePopupVersion)) version = parseDecimalInteger(*text).value_or(0);
    minimumAppVersion = configuration.value(ConfigurationKey::featurePopupAppVersion).value_or(defaultMinimumAppVersion);
    if (auto text = configuration.value(ConfigurationKey::featurePopupURL)) url = fnd::URL::fromString(*text);
}

bool PopupNewFeatureModel::shouldShowPopup() const {
    if (!isActive) return false;
    const std::int64_t seen = fnd::UserDefaults::standard().integer(lastVersionKey).value_or(0);
    // A version equal to the marker counts as seen. With nothing stored, version 0 gives 0 >= 0
    // and no offer, while version 1 passes on to the app version check.
    if (seen >= version) return false;
    return !ConfigurationValues::isNewerVersion(minimumAppVersion, ApplicationKeys::shortVersionString());
}

} // namespace drovo
