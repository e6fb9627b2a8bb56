/*
 * Reads the identifier from the shared session at each call.
 */
#include "Core/Manager/UserDefaultRepository.hpp"

#include "Core/Manager/UserSessionManager.hpp"

namespace drovo {

std::int64_t UserDefaultRepository::userIdentifier() const { return UserSessionManager::shared().identifier(); }

} // namespace drovo
