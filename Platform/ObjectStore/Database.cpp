/*
 * Forwards the calls of a handle to the DatabaseImpl it shares with its copies, adding argument
 * checks and the joining of nested writes. Changes to stored objects go through writeStep(), so a
 * check that fails inside one is reported as a failed write step, while lookups go straight to the
 * implementation. The thread's cache-write flag lives here too, and stays set as long as the
 * outermost CacheWrites does.
 */
#include "Platform/ObjectStore/Database.hpp"

#include "Platform/ObjectStore/CacheWrites.hpp"
#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

namespace {
thread_local bool odbCacheWrites = false;
} // namespace

// Only the instance that finds the flag off will clear it. With B nested inside A, A has outer_
// true and B false, so the end of B leaves the flag on and the end of A turns it off. The flag is
// per thread, so an instance must end on the thread that made it.
CacheWrites::CacheWrites() : outer_(!odbCacheWrites) { odbCacheWrites = true; }
CacheWrites::~CacheWrites() {
    if (outer_) odbCacheWrites = false;
}
bool CacheWrites::active() { return odbCacheWrites; }

using detail::ResultsState;

fnd::Result<Database> Database::open(const Configuration& configuration) {
    auto r = detail::DatabaseImpl::open(configuration);
    if (!r) return r.error();
    return Database(r.value());
}

const Configuration& Database::configuration() const { return *impl_->configuration; }
std::uint64_t Database::schemaVersion() const { return impl_->configuration->schemaVersion; }
bool Database::isInWriteTransaction() const { return impl_->inWrite; }
fnd::VoidResult Database::beginWrite() { return impl_->beginWrite(); }
void Database::cancelWrite() { impl_->cancelWrite(); }
WriteStatistics Database::lastCommitStatistics() const { return impl_->lastCommit; }

fnd::VoidResult Database::commitWrite(const std::vector<const NotificationToken*>& withoutNotifying) {
    // Null tokens and tokens without an observer are passed over; the others are matched by the
    // observer's address.
    std::set<const detail::Observer*> skip;
    for (const auto* t : withoutNotifying)
        if (t && t->observer()) skip.insert(t->observer().get());
    return impl_->commitWrite(skip);
}

fnd::VoidResult Database::write(const std::function<void()>& block) {
    if (auto r = impl_->requireOwnerThread(); !r) return r;
    bool began = false;
    if (!impl_->inWrite) {
        if (auto r = impl_->beginWrite(); !r) return r;
        began = true;
    }
    // After the block, inWrite alone is not enough: the block may have ended this transaction and
    // begun another, which must not be committed here. An unchanged serial shows it is still the
    // same one.
    const auto serial = impl_->writeSerial;
    block();
    if (impl_->inWrite && impl_->writeSerial == serial) {
        if (began) return impl_->commitWrite({});
        // Joined: the outer transaction commits or rolls back.
        if (impl_->writeFailure) return *impl_->writeFailure;
        return fnd::Unit{};
    }
    // The block committed or cancelled the transaction itself.
    return impl_->lastWriteOutcome();
}

fnd::VoidResult Database::add(const ObjectPtr& object, UpdatePolicy policy) {
    // The null check sits inside the step, so adding null counts as a failed write. The last
    // argument tests for null first, because the arguments are evaluated before the step can
    // refuse the object.
    return impl_->writeStep(
        [&]() -> fnd::VoidResult {
            if (!object) return detail::makeError(ErrorCode::wrongObject, "No object to add");
            auto r = impl_->addObject(*object, policy);
            if (!r) return r.error();
            return fnd::Unit{};
        },
        !object || detail::DatabaseImpl::writesOneRow(object->objectSchema()));
}

fnd::VoidResult Database::addAll(const std::vector<ObjectPtr>& objects, UpdatePolicy policy) {
    return impl_->writeStep([&] { return impl_->addObjects(objects, policy); });
}

fnd::VoidResult Database::replaceAll(const std::string& className, const std::vector<ObjectPtr>& objects) {
    return impl_->writeStep([&]() -> fnd::VoidResult {
        auto* s = impl_->schemaFor(className);
        if (!s) return detail::makeError(ErrorCode::wrongObject, "Unknown class " + className);
        // The whole list is checked before replaceObjects() runs, so a wrong object at the end is
        // refused before a row changes.
        for (const auto& object : objects)
            if (!object || object->objectSchema().name() != className)
                return detail::makeError(ErrorCode::wrongObject, "A list of " + className + " holds another object");
        return impl_->replaceObjects(*s, objects);
    });
}

fnd::VoidResult Database::remove(const ObjectPtr& object) {
    if (!object) return fnd::Unit{};
    return impl_->writeStep([&]() -> fnd::VoidResult {
        // The row number is only used with the handle the object belongs to; on another one it
        // could name an unrelated row.
        if (!object->isManaged() || detail::ObjectAccess::db(*object) != impl_)
            return detail::makeError(ErrorCode::wrongObject, "Only objects of this handle can be removed");
        return impl_->removeRow(object->objectSchema(), detail::ObjectAccess::row(*object));
    });
}

fnd::VoidResult Database::remove(const Results& results) {
    return impl_->writeStep([&]() -> fnd::VoidResult {
        // Results without a database pass this test and succeed below with nothing removed.
        if (results.isFrozen() || (results.state()->db && results.state()->db != impl_))
            return detail::makeError(ErrorCode::wrongObject, "Only live results of this handle can be removed");
        if (!results.state()->db) return fnd::Unit{};
        detail::evaluate(*results.state());
        auto rows = results.state()->block->rows();
        for (auto row : rows)
            if (auto r = impl_->removeRow(*results.state()->schema, row); !r) return r;
        return fnd::Unit{};
    });
}

fnd::VoidResult Database::removeAll(const std::string& className) {
    return impl_->writeStep([&]() -> fnd::VoidResult {
        auto* s = impl_->schemaFor(className);
        if (!s) return detail::makeError(ErrorCode::wrongObject, "Unknown class " + className);
        return impl_->removeAll(*s);
    });
}

Results Database::objects(const std::string& className) const {
    auto* s = impl_->schemaFor(className);
    if (!s) return Results();
    auto state = std::make_shared<ResultsState>();
    state->db = impl_;
    state->schema = s;
    detail::compileQuery(*state, *impl_);
    return Results(state);
}

ObjectPtr Database::object(const std::string& className, const PropertyValue& key) const {
    auto* s = impl_->schemaFor(className);
    if (!s || !s->primaryKey()) return nullptr;
    auto row = impl_->rowForPrimaryKey(*s, key);
    if (!row) return nullptr;
    return impl_->objectAt(*s, *row);
}

bool Database::holdsMistypedValues(const std::string& className) const {
    auto* s = impl_->schemaFor(className);
    return s && impl_->holdsMistypedValues(*s);
}

} // namespace odb
