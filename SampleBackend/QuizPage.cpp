/*
 * Builds the quiz page and the leaderboard page as complete HTML texts, and holds the questions,
 * the check of an answer and the table of players. Both pages share a style and a script that
 * stores the token and calls the page's own firstPayload on the first payload only, so each page
 * has to define that function. The quiz page posts each answer with the token to the service's
 * answers path and moves on to the leaderboard page, which fetches its rows from the service. The
 * questions sent to the browser and those used by the check come from one list, so a position
 * means the same on both sides.
 */
#include "SampleBackend/QuizPage.hpp"

#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/QuizRoutes.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/SitePages.hpp"

namespace drovo::sample {

namespace quiz_page_detail {

// Styles both pages share: the quiz's sponsorship colours.
constexpr const char* quizPageStyle = R"CSS(
html { background-color: #1E3A8A; }
body { margin: 0; background-color: #1E3A8A; color: #FFFFFF; font-family: Lato, sans-serif; }
.band { padding: 20px 16px; }
h1 { font-size: 22px; margin: 0 0 6px 0; }
.hello { font-size: 15px; color: #C7D2FE; margin: 0 0 12px 0; }
.step { font-size: 13px; color: #C7D2FE; margin: 18px 0 6px 0; }
.question { font-size: 21px; font-weight: bold; margin: 0 0 18px 0; }
.answer { background-color: #FFFFFF; color: #1E3A8A; font-size: 17px; font-weight: bold; padding: 14px 16px; margin: 0 0 10px 0; }
.primary { background-color: #C827F2; color: #FFFFFF; font-size: 17px; font-weight: bold; padding: 14px 16px; margin: 16px 0 0 0; text-align: center; }
.secondary { border: 2px solid #FFFFFF; color: #FFFFFF; font-size: 17px; padding: 12px 16px; margin: 12px 0 0 0; text-align: center; }
.row { font-size: 16px; padding: 10px 0; border-bottom: 1px solid #3B5BB5; }
.me { color: #FDE68A; font-weight: bold; }
.leave { color: #C7D2FE; font-size: 15px; padding: 12px 0; margin: 20px 0 0 0; text-align: center; text-decoration: underline; }
)CSS";

// What both pages do with the library: messages under "message", the
// payload shown as the user's name.
constexpr const char* quizPageBridge = R"JS(
const bridge = (name, message) => {
  const handler = window.webkit && window.webkit.messageHandlers[name];
  if (handler) handler.postMessage({message: message || {}});
};
let user = null;
let token = '';
let payloads = 0;
function fromClientSetPayload(jwt, userText, appKey, policies, showDialog) {
  payloads++;
  token = jwt || '';
  try { user = userText ? JSON.parse(userText) : null; } catch (e) { user = null; }
  const name = (user && (user.username || user.first_name)) || 'giocatore';
  document.getElementById('hello').textContent = 'Ciao ' + name + '!';
  if (payloads === 1) firstPayload(policies);
}
function fromClientSetPayloadWithQuiz(jwt, userText, appKey, policies, a, b) { fromClientSetPayload(jwt, userText, appKey, policies, b === undefined ? a : b); }
const fromClientSetPayloadWithQuizFullscreen = fromClientSetPayloadWithQuiz;
function onAppStatusChanged(inForeground) { console.log('quiz in primo piano: ' + inForeground); }
const reportHeight = () => bridge('updateHeight', {height: 560, force: true});
const make = (tag, cls, text) => { const e = document.createElement(tag); e.className = cls; e.textContent = text; return e; };
)JS";

struct QuizQuestion {
    const char* text;
    std::vector<const char*> answers;
    // Position in answers, counted from 0: for the question on the points of a win, 1 means "Tre".
    // It must stay below the number of answers, or no answer to the question is ever right.
    int right;
};

const std::vector<QuizQuestion>& quizPageQuestions() {
    // Built on the first call and kept for the life of the program, which is why a reference can
    // be returned. The position in this list is the question's number in the page, in the posted
    // answer and in the stored answers, so reordering it changes what answers already kept refer
    // to.
    static const std::vector<QuizQuestion> questions{
        {"Quale squadra ha vinto la Serie A 2000/01?", {"Roma", "Juventus", "Lazio"}, 0},
        {"Quanti punti vale una vittoria in campionato?", {"Due", "Tre", "Quattro"}, 1},
        {"Chi gioca le partite in casa allo stadio Maradona?", {"Salernitana", "Napoli", "Lecce"}, 1},
        {"Quante squadre partecipano alla Serie A?", {"Diciotto", "Venti", "Ventidue"}, 1},
    };
    return questions;
}

// The values known only here are written into the script as constants, after the shared part and
// before the code that uses them. The title goes into the markup escaped, the other values go in
// as JSON, which JavaScript reads as literals.
std::string quizPageMarkup(const QuizService::Quiz& quiz, const std::string& cta) {
    nlohmann::json questions = nlohmann::json::array();
    // The page gets the right positions so that it can count its own score for the closing screen.
    // The leaderboard's points don't depend on that count: they come from the service's own check
    // of each posted answer.
    for (const auto& q : quizPageQuestions()) questions.push_back({{"text", q.text}, {"answers", q.answers}, {"right", q.right}});
    // The upload policy the page hands the library for its contest.
    const nlohmann::json policy{{"url", "https://uploads.example.invalid/quiz"},
                                {"contest_id", 77},
                                {"fields",
                                 {{"bucket", "drovo-quiz"},
                                  {"X-Amz-Algorithm", "AWS4-HMAC-SHA256"},
                                  {"X-Amz-Credential", "demo/20240101/eu-south-1/s3/aws4_request"},
                                  {"X-Amz-Date", "20240101T000000Z"},
                                  {"Policy", "ZGVtbw=="},
                                  {"X-Amz-Signature", "00"}}}};
    // Inside a script element nothing may close it.
    auto scriptSafe = [](std::string json) {
        // A "</script>" inside a text would end the element early, so it becomes "<\/script>",
        // which a JavaScript string reads as the same characters. The search can go on from the
        // same position because the replaced text no longer matches.
        for (std::size_t at = json.find("</"); at != std::string::npos; at = json.find("</", at)) json.replace(at, 2, "<\\/");
        return json;
    };
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + siteEscaped(quiz.title) +
                       "</title><style>" + quizPageStyle + "</style></head><body><div class=\"band\"><h1>" +
                       siteEscaped(quiz.title) + "</h1><p class=\"hello\" id=\"hello\">Caricamento del quiz</p>" +
                       "<div id=\"stage\"></div><div class=\"leave\" id=\"leave\">Esci dal quiz</div></div><script>" +
                       quizPageBridge;
    page += "const QUESTIONS = " + scriptSafe(questions.dump()) + ";\n";
    // Dumped twice on purpose: the inner dump gives the JSON text, the outer one quotes it as a
    // string. POLICY is therefore a string in the page, as in "{\"contest_id\":77}", and reaches
    // the library as text, not as an object.
    page += "const POLICY = " + scriptSafe(nlohmann::json(policy.dump()).dump()) + ";\n";
    // The button's text comes from the page's query; without one, or with an empty one, the
    // default is used.
    page += "const CTA = " + scriptSafe(nlohmann::json(cta.empty() ? std::string("Gioca il quiz") : cta).dump()) + ";\n";
    page += "const LEADERBOARD = " +
            nlohmann::json(std::string("/") + QuizService::webFolder + "/leaderboards?quiz=" + std::to_string(quiz.id)).dump() +
            ";\n";
    page += "const QUIZ = " + std::to_string(quiz.id) + ";\n";
    page += "const ANSWERS = " + nlohmann::json(std::string("/") + QuizService::apiFolder + "/api/answers").dump() + ";\n";
    // Control runs from load, which announces the page, to firstPayload, which shows the start,
    // then once through showQuestion and answer per question, then to finish. Every post is kept
    // in sent with its failure turned into null, so the leaderboard button waits for all of them
    // to settle but is not blocked by one that failed. The token is read at the moment of each
    // post, so a later payload's token is used from then on.
    page += R"JS(
const stage = document.getElementById('stage');
// The quiz can be left at any step, before its end too: the library closes its screen.
document.getElementById('leave').addEventListener('click', () => bridge('closeHandler'));
let step = 0;
let right = 0;
// Each answer goes to the service, which keeps the user's points; the
// leaderboard opens once all of them are in.
const sent = [];
function firstPayload(policies) {
  bridge('authenticatedHandler');
  if (!policies) bridge('contestPoliciesHandler', {policies: POLICY});
  showStart();
}
function showStart() {
  stage.innerHTML = '';
  stage.appendChild(make('p', 'step', QUESTIONS.length + ' domande sulla Serie A, una alla volta'));
  const go = make('div', 'primary', CTA);
  go.addEventListener('click', () => { bridge('CTAPregameClickedHandler'); showQuestion(); });
  stage.appendChild(go);
  reportHeight();
}
function showQuestion() {
  const q = QUESTIONS[step];
  stage.innerHTML = '';
  stage.appendChild(make('p', 'step', 'Domanda ' + (step + 1) + ' di ' + QUESTIONS.length));
  stage.appendChild(make('p', 'question', q.text));
  q.answers.forEach((text, i) => {
    const b = make('div', 'answer', text);
    b.addEventListener('click', () => answer(i));
    stage.appendChild(b);
  });
  reportHeight();
}
function answer(i) {
  const q = QUESTIONS[step];
  if (i === q.right) right++;
  bridge('quizMessageHandler', {question: step + 1, answer: q.answers[i], correct: i === q.right});
  sent.push(fetch(ANSWERS, {method: 'POST', headers: {'Authorization': 'Bearer ' + token, 'Content-Type': 'application/json'},
                            body: JSON.stringify({quiz: QUIZ, question: step, answer: i})}).catch(() => null));
  step++;
  if (step < QUESTIONS.length) showQuestion(); else finish();
}
function finish() {
  stage.innerHTML = '';
  stage.appendChild(make('p', 'question', 'Quiz finito!'));
  stage.appendChild(make('p', 'step', 'Risposte giuste: ' + right + ' su ' + QUESTIONS.length));
  bridge('endQuizMessageHandler', {score: right});
  const board = make('div', 'primary', 'Classifica');
  board.addEventListener('click', () => {
    bridge('CTAClickedHandler');
    Promise.all(sent).then(() => { location.href = LEADERBOARD; });
  });
  stage.appendChild(board);
  const close = make('div', 'secondary', 'Chiudi');
  close.addEventListener('click', () => bridge('closeHandler'));
  stage.appendChild(close);
  reportHeight();
}
window.addEventListener('load', () => {
  bridge('updateColorsHandler', {topColor: '#1E3A8A', bottomColor: '#1E3A8A'});
  bridge('firstCallHandler');
  reportHeight();
});
</script></body></html>)JS";
    return page;
}

// The quiz's number is only passed on to the fetch address here; whether the service knows it
// shows when the rows are asked for.
std::string quizLeaderboardMarkup(std::int64_t quiz) {
    std::string page =
        std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Classifica</title><style>") + quizPageStyle +
        "</style></head><body><div class=\"band\"><h1>Classifica</h1><p class=\"hello\" id=\"hello\">Caricamento</p>" +
        "<div id=\"rows\"></div></div><script>" + quizPageBridge;
    page += "const BOARD = " +
            nlohmann::json(std::string("/") + QuizService::apiFolder + "/api/leaderboard?quiz=" + std::to_string(quiz)).dump() +
            ";\n";
    // Nothing is fetched until the library delivers its first payload, since the request needs the
    // token. Rows are numbered by their place in the reply, so the order made by quizLeaderboard
    // is the one shown, and names are set as text content, so markup in a name appears as plain
    // characters.
    page += R"JS(
// The service's table of the quiz, the user's row marked.
function firstPayload() {
  const list = document.getElementById('rows');
  const show = (rows) => {
    list.innerHTML = '';
    rows.forEach((row, i) => {
      list.appendChild(make('div', row.me ? 'row me' : 'row', (i + 1) + '. ' + row.name + ' - ' + row.points + ' punti'));
    });
    const close = make('div', 'secondary', 'Chiudi');
    close.addEventListener('click', () => bridge('closeHandler'));
    list.appendChild(close);
    reportHeight();
  };
  fetch(BOARD, {headers: {'Authorization': 'Bearer ' + token}})
    .then((reply) => (reply.ok ? reply.json() : Promise.reject(reply.status)))
    .then(show)
    .catch(() => { list.innerHTML = ''; list.appendChild(make('p', 'step', 'Classifica non disponibile')); show([]); });
}
</script></body></html>)JS";
    return page;
}

} // namespace quiz_page_detail

// None and false differ for the caller: false is a wrong answer that gets stored, none is refused.
// With four questions, question 1 gives true for answer 1 and false for answer 0, while question 4
// gives none.
std::optional<bool> quizAnswerIsRight(int question, int answer) {
    const auto& questions = quiz_page_detail::quizPageQuestions();
    // Must come before the indexing below, which does no range check of its own.
    if (question < 0 || static_cast<std::size_t>(question) >= questions.size()) return std::nullopt;
    const auto& q = questions[static_cast<std::size_t>(question)];
    if (answer < 0 || static_cast<std::size_t>(answer) >= q.answers.size()) return std::nullopt;
    return answer == q.right;
}

nlohmann::json quizLeaderboard(const std::string& name, int points) {
    // The other players of the evening, best first; the user after those
    // with as many points.
    std::vector<std::pair<std::string, int>> others{{"Marta R.", 4}, {"Luca B.", 3}, {"Giorgio P.", 2}};
    nlohmann::json rows = nlohmann::json::array();
    bool placed = false;
    for (const auto& [other, score] : others) {
        // The user goes in just before the first player with fewer points, which needs the list
        // above sorted best first. With 3 points that is before Giorgio P., so after Marta R. and
        // Luca B.; the flag keeps the user from being added again further down.
        if (!placed && points > score) {
            rows.push_back({{"name", name}, {"points", points}, {"me", true}});
            placed = true;
        }
        rows.push_back({{"name", other}, {"points", score}, {"me", false}});
    }
    // Reached with 2 points or fewer, when no player scored below the user, who then closes the
    // table.
    if (!placed) rows.push_back({{"name", name}, {"points", points}, {"me", true}});
    return rows;
}

std::optional<test::Route> answerQuizPage(const test::RecordedRequest& request, const std::string& path,
                                          std::int64_t firstQuizStart) {
    using namespace quiz_page_detail;
    const std::string web = QuizService::webFolder;
    if (path == web + "/leaderboards") {
        // The query is parsed into a temporary, so the value is taken as a copy that outlives it.
        const auto quiz = parseQuery(request.query)["quiz"];
        // Twelve digits at most keep std::stoll well inside 64 bits, so it cannot throw here. A
        // number that is missing or malformed falls back to the quiz of the moment, whereas the
        // service's own table request answers 404 to it.
        const std::int64_t id = quiz.empty() || quiz.find_first_not_of("0123456789") != std::string::npos || quiz.size() > 12
                                    ? QuizService::nextQuiz(clockOf(request), firstQuizStart).id
                                    : std::stoll(quiz);
        return test::Route(200, {}, quizLeaderboardMarkup(id), "text/html; charset=utf-8");
    }
    // The text after "/quiz/" is not read: whatever number the path names, the page shows the quiz
    // the clock gives.
    if (path == web || path == web + "/" || path.rfind(web + "/quiz/", 0) == 0) {
        const auto quiz = QuizService::nextQuiz(clockOf(request), firstQuizStart);
        return test::Route(200, {}, quizPageMarkup(quiz, parseQuery(request.query)["cta"]), "text/html; charset=utf-8");
    }
    // Tells the caller to go on trying its other paths.
    return std::nullopt;
}

} // namespace drovo::sample
