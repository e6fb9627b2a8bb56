#include "KaveltaSDK/KaveltaSettings.hpp"

#include "Platform/Foundation/SharedInstance.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<const KaveltaSettings>& kaveltaSettingsInstance() {
    static fnd::SharedInstance<const KaveltaSettings> slot(
        [] { return std::make_shared<const KaveltaSettings>(KaveltaSettings::defaults()); });
    return slot;
}
} // namespace

KaveltaSettings KaveltaSettings::defaults() {
    KaveltaSettings s;
    s.webUrlDev = "https://dev-play.kavelta.it";
    s.webUrlProd = "https://play.kavelta.it";
    s.apiUrlDev = "https://dev-api.kavelta.it";
    s.apiUrlProd = "https://api.kavelta.it";
    s.cdnUrlDev = "https://dev-cdn.kavelta.it";
    s.cdnUrlProd = "https://cdn.kavelta.it";
    s.productionAppKey = "S2F2ZWx0YVByb2Q=";
    s.leftPart = "6RLGLFXtNBTaZSn5dU3tOP28i5gwqjm1P7P";
    s.bundleIdentifier = "it.kavelta.KaveltaSDK";
    return s;
}

std::shared_ptr<const KaveltaSettings> KaveltaSettings::shared() { return kaveltaSettingsInstance().get(); }

void KaveltaSettings::setShared(std::shared_ptr<const KaveltaSettings> settings) {
    kaveltaSettingsInstance().set(std::move(settings));
}

} // namespace kavelta
