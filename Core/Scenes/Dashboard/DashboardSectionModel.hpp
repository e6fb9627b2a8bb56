#pragma once
// A section of the dashboard's list and the identity the diffing data source
// matches old and new sections by: the header's identifier for the news and
// user sections, the case's name for the others (identities are not made
// unique across cases).
#include <string>

#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT DashboardSectionModel {
    enum class Kind { news, userInfo, generic, sections, apps };
    Kind kind = Kind::generic;
    // The `id` of the news or user header's view model.
    std::string headerIdentifier;

    std::string identity() const;
};

} // namespace drovo
