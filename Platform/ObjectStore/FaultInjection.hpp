#pragma once
// Failure switches for tests. Process-wide; each one fires once.
#include <cstdint>
#include <vector>

#include "ObjectStoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/ObjectStore/Configuration.hpp"

namespace odb {

class OBJECTSTORE_EXPORT FaultInjection {
public:
    // The next Database::open fails (before touching the file).
    static void failNextOpen();
    // The next commit fails and rolls back.
    static void failNextCommit();
    // While on, Database::open opens files read-only, as a write-protected
    // file or medium leaves them: reads work, every write is refused.
    static void setOpensReadOnly(bool on);
    static void reset();
    // Writes a file at the given schema version with exactly the given classes,
    // as an older release of the program would have left it.
    static fnd::VoidResult createFile(const Configuration& configurationAtOldVersion);
};

} // namespace odb
