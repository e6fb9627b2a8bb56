// Filter text → SQL. The text is tokenised and parsed here; every value,
// literal or argument, becomes a bound parameter, and every identifier is
// checked against the schema before it is quoted into the statement.
#include <cctype>

#include "Platform/ObjectStore/DatabaseImpl.hpp"

namespace odb::detail {
namespace {

// One piece of filter text. Text holds the name, digits, operator or unescaped string; the
// position is where the token starts in the source and is used in error messages.
struct Token {
    enum Kind { end, ident, number, string, arg, op, lparen, rparen, comma } kind = end;
    std::string text;
    std::size_t at = 0;
};

// Recursive descent over one filter, with one token of lookahead in tok. Each parse method expects
// tok on its first token, leaves it on the token after its last, and writes SQL to its out
// parameter. A false return means error is set and the output is not to be used. The joins, join
// text and binds are references, so all filters and sort keys of a query add to the same ones. The
// struct is filled by position in compileQuery, so the order of the fields matters.
struct Parser {
    const std::string& src;
    std::size_t pos = 0;
    const std::vector<PropertyValue>& args;
    std::size_t nextArg = 0;
    const ObjectSchema& schema;
    const DatabaseImpl& db;
    std::map<std::string, std::string>& joins; // link property → alias
    std::string& joinSql;
    std::vector<BoundValue>& binds;
    std::string error;
    Token tok;

    bool fail(const std::string& message) {
        // The first message is kept, as it was raised closest to the cause.
        if (error.empty()) error = message + " at position " + std::to_string(tok.at) + " of \"" + src + "\"";
        return false;
    }

    void next() {
        while (pos < src.size() && std::isspace(static_cast<unsigned char>(src[pos]))) ++pos;
        // A fresh token has kind end, so running out of text needs no more than the early return
        // below.
        tok = Token{};
        tok.at = pos;
        if (pos >= src.size()) return;
        char c = src[pos];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t s = pos;
            // Dots are part of a name, so a key path such as owner.name arrives as one token and
            // is split later in keyPath.
            while (pos < src.size() && (std::isalnum(static_cast<unsigned char>(src[pos])) || src[pos] == '_' || src[pos] == '.'))
                ++pos;
            tok.kind = Token::ident;
            tok.text = src.substr(s, pos - s);
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '-' && pos + 1 < src.size() && std::isdigit(static_cast<unsigned char>(src[pos + 1])))) {
            // A minus sign belongs to the number only when a digit follows it directly; otherwise
            // it falls through to the operators.
            std::size_t s = pos++;
            while (pos < src.size() && (std::isdigit(static_cast<unsigned char>(src[pos])) || src[pos] == '.')) ++pos;
            tok.kind = Token::number;
            tok.text = src.substr(s, pos - s);
        } else if (c == '\'' || c == '"') {
            std::size_t s = ++pos;
            std::string text;
            while (pos < src.size() && src[pos] != c) {
                // A backslash makes the next character literal, so \' puts a quote in the text; \n
                // gives the letter n, not a line break.
                if (src[pos] == '\\' && pos + 1 < src.size()) ++pos;
                text += src[pos++];
            }
            if (pos >= src.size()) {
                // No grammar rule accepts this operator, so parsing fails wherever it turns up.
                // The position is set back to the opening quote for the message.
                tok.kind = Token::op;
                tok.text = "unterminated";
                tok.at = s - 1;
                return;
            }
            ++pos;
            tok.kind = Token::string;
            tok.text = std::move(text);
        } else if (c == '%' && pos + 1 < src.size() && src[pos + 1] == '@') {
            // Only an unquoted %@ is an argument; inside quotes it has already been read as plain
            // text.
            pos += 2;
            tok.kind = Token::arg;
        } else if (c == '(') {
            ++pos;
            tok.kind = Token::lparen;
        } else if (c == ')') {
            ++pos;
            tok.kind = Token::rparen;
        } else if (c == ',') {
            ++pos;
            tok.kind = Token::comma;
        } else {
            // Two-character operators come before their one-character beginnings; with < first, <=
            // would be read as < and a stray =.
            static const char* ops[] = {"==", "!=", "<>", "<=", ">=", "&&", "||", "=", "<", ">", "!"};
            for (const char* o : ops) {
                std::size_t n = std::char_traits<char>::length(o);
                if (src.compare(pos, n, o) == 0) {
                    pos += n;
                    tok.kind = Token::op;
                    tok.text = o;
                    return;
                }
            }
            // An unknown character becomes a one-character operator, which the parser then rejects
            // with its position.
            tok.kind = Token::op;
            tok.text = std::string(1, c);
            ++pos;
        }
    }

    // The word must be given in capitals, since only the token's letters are raised before
    // comparing; and, And and AND all match.
    static bool isWord(const Token& t, const char* w) {
        if (t.kind != Token::ident || t.text.size() != std::char_traits<char>::length(w)) return false;
        for (std::size_t i = 0; i < t.text.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(t.text[i])) != w[i]) return false;
        return true;
    }

    // OR binds loosest, then AND, then NOT. Each joined pair is bracketed, so the grouping is the
    // parser's and does not rest on SQL's precedence: a OR b AND c becomes (a OR (b AND c)), and a
    // OR b OR c becomes ((a OR b) OR c).
    bool parseOr(std::string& out) {
        std::string left;
        if (!parseAnd(left)) return false;
        while (isWord(tok, "OR") || (tok.kind == Token::op && tok.text == "||")) {
            next();
            std::string right;
            if (!parseAnd(right)) return false;
            left = "(" + left + " OR " + right + ")";
        }
        out = left;
        return true;
    }

    bool parseAnd(std::string& out) {
        std::string left;
        if (!parseNot(left)) return false;
        while (isWord(tok, "AND") || (tok.kind == Token::op && tok.text == "&&")) {
            next();
            std::string right;
            if (!parseNot(right)) return false;
            left = "(" + left + " AND " + right + ")";
        }
        out = left;
        return true;
    }

    bool parseNot(std::string& out) {
        if (isWord(tok, "NOT") || (tok.kind == Token::op && tok.text == "!")) {
            next();
            std::string inner;
            // Calls itself, so repeated negations such as NOT NOT a nest.
            if (!parseNot(inner)) return false;
            out = "(NOT " + inner + ")";
            return true;
        }
        return parsePrimary(out);
    }

    bool parsePrimary(std::string& out) {
        if (tok.kind == Token::lparen) {
            next();
            // Starts again at the loosest level, so brackets may hold a whole filter.
            if (!parseOr(out)) return false;
            if (tok.kind != Token::rparen) return fail("Expected ')'");
            next();
            out = "(" + out + ")";
            return true;
        }
        if (isWord(tok, "TRUEPREDICATE")) {
            next();
            out = "1";
            return true;
        }
        if (isWord(tok, "FALSEPREDICATE")) {
            next();
            out = "0";
            return true;
        }
        return parseComparison(out);
    }

    // Resolves a key path to a column expression and the property it names.
    bool keyPath(const std::string& path, std::string& column, const Property*& property) {
        // Without a dot, the substr calls below take the whole path as the first name. Names reach
        // the SQL only after they are found in the schema, and it is the schema's spelling that is
        // quoted.
        auto dot = path.find('.');
        const Property* first = schema.property(path.substr(0, dot));
        if (!first) return fail("Unknown property '" + path.substr(0, dot) + "' of class " + schema.name());
        if (dot == std::string::npos) {
            // isColumn is also true for packed lists, whose column is a blob of all the elements,
            // so they are ruled out separately.
            if (!first->isColumn() || first->packed) return fail("Property '" + path + "' cannot be compared");
            column = "t0." + quoted(first->name);
            property = first;
            return true;
        }
        if (first->type != PropertyType::link) return fail("Key path '" + path + "' must go through a link");
        std::string rest = path.substr(dot + 1);
        if (rest.find('.') != std::string::npos) return fail("Key path '" + path + "' goes through more than one link");
        const ObjectSchema* target = db.schemaFor(first->objectClass);
        const Property* second = target ? target->property(rest) : nullptr;
        if (!second || !second->isColumn() || second->packed)
            return fail("Unknown property '" + rest + "' of class " + first->objectClass);
        // One join serves each link however often it is used: a filter on owner.name and a sort on
        // owner.age both read from j1.
        auto it = joins.find(first->name);
        if (it == joins.end()) {
            std::string alias = "j" + std::to_string(joins.size() + 1);
            // A left join keeps rows whose link is empty. Their target columns read as null, so
            // owner.name = nil matches them too.
            joinSql += " LEFT JOIN " + quoted(target->name()) + " " + alias + " ON " + alias + "._id = t0." + quoted(first->name);
            it = joins.emplace(first->name, alias).first;
        }
        column = it->second + "." + quoted(second->name);
        property = second;
        return true;
    }

    // A value for a comparison with a property, checked against its type.
    bool operand(const Property& p, PropertyValue& value) {
        if (tok.kind == Token::arg) {
            if (nextArg >= args.size()) return fail("Missing argument for %@");
            // Arguments are taken in the order the %@ marks stand in the text, across comparisons
            // and lists alike.
            value = args[nextArg++];
        } else if (tok.kind == Token::number) {
            // A dot alone decides the kind: 5 becomes an integer, 5.0 a double.
            if (tok.text.find('.') != std::string::npos) value = std::stod(tok.text);
            else {
                try {
                    value = static_cast<long long>(std::stoll(tok.text));
                } catch (...) {
                    return fail("Number out of range");
                }
            }
        } else if (tok.kind == Token::string) {
            value = tok.text;
        } else if (isWord(tok, "TRUE") || isWord(tok, "YES")) {
            value = true;
        } else if (isWord(tok, "FALSE") || isWord(tok, "NO")) {
            value = false;
        } else if (isWord(tok, "NIL") || isWord(tok, "NULL")) {
            value = PropertyValue();
        } else {
            return fail("Expected a value");
        }
        next();
        return check(p, value);
    }

    // Takes the value by reference because a linked object is replaced by its row id, the form a
    // link column holds. It must therefore run once per value, before the value is bound.
    bool check(const Property& p, PropertyValue& value) {
        // Null passes for every type; what it means is left to the operator.
        if (value.isNull()) return true;
        bool ok = false;
        switch (p.type) {
        case PropertyType::flag: ok = value.isBool(); break;
        case PropertyType::integer: ok = value.isInteger() || value.isDouble(); break;
        case PropertyType::real: ok = value.isInteger() || value.isDouble(); break;
        case PropertyType::text: ok = value.isString(); break;
        case PropertyType::date: ok = value.isDate(); break;
        case PropertyType::bytes: ok = value.isBytes(); break;
        case PropertyType::link: {
            auto o = value.asObject();
            // Only a managed object has a row to compare with, and its class must be exactly the
            // link's target class.
            ok = o && o->objectSchema().name() == p.objectClass && o->isManaged();
            if (ok) value = PropertyValue(static_cast<long long>(ObjectAccess::row(*o)));
            break;
        }
        default: break;
        }
        if (!ok)
            return fail("Value " + value.description() + " cannot be compared with " + toString(p.type) + " property '" + p.name +
                        "'");
        return true;
    }

    bool parseComparison(std::string& out) {
        if (tok.kind != Token::ident) return fail("Expected a property name");
        std::string column;
        const Property* p = nullptr;
        if (!keyPath(tok.text, column, p)) return false;
        next();
        if (isWord(tok, "IN")) {
            next();
            std::vector<PropertyValue> items;
            // Literal items are checked by operand as they are read; items from an argument still
            // have to be checked in the loop below.
            bool fromArgument = tok.kind == Token::arg;
            if (tok.kind == Token::arg) {
                if (nextArg >= args.size()) return fail("Missing argument for %@");
                const auto* list = args[nextArg].asList();
                if (!list) return fail("IN needs a list or set argument");
                items = *list;
                ++nextArg;
                next();
            } else if (tok.kind == Token::lparen) {
                next();
                while (tok.kind != Token::rparen) {
                    PropertyValue v;
                    if (!operand(*p, v)) return false;
                    items.push_back(v);
                    if (tok.kind == Token::comma) next();
                    else if (tok.kind != Token::rparen) return fail("Expected ',' or ')'");
                }
                next();
                out = "";
            } else {
                return fail("IN needs a list or set argument");
            }
            if (items.empty()) {
                // Nothing is in an empty list, so the test is a constant false, with no
                // placeholder and no bind.
                out = "0";
                return true;
            }
            out = column + " IN (";
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (fromArgument && !check(*p, items[i])) return false;
                out += i ? ", ?" : "?";
                // One bind goes in for each question mark written, in the same order; the
                // statement relies on the two staying in step.
                binds.push_back({items[i], p->type});
            }
            out += ")";
            return true;
        }
        if (tok.kind != Token::op) return fail("Expected a comparison operator");
        std::string op = tok.text;
        // IS and IS NOT treat null as an ordinary value, unlike = and <>. So age = nil finds rows
        // without an age, and age != 5 includes them.
        static const std::map<std::string, std::string> sqlOps = {{"=", "IS"}, {"==", "IS"}, {"!=", "IS NOT"}, {"<>", "IS NOT"},
                                                                  {"<", "<"},  {"<=", "<="}, {">", ">"},       {">=", ">="}};
        auto it = sqlOps.find(op);
        if (it == sqlOps.end()) return fail("Unknown operator '" + op + "'");
        next();
        PropertyValue value;
        if (!operand(*p, value)) return false;
        // Ordering against null is false for each row. Written as 0 instead of SQL's null, it can
        // be negated: NOT (age < nil) matches every row.
        if (value.isNull() && it->second != "IS" && it->second != "IS NOT") {
            out = "0";
            return true;
        }
        // Links, bytes and flags can be tested for equality but have no order in filters.
        if ((p->type == PropertyType::link || p->type == PropertyType::bytes || p->type == PropertyType::flag) &&
            it->second != "IS" && it->second != "IS NOT")
            return fail("Operator '" + op + "' does not apply to property '" + p->name + "'");
        out = column + " " + it->second + " ?";
        // By now check has turned a linked object into its row id, so it is bound as an integer.
        binds.push_back({value, p->type == PropertyType::link ? PropertyType::integer : p->type});
        return true;
    }
};

} // namespace

// Turns the filters and sort keys of a result into one statement with its binds. The state's SQL
// and binds are written only at the end, so a failed compile leaves them as they were.
fnd::VoidResult compileQuery(ResultsState& state, const DatabaseImpl& db) {
    const ObjectSchema& schema = *state.schema;
    std::map<std::string, std::string> joins;
    std::string joinSql;
    std::vector<BoundValue> binds;
    std::vector<std::string> wheres;
    for (const auto& [text, args] : state.filters) {
        Parser parser{text, 0, args, 0, schema, db, joins, joinSql, binds, {}, {}};
        parser.next();
        std::string where;
        if (!parser.parseOr(where)) return makeError(ErrorCode::invalidQuery, "Invalid filter: " + parser.error);
        // parseOr stops at the first token it cannot use; anything left over, as in "a = 1 b", is
        // an error.
        if (parser.tok.kind != Token::end) {
            parser.fail("Unexpected text");
            return makeError(ErrorCode::invalidQuery, "Invalid filter: " + parser.error);
        }
        // Too few arguments already fail while parsing, so this catches surplus ones: "age > %@"
        // with two arguments is refused.
        if (parser.nextArg != args.size())
            return makeError(ErrorCode::invalidQuery, "Invalid filter: " + std::to_string(args.size()) + " arguments given for " +
                                                          std::to_string(parser.nextArg) + " %@ in \"" + text + "\"");
        wheres.push_back(where);
    }
    std::string order;
    for (const auto& key : state.sort) {
        std::vector<PropertyValue> none;
        // A sort key is not tokenised: the whole string goes to keyPath as it stands. It may add a
        // join but never a bind.
        Parser parser{key.keyPath, 0, none, 0, schema, db, joins, joinSql, binds, {}, {}};
        std::string column;
        const Property* p = nullptr;
        if (key.keyPath.empty() || !parser.keyPath(key.keyPath, column, p))
            return makeError(ErrorCode::invalidQuery, "Invalid sort key: " + (parser.error.empty() ? key.keyPath : parser.error));
        order += column + (key.ascending ? " ASC, " : " DESC, ");
    }
    // Row ids only: columns are read by the result's block when asked for.
    std::string tail = " FROM " + quoted(schema.name()) + " t0" + joinSql;
    // Filters are combined with AND. Joins and ordering hold no placeholders, so binds gathered
    // filter by filter match the question marks from left to right.
    for (std::size_t i = 0; i < wheres.size(); ++i) tail += (i ? " AND " : " WHERE ") + wheres[i];
    // The row id settles ties, giving a fixed order even without sort keys. It also follows the
    // comma that each key leaves behind: age descending gives "age DESC, t0._id".
    tail += " ORDER BY " + order + "t0._id";
    // Must come before the tail is moved from on the next line.
    state.sql = "SELECT t0._id" + tail;
    state.sqlTail = std::move(tail);
    state.binds = std::move(binds);
    return fnd::Unit{};
}

} // namespace odb::detail
