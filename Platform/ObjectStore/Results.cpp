#include "Platform/ObjectStore/Results.hpp"

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

using detail::ResultsState;

namespace {

void evaluate(const ResultsState& s) {
    if (s.frozen || !s.db) return;
    auto stamp = s.db->stamp();
    if (s.evaluated && s.stamp == stamp) return;
    s.rows.clear();
    s.values.clear();
    auto st = s.db->prepare(s.sql);
    for (std::size_t i = 0; i < s.binds.size(); ++i) st.bind(static_cast<int>(i + 1), s.binds[i].value, s.binds[i].type);
    const auto& props = s.schema->properties();
    while (st.step()) {
        s.rows.push_back(st.columnInt(0));
        std::vector<PropertyValue> row(props.size());
        for (std::size_t c = 0; c < s.columns.size(); ++c) row[s.columns[c]] = st.column(static_cast<int>(c + 1), props[s.columns[c]].type);
        s.values.push_back(std::move(row));
    }
    s.stamp = stamp;
    s.evaluated = true;
}

std::shared_ptr<ResultsState> derive(const ResultsState& s) {
    auto out = std::make_shared<ResultsState>();
    out->db = s.db;
    out->schema = s.schema;
    out->filters = s.filters;
    out->sort = s.sort;
    return out;
}

} // namespace

Results::Results() : state_(std::make_shared<ResultsState>()) {}

const ObjectSchema* Results::objectSchema() const { return state_->schema; }

std::size_t Results::size() const {
    if (state_->frozen) return state_->frozenObjects.size();
    if (!state_->db) return 0;
    evaluate(*state_);
    return state_->rows.size();
}

ObjectPtr Results::at(std::size_t index) const {
    if (state_->frozen) return index < state_->frozenObjects.size() ? state_->frozenObjects[index] : nullptr;
    if (!state_->db) return nullptr;
    evaluate(*state_);
    if (index >= state_->rows.size()) return nullptr;
    // The first object made for a row takes its values; later ones read the row again.
    auto& values = state_->values[index];
    if (values.empty()) return state_->db->objectAt(*state_->schema, state_->rows[index]);
    auto taken = std::move(values);
    values.clear();
    return state_->db->objectAt(*state_->schema, state_->rows[index], &taken);
}

std::vector<ObjectPtr> Results::toVector() const {
    std::vector<ObjectPtr> out;
    auto n = size();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(at(i));
    return out;
}

fnd::Result<Results> Results::filter(const std::string& text, std::vector<PropertyValue> arguments) const {
    if (state_->frozen || !state_->db) return detail::makeError(ErrorCode::invalidQuery, "Only live results can be filtered");
    auto s = derive(*state_);
    s->filters.emplace_back(text, std::move(arguments));
    if (auto r = detail::compileQuery(*s, *s->db); !r) return r.error();
    return Results(s);
}

fnd::Result<Results> Results::sorted(std::vector<SortDescriptor> keys) const {
    if (state_->frozen || !state_->db) return detail::makeError(ErrorCode::invalidQuery, "Only live results can be sorted");
    auto s = derive(*state_);
    s->sort = std::move(keys);
    if (auto r = detail::compileQuery(*s, *s->db); !r) return r.error();
    return Results(s);
}

bool Results::isFrozen() const { return state_->frozen; }

Results Results::frozen() const {
    if (state_->frozen) return *this;
    auto s = derive(*state_);
    s->db = nullptr;
    s->frozen = true;
    if (state_->db) {
        s->configuration = state_->db->configuration;
        for (auto& o : toVector()) s->frozenObjects.push_back(o->frozen());
    }
    return Results(s);
}

Results Results::thaw() const {
    if (!state_->frozen) return *this;
    if (!state_->configuration) return Results();
    auto db = detail::DatabaseImpl::open(*state_->configuration);
    if (!db) return Results();
    auto s = derive(*state_);
    s->frozen = false;
    s->db = db.value();
    s->schema = db.value()->schemaFor(state_->schema ? state_->schema->name() : "");
    if (!s->schema || !detail::compileQuery(*s, *s->db)) return Results();
    return Results(s);
}

// ---- Database --------------------------------------------------------------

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
    evaluate(*results.state());
    auto rows = results.state()->rows;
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
