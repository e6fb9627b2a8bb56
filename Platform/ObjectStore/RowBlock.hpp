#pragma once
// Internal: the column values of the rows of one query result (or of one
// object), stored as typed cells read straight from SQLite, and read lazily.
//
// A result's query reads only row ids. Columns are read on first access, in
// chunks of rows: the first object read gets its whole row; afterwards a miss
// reads, for every row of the chunk, the columns read so far through the block
// plus the one asked for, in one statement over the chunk's row ids. So a loop
// reading a few properties of each object reads those columns only, and a loop
// reading all of them reads each chunk once.
//
// Which columns were read is kept per query (the handle's column profile), so
// the next evaluation of the same query knows them from the start: a query in
// stored order reads them in the query itself; a sorted one still reads only
// ids (sorting wide rows costs more than reading them by id afterwards) and
// reads the profile's columns with each chunk.
//
// A block is only read while the database is at the stamp it was made at (the
// objects check); cells are never changed once read, and texts stay where they
// are until the block goes, so views into them remain valid.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/ObjectStore/ObjectSchema.hpp"

namespace odb::detail {

class DatabaseImpl;
class Statement;

// Property indexes read through the blocks of one query (1 = read).
using ColumnProfile = std::vector<std::uint8_t>;

struct Cell {
    enum State : std::uint8_t { unread = 0, missing, null, value };
    union {
        std::int64_t integer; // flag, integer, link
        double real;          // real, date
        const char* data;     // text, bytes (not NUL-terminated)
    };
    std::uint32_t size;
    State state;
};

class RowBlock {
public:
    static constexpr std::size_t chunkRows = 256;

    // Without a profile the block keeps one of its own.
    RowBlock(const ObjectSchema& schema, std::uint64_t stamp, std::shared_ptr<ColumnProfile> profile = nullptr);
    RowBlock(const RowBlock&) = delete;
    RowBlock& operator=(const RowBlock&) = delete;

    // A block of one row with every column read now; null when the row is gone.
    static std::shared_ptr<RowBlock> readRow(DatabaseImpl& db, const ObjectSchema& schema, std::int64_t row);

    // Steps a query selecting _id and then `columns`, adding its rows.
    void load(Statement& query, const std::vector<std::size_t>& columns);

    const std::vector<std::int64_t>& rows() const { return rows_; }
    std::uint64_t stamp() const { return stamp_; }

    // The cell of column property `index` of the row at `position`, reading it
    // when needed (the database must still be at the block's stamp). A cell of
    // state `missing` means the row was not found.
    const Cell& cell(DatabaseImpl& db, std::size_t position, std::size_t index) {
        Chunk& chunk = chunks_[position / chunkRows];
        accessed_[index] = 1;
        if (!chunk.columns.empty())
            if (const Cell* column = chunk.columns[index].get(); column && column[position % chunkRows].state != Cell::unread)
                return column[position % chunkRows];
        return read(db, position, index);
    }

private:
    struct Chunk {
        std::vector<std::unique_ptr<Cell[]>> columns; // by property index, allocated when first read
        std::vector<std::uint8_t> complete;           // every row of the chunk read
        std::vector<std::vector<char>> texts;         // one buffer per read; never grows afterwards
        unsigned reads = 0;
    };
    const Cell& read(DatabaseImpl& db, std::size_t position, std::size_t index);
    Chunk& chunkAt(std::size_t position);
    // Points the texts of rows [first, first + n) read into `text` at their final place.
    void placeTexts(Chunk& chunk, std::size_t first, std::size_t n, const std::vector<std::size_t>& columns,
                    const std::vector<std::uint8_t>* found, std::vector<char>& text);
    // Reads `columns` of the rows at positions [first, last) in one statement;
    // answers how many of the rows were found.
    std::size_t fetch(DatabaseImpl& db, std::size_t first, std::size_t last, const std::vector<std::size_t>& columns);

    const ObjectSchema* schema_;
    std::uint64_t stamp_;
    std::vector<std::int64_t> rows_;
    std::vector<Chunk> chunks_;
    std::shared_ptr<ColumnProfile> profile_;
    std::uint8_t* accessed_; // the profile's flags
    std::size_t firstPosition_ = static_cast<std::size_t>(-1);
    bool learned_ = false; // a second row has been read, or the profile is known: misses read whole chunks
};

} // namespace odb::detail
