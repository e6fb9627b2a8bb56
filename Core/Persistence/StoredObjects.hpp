#pragma once
// Who keeps a reply's objects once they are stored.

namespace drovo {

enum class StoredObjects {
    // The caller reads them on (possibly on another thread): the store writes
    // detached copies and leaves them unmanaged.
    callerKeeps,
    // Nobody reads them again: unmanaged ones are written as they are and
    // become managed on the storing thread's handle.
    storeTakes,
};

} // namespace drovo
