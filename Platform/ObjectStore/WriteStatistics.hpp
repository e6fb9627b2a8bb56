#pragma once
// What write transactions cost on disk: how many were committed, the database
// pages they wrote and the bytes that reached the file, its WAL and journal.
#include <cstdint>

#include "ObjectStoreExport.hpp"

namespace odb {

struct WriteStatistics {
    std::uint64_t transactions = 0; // write transactions committed
    std::uint64_t pages = 0;        // pages the commits wrote to the WAL (the engine's own count)
    // Bytes written to the files of the database by the commits (checkpoints
    // included) while bytes are counted (WriteCounting::countBytes); otherwise
    // the pages' WAL frames (page and frame header), checkpoints left out.
    std::uint64_t bytes = 0;

    WriteStatistics& operator+=(const WriteStatistics& other) {
        transactions += other.transactions;
        pages += other.pages;
        bytes += other.bytes;
        return *this;
    }
    friend WriteStatistics operator-(WriteStatistics a, const WriteStatistics& b) {
        a.transactions -= b.transactions;
        a.pages -= b.pages;
        a.bytes -= b.bytes;
        return a;
    }
    friend bool operator==(const WriteStatistics&, const WriteStatistics&) = default;
};

class OBJECTSTORE_EXPORT WriteCounting {
public:
    // Connections opened from now on write through a file layer that counts
    // every byte written (off by default: it costs a call per write).
    static void countBytes(bool on);
    static bool countsBytes();
    // The sums over the transactions committed on the calling thread (a
    // handle belongs to one thread, so a store step's cost is the difference
    // of two readings around it), and over the whole process.
    static WriteStatistics thisThread();
    static WriteStatistics process();
};

} // namespace odb
