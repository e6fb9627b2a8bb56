#include "Platform/ObjectStore/Database.hpp"

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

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

fnd::VoidResult Database::commitWrite(const std::vector<const NotificationToken*>& withoutNotifying) {
    std::set<const detail::Observer*> skip;
    for (const auto* t : withoutNotifying)
        if (t && t->observer()) skip.insert(t->observer().get());
    return impl_->commitWrite(skip);
}

fnd::VoidResult Database::write(const std::function<void()>& block) {
    bool began = false;
    if (!impl_->inWrite) {
        if (auto r = impl_->beginWrite(); !r) return r;
        began = true;
    }
    block();
    if (began && impl_->inWrite) return impl_->commitWrite({});
    return fnd::Unit{};
}

fnd::VoidResult Database::add(const ObjectPtr& object, UpdatePolicy policy) {
    if (!object) return detail::makeError(ErrorCode::wrongObject, "No object to add");
    auto r = impl_->addObject(*object, policy);
    if (!r) return r.error();
    return fnd::Unit{};
}

fnd::VoidResult Database::addAll(const std::vector<ObjectPtr>& objects, UpdatePolicy policy) {
    return impl_->addObjects(objects, policy);
}

fnd::VoidResult Database::remove(const ObjectPtr& object) {
    if (!object) return fnd::Unit{};
    if (auto r = impl_->requireWrite(); !r) return r;
    if (!object->isManaged() || detail::ObjectAccess::db(*object) != impl_)
        return detail::makeError(ErrorCode::wrongObject, "Only objects of this handle can be removed");
    return impl_->removeRow(object->objectSchema(), detail::ObjectAccess::row(*object));
}

fnd::VoidResult Database::remove(const Results& results) {
    if (auto r = impl_->requireWrite(); !r) return r;
    if (results.isFrozen() || (results.state()->db && results.state()->db != impl_))
        return detail::makeError(ErrorCode::wrongObject, "Only live results of this handle can be removed");
    if (!results.state()->db) return fnd::Unit{};
    detail::evaluate(*results.state());
    auto rows = results.state()->block->rows();
    for (auto row : rows)
        if (auto r = impl_->removeRow(*results.state()->schema, row); !r) return r;
    return fnd::Unit{};
}

fnd::VoidResult Database::removeAll(const std::string& className) {
    auto* s = impl_->schemaFor(className);
    if (!s) return detail::makeError(ErrorCode::wrongObject, "Unknown class " + className);
    return impl_->removeAll(*s);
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

} // namespace odb
