#pragma once
// Writes that only keep a cache (what can be fetched again) need not wait for
// the disk: while a CacheWrites lives, the transactions this thread begins
// commit without syncing the write-ahead log. A crash of the program loses
// nothing of them; a power cut may take the latest back to an earlier
// committed state, never to a damaged one. The next ordinary commit syncs the
// log, theirs with it.
#include "ObjectStoreExport.hpp"

namespace odb {

class OBJECTSTORE_EXPORT CacheWrites {
public:
    CacheWrites();
    ~CacheWrites();
    CacheWrites(const CacheWrites&) = delete;
    CacheWrites& operator=(const CacheWrites&) = delete;

    // Whether the transactions this thread begins now are cache writes.
    static bool active();

private:
    bool outer_;
};

} // namespace odb
