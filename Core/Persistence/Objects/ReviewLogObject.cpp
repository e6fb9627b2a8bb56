/*
 * Stamps the creation time on each new entry, leaving prototypes undated.
 */
#include "Core/Persistence/Objects/ReviewLogObject.hpp"

namespace drovo {

ReviewLogObject::ReviewLogObject() {
    if (!isPrototype()) date = fnd::Date::now();
}

} // namespace drovo
