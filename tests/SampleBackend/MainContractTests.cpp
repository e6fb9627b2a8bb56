// Every route of the sample back-end's main API, requested as the
// application's endpoint builds the request and read by that endpoint's own
// response type: a missing or mistyped field fails a row, and so does a key
// the record does not name wherever the record describes the whole object.
// The refusals the demo gives come back as the envelope's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "ContractTestSupport.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Account/AnnouncementsCenterCountResponse.hpp"
#include "Core/Network/Services/Account/NotificationInfoService.hpp"
#include "Core/Network/Services/Account/ResendRegistrationMailService.hpp"
#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Core/Network/Services/League/CompetitionBattleRoyaleService.hpp"
#include "Core/Network/Services/League/CompetitionDetailService.hpp"
#include "Core/Network/Services/League/EditLogoService.hpp"
#include "Core/Network/Services/League/EnterLeagueCodeService.hpp"
#include "Core/Network/Services/League/EnterLeaguePassphraseService.hpp"
#include "Core/Network/Services/League/EnterOpenLeagueService.hpp"
#include "Core/Network/Services/League/InviteServices.hpp"
#include "Core/Network/Services/League/LeagueCheckService.hpp"
#include "Core/Network/Services/League/LeagueOptionsService.hpp"
#include "Core/Network/Services/League/LeagueOrderService.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Network/Services/League/TeamRemoveSecondCoachService.hpp"
#include "Core/Network/Services/Players/PlayersService.hpp"
#include "Core/Network/Services/Startup/TimerService.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Scenes/Bet/BetArchiveService.hpp"
#include "Core/Scenes/Bet/BetPlayService.hpp"
#include "Core/Scenes/Calculation/CalculationServices.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionAdministrationServices.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogRecords.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterServices.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettings.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettingsServices.hpp"
#include "Core/Scenes/Communications/Documents/DocumentServices.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationServices.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueService.hpp"
#include "Core/Scenes/CreateLeague/Map/PlacesService.hpp"
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseCreateService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListService.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordService.hpp"
#include "Core/Scenes/OnBoarding/ConfirmEmailChangeService.hpp"
#include "Core/Scenes/OnBoarding/ConfirmRegistrationService.hpp"
#include "Core/Scenes/OnBoarding/Login/LoginService.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordService.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/ResetPasswordService.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterService.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsCoding.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListServices.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminStatusService.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupUncalculatedDaysService.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationService.hpp"
#include "Core/Scenes/SetLineup/Services/ViewFormationService.hpp"
#include "Core/Scenes/Settings/ChangeUserInfoService.hpp"
#include "Core/Scenes/Settings/SettingsServices.hpp"
#include "Core/Scenes/Shared/Account/ChangeUsernameAndEmailService.hpp"
#include "Core/Scenes/Shared/Account/MarketingService.hpp"
#include "Core/Scenes/Shared/Account/VerifyEmailService.hpp"
#include "Core/Scenes/Shared/Account/VerifyUsernameService.hpp"
#include "Core/Scenes/Shared/Live/FormationService.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesServices.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultService.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorService.hpp"
#include "Core/Scenes/Shared/Shop/ShopService.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamService.hpp"
#include "Core/Scenes/Teams/Credits/CreditsServices.hpp"
#include "Core/Scenes/Teams/Edit/TeamEditServices.hpp"
#include "Core/Scenes/Teams/Shirt/EditShirtService.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorListService.hpp"

namespace drovo::test {
namespace {

using namespace contract;
using nlohmann::json;
using sample::SampleBackend;

// The route a row's path reaches (before any query).
std::string routeOf(const std::string& path) { return path.substr(0, path.find('?')); }

// The demo user's line-up of the current matchday as the editor saves it.
SaveFormationRequest currentLineup(SampleBackend& backend, bool admin) {
    // The flag picks the team as well as the role: the administrator's row works on team 71, the
    // ordinary one on team 70. It must match the second argument each row gives
    // SaveFormationService.
    const std::int64_t team = admin ? 71 : 70;
    ViewFormationService view(SetLineupGetRequest{"101", team, std::nullopt}, http::CachePolicy::useProtocolCachePolicy);
    const auto sent = send(backend, view, Host::main, {});
    // Parsing without a callback and without exceptions turns a broken reply into a discarded
    // value, which is no object. The guard after it then returns a request that carries only the
    // competition and the team, so the row still reaches the save route instead of throwing here.
    const auto reply = json::parse(sent.body, nullptr, false);
    SaveFormationRequest body;
    body.competitionIdentifier = 101;
    body.teamIdentifier = team;
    if (!reply.is_object() || !reply.contains("data")) return body;
    const auto& data = reply["data"]["formazione"];
    // The matchday and the module come from the reply, so the save concerns the day the back-end
    // itself just answered. A field the reply lacks becomes day 0 or module "442".
    body.leagueDay = data.value("giornata_lega", 0);
    body.module = data.value("modulo", std::string("442"));
    // Player ids may arrive as JSON strings or as numbers, while the request lists hold text. A
    // string is taken by its content, because dump() would keep its quotes; a number goes through
    // dump(). Both 2345 and "2345" therefore end up as the four characters 2345.
    auto text = [](const json& p) { return p.is_string() ? p.get<std::string>() : p.dump(); };
    // Starters and bench keep the order of the reply. A missing array counts as an empty one, so
    // the list stays empty and nothing throws.
    for (const auto& p : data.value("titolari", json::array())) body.playingPlayers.push_back(text(p));
    for (const auto& p : data.value("panchinari", json::array())) body.benchPlayers.push_back(text(p));
    // Visibility is set here and not copied from the reply, so both save rows send a visible
    // line-up whatever was stored before.
    body.isVisible = true;
    return body;
}

// Builds the table both tests walk. A row is a name and a function that returns an empty string
// when the route behaves and a description of the failure otherwise. Nothing is requested while
// the table is built; the requests start when a test calls run. The order of the add calls is the
// order of execution, and it matters, because rows that share a back-end also share the changes
// made by the rows before them.
std::vector<Row> mainRows() {
    std::vector<Row> rows;
    // Capturing by reference is enough here, since add is called only inside this function. The
    // row functions themselves outlive it, so they must capture by value or not at all.
    auto add = [&](std::string name, std::function<std::string(SampleBackend&)> run) {
        rows.push_back({std::move(name), std::move(run)});
    };
    const Caller velandra = inLeague(9);

    // The account.
    add("login", [](SampleBackend& b) {
        // Host and caller have defaults that most rows rely on. Rows for routes used before there
        // is a session, such as login, registration and password recovery, name signedOut()
        // explicitly, and the host has to be written out too because it comes first in the
        // argument list.
        return check(b, LoginService(LoginRequest{"demo", "demo1234"}), accepted(), Host::main, signedOut());
    });
    add("login refused", [](SampleBackend& b) {
        return check(b, LoginService(LoginRequest{"demo", "wrong"}), refused("Username o password non corretti"), Host::main,
                     signedOut());
    });
    add("profile", [](SampleBackend& b) { return check(b, UserProfileService{}, accepted()); });
    add("profile signed out", [](SampleBackend& b) {
        // Same service as the row before, with only the caller changed, so the refusal can come
        // from nothing but the missing session.
        return check(b, UserProfileService{}, refused("Sessione scaduta: accedi di nuovo"), Host::main, signedOut());
    });
    add("profile change", [](SampleBackend& b) {
        return check(b, ChangeUserInfoService(ChangeUserInfoRequest{1, "Demo FC", "RM", "1990"}), accepted());
    });
    add("marketing", [](SampleBackend& b) { return check(b, MarketingService(MarketingRequest{1}), accepted()); });
    add("username and email", [](SampleBackend& b) {
        return check(b, ChangeUsernameAndEmailService(ChangeUsernameAndEmailRequest{"demo", "nuova@example.org"}), accepted());
    });
    add("email change confirmed", [](SampleBackend& b) {
        // The row covers the refusal of a code the back-end did not give out. No row of the table
        // confirms an e-mail change with a valid code.
        return check(b, ConfirmEmailChangeService(http::HTTPMethod::post, ConfirmEmailChangeRequest{"x@example.org", "000000"}),
                     refused("Codice non valido"));
    });
    add("password change", [](SampleBackend& b) {
        // This changes the demo account on the back-end the later rows share. The login row uses
        // "demo1234" and so has to run ahead of it; the row that resets the password with the
        // mailed code puts the documented password back.
        return check(b, ChangePasswordService(ChangePasswordRequest{"demo1234", "nuovapassword"}), accepted());
    });
    add("delete account", [](SampleBackend& b) {
        // The refusal is what the rest of the table depends on: the rows below go on acting as the
        // demo user, so an accepted deletion would take their account away.
        return check(b, DeleteAccountService{}, refused("L'account dimostrativo non può essere eliminato"));
    });
    add("username check", [](SampleBackend& b) {
        return check(b, VerifyUsernameService(VerifyUsernameRequest{"nuovo"}), accepted(), Host::main, signedOut());
    });
    add("email check", [](SampleBackend& b) {
        // The next row registers this same address. Asked in this order, the check concerns an
        // address that no row has registered yet.
        return check(b, VerifyEmailService(VerifyEmailRequest{"nuovo@example.org"}), accepted(), Host::main, signedOut());
    });
    add("registration", [](SampleBackend& b) {
        RegisterRequest body;
        body.username = "nuovoutente";
        body.email = "nuovo@example.org";
        body.password = "password1";
        body.team = "Nuova FC";
        body.city = "RM";
        body.birthYear = "1995";
        // Only this registration sets the marketing field; the other two leave it at its default.
        body.marketing = 0;
        return check(b, RegisterService(body), accepted(), Host::main, signedOut());
    });
    add("registration of a taken username", [](SampleBackend& b) {
        RegisterRequest body;
        // Only the username is already taken; the e-mail address is one no other row uses. The
        // refusal therefore has to be about the username, as the expected message says.
        body.username = "demo";
        body.email = "altro@example.org";
        body.password = "password1";
        body.team = "Altra FC";
        body.city = "RM";
        body.birthYear = "1995";
        return check(b, RegisterService(body), refused("Username già in uso"), Host::main, signedOut());
    });
    add("registration confirmed", [](SampleBackend& b) {
        // The username belongs to an existing account, so it is the code that must be refused. The
        // row further down that registers its own account covers the accepted case.
        return check(b, ConfirmRegistrationService(ConfirmRegistrationRequest{"demo", "000000"}),
                     refused("Codice di conferma non valido"), Host::main, signedOut());
    });
    add("registration confirmed with the mailed code", [](SampleBackend& b) {
        // A confirmation needs an account that is still waiting for it, so the row registers one
        // of its own. It then reads the code from the back-end's state, where a user would take it
        // from the mail.
        RegisterRequest body;
        body.username = "confermato";
        body.email = "confermato@example.org";
        body.password = "password1";
        body.team = "Confermata FC";
        body.city = "RM";
        body.birthYear = "1995";
        if (auto failure = check(b, RegisterService(body), accepted(), Host::main, signedOut()); !failure.empty()) return failure;
        // The outbox is part of the state all rows on this back-end share, so the newest mail is
        // the last element. Comparing its recipient makes sure that it is the mail of this
        // registration and not one left by an earlier row. A state without an outbox counts as an
        // empty one and is reported the same way.
        const auto outbox = b.state().get(json::json_pointer("/outbox"), json::array());
        // The std::string is spelled out because the lambda declares no return type: all its
        // returns must deduce to the same type as check's result, and a bare literal would deduce
        // to a character pointer and not compile. The same holds for the other rows that mix
        // literals with check.
        if (outbox.empty() || outbox.back().value("to", "") != "confermato@example.org") return std::string("no mail sent");
        // rfind with start position 0 can match only at the very beginning, which makes it a
        // prefix test. The prefix ends inside the percent-encoded inner address, so the outer link
        // must carry that address encoded as its parameter.
        if (outbox.back().value("link", "").rfind("https://drovo.page.link/?link=https%3A%2F%2F", 0) != 0)
            return "the mail's link is no long link: " + outbox.back().value("link", "");
        // The code is looked up by username in the account list, not in the mail. If the account
        // is not there, the code stays empty and the confirmation below is sent with an empty
        // code.
        std::string code;
        for (const auto& a : b.state().get(json::json_pointer("/accounts"), json::array()))
            if (a.value("username", "") == "confermato") code = a.value("codice", "");
        return check(b, ConfirmRegistrationService(ConfirmRegistrationRequest{"confermato", code}), accepted(), Host::main,
                     signedOut());
    });
    add("registration mail again", [](SampleBackend& b) { return check(b, ResendRegistrationMailService{}, accepted()); });
    add("password recovery",
        [](SampleBackend& b) { return check(b, RecoverPasswordService("demo"), accepted(), Host::main, signedOut()); });
    add("password reset with a wrong code", [](SampleBackend& b) {
        return check(b, ResetPasswordService(ResetPasswordRequest{"demo", "nuovapassword", "000000"}),
                     refused("Codice non valido"), Host::main, signedOut());
    });
    add("password reset with the mailed code", [](SampleBackend& b) {
        // Recovery is asked by e-mail address here and by username in the earlier row, so both
        // ways in are exercised. The result of this check is dropped because only the mail it
        // causes is needed; the reset itself is judged by the last return.
        check(b, RecoverPasswordService("demo@example.org"), accepted(), Host::main, signedOut());
        const auto outbox = b.state().get(json::json_pointer("/outbox"), json::array());
        if (outbox.empty()) return std::string("no mail sent");
        const auto code = outbox.back().value("code", "");
        // Back to the documented password: the rows after it log in with it.
        return check(b, ResetPasswordService(ResetPasswordRequest{"demo", SampleBackend::demoPassword, code}), accepted(),
                     Host::main, signedOut());
    });
    // No service of the application asks it: the back-end's own way to end a session.
    add("logout", [](SampleBackend& b) {
        // The token comes from openSession and not from demoSessionToken, which the upload rows
        // further down call on this same back-end. Logging out the session they use would make
        // those rows fail.
        const auto token = b.openSession("demo")->userToken;
        httplib::Client client("127.0.0.1", b.server().port());
        const httplib::Headers with{{"app_key", SampleBackend::apiKey}, {"user_token", token}};
        auto out = client.Post("/v1_utente/logout", with, "", "application/json");
        // The two defaults differ so that a missing field counts against the row each time. The
        // logout passes only if "success" is present and true, hence false as default. The profile
        // request after it passes only if "success" is present and false, hence true as default.
        if (!out || json::parse(out->body, nullptr, false).value("success", false) != true)
            return "refused: " + (out ? out->body : std::string("no reply"));
        auto after = client.Get("/v1_utente/profilo", with);
        if (!after || json::parse(after->body, nullptr, false).value("success", true))
            return std::string("the session outlives its logout");
        return std::string();
    });

    // The league and its teams.
    add("timer", [](SampleBackend& b) { return check(b, TimerService{}, accepted(), Host::main, signedOut()); });
    add("update stamps", [](SampleBackend& b) { return check(b, LeagueCheckService{}, accepted()); });
    add("teams", [](SampleBackend& b) { return checkAsItsServiceReads(b, LeagueTeamsService(7, "token-7"), accepted()); });
    add("options", [](SampleBackend& b) { return check(b, LeagueOptionsService{}, accepted(false)); });
    add("league profile", [](SampleBackend& b) { return check(b, LeagueProfileService{}, accepted()); });
    add("league profile of another token", [](SampleBackend& b) {
        // LeagueProfileService takes no arguments, so the league can only come from the caller's
        // token. With a token that fits no league, the same request that passed in the row before
        // has to be refused.
        return check(b, LeagueProfileService{}, refused("Lega non trovata"), Host::main, Caller{"token-0"});
    });
    add("league order", [](SampleBackend& b) {
        // The leagues are sent as 9 and then 7, so the order is carried by the position in the
        // list.
        return check(b, LeagueOrderService({LeagueOrderRequest{9, true}, LeagueOrderRequest{7, true}}), accepted());
    });
    add("team credits", [](SampleBackend& b) { return check(b, LeagueTeamCreditsService(71), accepted()); });
    add("credits list", [](SampleBackend& b) { return check(b, TeamListCreditsService{}, accepted()); });
    add("team name", [](SampleBackend& b) { return check(b, EditTeamNameService(EditTeamNameRequest{"Demo FC"}), accepted()); });
    add("coach name",
        [](SampleBackend& b) { return check(b, EditCoachNameService(EditCoachNameRequest{"Mister"}), accepted()); });
    add("second coach added", [](SampleBackend& b) {
        // Runs ahead of the removal row, so that there is a second coach to take away when that
        // one asks.
        return checkAsItsServiceReads(b, TeamAddSecondCoachService(TeamAddSecondCoachRequest{"vice@example.org", "Demo FC"}, 7),
                                      accepted());
    });
    add("second coach removed",
        [](SampleBackend& b) { return checkAsItsServiceReads(b, TeamRemoveSecondCoachService(7), accepted()); });
    add("shirt sponsors", [](SampleBackend& b) { return check(b, SponsorListService{}, accepted()); });
    add("shirt", [](SampleBackend& b) {
        EditShirtRequest body;
        body.meta = EditShirtRequest::makeMeta("01", {"#ff0000", "#ffffff", "#000000"}, "", {}, "");
        return check(b, EditShirtService(body), accepted());
    });
    add("league logo", [](SampleBackend& b) {
        // This row and the next send a request object and no form part. The photo row does the
        // opposite, with std::nullopt for the request and one part, so the service is exercised in
        // both of its shapes.
        return check(b, EditLogoService(EditLogoService::ServiceType::league, EditLogoRequest{}, {}), accepted());
    });
    add("team logo", [](SampleBackend& b) {
        return check(b, EditLogoService(EditLogoService::ServiceType::team, EditLogoRequest{}, {}), accepted());
    });
    add("league logo from a photo", [](SampleBackend& b) {
        // The confirmation screen's upload: one PNG part "Logo". The answer names the
        // logo; its picture is then the photo; bytes that are no PNG are refused.
        const std::string png("\x89PNG\r\n\x1a\n-pixels-", 17);
        httplib::Client client("127.0.0.1", b.server().port());
        // The request bypasses check, so the headers are assembled by hand: application key,
        // session and league token. The token is that of league 7, which is why the answered name
        // has to begin with "league-7.png".
        httplib::Headers headers{
            {"app_key", SampleBackend::apiKey}, {"user_token", demoSessionToken(b)}, {"lega_token", "token-7"}};
        // Sends the given bytes the way the application does: the service supplies path and parts,
        // NetworkPipeline builds the form, and the service decodes the reply. A request without a
        // reply is turned into a failed Result, so the callers have only one type to examine.
        const auto upload = [&](const std::string& bytes) {
            EditLogoService service(EditLogoService::ServiceType::league, std::nullopt,
                                    {NetworkFormData{fnd::Data(bytes.begin(), bytes.end()), "Logo", "Logo.png", "image/png"}});
            const auto form = NetworkPipeline::multipartForm(service.multipartFormData, std::nullopt);
            const auto body = form.encode();
            auto reply = client.Post("/" + service.path(), headers, std::string(body.begin(), body.end()), form.contentType());
            return reply ? service.decodeResponse(reply->body)
                         : fnd::Result<EditLogoService::ResponseModel>::failure(fnd::Error("no reply", 1));
        };
        auto decoded = upload(png);
        if (decoded.isFailure()) return "does not decode: " + errorDescription(decoded.error());
        if (auto error = decoded.value().error()) return "refused: " + error->domain();
        // The pointer refers to the string inside decoded, which must stay alive and unchanged
        // until the last use of name, after the second upload. That is why the second result goes
        // into a variable of its own. A reply without data gives a null pointer, caught by the
        // next line.
        const auto* name = decoded.value().data ? decoded.value().data->asString() : nullptr;
        // Only the beginning of the name is fixed. Something may follow it, and has to in at least
        // one of the two uploads, because the row also demands that a second upload gets a
        // different name.
        if (!name || name->rfind("league-7.png", 0) != 0) return std::string("the answer names no logo of the league");
        auto picture = client.Get("/img/league/" + *name);
        if (!picture || picture->status != 200 || picture->body != png) return "the logo " + *name + " is not the photo";
        // The very same bytes are uploaded again, so the new name cannot be explained by a
        // different picture: each upload has to be given its own.
        auto again = upload(png);
        const auto* second = again.isSuccess() && again.value().data ? again.value().data->asString() : nullptr;
        if (!second || *second == *name) return std::string("a second photo keeps the first one's name");
        // Bytes without the PNG signature may be turned down in two ways, by a reply that does not
        // decode or by an error in a decoded envelope. The row fails only if the reply decodes and
        // holds no error.
        auto refused = upload("GIF89a");
        if (refused.isSuccess() && !refused.value().error()) return std::string("bytes that are no PNG are taken");
        return std::string();
    });
    add("line-up mails",
        [](SampleBackend& b) { return check(b, MailNotificationsService(MailNotificationsRequest{true}), accepted()); });
    add("team registry", [](SampleBackend& b) {
        return check(b, CreateTeamService(CreateTeamRequest{1, "Demo FC", "Mario", "Rossi", "", "Mario"}), accepted());
    });
    add("shop", [](SampleBackend& b) {
        return check(b, ShopService(DashboardShirtAction::goToStore, http::CachePolicy::useProtocolCachePolicy), accepted());
    });
    add("cart", [](SampleBackend& b) {
        return check(b, ShopService(DashboardShirtAction::buy, http::CachePolicy::useProtocolCachePolicy), accepted());
    });

    // Invites and ways into a league.
    add("invite sent", [](SampleBackend& b) { return check(b, SendInviteService("amico@example.org"), accepted()); });
    add("invite sent again", [](SampleBackend& b) {
        // The row sends an invite itself and takes code and id from that answer, so it does not
        // depend on the ids handed out by the row before.
        const auto sent = json::parse(send(b, SendInviteService("amico@example.org"), Host::main, {}).body);
        const auto& data = sent["data"];
        return check(b, ResendInviteService("amico@example.org", data.value("codice", ""), data.value("id", 0)), accepted());
    });
    add("waiting invites", [](SampleBackend& b) {
        // One invite is sent first so that the list is not empty; with an empty list, no record's
        // fields would be read. The same idea stands behind the penalties and pools archive rows.
        send(b, SendInviteService("attesa@example.org"), Host::main, {});
        return check(b, WaitingInvitesService{}, accepted());
    });
    add("accepted invites", [](SampleBackend& b) { return check(b, AcceptedInvitesService{}, accepted()); });
    add("invite deleted", [](SampleBackend& b) {
        const auto sent = json::parse(send(b, SendInviteService("via@example.org"), Host::main, {}).body);
        return check(b, DeleteInviteService(sent["data"].value("id", 0)), accepted());
    });
    add("invite codes have ten characters", [](SampleBackend& b) {
        const auto sent = json::parse(send(b, SendInviteService("entra@example.org"), Host::main, {}).body);
        // The code comes from a fresh invite and is then used to join, so the row shows both its
        // length and that it opens the league it was issued for.
        const auto code = sent["data"].value("codice", "");
        if (code.size() != 10) return "the invite code \"" + code + "\" has not 10 characters";
        return check(b, EnterLeagueCodeService(code), accepted());
    });
    add("join the open league by its code", [](SampleBackend&) {
        // The parameter is left unnamed and a local back-end takes its place. Requests made to it
        // do not appear in the shared server's log, so the test that looks for unreached routes
        // cannot count the rows built this way; for them it depends on the sibling rows that use
        // the shared back-end.
        SampleBackend b;
        return check(b, EnterLeagueCodeService("APERTA0011"), accepted());
    });
    add("join by a wrong code",
        [](SampleBackend& b) { return check(b, EnterLeagueCodeService("ZZZZZZZZZZ"), refused("Codice d'invito non valido")); });
    // Each entry into the open league on a back-end of its own: the league has one free seat.
    add("join by passphrase", [](SampleBackend&) {
        SampleBackend b;
        return check(b,
                     EnterLeaguePassphraseService(EnterLeaguePassphraseService::joinEndpoint, http::HTTPMethod::post,
                                                  EnterLeaguePassphraseRequest{"fantacalcio", "Lega Aperta"}),
                     accepted());
    });
    add("join by a wrong passphrase", [](SampleBackend& b) {
        // The league name is right and only the passphrase is wrong. A refusal takes no seat, so
        // this row can use the shared back-end, and it is the row through which a join by
        // passphrase shows up in that back-end's request log.
        return check(b,
                     EnterLeaguePassphraseService(EnterLeaguePassphraseService::joinEndpoint, http::HTTPMethod::post,
                                                  EnterLeaguePassphraseRequest{"sbagliata", "Lega Aperta"}),
                     refused("Parola d'ordine non corretta"));
    });
    add("public leagues", [](SampleBackend& b) {
        LeaguesShowcaseListService service;
        service.update(1, 10, LeaguesShowcaseListBodyRequest{});
        return check(b, service, accepted());
    });
    add("public league joined", [](SampleBackend&) {
        SampleBackend b;
        LeaguesShowcaseListService list;
        list.update(1, 10, LeaguesShowcaseListBodyRequest{});
        const auto page = json::parse(send(b, list, Host::main, {}).body);
        for (const auto& league : page["data"]["drovo"]) {
            // A league is joined only while nI is below nP: 7 against 8 is tried, 8 against 8 is
            // skipped. If both fields are missing, 0 against 0 counts as full and is skipped as
            // well.
            if (league.value("nI", 0) >= league.value("nP", 0)) continue;
            return check(b,
                         EnterOpenLeagueService(EnterOpenLeagueService::joinEndpoint, http::HTTPMethod::post,
                                                EnterOpenLeagueRequest{league.value("idL", 0), league.value("n", "")}),
                         accepted());
        }
        return std::string("no public league with a free place");
    });
    add("public league full", [](SampleBackend& b) {
        LeaguesShowcaseListService list;
        list.update(1, 10, LeaguesShowcaseListBodyRequest{});
        const auto page = json::parse(send(b, list, Host::main, {}).body);
        for (const auto& league : page["data"]["drovo"]) {
            // The exact opposite of the test in the row before, so each league is a candidate for
            // one of the two rows. The first full league is asked and ends the loop; if there is
            // none, the row fails with its own message and does not pass without a request.
            if (league.value("nI", 0) < league.value("nP", 0)) continue;
            return check(b,
                         EnterOpenLeagueService(EnterOpenLeagueService::joinEndpoint, http::HTTPMethod::post,
                                                EnterOpenLeagueRequest{league.value("idL", 0), league.value("n", "")}),
                         refused("La lega è al completo"));
        }
        return std::string("no full public league");
    });
    // The name belongs to an existing league and the check is still accepted: a taken name is an
    // ordinary answer here. Creating a league under it is what gets refused, three rows down.
    add("league name check", [](SampleBackend& b) { return check(b, FindLeagueService("Lega Demo"), accepted()); });
    add("league passphrase set", [](SampleBackend& b) {
        PassphraseCreateService service;
        service.body = PassphraseCreateRequest{"segreta", "Lega Demo", true};
        return check(b, service, accepted());
    });
    add("private league created", [](SampleBackend& b) {
        CreateLeagueService service;
        service.body = CreateLeagueFormModel{"Lega Nuova", 1,     500,   {25, 3, 8, 8, 6}, "Nuova FC", "Mario", "Rossi",
                                             "Mario",      false, false, std::nullopt};
        service.query = CreateLeagueQueryRequest{true};
        // The early return keeps a failed creation from being reported as a missing league by the
        // second check.
        if (auto failure = check(b, service, accepted()); !failure.empty()) return failure;
        // The new league answers with its token, in its set-up.
        return check(b, LeagueProfileService{}, accepted(), Host::main, Caller{"token-101"});
    });
    add("league created with a taken name", [](SampleBackend& b) {
        CreateLeagueService service;
        // The form differs from the accepted one only in the league's name, so the name is the one
        // thing that can cause the refusal.
        service.body = CreateLeagueFormModel{"Lega Demo", 1,     500,   {25, 3, 8, 8, 6}, "Nuova FC", "Mario", "Rossi",
                                             "Mario",     false, false, std::nullopt};
        service.query = CreateLeagueQueryRequest{true};
        return check(b, service, refused("Esiste già una lega con questo nome"));
    });
    add("places by term", [](SampleBackend& b) {
        PlacesService service;
        service.body = PlacesByTermRequest{"Roma"};
        return check(b, service, accepted());
    });
    add("place of a position", [](SampleBackend& b) {
        PlacesService service;
        // The search type and the kind of body belong together: the term search of the row before
        // leaves the type at its default, while a coordinate needs the location type. Changing one
        // without the other would pair a body with the wrong search.
        service.searchType = PlacesService::SearchType::location;
        service.body = ui::LocationCoordinate2D{41.89, 12.48};
        return check(b, service, accepted());
    });

    // Competitions and their administration.
    add("competition detail", [](SampleBackend& b) { return check(b, CompetitionDetailService(101, "token-7"), accepted()); });
    add("competition of another league", [](SampleBackend& b) {
        // Competition 103 is asked with the token of league 7. The refusal shows that the league
        // is checked along with the competition's id.
        return check(b, CompetitionDetailService(103, "token-7"), refused("Competizione non trovata in questa lega"));
    });
    add("battle royale rounds",
        [](SampleBackend& b) { return check(b, CompetitionBattleRoyaleService(102, "token-7"), accepted()); });
    add("competition enabled",
        [](SampleBackend& b) { return check(b, CompetitionEnableService(CompetitionDeleteRequest{102}), accepted()); });
    add("competition deleted",
        [](SampleBackend& b) { return check(b, CompetitionDeleteService(CompetitionDeleteRequest{102}), accepted()); });
    add("competition reset",
        [](SampleBackend& b) { return check(b, CompetitionResetService(CompetitionResetRequest{101}), accepted()); });
    add("competition order",
        [](SampleBackend& b) { return check(b, CompetitionSortService(CompetitionSortRequest{"102;101"}), accepted()); });
    add("penalty assigned", [](SampleBackend& b) {
        return check(b, PenaltiesAddService(PenaltiesAddRequest::make(71, 101, -2, "Ritardo")), accepted());
    });
    add("extra points assigned", [](SampleBackend& b) {
        // Same service as for the penalty; only the sign tells them apart, -2 for a deduction and
        // 3 for extra points.
        return check(b, PenaltiesAddService(PenaltiesAddRequest::make(72, 101, 3, "Fair play")), accepted());
    });
    add("penalties listed", [](SampleBackend& b) {
        send(b, PenaltiesAddService(PenaltiesAddRequest::make(73, 101, 1, "Premio")), Host::main, {});
        return check(b, PenaltiesListService(PenaltiesListRequest{101}), accepted());
    });
    add("calculation days", [](SampleBackend& b) { return check(b, CalculusDaysService(CalculusDaysRequest{101}), accepted()); });
    add("calculation modules", [](SampleBackend& b) {
        return check(b, CalculusModulesService(CalculusModulesRequest{101, 1}), accepted());
    });
    add("calculation", [](SampleBackend& b) {
        RequestCalculusRequest body;
        body.competitionIdentifier = 101;
        body.leagueDay = 1;
        return check(b, RequestCalculusService(body), accepted());
    });
    add("calculation cancelled", [](SampleBackend& b) {
        // Follows the calculation of the same competition and day, so there is a requested
        // calculation to cancel.
        return check(b, CalculusCancelService(CalculusCancelRequest{101, 1}), accepted());
    });
    add("honours seasons", [](SampleBackend& b) { return check(b, HonoursListSeasonsService{}, accepted()); });
    add("honours competition", [](SampleBackend& b) {
        // The ids are taken from the seasons the back-end lists, the first season and its first
        // competition. The row thus keeps working if the sample data is renumbered, as long as the
        // first season holds a competition.
        const auto seasons = json::parse(send(b, HonoursListSeasonsService{}, Host::main, {}).body);
        const auto& first = seasons["data"][0];
        HonoursListCompetitionService service;
        service.query = HonoursListCompetitionRequest{first.value("id", 0), first["comp"][0].value("id", 0)};
        return check(b, service, accepted());
    });
    add("honours roll", [](SampleBackend& b) { return check(b, HonoursListPalmaresService{}, accepted()); });

    // Line-ups and simulations.
    add("line-up shown", [](SampleBackend& b) {
        return check(
            b, ViewFormationService(SetLineupGetRequest{"101", 70, std::nullopt}, http::CachePolicy::useProtocolCachePolicy),
            accepted());
    });
    add("line-up saved",
        [](SampleBackend& b) { return check(b, SaveFormationService(currentLineup(b, false), false), accepted()); });
    add("line-up saved by the administrator",
        [](SampleBackend& b) { return check(b, SaveFormationService(currentLineup(b, true), true), accepted()); });
    add("line-up states", [](SampleBackend& b) {
        return check(b, SetLineupAdminStatusService(SetLineupAdminStatusServiceRequest{101, 1}), accepted());
    });
    add("uncalculated matchdays", [](SampleBackend& b) {
        return check(b, SetLineupUncalculatedDaysService(SetLineupUncalculatedDaysRequest{101}), accepted());
    });
    add("live line-ups", [](SampleBackend& b) {
        return check(b, FormationService(FormationRequest{"101", std::nullopt}, true), accepted());
    });
    add("what-if simulation", [](SampleBackend& b) {
        // The current projection, then the simulator's request with one grade raised.
        ProjectionsInfoResultService current(http::HTTPMethod::get, std::nullopt, 101, 1);
        if (auto failure = check(b, current, accepted()); !failure.empty()) return failure;
        // check returns only a verdict, so the projection has to be requested a second time to get
        // at its content. The early return before it guarantees that such a reply decodes, which
        // value() relies on.
        auto result = current.decodeResponse(send(b, current, Host::main, {}).body).value().data;
        if (!result || result->teams.size() < 2) return std::string("no match in the projection");
        ProjectionsInfoResult body;
        for (std::size_t i = 0; i < 2; ++i) {
            auto team = result->teams[i];
            // The total is cleared in the copy that is sent, so a correct total in the answer must
            // have been computed from the players and cannot be an echo of the request.
            team.totalPoints = 0;
            // A player's answered rank is the grade he scores, his bonus total counted; the
            // simulator sends the grade and the bonus total apart.
            for (auto& player : team.players)
                if (player.rank < 55) player.rank -= player.totBM;
            body.teams.push_back(team);
        }
        // Read from the untouched result, since the copies in body have their totals set to 0.
        const double before = result->teams[0].totalPoints;
        // Raising one grade by 10 must raise the total by exactly 10, which holds only if the
        // first player's grade counts in his team's total.
        body.teams[0].players[0].rank += 10;
        ProjectionsInfoResultService simulation;
        simulation.update(101, 1, body);
        if (auto failure = check(b, simulation, accepted()); !failure.empty()) return failure;
        auto simulated = simulation.decodeResponse(send(b, simulation, Host::main, {}).body).value().data;
        if (!simulated || simulated->teams.size() != 2 || simulated->teams[0].players.empty())
            return std::string("the simulation lost its teams");
        // The expected total is rounded to one decimal to drop the residue of floating-point
        // addition before an exact comparison. With a total of 72.5 before, (72.5 + 10) * 10 gives
        // 825, which rounds to 825 and divides back to 82.5.
        if (simulated->teams[0].totalPoints != std::round((before + 10) * 10) / 10)
            return "the simulated total " + std::to_string(simulated->teams[0].totalPoints) + " is not the grades' sum";
        return std::string();
    });
    add("Velandra simulation", [velandra](SampleBackend& b) {
        // The line-ups are built from the rosters of league 9, read as the caller of that league.
        // The caller is captured by value because this function has returned by the time the row
        // runs.
        const auto teams = json::parse(send(b, LeagueTeamsService(9, "token-9"), Host::main, velandra).body);
        VelandraSimulatorRequest body;
        for (int id : {90, 91}) {
            VelandraSimulatorTeam team;
            team.id = id;
            team.initialModule = "343";
            team.finalModule = "343";
            for (const auto& t : teams["data"])
                if (t.value("id", 0) == id)
                    for (const auto& p : t.value("rosa", json::array())) {
                        // Eleven players make a side, so the first eleven of the roster are taken.
                        // The break leaves only the roster loop; the search through the teams goes
                        // on, but no other team has the same id.
                        if (team.players.size() == 11) break;
                        VelandraSimulatorPlayer player;
                        // A roster entry may be an object with an id or the bare id itself, and
                        // both forms are accepted.
                        player.id = p.is_object() ? p.value("id", 0) : p.get<std::int64_t>();
                        // The rank is the position in the line-up, counted before the player is
                        // added: the first gets 1, the eleventh 11.
                        player.rank = static_cast<std::int64_t>(team.players.size()) + 1;
                        team.players.push_back(player);
                    }
            body.teams.push_back(team);
        }
        return check(b, VelandraSimulatorService(VelandraSimulatorService::simulatorEndpoint, http::HTTPMethod::post, body),
                     accepted(), Host::main, velandra);
    });
    add("Velandra simulation in a classic league", [](SampleBackend& b) {
        // Sent by the default caller with an empty body, so the refusal has to be about the
        // league, whatever the body lacks.
        return check(b,
                     VelandraSimulatorService(VelandraSimulatorService::simulatorEndpoint, http::HTTPMethod::post,
                                              VelandraSimulatorRequest{}),
                     refused("Il simulatore è solo per le leghe Velandra"));
    });

    // Statistics and the pools.
    add("players", [](SampleBackend& b) { return check(b, PlayersService{}, accepted(), Host::main, signedOut()); });
    add("team statistics",
        [](SampleBackend& b) { return check(b, StatisticsPlayersService(StatisticsPlayersRequest{70}), accepted()); });
    add("top team",
        [](SampleBackend& b) { return check(b, StatisticsTopTeamService(StatisticsTopTeamRequest{70}), accepted()); });
    add("head to head", [](SampleBackend& b) {
        return check(b, StatisticsComparisonService(StatisticsComparisonRequest{70, 71, 101}), accepted());
    });
    add("pool played", [](SampleBackend& b) { return check(b, BetPlayService(BetPlayRequest{101, 1, "1X2"}), accepted()); });
    add("pools archive", [](SampleBackend& b) {
        // The pool is played here again and the answer is ignored: the row only needs an entry in
        // the archive, whether this request or the row before created it.
        send(b, BetPlayService(BetPlayRequest{101, 1, "1X2"}), Host::main, {});
        return check(b, BetArchiveService(BetArchiveRequest{101}), accepted());
    });

    // The notice board, documents, the inbox and the activity log.
    add("notices", [](SampleBackend& b) { return check(b, CommunicationListService(""), accepted()); });
    add("notice posted", [](SampleBackend& b) {
        CommunicationCreateRequest body;
        body.leagueId = 7;
        body.title = "Avviso";
        body.text = "Testo";
        body.description = "Testo";
        body.userId = 1;
        return check(b, CommunicationCreateService(body), accepted());
    });
    add("notice deleted", [](SampleBackend& b) {
        // A notice is identified by its date when it is deleted, so the date of the first listed
        // one is looked up. With an empty board a fixed date is used, and the request is sent all
        // the same.
        const auto list = json::parse(send(b, CommunicationListService(""), Host::main, {}).body);
        const auto& notices = list["data"].value("coms", json::array());
        const std::string date = notices.empty() ? std::string("2024-01-01 10:00:00") : notices[0].value("data", "");
        return check(b, CommunicationDeleteService(date), accepted());
    });
    add("documents", [](SampleBackend& b) { return check(b, DocumentsService(""), accepted()); });
    add("document uploaded", [](SampleBackend& b) {
        // The application's upload: the file and the fields as a form.
        const auto file = std::filesystem::temp_directory_path() / "contract-regole.pdf";
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // file is therefore complete on disk when formData() reads it.
        std::ofstream(file) << "%PDF-1.4\n";
        DocumentCreateService service(DocumentCreateRequest{7, "Regolamento", "Le regole", "regole", "pdf", file.string()});
        auto parts = service.formData();
        // Removed right after the parts are built and before any return, so no failure leaves it
        // behind. The form is encoded only later, so the parts have to hold the content themselves
        // by now.
        std::filesystem::remove(file);
        if (parts.isFailure()) return "the form does not build: " + errorDescription(parts.error());
        const auto form = NetworkPipeline::multipartForm(parts.value(), std::nullopt);
        const auto bytes = form.encode();
        httplib::Client client("127.0.0.1", b.server().port());
        httplib::Headers headers{
            {"app_key", SampleBackend::apiKey}, {"user_token", demoSessionToken(b)}, {"lega_token", "token-7"}};
        // The document goes out with PUT, unlike the logo, which is posted. The rest follows the
        // same path: the service's form, encoded by NetworkPipeline, and the service's own
        // decoding.
        auto reply = client.Put("/" + service.path(), headers, std::string(bytes.begin(), bytes.end()), form.contentType());
        if (!reply) return std::string("no reply");
        auto decoded = service.decodeResponse(reply->body);
        if (decoded.isFailure()) return "does not decode: " + errorDescription(decoded.error());
        if (auto error = decoded.value().error()) return "refused: " + error->domain();
        // An accepted upload is not enough: the document has to appear in the list under the title
        // and the attachment name that were sent.
        const auto list = json::parse(send(b, DocumentsService(""), Host::main, {}).body);
        for (const auto& doc : list["data"].value("docs", json::array()))
            if (doc.value("titolo", "") == "Regolamento" && doc.value("nome_allegato", "") == "regole") {
                // Its link downloads the very bytes uploaded.
                const auto link = doc.value("link", "");
                // The link is cut down to its path from "/docs/" on, because the client is already
                // bound to the local server and port; the host named in the link plays no part.
                const auto path = link.substr(link.find("/docs/"));
                auto file = client.Get(path);
                if (!file || file->status != 200 || file->body != "%PDF-1.4\n")
                    return "the link " + link + " does not download it";
                return std::string();
            }
        return std::string("the uploaded document is not listed");
    });
    add("document deleted", [](SampleBackend& b) {
        const auto list = json::parse(send(b, DocumentsService(""), Host::main, {}).body);
        const auto& docs = list["data"].value("docs", json::array());
        // Unlike the notice row, this one fails if there is nothing to delete. The upload row
        // ahead of it leaves a document in the list.
        if (docs.empty()) return std::string("no document to delete");
        Document document;
        // Date, attachment name and format are all the row fills in, so they are what the deletion
        // has to identify the document by.
        document.date = docs[0].value("data", "");
        document.attachmentName = docs[0].value("nome_allegato", "");
        fromRaw(docs[0].value("formato", std::string("pdf")), document.format);
        return check(b, DocumentDeleteService(document), accepted());
    });
    add("inbox count", [](SampleBackend& b) { return check(b, AnnouncementsCenterCountService{}, accepted()); });
    add("inbox", [](SampleBackend& b) { return check(b, AnnouncementsCenterListService{}, accepted()); });
    add("inbox message read", [](SampleBackend& b) {
        const auto list = json::parse(send(b, AnnouncementsCenterListService{}, Host::main, {}).body);
        // With an empty inbox the key is an empty string, and the route is still asked. The row
        // stands ahead of the one that marks everything as read, which would leave no unread
        // message for it.
        const auto key = list["data"].empty() ? std::string() : list["data"][0].value("Key", "");
        return check(b, AnnouncementsCenterMarkAsReadService(AnnouncementsCenterMarkAsReadRequest{key}), accepted());
    });
    add("inbox all read", [](SampleBackend& b) { return check(b, AnnouncementsCenterMarkAllAsReadService{}, accepted()); });
    add("inbox settings", [](SampleBackend& b) {
        AnnouncementsCenterSettingsService service;
        if (auto failure = check(b, service, accepted()); !failure.empty()) return failure;
        // The payload travels as received; the screen reads it with its own reader.
        auto reply = service.decodeResponse(send(b, service, Host::main, {}).body);
        auto settings = decodeAnnouncementsCenterSettings(*reply.value().data);
        return settings.isSuccess() ? std::string() : "the settings do not read: " + errorDescription(settings.error());
    });
    add("inbox settings saved", [](SampleBackend& b) {
        fnd::Value::Object change;
        for (const char* key : {"AdminLega", "KX", "SupLega", "Squadra", "Lega", "Reminder"})
            change.emplace(key, fnd::Value(std::string(key) == "KX" ? 0 : 1));
        if (auto failure = check(b, AnnouncementsCenterSettingsChangeService(change), accepted()); !failure.empty())
            return failure;
        const auto reply = AnnouncementsCenterSettingsService{}.decodeResponse(
            send(b, AnnouncementsCenterSettingsService{}, Host::main, {}).body);
        auto settings = decodeAnnouncementsCenterSettings(*reply.value().data);
        if (settings.isFailure()) return "the settings do not read: " + errorDescription(settings.error());
        for (const auto& setting : settings.value().settings)
            if (setting.status == (setting.type == AnnouncementsCenterSettingsType::zv))
                return std::string("a saved setting did not stay");
        return std::string();
    });
    add("activity log", [](SampleBackend& b) { return check(b, AdminLogService{}, accepted()); });
    add("push topics",
        [](SampleBackend& b) { return check(b, NotificationInfoService(NotificationInfoRequest{"push-token"}), accepted()); });
    return rows;
}

// The fixture holds nothing, so each test creates its own back-end and none of them sees the
// changes made by the other.
class MainContractTest : public ::testing::Test {};

// One back-end serves the whole table, in table order. A failed row does not stop the loop, since
// EXPECT_EQ goes on to the next; its text is printed as the value that differs from the empty
// string, and SCOPED_TRACE adds the row's name to failures raised inside run as well.
TEST_F(MainContractTest, EveryRouteAnswersWhatTheApplicationReads) {
    SampleBackend backend;
    for (const auto& row : mainRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.run(backend), "") << row.name;
    }
}

TEST_F(MainContractTest, TheTableReachesEveryMainRoute) {
    SampleBackend backend;
    // The returned texts are ignored on purpose: whether a row passes is the other test's concern,
    // and here only the requests it leaves in the server's log count.
    for (const auto& row : mainRows()) row.run(backend);
    std::set<std::string> reached;
    // The logged path loses its leading slash and then its query, so "/v1_utente/profilo?x=1"
    // becomes "v1_utente/profilo", the form mainPaths() uses. The method is not compared: a route
    // counts as reached whether it was read or written.
    for (const auto& request : backend.server().requests()) reached.insert(routeOf(request.path.substr(1)));
    // The comparison goes one way. A route without a row fails and names itself, so a new main
    // route needs a row above; a request to a path outside the list is not reported.
    for (const auto& path : backend.mainPaths()) EXPECT_TRUE(reached.count(path)) << "no row asks " << path;
}

} // namespace
} // namespace drovo::test
