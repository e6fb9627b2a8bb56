#pragma once
// League options read from the stored options of the current league. No state of its own.
#include "Core/Persistence/Repositories/OptionsRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT OptionsRealmRepository : public OptionsRepository {
public:
    // None without a database, stored options, roster options or a value of at least 1.
    std::optional<std::int64_t> underA() const override;
    bool samePlayersAllowed() const override;
    bool rostersHidden() const override;
};

} // namespace drovo
