/*
 * Runs a query when its results are read and keeps the rows until the database's stamp changes.
 * Reads of live results pass through evaluate, which fills the block in the shared state; an
 * object is then made from its row id, that block and its index. Filtering, sorting, freezing and
 * thawing build a new state with derive, which copies neither SQL nor binds, so a live one must
 * pass compileQuery before it is read.
 */
#include "Platform/ObjectStore/Results.hpp"

#include <algorithm>

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

using detail::ResultsState;

namespace detail {

// Writes the cache through a const reference, so reading const results changes the state their
// copies share.
void evaluate(const ResultsState& s) {
    if (s.frozen || !s.db) return;
    auto stamp = s.db->stamp();
    if (s.evaluated && s.stamp == stamp) return;
    // Row ids, and in stored order the columns earlier results of this query
    // read; the block reads the others when objects first ask for them.
    auto profile = s.db->columnProfile(*s.schema, s.sqlTail);
    std::vector<std::size_t> columns;
    std::string sql = s.sql;
    // Sorted queries run as compiled and preload no columns. Otherwise, with columns 0 and 2 of
    // three in the profile, columns becomes {0, 2} and the SELECT lists those two after the row
    // id, in that order.
    if (s.sort.empty()) {
        const auto& props = s.schema->properties();
        std::string list;
        for (std::size_t i = 0; i < props.size(); ++i)
            if ((*profile)[i] && props[i].isColumn()) {
                columns.push_back(i);
                list += ", t0." + quoted(props[i].name);
            }
        if (!columns.empty()) sql = "SELECT t0._id" + list + s.sqlTail;
    }
    auto block = std::make_shared<RowBlock>(*s.schema, stamp, std::move(profile));
    {
        auto st = s.db->prepare(sql);
        for (std::size_t i = 0; i < s.binds.size(); ++i) st.bind(static_cast<int>(i + 1), s.binds[i].value, s.binds[i].type);
        block->load(st, columns);
    }
    // Set only once the load is done: if it throws, the former block and stamp stay and the next
    // read tries again.
    s.block = std::move(block);
    s.stamp = stamp;
    s.evaluated = true;
}

} // namespace detail

namespace {

using detail::evaluate;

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
    return state_->block->rows().size();
}

ObjectPtr Results::at(std::size_t index) const {
    if (state_->frozen) return index < state_->frozenObjects.size() ? state_->frozenObjects[index] : nullptr;
    if (!state_->db) return nullptr;
    evaluate(*state_);
    const auto& rows = state_->block->rows();
    if (index >= rows.size()) return nullptr;
    return state_->db->objectAt(*state_->schema, rows[index], state_->block, index);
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

// Replaces the earlier keys, where filter adds to the earlier filters: sorting by a, then by b,
// leaves only b.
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
    // The configuration is kept so that thaw can reopen the database; results that never had one
    // freeze to an empty snapshot.
    if (state_->db) {
        s->configuration = state_->db->configuration;
        for (auto& o : toVector()) s->frozenObjects.push_back(o->frozen());
    }
    return Results(s);
}

// Runs the kept filters and sort again, so the rows may differ from the snapshot's. Any failure
// gives empty results, not an error.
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

} // namespace odb
