/*
 * Holds no identifier itself, so login and logout show at next call.
 */
#include "Core/Manager/Session/UserDefaultRepository.hpp"

#include "Core/Manager/Session/UserSessionManager.hpp"

namespace drovo {

std::int64_t UserDefaultRepository::userIdentifier() const { return UserSessionManager::shared().identifier(); }

} // namespace drovo
