#pragma once
// One entry per application version with the date it was made. Nothing reads
// or writes these records; the class stays in the schema so that stores
// written by earlier versions keep opening with the same schema.
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT ReviewLogObject : public odb::Model<ReviewLogObject> {
public:
    static constexpr const char* className = "ReviewLogObject";
    // The application version.
    odb::Text version{this, "version", "", odb::primaryKey};
    // The moment the object was made.
    odb::DateField date{this, "date"};

    ReviewLogObject();
};

} // namespace drovo
