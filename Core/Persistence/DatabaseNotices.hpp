#pragma once
// What the store tells the rest of the program about the database file
// itself, beyond one failed write.
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

// Posted once per run, from the thread of the refused write, the first time
// the storage refuses a write because the file is read-only (a
// write-protected file or medium): nothing written from then on lasts.
inline constexpr const char* databaseReadOnlyNotification = "databaseReadOnly";

// A write refused because the database file can only be read.
CORE_EXPORT bool isDatabaseReadOnlyError(const fnd::Error& error);

// Posted from the thread of the refused write or opening when the storage
// found no room left (again at most once a minute): what is stored now is lost.
inline constexpr const char* databaseFullNotification = "databaseFull";

// A write or an opening refused because the disk is full.
CORE_EXPORT bool isDatabaseFullError(const fnd::Error& error);

// Why the storage last refused a write or an opening, when it was for want of
// room or of the right to write; taking it clears it. A screen whose work
// could not be stored (a login) tells the person this instead of a generic error.
enum class StorageRefusal { none, readOnly, full };
CORE_EXPORT StorageRefusal takeLastStorageRefusal();
// What a person reads when the work of a screen could not be stored for that
// reason, with what to do; empty for none.
CORE_EXPORT std::string storageRefusalText(StorageRefusal refusal);

// True once after the launch set an unusable database aside (damaged, of a
// newer build, unreadable, or its folder not a folder) and began a new one:
// the person is told that the login is asked again.
CORE_EXPORT bool takeDatabaseMovedAsideNotice();

// True once after the launch found the stored login unreadable (its table's
// columns changed, or values of the wrong type) and dropped it: the person is
// told that the login is asked again.
CORE_EXPORT bool takeStoredLoginDroppedNotice();

// Test support: the next refused write posts the notification again.
CORE_EXPORT void resetDatabaseReadOnlyNotice();

} // namespace drovo
