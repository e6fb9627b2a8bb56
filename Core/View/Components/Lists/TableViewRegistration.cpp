#include "Core/View/Components/Lists/TableViewRegistration.hpp"

#include "Core/Manager/Logger.hpp"

namespace drovo {

void logUnavailableHeaderFooter(const std::string& className, const std::string& identifier) {
    Logger::log(className + " || Identifier: " + identifier + " || NOT AVAILABLE");
}

} // namespace drovo
