// Change notifications: observers register with the file's shared state; a
// commit on any thread queues one delivery per interested observer on the
// observer's own queue, where the observer reads through that thread's handle.
#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb {

using detail::FileState;
using detail::Observer;

NotificationToken& NotificationToken::operator=(NotificationToken&& other) noexcept {
    if (this != &other) {
        // Ending the old registration first matters: a delivery already queued holds its own
        // reference to the observer, so dropping the pointer alone would not stop it.
        invalidate();
        observer_ = std::move(other.observer_);
    }
    return *this;
}

NotificationToken::~NotificationToken() { invalidate(); }

// The cleared flag stops deliveries that are queued but not yet run, since deliver() tests it.
// Dropping the pointer lets the weak entry in the file state expire. A second call finds no
// observer and does nothing.
void NotificationToken::invalidate() {
    if (observer_) observer_->active = false;
    observer_.reset();
}

bool NotificationToken::isValid() const { return observer_ && observer_->active; }

namespace detail {

// Lookup and creation happen under one lock, so two threads asking for the same path get the same
// state. The map holds weak pointers: a state lives as long as its holders, and an expired slot is
// filled again on the next request.
std::shared_ptr<FileState> FileState::forPath(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<FileState>> files;
    std::lock_guard lock(mutex);
    auto& slot = files[path];
    auto state = slot.lock();
    if (!state) {
        state = std::make_shared<FileState>();
        slot = state;
    }
    return state;
}

void FileState::addObserver(const std::shared_ptr<Observer>& observer) {
    std::lock_guard lock(mutex_);
    observers_.push_back(observer);
}

namespace {

dispatch::QueuePtr observingQueue() {
    auto q = dispatch::Queue::current();
    return q ? q : dispatch::Queue::main();
}

// A results observer gets a query rebuilt on the handle opened here, with the class looked up by
// name in it. If opening, lookup or compiling fails, this delivery is dropped and the observer
// stays active for the next commit. An object observer is answered from the change set alone.
void deliver(const std::shared_ptr<Observer>& o, const ChangeSet& changes) {
    if (!o->active) return;
    if (o->kind == Observer::Kind::results) {
        auto db = DatabaseImpl::open(*o->configuration);
        if (!db) return;
        auto* schema = db.value()->schemaFor(o->query->schema->name());
        if (!schema) return;
        auto state = std::make_shared<ResultsState>();
        state->db = db.value();
        state->schema = schema;
        state->filters = o->query->filters;
        state->sort = o->query->sort;
        if (!compileQuery(*state, *state->db)) return;
        o->resultsCallback(Results(state));
        return;
    }
    ObjectChange change;
    if (changes.deleted.count(o->object)) {
        change.kind = ObjectChange::Kind::deleted;
        // Cleared before the callback, so deliveries queued behind this one return early and the
        // next publish() drops the observer.
        o->active = false;
    } else {
        change.kind = ObjectChange::Kind::changed;
        auto it = changes.modified.find(o->object);
        if (it != changes.modified.end()) change.properties.assign(it->second.begin(), it->second.end());
    }
    o->objectCallback(change);
}

} // namespace

// Observers are chosen and expired ones pruned under the lock; queueing happens after it is
// released.
void FileState::publish(const ChangeSet& changes, const std::set<const Observer*>& skip) {
    std::vector<std::shared_ptr<Observer>> targets;
    {
        std::lock_guard lock(mutex_);
        std::vector<std::weak_ptr<Observer>> kept;
        for (auto& weak : observers_) {
            auto o = weak.lock();
            if (!o || !o->active) continue;
            kept.push_back(weak);
            // Tested after the entry is kept, so a skipped observer misses this commit only.
            if (skip.count(o.get())) continue;
            // Results are matched by class alone; their filters play no part here.
            bool interested = o->kind == Observer::Kind::results
                                  ? changes.classes.count(o->query->schema->name()) > 0
                                  : changes.modified.count(o->object) > 0 || changes.deleted.count(o->object) > 0;
            if (interested) targets.push_back(std::move(o));
        }
        observers_ = std::move(kept);
    }
    if (targets.empty()) return;
    // Deliveries can run after the caller's change set is gone, so they share one copy of it.
    auto shared = std::make_shared<const ChangeSet>(changes);
    for (auto& o : targets) o->queue->async([o, shared] { deliver(o, *shared); });
}

} // namespace detail

NotificationToken Object::observe(ObjectCallback callback) {
    if (!db_ || !callback || isInvalidated()) return NotificationToken();
    auto o = std::make_shared<Observer>();
    o->kind = Observer::Kind::object;
    o->queue = detail::observingQueue();
    o->configuration = db_->configuration;
    o->object = {schema_->name(), row_};
    o->objectCallback = std::move(callback);
    // Registering before the initial callback means that a commit made during that callback still
    // queues a delivery.
    db_->file->addObserver(o);
    o->objectCallback(ObjectChange{});
    return NotificationToken(o);
}

NotificationToken Results::observe(Callback callback) const {
    if (!state_->db || state_->frozen || !callback) return NotificationToken();
    auto o = std::make_shared<Observer>();
    o->kind = Observer::Kind::results;
    o->queue = detail::observingQueue();
    o->configuration = state_->db->configuration;
    // The observer keeps the class, filters and sort but not the database handle; deliver() opens
    // one from the configuration.
    auto query = std::make_shared<detail::ResultsState>();
    query->schema = state_->schema;
    query->filters = state_->filters;
    query->sort = state_->sort;
    o->query = query;
    o->resultsCallback = std::move(callback);
    state_->db->file->addObserver(o);
    o->resultsCallback(*this);
    return NotificationToken(o);
}

} // namespace odb
