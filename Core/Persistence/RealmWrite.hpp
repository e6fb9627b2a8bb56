#pragma once
// A write transaction that tells whether it took effect, for writes that
// must land together or not at all (a version with the data it stands for).
#include <functional>

#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/ObjectStore/Database.hpp"

namespace drovo {

class CORE_EXPORT RealmWrite {
public:
    RealmWrite() = delete;
    // Begins a transaction, runs the body and commits with every observer
    // notified. A failed begin, body or commit cancels everything the body
    // did, goes to RealmManager::logError and answers false.
    static bool all(odb::Database& realm, const std::function<fnd::VoidResult(odb::Database&)>& body);
};

} // namespace drovo
