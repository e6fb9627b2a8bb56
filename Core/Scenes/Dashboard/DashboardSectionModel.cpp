#include "Core/Scenes/Dashboard/DashboardSectionModel.hpp"

namespace drovo {

std::string DashboardSectionModel::identity() const {
    switch (kind) {
    case Kind::news:
    case Kind::userInfo: return headerIdentifier;
    case Kind::generic: return "generic";
    case Kind::sections: return "sections";
    case Kind::apps: return "apps";
    }
    return "";
}

} // namespace drovo
