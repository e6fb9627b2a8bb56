#pragma once
// How a JSON reader and a JSON writer behave. Plain values, cheap to copy.

namespace fnd::json {

// How dates travel in JSON.
enum class DateStrategy {
    // A number of seconds since 2001-01-01 00:00:00 UTC: the date type's own encoding.
    secondsSince2001,
    // A number of milliseconds since 1970-01-01 00:00:00 UTC.
    millisecondsSince1970,
};

struct ReaderOptions {
    enum class Mode {
        // Every declared rule holds: a present value of the wrong type fails, wherever it is.
        strict,
        // Optional and defaulted fields whose present value does not decode (wrong type, out of
        // range, unknown raw value) read as absent instead of failing the whole record.
        // Required fields, and the shape of the payload around them, stay strict.
        lenient,
    };

    Mode mode = Mode::strict;
    // When set, an object member whose key the record does not declare is a decoding error.
    // (A reader "declared strict" about unknown keys is one with this set; by default
    // unknown keys are ignored.)
    bool rejectUnknownKeys = false;
    DateStrategy dates = DateStrategy::secondsSince2001;

    static ReaderOptions strict() { return {}; }
    static ReaderOptions lenient() {
        ReaderOptions o;
        o.mode = Mode::lenient;
        return o;
    }
    static ReaderOptions rejectingUnknownKeys() {
        ReaderOptions o;
        o.rejectUnknownKeys = true;
        return o;
    }
    ReaderOptions withDates(DateStrategy s) const {
        ReaderOptions o = *this;
        o.dates = s;
        return o;
    }
};

struct WriterOptions {
    enum class KeyOrder {
        // Members in the order the record declares its fields.
        fieldOrder,
        // Members sorted by key (byte order), at every level.
        sorted,
    };
    enum class Absent {
        // An absent optional member is left out of the object (the platform encoder's default).
        omit,
        // An absent optional member is written as null.
        writeNull,
    };

    KeyOrder keyOrder = KeyOrder::fieldOrder;
    Absent absent = Absent::omit;
    DateStrategy dates = DateStrategy::secondsSince2001;

    static WriterOptions fieldOrdered() { return {}; }
    static WriterOptions sortedKeys() {
        WriterOptions o;
        o.keyOrder = KeyOrder::sorted;
        return o;
    }
    WriterOptions withDates(DateStrategy s) const {
        WriterOptions o = *this;
        o.dates = s;
        return o;
    }
    WriterOptions writingNullForAbsent() const {
        WriterOptions o = *this;
        o.absent = Absent::writeNull;
        return o;
    }
};

} // namespace fnd::json
