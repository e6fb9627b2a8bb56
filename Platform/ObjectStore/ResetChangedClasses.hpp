#pragma once
// Opening a file whose classes changed shape without a new schema version
// (Database::open refuses it with schemaMismatch).
#include <string>
#include <vector>

#include "ObjectStoreExport.hpp"
#include "Platform/ObjectStore/Database.hpp"

namespace odb {

// Opens like Database::open, except that a class whose stored shape differs
// from the configuration's at the same version is emptied and recreated in
// its new shape: its records (and the objects they own) are dropped, every
// other class keeps its own. `reset`, when given, receives those class names.
OBJECTSTORE_EXPORT fnd::Result<Database> openResettingChangedClasses(const Configuration& configuration,
                                                                     std::vector<std::string>* reset = nullptr);

} // namespace odb
