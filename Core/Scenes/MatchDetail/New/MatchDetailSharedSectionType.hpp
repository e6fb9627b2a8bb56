#pragma once
// The vocabulary of the collections the field tab, the list tab and the share
// screen draw: a section is a kind (`MatchDetailSharedSectionType`) with its
// items, each a cell kind (`MatchDetailSharedCellType`) carrying the view
// model of its cell. Plain values without identity or equality; the models
// they carry are shared, read-only.
#include <memory>
#include <variant>
#include <vector>

namespace drovo {

struct MatchDetailFieldSectionModel;
struct MatchDetailListStartersSectionModel;
struct MatchDetailBenchHeaderViewModel;

struct MatchDetailNavigationBarCellViewModel;
struct MatchDetailSingleTeamHeaderCellViewModel;
struct MatchDetailDoubleTeamHeaderCellViewModel;
struct MatchDetailFieldPlayerCellViewModel;
struct MatchDetailListSinglePlayerCellViewModel;
struct MatchDetailListDoublePlayerCellViewModel;
struct MatchDetailUnavailableLineupCellViewModel;
struct MatchDetailSingleTeamPartialResultsCellViewModel;
struct MatchDetailDoubleTeamPartialResultsCellViewModel;
struct MatchDetailSingleTeamFinalResultsCellViewModel;
struct MatchDetailDoubleTeamFinalResultsCellViewModel;

struct MatchDetailSharedSectionType {
    enum class Kind { singleTeamField, doubleTeamField, startersList, benchList, header, footer, loading };

    Kind kind = Kind::loading;
    // singleTeamField, doubleTeamField.
    std::shared_ptr<const MatchDetailFieldSectionModel> field{};
    // startersList.
    std::shared_ptr<const MatchDetailListStartersSectionModel> starters{};
    // benchList: its header's model.
    std::shared_ptr<const MatchDetailBenchHeaderViewModel> bench{};

    static MatchDetailSharedSectionType of(Kind kind) {
        MatchDetailSharedSectionType s;
        s.kind = kind;
        return s;
    }
    static MatchDetailSharedSectionType singleTeamField(std::shared_ptr<const MatchDetailFieldSectionModel> model) {
        auto s = of(Kind::singleTeamField);
        s.field = std::move(model);
        return s;
    }
    static MatchDetailSharedSectionType doubleTeamField(std::shared_ptr<const MatchDetailFieldSectionModel> model) {
        auto s = of(Kind::doubleTeamField);
        s.field = std::move(model);
        return s;
    }
    static MatchDetailSharedSectionType startersList(std::shared_ptr<const MatchDetailListStartersSectionModel> model) {
        auto s = of(Kind::startersList);
        s.starters = std::move(model);
        return s;
    }
    static MatchDetailSharedSectionType benchList(std::shared_ptr<const MatchDetailBenchHeaderViewModel> model) {
        auto s = of(Kind::benchList);
        s.bench = std::move(model);
        return s;
    }
};

struct MatchDetailSharedCellType {
    enum class Kind {
        navigationBar,
        singleTeamHeader,
        doubleTeamHeader,
        fieldPlayer,
        listSinglePlayer,
        listDoublePlayer,
        unavailable,
        partialSingleFooter,
        partialDoubleFooter,
        finalSingleFooter,
        finalDoubleFooter,
        loading,
    };
    using Payload = std::variant<std::monostate, std::shared_ptr<const MatchDetailNavigationBarCellViewModel>,
                                 std::shared_ptr<const MatchDetailSingleTeamHeaderCellViewModel>,
                                 std::shared_ptr<const MatchDetailDoubleTeamHeaderCellViewModel>,
                                 std::shared_ptr<const MatchDetailFieldPlayerCellViewModel>,
                                 std::shared_ptr<const MatchDetailListSinglePlayerCellViewModel>,
                                 std::shared_ptr<const MatchDetailListDoublePlayerCellViewModel>,
                                 std::shared_ptr<const MatchDetailUnavailableLineupCellViewModel>,
                                 std::shared_ptr<const MatchDetailSingleTeamPartialResultsCellViewModel>,
                                 std::shared_ptr<const MatchDetailDoubleTeamPartialResultsCellViewModel>,
                                 std::shared_ptr<const MatchDetailSingleTeamFinalResultsCellViewModel>,
                                 std::shared_ptr<const MatchDetailDoubleTeamFinalResultsCellViewModel>>;

    Kind kind = Kind::loading;
    Payload payload{};

    // The cell's model when the kind carries one of that type; else none.
    template <class Model>
    std::shared_ptr<const Model> model() const {
        if (auto found = std::get_if<std::shared_ptr<const Model>>(&payload)) return *found;
        return nullptr;
    }

    static MatchDetailSharedCellType loading() { return {}; }
    static MatchDetailSharedCellType navigationBar(std::shared_ptr<const MatchDetailNavigationBarCellViewModel> m) {
        return {Kind::navigationBar, std::move(m)};
    }
    static MatchDetailSharedCellType singleTeamHeader(std::shared_ptr<const MatchDetailSingleTeamHeaderCellViewModel> m) {
        return {Kind::singleTeamHeader, std::move(m)};
    }
    static MatchDetailSharedCellType doubleTeamHeader(std::shared_ptr<const MatchDetailDoubleTeamHeaderCellViewModel> m) {
        return {Kind::doubleTeamHeader, std::move(m)};
    }
    static MatchDetailSharedCellType fieldPlayer(std::shared_ptr<const MatchDetailFieldPlayerCellViewModel> m) {
        return {Kind::fieldPlayer, std::move(m)};
    }
    static MatchDetailSharedCellType listSinglePlayer(std::shared_ptr<const MatchDetailListSinglePlayerCellViewModel> m) {
        return {Kind::listSinglePlayer, std::move(m)};
    }
    static MatchDetailSharedCellType listDoublePlayer(std::shared_ptr<const MatchDetailListDoublePlayerCellViewModel> m) {
        return {Kind::listDoublePlayer, std::move(m)};
    }
    static MatchDetailSharedCellType unavailable(std::shared_ptr<const MatchDetailUnavailableLineupCellViewModel> m) {
        return {Kind::unavailable, std::move(m)};
    }
    static MatchDetailSharedCellType partialSingleFooter(
        std::shared_ptr<const MatchDetailSingleTeamPartialResultsCellViewModel> m) {
        return {Kind::partialSingleFooter, std::move(m)};
    }
    static MatchDetailSharedCellType partialDoubleFooter(
        std::shared_ptr<const MatchDetailDoubleTeamPartialResultsCellViewModel> m) {
        return {Kind::partialDoubleFooter, std::move(m)};
    }
    static MatchDetailSharedCellType finalSingleFooter(std::shared_ptr<const MatchDetailSingleTeamFinalResultsCellViewModel> m) {
        return {Kind::finalSingleFooter, std::move(m)};
    }
    static MatchDetailSharedCellType finalDoubleFooter(std::shared_ptr<const MatchDetailDoubleTeamFinalResultsCellViewModel> m) {
        return {Kind::finalDoubleFooter, std::move(m)};
    }
};

// One section of a tab, in display order (the reload data sources read
// `model` and `items`).
struct MatchDetailSharedSection {
    using ItemType = MatchDetailSharedCellType;
    MatchDetailSharedSectionType model{};
    std::vector<MatchDetailSharedCellType> items{};
};

} // namespace drovo
