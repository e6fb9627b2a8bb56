#include "KaveltaSDK/LocalStrategyManager.hpp"

#include "KaveltaSDK/KaveltaSettings.hpp"
#include "KaveltaSDK/NetworkManager.hpp"
#include "Platform/Foundation/SharedInstance.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<LocalStrategyManager>& localStrategyManagerInstance() {
    static fnd::SharedInstance<LocalStrategyManager> slot([] { return std::make_shared<LocalStrategyManager>(); });
    return slot;
}
} // namespace

std::shared_ptr<LocalStrategyManager> LocalStrategyManager::shared() { return localStrategyManagerInstance().get(); }

void LocalStrategyManager::setShared(std::shared_ptr<LocalStrategyManager> manager) {
    localStrategyManagerInstance().set(std::move(manager));
}

void LocalStrategyManager::localPrivate(KeyCompletion completion) {
    NetworkManager::shared()->retrieveRightPart([completion](std::optional<RightPart> part, std::optional<fnd::Error> error) {
        if (!part || error) return completion(std::nullopt, error);
        const std::string& left = KaveltaSettings::shared()->leftPart;
        fnd::Data key(left.begin(), left.end());
        if (part->k) key.insert(key.end(), part->k->begin(), part->k->end());
        completion(std::move(key), std::nullopt);
    });
}

} // namespace kavelta
