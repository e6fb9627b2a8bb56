/*
 * Shows one record as a table section, with its match and state in the header and its topics as
 * rows, and can lead on to the list of the other active records. viewDidLoad builds all rows once
 * from the snapshot given to the constructor, and the row source merely turns each row's kind into
 * cell text. A tap matters on the otherMatches row alone: it queries the records at that moment
 * and pushes the list, whose own rows come back to this screen without that row.
 */
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsMatchController.hpp"

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Manager/Push/CurrentOpponentNotificationScope.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsListController.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsTexts.hpp"
#include "Platform/UI/ListContentConfiguration.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace debug_menu_opponent_notifications_match_controller {

// A row: a linked topic (none for a missing link), the note that there is
// none, or the way to the other records.
struct Row : TaggedCases<Row> {
    enum class Kind { topic, noTopics, otherMatches };
    Kind kind = Kind::topic;
    // Empty for the other two kinds too, so it has to be tested before it is read.
    std::optional<std::string> topic;

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::topic, &Row::topic>>;
};
// Each section's model is its header.
using Source = ui::TableViewSectionedReloadDataSource<ui::SectionModel<std::string, Row>>;

// The checks run from the most basic gap to the full text: no record, no match, then teams and
// state, for example "Alfa - Beta / Attive / Coerente".
std::string header(const OpponentNotificationObject* object) {
    if (!object) return "Nessuna oggetto notifica trovato";
    // Also empty when the database cannot be opened, so the header then reads as if no match were
    // linked.
    auto teams = debugmenu::matchTeams(object->matchPk());
    if (!teams) return "Nessun match associato all'oggetto notifica";
    return *teams + " / " + (object->isActive() ? "Attive" : "Disattive") + " / " +
           (object->isSynchronized() ? "Coerente" : "Non coerente");
}

} // namespace debug_menu_opponent_notifications_match_controller

struct DebugMenuOpponentNotificationsMatchController::Rows : debug_menu_opponent_notifications_match_controller::Source {
    using Source = debug_menu_opponent_notifications_match_controller::Source;
    using Row = debug_menu_opponent_notifications_match_controller::Row;
    Rows()
        : Source(
              [](Source&, ui::TableView& table, ui::IndexPath indexPath, const Row& row) -> std::shared_ptr<ui::TableViewCell> {
                  auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
                  if (!cell) return nullptr;
                  auto content = ui::ListContentConfiguration::subtitleCell();
                  // Dequeued cells are reused, so the arrow is reset for each row; without this a
                  // topic row could inherit it from the otherMatches row.
                  cell->accessoryType = ui::TableViewCellAccessoryType::none;
                  switch (row.kind) {
                  case Row::Kind::otherMatches:
                      content.text = "Vedi altri incontri";
                      cell->accessoryType = ui::TableViewCellAccessoryType::disclosureIndicator;
                      break;
                  case Row::Kind::noTopics: content.text = "Nessun topic sottoscritto"; break;
                  case Row::Kind::topic:
                      // A missing link keeps its row but leaves it without text.
                      if (row.topic) {
                          // The player text is empty when the identifier leads to no known player;
                          // the second line then still shows the raw topic.
                          content.text = debugmenu::topicPlayer(*row.topic);
                          content.secondaryText = *row.topic;
                      }
                      break;
                  }
                  content.apply(*cell);
                  return cell;
              }) {
        titleForHeaderInSection = [](Source& source, int section) -> std::optional<std::string> {
            // The lower bound is tested too, because a negative index would otherwise pass the
            // signed comparison.
            if (section < 0 || section >= static_cast<int>(source.sectionModels().size())) return std::nullopt;
            return source.sectionAt(section).model;
        };
    }
};

DebugMenuOpponentNotificationsMatchController::DebugMenuOpponentNotificationsMatchController(
    std::shared_ptr<const OpponentNotificationObject> object, bool showMore)
    : object_(std::move(object)), showMore_(showMore), rows_(std::make_shared<Rows>()) {}

DebugMenuOpponentNotificationsMatchController::~DebugMenuOpponentNotificationsMatchController() = default;

void DebugMenuOpponentNotificationsMatchController::viewDidLoad() {
    namespace detail = debug_menu_opponent_notifications_match_controller;
    using Row = detail::Row;
    ui::TableViewController::viewDidLoad();
    tableView()->registerClass<ui::TableViewCell>(cellIdentifier);
    // The first section exists even without a record, so front() below has something to return and
    // the header can say what is absent.
    std::vector<ui::SectionModel<std::string, Row>> sections{{detail::header(object_.get()), {}}};
    // This reference points into the vector and may dangle once another section is pushed, so the
    // topic rows have to be filled in before that.
    auto& topics = sections.front().items;
    // No record and a record without topics both end in the single noTopics row. Otherwise there
    // is one row per link, missing ones included, so the row count shows how many links the record
    // holds.
    if (object_ && !object_->topics.empty())
        for (const auto& topic : object_->topics.get())
            topics.push_back(
                Row::with<Row::Kind::topic, &Row::topic>(topic ? std::optional<std::string>(topic->identifier()) : std::nullopt));
    else topics.push_back(Row::of(Row::Kind::noTopics));
    if (showMore_) sections.push_back({"Altri incontri", {Row::of(Row::Kind::otherMatches)}});
    tableView()->setDataSource(rows_);
    rows_->apply(*tableView(), std::move(sections));
}

void DebugMenuOpponentNotificationsMatchController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    const auto row = rows_->model(indexPath);
    // An index path without a row and the topic rows are ignored.
    if (!row || row->kind != Rows::Row::Kind::otherMatches) return;
    auto navigation = navigationController();
    if (!navigation) return;
    std::vector<std::shared_ptr<OpponentNotificationObject>> others;
    // Read at the tap, so the list reflects the records active now and not those at the time this
    // screen loaded.
    for (const auto& record : OpponentNotificationObject::activeNotifications(currentOpponentNotificationScope())) {
        auto snapshot = record->frozenCopy();
        // Compared by id, because the copies are different objects from the one shown. Without a
        // record here, nothing is left out.
        if (object_ && snapshot->_id() == object_->_id()) continue;
        others.push_back(std::move(snapshot));
    }
    // Pushed even when no other record remains; the list is then empty.
    navigation->pushViewController(std::make_shared<DebugMenuOpponentNotificationsListController>(std::move(others)), true);
}

} // namespace drovo
