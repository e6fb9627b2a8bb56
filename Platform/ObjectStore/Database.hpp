#pragma once
// A handle to one database file, bound to the thread that opened it.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ObjectStoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/ObjectStore/Configuration.hpp"
#include "Platform/ObjectStore/Model.hpp"
#include "Platform/ObjectStore/Results.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"

namespace odb {

namespace detail {
class DatabaseImpl;
}

// Error domain of every database failure.
inline constexpr const char* errorDomain = "odb";
enum class ErrorCode : long {
    fileAccess = 1,     // the file or its folder cannot be created or opened
    corruptFile = 2,    // not a database file, or its metadata is unreadable
    newerSchema = 3,    // the file was written by a newer schema version
    schemaMismatch = 4, // same version, different properties: a migration is needed
    invalidSchema = 5,  // the configuration's classes are inconsistent
    notInWriteTransaction = 6,
    alreadyInWriteTransaction = 7,
    wrongObject = 8,      // frozen, invalidated or foreign object; wrong value type
    invalidQuery = 9,     // malformed filter text or unknown key path
    sqlite = 10,          // the storage engine failed (message has the details)
    injectedFailure = 11, // fault injection for tests
    wrongThread = 12,     // a handle (or its object) used off the thread that opened it
    writeCancelled = 13,  // the block of a write cancelled its transaction
};

enum class UpdatePolicy {
    error, // a stored primary key is an error
    all,   // replace every property of the stored object with the same key
};

class OBJECTSTORE_EXPORT Database {
public:
    // Opens (creating or migrating) the file on the calling thread. Opening the
    // same file again on the same thread gives the cached handle.
    static fnd::Result<Database> open(const Configuration& configuration);

    const Configuration& configuration() const;
    std::uint64_t schemaVersion() const;

    // Write transactions. Only one thread writes at a time; beginWrite waits.
    // Every object-level write (add, addAll, remove, removeAll, setting a
    // property of a stored object) is all or nothing. One that fails fails the
    // transaction: it takes no more writes (they answer the same error) and its
    // commit rolls it back to the last committed state, answering that error.
    bool isInWriteTransaction() const;
    fnd::VoidResult beginWrite();
    // Observers whose tokens are listed are not told of this commit.
    fnd::VoidResult commitWrite(const std::vector<const NotificationToken*>& withoutNotifying = {});
    // Objects that were added in the transaction read as deleted afterwards.
    void cancelWrite();
    // Begins a transaction unless one is open, runs the block and commits the
    // transaction it began. Answers the error of a step that failed in it (the
    // transaction rolls back; a joined outer one rolls back at its commit), the
    // error of a failed commit, or ErrorCode::writeCancelled when the block
    // cancelled the transaction. Every failure leaves the last committed state.
    fnd::VoidResult write(const std::function<void()>& block);
    // What the last transaction committed through this handle wrote (none:
    // it changed nothing); sums over many are in WriteCounting.
    WriteStatistics lastCommitStatistics() const;

    // Adds an unmanaged object (and the unmanaged objects it links to); the
    // object becomes managed. Classes with a primary key are replaced by key
    // under UpdatePolicy::all; objects of classes without one are always
    // inserted anew, and the objects they replace in a link or list remain
    // stored (orphans).
    fnd::VoidResult add(const ObjectPtr& object, UpdatePolicy policy = UpdatePolicy::all);
    // Many objects, in order, each as add(object) would, as one write: the first
    // failure stops it and none of them is added (all stay unmanaged). The
    // statements of their classes are prepared once and reused for every row.
    fnd::VoidResult addAll(const std::vector<ObjectPtr>& objects, UpdatePolicy policy = UpdatePolicy::all);
    template <typename T>
    fnd::VoidResult add(const std::vector<std::shared_ptr<T>>& objects, UpdatePolicy policy = UpdatePolicy::all) {
        if constexpr (std::is_same_v<T, Object>) return addAll(objects, policy);
        else return addAll(std::vector<ObjectPtr>(objects.begin(), objects.end()), policy);
    }

    // Makes the stored objects of the class exactly `objects` (all of that
    // class), in their order, as one write: what removeAll followed by addAll
    // would leave, and what readers see then. Stored objects whose key comes
    // again keep their rows where the order allows, and those equal to their
    // new values are neither written nor reported changed; the others are
    // removed. The first failure leaves the class as it was.
    fnd::VoidResult replaceAll(const std::string& className, const std::vector<ObjectPtr>& objects);

    fnd::VoidResult remove(const ObjectPtr& object);
    fnd::VoidResult remove(const Results& results);
    fnd::VoidResult removeAll(const std::string& className);
    template <typename T>
    fnd::VoidResult removeAll() {
        return removeAll(T::className);
    }

    // Every object of the class in stored order (empty results for an unknown class).
    Results objects(const std::string& className) const;
    template <typename T>
    TypedResults<T> objects() const {
        return TypedResults<T>(objects(T::className));
    }
    // Lookup by primary key; null when absent or the class has no key.
    ObjectPtr object(const std::string& className, const PropertyValue& primaryKey) const;
    template <typename T>
    std::shared_ptr<T> object(const PropertyValue& key) const {
        return std::dynamic_pointer_cast<T>(object(T::className, key));
    }

    // True when a stored object of the class holds a value of another type
    // than its property's (a text in a number, a number too large for an
    // integer, bytes in a text), as a file changed by a tool may: such a value
    // reads as its type's default. False for an unknown class.
    bool holdsMistypedValues(const std::string& className) const;

    const std::shared_ptr<detail::DatabaseImpl>& impl() const { return impl_; }
    explicit Database(std::shared_ptr<detail::DatabaseImpl> impl) : impl_(std::move(impl)) {}

private:
    std::shared_ptr<detail::DatabaseImpl> impl_;
};

} // namespace odb
