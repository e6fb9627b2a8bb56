#include "KaveltaSDK/EnvironmentsManager.hpp"

#include "KaveltaSDK/KaveltaSettings.hpp"
#include "Platform/Foundation/SharedInstance.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<EnvironmentsManager>& environmentsManagerInstance() {
    static fnd::SharedInstance<EnvironmentsManager> slot([] { return std::make_shared<EnvironmentsManager>(); });
    return slot;
}

std::string environmentBase(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}
} // namespace

std::shared_ptr<EnvironmentsManager> EnvironmentsManager::shared() { return environmentsManagerInstance().get(); }

void EnvironmentsManager::setShared(std::shared_ptr<EnvironmentsManager> manager) {
    environmentsManagerInstance().set(std::move(manager));
}

std::string EnvironmentsManager::webUrl() const {
    auto s = KaveltaSettings::shared();
    return environmentBase(currentEnv() == Environment::dev ? s->webUrlDev : s->webUrlProd);
}

std::string EnvironmentsManager::apiUrl() const {
    auto s = KaveltaSettings::shared();
    return environmentBase(currentEnv() == Environment::dev ? s->apiUrlDev : s->apiUrlProd);
}

std::string EnvironmentsManager::cdnUrl() const {
    auto s = KaveltaSettings::shared();
    return environmentBase(currentEnv() == Environment::dev ? s->cdnUrlDev : s->cdnUrlProd);
}

} // namespace kavelta
