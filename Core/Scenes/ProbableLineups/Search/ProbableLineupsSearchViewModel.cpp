/*
 * Turns a stream of rows and a stream of search text into the filtered, ordered rows of the
 * search. Each new value of either runs the pure function search again over the latest pair, and
 * the placeholder's visibility is derived from its result. The selection relay is only held here
 * for the screen to write to. Sorting uses a merge sort of its own because the row order does not
 * meet what the standard sorts demand.
 */
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchViewModel.hpp"

#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct ProbableLineupsSearchViewModel::Streams {
    rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> content;
    rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> results;
};

ProbableLineupsSearchViewModel::ProbableLineupsSearchViewModel(
    rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> content, rx::BehaviorRelay<std::optional<std::string>> text,
    rx::BehaviorRelay<std::int64_t> match)
    : searchText(std::move(text)), selectedMatch(std::move(match)), streams_(std::make_unique<Streams>()) {
    streams_->content = content;
    streams_->results =
        rx::combineLatest(content, searchText.asObservable())
            .map([](const std::tuple<std::vector<ProbableLineupsSearchCellViewModel>, std::optional<std::string>>& t) {
                return search(std::get<0>(t), std::get<1>(t));
            });
}

// Defined here, where Streams is complete, because destroying the unique_ptr needs the full type.
ProbableLineupsSearchViewModel::~ProbableLineupsSearchViewModel() = default;

rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> ProbableLineupsSearchViewModel::searchableContent() const {
    return streams_->content;
}

rx::Observable<std::vector<ProbableLineupsSearchCellViewModel>> ProbableLineupsSearchViewModel::results() const {
    return streams_->results;
}

rx::Observable<bool> ProbableLineupsSearchViewModel::placeHolderHidden() const {
    // No text, a text too short and a text without matches all give empty rows, so the placeholder
    // shows in each case.
    return streams_->results.map([](const std::vector<ProbableLineupsSearchCellViewModel>& rows) { return !rows.empty(); });
}

namespace {

// Whether a comes before b: not unavailable first, then by name; two
// unavailable of one kind by name, of two kinds the banned first. Not a
// strict weak order in general, so it only drives our stable merge.
bool comesBefore(const ProbableLineupsSearchCellViewModel& a, const ProbableLineupsSearchCellViewModel& b) {
    const bool au = a.state.isUnavailable(), bu = b.state.isUnavailable();
    if (!au && bu) return true;
    if (au && !bu) return false;
    // Names compare byte by byte, so "Zed" comes before "abe".
    if (!au || a.state.state == b.state.state) return a.playerName < b.playerName;
    // For two different kinds, neither of them banned, this is false both ways round: they count
    // as equal whatever their names, and the merge keeps their incoming order.
    return a.state.state == ProbaleLineupsDetailSection::banned;
}

// Sorts copies of the two halves and merges them back over rows; five rows split into two and
// three. It ends for any answers comesBefore gives, while std::stable_sort has undefined behaviour
// without a strict weak order.
void stableMergeSort(std::vector<ProbableLineupsSearchCellViewModel>& rows) {
    // Ends the recursion: a single row would otherwise split into none and one for ever.
    if (rows.size() < 2) return;
    std::vector<ProbableLineupsSearchCellViewModel> left(rows.begin(), rows.begin() + static_cast<long>(rows.size() / 2));
    std::vector<ProbableLineupsSearchCellViewModel> right(rows.begin() + static_cast<long>(rows.size() / 2), rows.end());
    stableMergeSort(left);
    stableMergeSort(right);
    std::size_t i = 0, j = 0, k = 0;
    // A right row goes first only when it comes strictly before the left one.
    while (i < left.size() && j < right.size()) rows[k++] = comesBefore(right[j], left[i]) ? right[j++] : left[i++];
    while (i < left.size()) rows[k++] = left[i++];
    while (j < right.size()) rows[k++] = right[j++];
}

} // namespace

std::vector<ProbableLineupsSearchCellViewModel> ProbableLineupsSearchViewModel::search(
    const std::vector<ProbableLineupsSearchCellViewModel>& rows, const std::optional<std::string>& text) {
    if (!text) return {};
    const std::string query = fnd::lowercased(*text);
    // Counts characters, not bytes: "éa" takes three bytes in UTF-8 but is two characters, so it
    // finds nothing.
    if (fnd::characterCount(query) < 3) return {};
    // Whole characters only: "e" does not begin a name whose "e" carries a combining accent.
    auto begins = [&](const std::string& name) {
        if (!name.starts_with(query)) return false;
        const std::string_view whole(name);
        // Cutting inside a character raises the total count. For "jose" against "jose" plus a
        // combining accent, the parts count 4 and 1 while the whole name counts 4, so the row is
        // left out.
        return fnd::characterCount(whole.substr(0, query.size())) + fnd::characterCount(whole.substr(query.size())) ==
               fnd::characterCount(whole);
    };
    std::vector<ProbableLineupsSearchCellViewModel> kept;
    for (const auto& row : rows)
        if (begins(fnd::lowercased(row.playerName))) kept.push_back(row);
    // Sorted after filtering, so only the matching rows are copied about.
    stableMergeSort(kept);
    return kept;
}

} // namespace drovo
