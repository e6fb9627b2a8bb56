#pragma once
// The session's user, read from UserSessionManager::shared() at each call.
#include "Core/Manager/Session/UserRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT UserDefaultRepository final : public UserRepository {
public:
    std::int64_t userIdentifier() const override;
};

} // namespace drovo
