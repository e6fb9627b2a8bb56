/*
 * Fills typed cells from SQLite rows in chunks of 256 and hands out references to them. A query
 * result enters through load, a single object through readRow, and a later miss on a cell goes
 * through read, which picks the columns and lets fetch read them by row id. Both ways of reading
 * use fill to decode a column and then placeTexts, because texts are gathered in a buffer that may
 * still grow: a cell first holds an offset and gets its pointer once the buffer is final. The
 * access flags shared with the profile decide which columns the next miss brings along.
 */
#include "Platform/ObjectStore/RowBlock.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb::detail {

namespace {

// Marks "no position": no first row read yet in read, no matching slot in fetch.
constexpr std::size_t none = static_cast<std::size_t>(-1);
// Gives zero-length texts a pointer that is not null when a read collected no characters at all.
const char emptyText[1] = {0};

// Statement shapes: a few sizes of the id list, so a small result does not bind a whole chunk.
std::size_t shapeFor(std::size_t n) {
    // 20 ids take the shape of 64, and fetch fills the other 44 parameters with NULL.
    for (std::size_t s : {std::size_t(1), std::size_t(16), std::size_t(64)})
        if (n <= s) return s;
    return RowBlock::chunkRows;
}

// Texts, bytes and packed lists: cells that point into the chunk's buffers.
bool isText(PropertyType t) {
    // placeTexts must cover exactly the types for which fill stores an offset. A type added to one
    // and not the other would leave an offset to be used as a pointer.
    return t == PropertyType::text || t == PropertyType::bytes || t == PropertyType::valueList || t == PropertyType::valueSet;
}

// One column of the current row into a cell; texts are appended to `text`
// and their offset kept in the cell until the buffer is final.
void fill(sqlite3_stmt* st, int col, PropertyType type, Cell& cell, std::vector<char>& text) {
    switch (type) {
    case PropertyType::text: {
        // The text is asked for before its length, since sqlite3_column_text may convert the value
        // and sqlite3_column_bytes then counts the converted form.
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        if (!t) break;
        auto n = static_cast<std::size_t>(sqlite3_column_bytes(st, col));
        // An offset, not a pointer, as the insert below may move the buffer. After "abc" and "de"
        // the cells hold offsets 0 and 3 with sizes 3 and 2.
        cell.integer = static_cast<std::int64_t>(text.size());
        cell.size = static_cast<std::uint32_t>(n);
        text.insert(text.end(), t, t + n);
        cell.state = Cell::value;
        return;
    }
    case PropertyType::bytes:
    case PropertyType::valueList: // packed
    case PropertyType::valueSet: {
        // SQLite answers a null pointer for a zero-length blob as well, so the column type has to
        // tell NULL from empty.
        if (sqlite3_column_type(st, col) == SQLITE_NULL) break;
        auto* b = static_cast<const char*>(sqlite3_column_blob(st, col));
        auto n = static_cast<std::size_t>(sqlite3_column_bytes(st, col));
        cell.integer = static_cast<std::int64_t>(text.size());
        cell.size = static_cast<std::uint32_t>(n);
        if (b) text.insert(text.end(), b, b + n);
        else cell.size = 0;
        cell.state = Cell::value;
        return;
    }
    default:
        if (sqlite3_column_type(st, col) == SQLITE_NULL) break;
        if (type == PropertyType::real || type == PropertyType::date) cell.real = sqlite3_column_double(st, col);
        else cell.integer = sqlite3_column_int64(st, col);
        cell.state = Cell::value;
        return;
    }
    // Reached by each break above, that is for SQL NULL. The state differs from unread, so the
    // cell counts as read and is not fetched again.
    cell.integer = 0;
    cell.size = 0;
    cell.state = Cell::null;
}

} // namespace

RowBlock::RowBlock(const ObjectSchema& schema, std::uint64_t stamp, std::shared_ptr<ColumnProfile> profile)
    : schema_(&schema), stamp_(stamp), profile_(std::move(profile)) {
    // A profile of another length cannot be indexed by this schema's properties. The block then
    // starts a fresh one, and what it learns does not reach the caller's.
    if (!profile_ || profile_->size() != schema.properties().size())
        profile_ = std::make_shared<ColumnProfile>(schema.properties().size(), 0);
    // Points into the profile's storage, so the vector must not be resized while the block lives.
    accessed_ = profile_->data();
    for (auto flag : *profile_) learned_ = learned_ || flag;
}

RowBlock::Chunk& RowBlock::chunkAt(std::size_t position) {
    // The chunk itself must exist already; just its per-property vectors are made on demand.
    Chunk& chunk = chunks_[position / chunkRows];
    if (chunk.columns.empty()) {
        chunk.columns.resize(schema_->properties().size());
        chunk.complete.assign(schema_->properties().size(), 0);
    }
    return chunk;
}

void RowBlock::placeTexts(Chunk& chunk, std::size_t first, std::size_t n, const std::vector<std::size_t>& columns,
                          const std::vector<std::uint8_t>* found, std::vector<char>& text) {
    const auto& props = schema_->properties();
    const char* base = emptyText;
    if (!text.empty()) {
        // Moving a vector hands over its storage, so the characters stay put here and also when
        // chunk.texts or chunks_ grows later.
        chunk.texts.push_back(std::move(text));
        base = chunk.texts.back().data();
    }
    // Leaves an empty buffer for load, whose offsets start from 0 again in the next chunk.
    text = {};
    for (auto c : columns) {
        if (!isText(props[c].type)) continue;
        for (std::size_t k = 0; k < n; ++k) {
            // A row that was not found got no offset in this read. Its cell may hold a pointer
            // from an earlier read, to which the base must not be added.
            if (found && !(*found)[k]) continue;
            Cell& cell = chunk.columns[c][(first + k) % chunkRows];
            if (cell.state == Cell::value) cell.data = base == emptyText ? emptyText : base + cell.integer;
        }
    }
}

// Expects a block without rows, as chunks are started at multiples of chunkRows counted from
// position 0.
void RowBlock::load(Statement& query, const std::vector<std::size_t>& columns) {
    const auto& props = schema_->properties();
    std::vector<char> text;
    std::size_t chunkStart = 0;
    while (query.step()) {
        const std::size_t position = rows_.size();
        if (position % chunkRows == 0) {
            // Finishes the full chunk before emplace_back changes what back() means. At position
            // 256 this places the texts of rows 0 to 255.
            if (position > 0) placeTexts(chunks_.back(), chunkStart, position - chunkStart, columns, nullptr, text);
            chunkStart = position;
            chunks_.emplace_back();
            Chunk& chunk = chunkAt(position);
            for (auto c : columns) {
                // make_unique zeroes the array, and state 0 is unread.
                chunk.columns[c] = std::make_unique<Cell[]>(chunkRows);
                chunk.complete[c] = 1;
            }
        }
        rows_.push_back(query.columnInt(0));
        Chunk& chunk = chunks_.back();
        int col = 1;
        for (auto c : columns) fill(query.raw(), col++, props[c].type, chunk.columns[c][position % chunkRows], text);
    }
    // The last chunk is placed here, full or not, since the loop places one only when a further
    // row arrives. With 600 rows this covers 512 to 599.
    if (!chunks_.empty()) placeTexts(chunks_.back(), chunkStart, rows_.size() - chunkStart, columns, nullptr, text);
}

std::shared_ptr<RowBlock> RowBlock::readRow(DatabaseImpl& db, const ObjectSchema& schema, std::int64_t row) {
    auto block = std::make_shared<RowBlock>(schema, db.stamp());
    block->rows_.push_back(row);
    block->chunks_.emplace_back();
    std::vector<std::size_t> columns;
    const auto& props = schema.properties();
    for (std::size_t i = 0; i < props.size(); ++i)
        if (props[i].isColumn()) columns.push_back(i);
    // Row 0 counts as the first row read, so a later miss on it would take the single-row branch
    // of read.
    block->firstPosition_ = 0;
    if (block->fetch(db, 0, 1, columns) == 0) return nullptr;
    return block;
}

const Cell& RowBlock::read(DatabaseImpl& db, std::size_t position, std::size_t index) {
    const auto& props = schema_->properties();
    const std::size_t chunkIndex = position / chunkRows;
    Chunk& chunk = chunkAt(position);
    std::vector<std::size_t> columns;
    if (!learned_ && (firstPosition_ == none || firstPosition_ == position)) {
        // Nothing is known yet of what the caller reads: this row alone, whole.
        firstPosition_ = position;
        for (std::size_t i = 0; i < props.size(); ++i) {
            if (!props[i].isColumn()) continue;
            const Cell* column = chunk.columns[i].get();
            if (!column || column[position % chunkRows].state == Cell::unread) columns.push_back(i);
        }
        fetch(db, position, position + 1, columns);
    } else {
        // Every row of the chunk, with what was read so far through the block;
        // after a few rounds of new columns, all of them.
        learned_ = true;
        // The fifth round on a chunk reads the remaining columns together. The single-row read
        // above is not counted as a round.
        const bool all = chunk.reads >= 4;
        for (std::size_t i = 0; i < props.size(); ++i)
            if (props[i].isColumn() && !chunk.complete[i] && (all || accessed_[i])) columns.push_back(i);
        // With 600 rows, a miss at position 300 reads 256 to 511, and one at 550 reads 512 to 599.
        const std::size_t first = chunkIndex * chunkRows;
        fetch(db, first, std::min(first + chunkRows, rows_.size()), columns);
        // Set for rows that were not found too: their cells are now missing rather than unread.
        for (auto c : columns) chunk.complete[c] = 1;
        ++chunk.reads;
    }
    return chunk.columns[index][position % chunkRows];
}

// Both ends must lie in one chunk, because a single chunk is looked up and slots are taken modulo
// chunkRows.
std::size_t RowBlock::fetch(DatabaseImpl& db, std::size_t first, std::size_t last, const std::vector<std::size_t>& columns) {
    const auto& props = schema_->properties();
    Chunk& chunk = chunkAt(first);
    for (auto c : columns)
        if (!chunk.columns[c]) chunk.columns[c] = std::make_unique<Cell[]>(chunkRows);

    const std::size_t n = last - first;
    const std::size_t shape = shapeFor(n);
    // The id list is a VALUES table joined to the class's table by row id:
    // one look-up per id, in list order, without sorting the list first.
    std::string sql = "WITH ids(x) AS (VALUES (?)";
    for (std::size_t i = 1; i < shape; ++i) sql += ",(?)";
    sql += ") SELECT t._id";
    for (auto c : columns) sql += ", t." + quoted(props[c].name);
    // SQLite does not reorder a CROSS JOIN, which keeps the id list as the outer loop.
    sql += " FROM ids CROSS JOIN " + quoted(schema_->name()) + " t ON t._id = ids.x";

    std::vector<std::uint8_t> found(n, 0);
    std::size_t foundCount = 0;
    std::vector<char> text;
    {
        auto st = db.prepareFetch(sql);
        for (std::size_t i = 0; i < shape; ++i) {
            if (i < n) st.bindInt(static_cast<int>(i + 1), rows_[first + i]);
            else st.bindNull(static_cast<int>(i + 1));
        }
        std::size_t cursor = 0;
        while (st.step()) {
            const std::int64_t id = st.columnInt(0);
            std::size_t k = none;
            // Rows normally arrive in list order, so the search starts just behind the last match
            // and steps over ids without a row. The second loop wraps round to the start. Skipping
            // found slots gives repeated ids a slot each: 5, 7, 5 fill slots 0, 1 and 2.
            for (std::size_t j = cursor; j < n && k == none; ++j)
                if (rows_[first + j] == id && !found[j]) k = j;
            for (std::size_t j = 0; j < cursor && k == none; ++j)
                if (rows_[first + j] == id && !found[j]) k = j;
            if (k == none) continue;
            found[k] = 1;
            ++foundCount;
            cursor = k + 1;
            const std::size_t slot = (first + k) % chunkRows;
            int col = 1;
            for (auto c : columns) fill(st.raw(), col++, props[c].type, chunk.columns[c][slot], text);
        }
    }
    // Texts point into the read's own buffer, kept by the chunk.
    placeTexts(chunk, first, n, columns, &found, text);
    for (std::size_t k = 0; k < n; ++k) {
        if (found[k]) continue;
        // Cells read earlier keep their values; just the unread ones turn to missing, which stops
        // cell from asking for them again.
        for (auto c : columns)
            if (Cell& cell = chunk.columns[c][(first + k) % chunkRows]; cell.state == Cell::unread) cell.state = Cell::missing;
    }
    return foundCount;
}

} // namespace odb::detail
