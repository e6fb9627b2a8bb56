/*
 * Shows three drop-down rows filled from the stored user and sends the profile again after each
 * choice. The constructor reads the stored values, loadView builds the rows, and viewDidLoad fills
 * them and gives each its own tap recogniser. A tap goes to formTapped, which finds the row by its
 * recogniser and presents a picker; the picked item comes back through choose, which updates the
 * row and the kept value before sending. The kept identifiers serve both as the picker's selection
 * and, for province and year, as request values.
 */
#include "Core/Scenes/Settings/SettingsUserInfoController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/Settings/ChangeUserInfoService.hpp"
#include "Core/Scenes/Settings/SettingsFieldCaption.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Forms/DropDownElement.hpp"
#include "Core/View/Components/Forms/FormDropDown.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Popups/DropDownController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"

#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Builds one row with its outline and placeholder; the width of 320 is only a starting frame, as
// loadView pins the row to the screen's sides.
std::shared_ptr<FormDropDown> userInfoForm(ui::Identifier::Set identifier) {
    auto form = std::make_shared<FormDropDown>(ui::Rect{0, 0, 320, 48});
    form->accessibilityIdentifier = std::move(identifier);
    // Nothing chosen reads as an invitation to choose, not as a value.
    form->placeholderText = localizedString("setting_profile_choose");
    // The kit's outline colour of form fields.
    form->borderColor = assetColor("iceBlueTwo");
    if (auto border = form->borderView.lock()) border->setBackgroundColor(form->borderColor);
    return form;
}

// Shows the text in ink, or the placeholder in grey when it is empty.
void userInfoShow(const std::shared_ptr<FormDropDown>& form, const std::string& text) {
    // A row that is missing, or whose label is gone, is left alone, so callers can pass the result
    // of lock() directly.
    if (!form) return;
    auto label = form->placeholderLabel.lock();
    if (!label) return;
    label->setText(text.empty() ? form->placeholderText : text);
    label->textColor = text.empty() ? ui::Color(102 / 255.0, 112 / 255.0, 128 / 255.0) : form->textColor();
}

// Finds the club whose s() equals the name exactly, as the stored user refers to the club by text
// and not by key. The first match wins; an empty name, no realm or no match gives null.
std::shared_ptr<RLM_Squadre> userInfoClubNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    for (const auto& club : realm->objects<RLM_Squadre>())
        if (club->s() == name) return club;
    return nullptr;
}

} // namespace

SettingsUserInfoController::SettingsUserInfoController() : BaseXIBController(ClassName("SettingsUserInfoController")) {
    // Newest first, 2019 down to 1920, which makes 100 items. Title and identifier are the same
    // text, so birthYear can be shown in the row and also mark the selected item.
    for (int year = 2019; year >= 1920; --year)
        years.push_back(std::make_shared<DropDownElement>(std::to_string(year), std::to_string(year)));
    if (auto user = RLM_Utenti::current()) {
        birthYear = user->nascita();
        provinceIdentifier = user->provincia();
        // Kept only when a stored club matches; otherwise team stays empty and the row shows its
        // placeholder.
        if (auto club = userInfoClubNamed(user->squadra())) team = club->s();
    }
    // The user holds only the province's key, so the text to show is looked up. If the lookup
    // finds nothing the row shows the placeholder, but the key is kept and still goes out with the
    // next choice.
    if (!provinceIdentifier.empty())
        if (auto realm = RealmManager::shared().realm())
            if (auto stored = realm->object<RLM_Province>(odb::PropertyValue(provinceIdentifier))) province = stored->value();
}

SettingsUserInfoController::~SettingsUserInfoController() = default;

// Read from the realm on each call, so a picker lists what is stored at the time of the tap;
// without a realm the list is empty.
std::vector<DropdownItemPtr> SettingsUserInfoController::provinceItems() {
    std::vector<DropdownItemPtr> items;
    auto realm = RealmManager::shared().realm();
    if (!realm) return items;
    for (const auto& stored : realm->objects<RLM_Province>())
        items.push_back(std::make_shared<DropDownElement>(stored->title(), stored->identifier()));
    return items;
}

std::vector<DropdownItemPtr> SettingsUserInfoController::teamItems() {
    std::vector<DropdownItemPtr> items;
    auto realm = RealmManager::shared().realm();
    if (!realm) return items;
    for (const auto& club : realm->objects<RLM_Squadre>())
        items.push_back(std::make_shared<DropDownElement>(club->title(), club->identifier()));
    return items;
}

void SettingsUserInfoController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto year = userInfoForm("SettingsUserInfo.birthYear");
    auto place = userInfoForm("SettingsUserInfo.province");
    auto club = userInfoForm("SettingsUserInfo.team");
    auto yearCaption = settingsFieldCaption("SettingsUserInfo.birthYearCaption", "birth_year");
    auto placeCaption = settingsFieldCaption("SettingsUserInfo.provinceCaption", "residence_city");
    auto clubCaption = settingsFieldCaption("SettingsUserInfo.teamCaption", "heart_team");
    // The three fields, each under its caption, one under the other across
    // the screen, under the bar.
    auto forms = layout::column(6, {yearCaption, year, placeCaption, place, clubCaption, club});
    // A caption sits 6 above its field, while 20 after a field separates it from the next caption.
    forms->setCustomSpacing(20, year);
    forms->setCustomSpacing(20, place);
    forms->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(forms);
    layout::activate({
        layout::safeEdgesTo(*forms, *root, {32, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*forms, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*root, *forms, {0, 0, 0, -16}, layout::edges::trailing),
        layout::heightOf(*year, 48),
        layout::heightOf(*place, 48),
        layout::heightOf(*club, 48),
    });
    // These members are weak: the view tree owns the rows, and they expire with it.
    birthYearForm = year;
    provinceForm = place;
    teamForm = club;
    setView(root);
}

void SettingsUserInfoController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, localizedString("setting_profile_title"), "");
    auto club = userInfoClubNamed(team);
    // The constructor kept only the club's name, while the picker marks its selection by
    // identifier, so the club is looked up once more; "" means no selection.
    teamIdentifier = club ? std::to_string(club->id_s()) : std::string();
    userInfoShow(birthYearForm.lock(), birthYear);
    userInfoShow(provinceForm.lock(), province);
    userInfoShow(teamForm.lock(), team);
    // Taken here and not in the constructor, because shared_from_this() needs an object already
    // owned by a shared_ptr.
    std::weak_ptr<SettingsUserInfoController> weak = std::static_pointer_cast<SettingsUserInfoController>(shared_from_this());
    // The screen owns the recognisers, so their closures hold it weakly to avoid a cycle. Each row
    // gets its own recogniser, since formTapped tells the rows apart by the recogniser's address.
    auto attach = [weak](const std::shared_ptr<FormDropDown>& form) {
        auto recognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& fired) {
            if (auto screen = weak.lock()) screen->formTapped(fired);
        });
        if (form) form->addGestureRecognizer(recognizer);
        return recognizer;
    };
    birthYearTapRecognizer = attach(birthYearForm.lock());
    provinceTapRecognizer = attach(provinceForm.lock());
    teamTapRecognizer = attach(teamForm.lock());
}

void SettingsUserInfoController::formTapped(ui::GestureRecognizer& recognizer) {
    std::string header;
    std::vector<DropdownItemPtr> items;
    std::string selected;
    std::shared_ptr<FormDropDown> field;
    if (&recognizer == birthYearTapRecognizer.get()) {
        header = localizedString("birth_year");
        items = years;
        selected = birthYear;
        field = birthYearForm.lock();
    } else if (&recognizer == provinceTapRecognizer.get()) {
        header = localizedString("residence_city");
        items = provinceItems();
        selected = provinceIdentifier;
        field = provinceForm.lock();
    } else if (&recognizer == teamTapRecognizer.get()) {
        header = localizedString("heart_team");
        items = teamItems();
        selected = teamIdentifier;
        field = teamForm.lock();
    }
    // Reached with no field when the recogniser is none of the three or the row no longer exists;
    // no picker is presented then.
    if (!field) return;
    std::weak_ptr<SettingsUserInfoController> weak = std::static_pointer_cast<SettingsUserInfoController>(shared_from_this());
    std::weak_ptr<FormDropDown> weakField = field;
    // The picker holds both the screen and the row weakly, so a choice made after either is gone,
    // or one without an item, does nothing.
    auto picker = std::make_shared<DropDownController>(header, items, selected, [weak, weakField](const DropdownItemPtr& item) {
        auto screen = weak.lock();
        auto chosen = weakField.lock();
        if (screen && chosen && item) screen->choose(chosen, item);
    });
    present(picker, true);
}

void SettingsUserInfoController::choose(const std::shared_ptr<FormDropDown>& field, const DropdownItemPtr& item) {
    userInfoShow(field, item->title());
    // The row is recognised by pointer, and whatever is neither team nor province is taken as the
    // birth year.
    if (field == teamForm.lock()) teamIdentifier = item->identifier();
    else if (field == provinceForm.lock()) provinceIdentifier = item->identifier();
    else birthYear = item->identifier();
    ActivityIndicatorView::shared()->show(false);
    auto user = RLM_Utenti::current();
    auto club = teamForm.lock();
    // Built after the label and the identifier were updated, so it carries the new choice along
    // with the other two facts. Picking only a province still sends the team's text and the kept
    // birth year. The user's id is 0 when no user is stored.
    ChangeUserInfoRequest request{user ? std::int64_t(user->id()) : 0, club ? club->selectedText().value_or("") : std::string(),
                                  provinceIdentifier, birthYear};
    ChangeUserInfoService(request).request(
        dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
        [](fnd::Result<ChangeUserInfoService::ResponseModel> result) {
            // The closure captures nothing of the screen, so the indicator is hidden and the toast
            // shown even if the screen was left while the request ran.
            ActivityIndicatorView::shared()->hide();
            if (result.isFailure()) ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
            else ToastPresenter::shared()->show(localizedString("setting_profile_success"), ToastStyle::legacySuccess);
        });
}

} // namespace drovo
