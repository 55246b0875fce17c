/*
 * Drives a web server over local connections and checks the bytes, headers and statuses it sends
 * back. Tests built on the Served fixture call Start first, since port_ and renders_ are used only
 * after it, then go through Fetch for single requests or HttpConnection where several requests,
 * partial input or a closing connection matter. Three tables feed parameterised tests, one test
 * per row: ordinary routes, refusals in two languages, and malformed bytes. Tests of load occupy
 * the render pool's thread, so that queueing, refusal and shutdown happen on cue rather than by
 * luck of timing. The answer cache, the render pool and the access log line are also tested
 * directly, without a server.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "generator/exam_answer.h"
#include "server/access_log.h"
#include "server/answer_cache.h"
#include "server/http_client.h"
#include "server/served.h"
#include "ui/program_language.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The program's catalog, as the server installs it.
class ProgramTexts : public testing::Environment {
  public:
    // GoogleTest calls this once before the tests run, so the sentences they expect are in Russian
    // unless a request asks for English.
    void SetUp() override { InstallProgramTexts(Language::Russian); }
};
// The constant is there for its initialiser: the environment has to be registered before
// RUN_ALL_TESTS, and static initialisation does that without a main here. GoogleTest takes
// ownership of the object, so nothing deletes it.
const testing::Environment* const kProgramTexts =
    testing::AddGlobalTestEnvironment(new ProgramTexts);

}  // namespace

namespace {

// Keeps one of the pool's threads busy until released.
class HeldThread {
  public:
    // Returns once the job is running, so a request sent next is sure to find the thread taken.
    // The pool must have a thread or a waiting place for the job: if Run turned it away, started
    // would not be set and the wait below would not end.
    explicit HeldThread(RenderPool& pool) {
        std::promise<void> started;
        std::future<void> running = started.get_future();
        // Run returns to its caller after the job is over, so it is called from a thread of its
        // own; otherwise the constructor would block until a release that nobody could give.
        holder_ = std::thread([this, &pool, &started] {
            pool.Run(
                [&] {
                    started.set_value();
                    // Parks the pool's thread here until Release sets the promise.
                    released_.get_future().wait();
                },
                RenderPool::Clock::now() + 1h);
        });
        running.wait();
    }
    ~HeldThread() { Release(); }
    // The holder's lambda keeps this, so a copy or a move would leave the running job looking at
    // the wrong object.
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;
    void Release() {
        // After the join the thread is no longer joinable, so a second call, such as the
        // destructor's after an explicit Release, does nothing. Without this check set_value would
        // throw on a promise already satisfied.
        if (!holder_.joinable()) return;
        released_.set_value();
        holder_.join();
    }

  private:
    std::promise<void> released_;
    std::thread holder_;
};

// Waits, a while at most, until the condition holds.
template <class Condition>
bool Eventually(Condition condition) {
    // 500 tries with 10 ms between them give about 5 s, plus the time the condition itself takes.
    // Success returns at once, so the full wait is paid only on failure.
    for (int k = 0; k < 500; ++k) {
        if (condition()) return true;
        std::this_thread::sleep_for(10ms);
    }
    // One more look after the last sleep, so a condition that came true during it still counts.
    return condition();
}

void ExpectEveryAnswersHeaders(const HttpAnswer& answer) {
    EXPECT_EQ(answer.Header("x-content-type-options"), "nosniff");
    EXPECT_EQ(answer.Header("referrer-policy"), "no-referrer");
    // The directives are looked for separately, so their order, and others beside them, do not
    // matter.
    const std::string policy = answer.Header("content-security-policy");
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << policy;
    EXPECT_NE(policy.find("script-src 'self'"), std::string::npos) << policy;
    EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos) << policy;
    // The page varies by Accept-Language too, in a second Vary header;
    // ThePageSpeaksTheLanguageOfTheLinkOrElseOfTheBrowser gathers both.
    EXPECT_EQ(answer.Header("vary"), "Accept-Encoding");
}

// A request and what the server answers it.
struct Route {
    // Becomes the end of the test's name, so it must be unique in the table and hold only what
    // GoogleTest allows there: letters, digits and underscores.
    const char* name;
    const char* method;
    const char* target;
    int status;
    const char* type;      // the start of the Content-Type; "" for any
    const char* starting;  // the start of the body, or a text it holds
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Route's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Route& r, std::ostream* os) {
    *os << r.method << ' ' << r.target;
}

// The statuses divide the failures: 400 for a parameter that cannot be read or combined, 422 for a
// readable query whose ranges admit no equation, 404 for a missing page, 405 for another method.
// /count differs: with empty ranges it still answers 200, with "admits" false and 0 pages. Page 3
// exists for two sheets with separate answers, because the answers take pages of their own, while
// three sheets with default answers make 3 pages, so page 4 is a 404.
const Route kRoutes[] = {
    {"Page", "GET", "/", 200, "text/html; charset=utf-8", "<!doctype html>"},
    {"PageWithASetsQuery", "GET", "/?sheets=3&kind=roots", 200, "text/html", "<!doctype html>"},
    {"Style", "GET", "/page.css", 200, "text/css; charset=utf-8", ""},
    {"Script", "GET", "/page.js", 200, "text/javascript; charset=utf-8", "\"use strict\";"},
    {"Health", "GET", "/healthz", 200, "text/plain; charset=utf-8", "ok"},
    {"Pdf", "GET", "/set.pdf?sheets=2&answers=separate", 200, "application/pdf", "%PDF-"},
    {"Odt", "GET", "/set.odt?sheets=2", 200, "application/vnd.oasis.opendocument.text",
     "PK\x03\x04"},
    {"SheetFile", "GET", "/set.json?sheets=2&kind=roots", 200, "application/json",
     "{\"kind\":\"roots\",\"mark\":\"Комплект 0, повторы разрешены; "},
    {"PageImage", "GET", "/page/3.png?sheets=2&answers=separate&dpi=24", 200, "image/png",
     "\x89PNG"},
    {"Count", "GET", "/count?sheets=7&no-repeat", 200, "application/json",
     "{\"admits\":true,\"line\":\"131 разное уравнение: без повторов хватит на 6 листов, "
     "дальше уравнения повторятся, но не на одном листе.\",\"pages\":7}"},
    {"CountOfNothing", "GET", "/count?a-lower=0&a-upper=0", 200, "application/json",
     "{\"admits\":false,\"line\":\"При этих диапазонах нет ни одного уравнения.\",\"pages\":0}"},
    {"CountOfAMix", "GET", "/count?kind=complete,roots&sheets=2", 200, "application/json",
     "{\"admits\":true,\"line\":\"По очереди: «полные» — 96 разных уравнений, «сколько корней» — "
     "1502 разных уравнения; повторы возможны, и на одном листе тоже.\",\"pages\":2}"},
    {"CountOfAMixWithNoneOfAKind", "GET", "/count?kind=complete,reduced&a-lower=-3&a-upper=1", 200,
     "application/json",
     "{\"admits\":false,\"line\":\"При этих диапазонах коэффициентов нет ни одного уравнения "
     "вида «приведённые (A = 1)».\",\"pages\":0}"},
    {"MixOfTheFormWithOneBox", "GET", "/set.pdf?kind=&kind=roots", 400, "text/plain",
     "параметр «kind»: для смешанных карточек нужно отметить от 2 до 5 видов"},
    {"ExamOfRowsWithoutRoots", "GET", "/count?kind=complete,roots&exam=sum", 400, "text/plain",
     "«exam» не сочетается с «kind=roots»"},
    {"NoEquationOfAKindInAMix", "GET", "/set.json?kind=complete,reduced&a-lower=-3&a-upper=1", 422,
     "text/plain",
     "При этих диапазонах коэффициентов нет ни одного уравнения вида «приведённые (A = 1)»."},
    {"BadValue", "GET", "/set.pdf?sheets=abc", 400, "text/plain; charset=utf-8",
     "параметр «sheets»: нужно целое число от 1 до 100, а не «abc»"},
    {"BadValueOfACount", "GET", "/count?kind=any", 400, "text/plain",
     "параметр «kind»: нужно all, complete, incomplete, reduced, even-b, roots, vieta-sum, "
     "vieta-compose, vieta-other, vieta-guess или nonstandard, а не «any»"},
    {"NoEquation", "GET", "/set.pdf?a-lower=0&a-upper=0", 422, "text/plain",
     "При этих диапазонах коэффициентов нет ни одного уравнения с двумя различными корнями, "
     "целыми или половинными."},
    {"NoEquationOfTheKind", "GET", "/set.odt?kind=reduced&a-lower=-3&a-upper=1", 422, "text/plain",
     "При этих диапазонах коэффициентов нет ни одного уравнения вида «приведённые (A = 1)»."},
    {"NoEquationOfATarget", "GET", "/page/1.png?kind=roots&b-lower=0&b-upper=0", 422, "text/plain",
     "При этих диапазонах коэффициентов нет ни одного уравнения вида «сколько корней» с одним "
     "корнем, целым или половинным."},
    {"NoSuchPage", "GET", "/page/4.png?sheets=3", 404, "text/plain",
     "В этом комплекте нет страницы 4: страниц в нём 3."},
    {"PageZero", "GET", "/page/0.png", 404, "text/plain", "Нет такой страницы."},
    {"UnknownPath", "GET", "/etc/passwd", 404, "text/plain", "Нет такой страницы."},
    {"Post", "POST", "/set.pdf", 405, "text/plain",
     "Метод POST не поддерживается: только GET и HEAD."},
    {"Put", "PUT", "/", 405, "text/plain", "Метод PUT не поддерживается: только GET и HEAD."},
    {"Delete", "DELETE", "/set.json", 405, "text/plain", "Метод DELETE"},
    {"Options", "OPTIONS", "/count", 405, "text/plain", "Метод OPTIONS"},
};

class Routes : public Served, public testing::WithParamInterface<Route> {};

}  // namespace

TEST_P(Routes, AnswerWithTheirStatusTypeAndBody) {
    Start();
    const Route& r = GetParam();
    const HttpAnswer answer = Fetch(port_, r.target, r.method);
    EXPECT_EQ(answer.status, r.status) << answer.Text().toStdString();
    // rfind from position 0 tests a prefix: "text/html" accepts "text/html; charset=utf-8", and an
    // empty type accepts whatever came.
    EXPECT_EQ(answer.Header("content-type").rfind(r.type, 0), 0u) << answer.Header("content-type");
    // This constructor stops at the first NUL, so an expected start in the table cannot contain
    // one.
    const QByteArray starting(r.starting);
    // Success is judged by how the body begins, which is enough to tell a PDF or a PNG. A refusal
    // need only contain the text, so a row may give a fragment such as "Метод DELETE".
    if (r.status == 200) {
        EXPECT_TRUE(answer.body.startsWith(starting)) << answer.body.left(80).toStdString();
    } else {
        EXPECT_TRUE(answer.body.contains(starting)) << answer.Text().toStdString();
    }
    ExpectEveryAnswersHeaders(answer);
    // HTTP requires a 405 to name the methods that are allowed.
    if (r.status == 405) {
        EXPECT_EQ(answer.Header("allow"), "GET, HEAD");
    }
    // A refusal must not be stored, or a cache could go on repeating it after the cause has
    // passed.
    if (r.status >= 400) {
        EXPECT_EQ(answer.Header("cache-control"), "no-store");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Routes, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<Route>& param) {
                             // Names the test after its row, so a failure or a filter shows "Page"
                             // rather than an index.
                             return std::string(param.param.name);
                         });

// A set's answer is a link: tagged by what it is, not how the query spells
// it, cached, and not sent again to a client that holds it.
TEST_F(Served, TheSameSetHasOneTagAndIsNotSentTwice) {
    Start();
    const HttpAnswer first = Fetch(port_, "/set.pdf?sheets=3&set=17&kind=roots");
    // The same set in another spelling: the parameters change places, 0017 reads as 17, and
    // no-repeat=0 states the default.
    const HttpAnswer spelled = Fetch(port_, "/set.pdf?kind=roots&set=0017&sheets=3&no-repeat=0");
    // The two counterexamples: another set number, and the same set in another file format. Both
    // need tags of their own, or a cache could hand out the wrong bytes.
    const HttpAnswer other = Fetch(port_, "/set.pdf?sheets=3&set=18&kind=roots");
    const HttpAnswer otherFile = Fetch(port_, "/set.odt?sheets=3&set=17&kind=roots");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body, spelled.body);
    const std::string tag = first.Header("etag");
    // A strong tag: 24 lowercase hexadecimal digits in quotes, with no W/ before them.
    EXPECT_TRUE(
        QRegularExpression(u"^\"[0-9a-f]{24}\"$"_s).match(QString::fromStdString(tag)).hasMatch())
        << tag;
    EXPECT_EQ(spelled.Header("etag"), tag);
    EXPECT_NE(other.Header("etag"), tag);
    EXPECT_NE(otherFile.Header("etag"), tag);
    EXPECT_EQ(first.Header("cache-control"), "public, max-age=3600");
    // The expected date is fixed in the test, so the server has to send this same date whenever
    // the test runs.
    EXPECT_EQ(first.Header("last-modified"), "Sat, 01 Jan 2000 00:00:00 GMT");
    // inline lets the browser show the PDF in place; attachment makes it save the ODT.
    EXPECT_EQ(first.Header("content-disposition"), "inline; filename=\"quadcards.pdf\"");
    EXPECT_EQ(otherFile.Header("content-disposition"), "attachment; filename=\"quadcards.odt\"");

    // The form's boxes and the link's list are one set; another order is another.
    const HttpAnswer boxes = Fetch(port_, "/set.json?kind=&kind=complete&kind=reduced&exam=sum");
    // %2C is an escaped comma, so this also checks that the list is split after decoding.
    const HttpAnswer list = Fetch(port_, "/set.json?exam=sum&kind=complete%2Creduced");
    // Order counts because the rows of a mixed card take the kinds in turn: starting with reduced
    // gives different cards.
    const HttpAnswer turned = Fetch(port_, "/set.json?exam=sum&kind=reduced,complete");
    ASSERT_EQ(boxes.status, 200);
    EXPECT_EQ(boxes.body, list.body);
    EXPECT_EQ(boxes.Header("etag"), list.Header("etag"));
    EXPECT_NE(turned.Header("etag"), list.Header("etag"));
    EXPECT_NE(turned.body, list.body);

    // The client offers two tags and the second is the right one, so the server has to go through
    // the whole list rather than compare the header as one string. The query's order is changed
    // once more.
    const HttpAnswer held = Fetch(port_, "/set.pdf?set=17&sheets=3&kind=roots", "GET",
                                  "If-None-Match: \"0000\", " + tag + "\r\n");
    EXPECT_EQ(held.status, 304);
    EXPECT_TRUE(held.body.isEmpty());
    EXPECT_EQ(held.Header("etag"), tag);
    const HttpAnswer page = Fetch(port_, "/");
    // no-cache lets a browser store the page but makes it ask before each reuse; the 304 below is
    // what keeps that asking cheap.
    EXPECT_EQ(page.Header("cache-control"), "no-cache");
    EXPECT_EQ(Fetch(port_, "/", "GET", "If-None-Match: " + page.Header("etag") + "\r\n").status,
              304);
}

// The page speaks the browser's language unless its link names one; its
// style and script are the same for both, and caches keep the two apart.
TEST_F(Served, ThePageSpeaksTheLanguageOfTheLinkOrElseOfTheBrowser) {
    Start();
    // With neither lang nor Accept-Language the page comes in Russian.
    const HttpAnswer russian = Fetch(port_, "/");
    const HttpAnswer english = Fetch(port_, "/", "GET", "Accept-Language: en-US,en;q=0.9\r\n");
    // lang=ru wins over a browser that asks for English. The body must equal the plain page's, so
    // sheets=2 does not alter the HTML either.
    const HttpAnswer linked =
        Fetch(port_, "/?sheets=2&lang=ru", "GET", "Accept-Language: en-US,en;q=0.9\r\n");
    EXPECT_TRUE(russian.body.contains("<html lang=\"ru\">"));
    EXPECT_TRUE(english.body.contains("<html lang=\"en\">"));
    EXPECT_TRUE(english.body.contains("<option value=\"en\" selected>English</option>"));
    EXPECT_EQ(linked.body, russian.body);
    // The two pages hold the same form: each control, its name and its values.
    const auto controls = [](const QByteArray& page) {
        // Collects name and value pairs such as value="en" and leaves out the visible text, which
        // is meant to differ between the languages.
        static const QRegularExpression attribute(
            uR"((id|name|for|value|data-exam-refused)="[^"]*")"_s);
        QStringList all;
        for (const QRegularExpressionMatch& match : attribute.globalMatch(QString::fromUtf8(page)))
            all << match.captured();
        return all;
    };
    EXPECT_FALSE(controls(russian.body).isEmpty());
    // The lists are compared in page order, so a control that is missing, renamed or moved in one
    // language fails here.
    EXPECT_EQ(controls(english.body), controls(russian.body));
    EXPECT_NE(english.Header("etag"), russian.Header("etag"));
    const auto varies = [](const HttpAnswer& answer) {
        std::vector<std::string> names;
        // The headers are a multimap and Vary may come more than once; equal_range gathers each
        // occurrence.
        for (auto [at, end] = answer.headers.equal_range("vary"); at != end; ++at)
            names.push_back(at->second);
        // Sorted, so the order in which the server writes the headers does not matter.
        std::ranges::sort(names);
        return names;
    };
    for (const HttpAnswer* page : {&russian, &english})
        EXPECT_EQ(varies(*page), (std::vector<std::string>{"Accept-Encoding", "Accept-Language"}));
    // The script ignores the language, so its Vary must not name it, or caches would keep needless
    // copies.
    EXPECT_EQ(Fetch(port_, "/page.js", "GET", "Accept-Language: en\r\n").body,
              Fetch(port_, "/page.js").body);
    EXPECT_EQ(varies(Fetch(port_, "/page.js")), std::vector<std::string>{"Accept-Encoding"});
}

namespace {

// Digits, spaces and punctuation belong to no one script, so an English sentence with figures
// gives false; one Cyrillic letter gives true.
bool HasCyrillic(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The figures of a text, in their order.
QStringList Figures(const QString& text) {
    // For "131 different equations: enough for 6 sheets" this gives 131 and 6.
    static const QRegularExpression number(u"[0-9]+"_s);
    QStringList figures;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        figures << match.captured();
    return figures;
}

// A body that is not JSON passes through as an empty document, an empty object and an empty
// string, so the comparison fails and nothing crashes.
QString CountLine(const HttpAnswer& answer) {
    return QJsonDocument::fromJson(answer.body).object().value(u"line"_s).toString();
}

}  // namespace

// The count line speaks the language lang names, the figures and plural
// forms its own, and follows lang alone, as the set's files do.
TEST_F(Served, TheCountLineSpeaksTheLanguageOfLang) {
    Start();
    // The figures are chosen for their plural forms. In Russian 131 and 31 end in 1 and take the
    // singular, 1363 takes the form for 3, and 8 the form for many, while English uses the plural
    // for all four. The counts of 6 sheets and 1 sheet do the same for the second noun.
    const struct {
        const char* query;
        const char16_t* russian;
        const char16_t* english;
    } cases[] = {
        {"sheets=7&no-repeat",
         u"131 разное уравнение: без повторов хватит на 6 листов, дальше уравнения повторятся, но "
         u"не на одном листе.",
         u"131 different equations: enough for 6 sheets without repeats, then equations repeat, "
         u"but not on one sheet."},
        {"sheets=2&no-repeat&a-lower=-1&a-upper=1&b-lower=-5&b-upper=5",
         u"31 разное уравнение: без повторов хватит на 1 лист, дальше уравнения повторятся, но не "
         u"на одном листе.",
         u"31 different equations: enough for 1 sheet without repeats, then equations repeat, but "
         u"not on one sheet."},
        {"kind=roots&no-repeat",
         u"«сколько корней»: два корня — 131 разное уравнение, один корень — 8 разных уравнений, "
         u"нет корней — 1363 разных уравнения; в этом комплекте ни одно не повторится.",
         u"\"how many roots\": two roots: 131 different equations, one root: 8 different "
         u"equations, no roots: 1363 different equations; none repeats in this set."},
        {"a-lower=0&a-upper=0", u"При этих диапазонах нет ни одного уравнения.",
         u"These ranges admit no equation."},
    };
    for (const auto& c : cases) {
        // Adds the query to a failure's message, since the cases share the same assertions.
        SCOPED_TRACE(c.query);
        const std::string query = std::string("/count?") + c.query;
        // The browser asks for English and the line is still expected in Russian: here, unlike on
        // the page, the header has no say.
        const HttpAnswer russian = Fetch(port_, query, "GET", "Accept-Language: en\r\n");
        const HttpAnswer english = Fetch(port_, query + "&lang=en");
        ASSERT_EQ(english.status, 200);
        EXPECT_EQ(CountLine(russian), QString::fromUtf16(c.russian));
        EXPECT_EQ(CountLine(english), QString::fromUtf16(c.english));
        EXPECT_FALSE(HasCyrillic(CountLine(english)));
        // Compares the numbers apart from the words, so a translation that drops or reorders one
        // is caught.
        EXPECT_EQ(Figures(CountLine(english)), Figures(CountLine(russian)));
    }
}

namespace {

// A refusal and its sentence in the language of the request.
struct Refusal {
    const char* name;
    const char* method;
    const char* target;
    // Raw header lines to add to the request, each ended by \r\n; empty for none.
    const char* headers;
    int status;
    // The whole sentence, compared for equality, unlike the fragments that Route allows.
    const char16_t* text;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.method << ' ' << r.target << ' ' << r.headers;
}

constexpr char kEnglishBrowser[] = "Accept-Language: en-US,en;q=0.9\r\n";

// The language of a refusal comes from lang if the query names a known one, even after the bad
// parameter, as in "sheets=0&lang=en". Failing that it comes from the browser, as for lang=de. So
// a refused /count follows Accept-Language although its count line does not.
const Refusal kRefusals[] = {
    {"BadValue", "GET", "/set.pdf?lang=en&sheets=abc", "", 400,
     u"parameter \"sheets\": needs a whole number from 1 to 100, not \"abc\""},
    {"BadValueBeforeLang", "GET", "/count?sheets=0&lang=en", "", 400,
     u"parameter \"sheets\": needs a whole number from 1 to 100, not \"0\""},
    {"BadChoice", "GET", "/count?lang=en&answers=below", "", 400,
     u"parameter \"answers\": needs beside, separate or solutions, not \"below\""},
    {"UnknownParameter", "GET", "/set.odt?lang=en&colour=red", "", 400,
     u"unknown parameter \"colour\""},
    {"LongTitle", "GET",
     "/set.pdf?lang=en&look=textbook&title="
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
     "aaaaaaaaaaaaaaaaaaaaaaaa",
     "", 400, u"parameter \"title\": the title is longer than 80 characters"},
    // A query that cannot be read names no language: the browser's counts.
    {"BrokenEscape", "GET", "/set.json?lang=en&kind=%zz", kEnglishBrowser, 400,
     u"a broken piece of the query: \"kind=%zz\" (a \"%\" needs two hexadecimal digits after it)"},
    {"BadLangInAnEnglishBrowser", "GET", "/count?lang=de", kEnglishBrowser, 400,
     u"parameter \"lang\": needs ru or en, not \"de\""},
    {"BadValueInAnEnglishBrowser", "GET", "/set.pdf?sheets=abc", kEnglishBrowser, 400,
     u"parameter \"sheets\": needs a whole number from 1 to 100, not \"abc\""},
    {"LangOverTheBrowser", "GET", "/set.pdf?sheets=abc&lang=ru", kEnglishBrowser, 400,
     u"параметр «sheets»: нужно целое число от 1 до 100, а не «abc»"},
    {"KindNamedTwice", "GET", "/set.pdf?lang=en&kind=complete,roots,complete", "", 400,
     u"parameter \"kind\": the kind \"complete\" is named twice"},
    {"MixOfTheFormWithOneBox", "GET", "/count?lang=en&kind=&kind=roots", "", 400,
     u"parameter \"kind\": mixed cards need 2 to 5 kinds ticked: the rows of a card take them in "
     u"turn"},
    {"ExamOfTasks", "GET", "/page/1.png?kind=vieta-sum&exam=product&lang=en", "", 400,
     u"\"exam\" does not go with \"kind=vieta-sum\": tasks by Vieta's theorem have answers of "
     u"their own, so no one number answers them"},
    {"NoEquation", "GET", "/set.pdf?lang=en&a-lower=0&a-upper=0", "", 422,
     u"The coefficients' ranges admit no equation with two different roots, whole numbers or "
     u"halves."},
    {"NoEquationOfTheKind", "GET", "/set.odt?kind=reduced&a-lower=-3&a-upper=1", kEnglishBrowser,
     422, u"The coefficients' ranges admit no equation of the kind \"reduced (a = 1)\"."},
    {"NoSuchPage", "GET", "/page/4.png?sheets=3&lang=en", "", 404,
     u"This set has no page 4: it has 3 pages."},
    {"UnknownPath", "GET", "/etc/passwd?lang=en", "", 404, u"No such page."},
    {"Post", "POST", "/set.pdf", kEnglishBrowser, 405,
     u"Method POST is not supported: only GET and HEAD."},
};

class Refusals : public Served, public testing::WithParamInterface<Refusal> {};

}  // namespace

TEST_P(Refusals, SpeakTheLanguageOfTheRequest) {
    Start();
    const Refusal& r = GetParam();
    const HttpAnswer answer = Fetch(port_, r.target, r.method, r.headers);
    EXPECT_EQ(answer.status, r.status);
    EXPECT_EQ(answer.Text(), QString::fromUtf16(r.text));
}

INSTANTIATE_TEST_SUITE_P(Table, Refusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(Served, HeadGivesTheHeadersOfGetWithoutItsBody) {
    Start();
    const HttpAnswer get = Fetch(port_, "/set.pdf?sheets=2");
    // HEAD goes to the same target as the GET before it, so the two sets of headers can be
    // compared directly.
    const HttpAnswer head = Fetch(port_, "/set.pdf?sheets=2", "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.isEmpty());
    // The length is that of the body GET sends, not the zero bytes that came with this answer.
    EXPECT_EQ(head.Header("content-length"), std::to_string(get.body.size()));
    EXPECT_EQ(head.Header("etag"), get.Header("etag"));
}

TEST_F(Served, OneConnectionServesRequestAfterRequest) {
    Start();
    HttpConnection connection(port_);
    // Both requests go out in one write, before an answer is read, so the server must keep the
    // unread rest of its input and answer in order.
    ASSERT_TRUE(connection.Send(
        "GET /count?sheets=2 HTTP/1.1\r\nHost: a\r\n\r\nGET /healthz HTTP/1.1\r\nHost: a\r\n\r\n"));
    const HttpAnswer count = connection.Read();
    const HttpAnswer health = connection.Read();
    EXPECT_EQ(count.status, 200);
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.Text(), u"ok"_s);
    // Checked on the second answer, so a server that counted max down from 100 would fail here.
    EXPECT_EQ(health.Header("keep-alive"), "timeout=5, max=100");
}

// A request the server refuses ends its connection, what follows unread;
// a page or a set that is not there was well asked, and the next request is
// answered.
TEST_F(Served, ARefusedRequestEndsItsConnection) {
    Start();
    HttpConnection refused(port_);
    ASSERT_TRUE(refused.Send(
        "GET /set.pdf?sheets=abc HTTP/1.1\r\nHost: a\r\n\r\nGET /healthz HTTP/1.1\r\n\r\n"));
    const HttpAnswer bad = refused.Read();
    EXPECT_EQ(bad.status, 400);
    EXPECT_EQ(bad.Header("connection"), "close");
    // Status 0 stands for no answer at all: the /healthz request sent in the same write must go
    // unanswered.
    EXPECT_EQ(refused.Read().status, 0);
    EXPECT_TRUE(refused.ClosedByServer());

    // Three requests in one write: the answers after the 404 and the 422 show that neither ended
    // the connection.
    HttpConnection missing(port_);
    ASSERT_TRUE(
        missing.Send("GET /nothing HTTP/1.1\r\nHost: a\r\n\r\n"
                     "GET /set.pdf?a-lower=0&a-upper=0 HTTP/1.1\r\nHost: a\r\n\r\n"
                     "GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n"));
    EXPECT_EQ(missing.Read().status, 404);
    EXPECT_EQ(missing.Read().status, 422);
    EXPECT_EQ(missing.Read().status, 200);
}

namespace {

// Bytes no client should send, and what the server may do: answer 400 (or
// the status given) or close the connection.
struct Malformed {
    const char* name;
    // A std::string rather than a char pointer, because one row has a NUL inside; that row gives
    // its length, as the text would otherwise end at the NUL.
    std::string bytes;
    int status;
};

void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.name;
}

// Must stay above kMalformed: both are built at start-up in the order they are defined, and the
// table's rows copy this one. In the target this length earns a 414, in a header a 400.
const std::string kLongValue(9000, 'a');

const Malformed kMalformed[] = {
    {"NoRequestLine", "GARBAGE\r\n\r\n", 400},
    {"UnknownVersion", "GET /healthz HTTP/9.9\r\n\r\n", 400},
    {"TwoSpaces", "GET  /healthz HTTP/1.1\r\n\r\n", 400},
    {"BareNewlines", "GET /healthz HTTP/1.1\nHost: a\n\n", 400},
    {"UnknownMethod", "BREW /healthz HTTP/1.1\r\n\r\n", 400},
    {"NulInTheTarget", std::string("GET /heal\0thz HTTP/1.1\r\n\r\n", 27), 400},
    {"HeaderWithoutColon", "GET /healthz HTTP/1.1\r\nHost a\r\n\r\n", 400},
    {"FoldedHeader", "GET /healthz HTTP/1.1\r\nX-A: 1\r\n 2\r\n\r\n", 400},
    {"ControlInAHeader", "GET /healthz HTTP/1.1\r\nX-A: 1\x1b[2J\r\n\r\n", 400},
    {"SpaceBeforeTheColon", "GET /healthz HTTP/1.1\r\nHost : a\r\n\r\n", 400},
    {"NotAsciiInTheTarget", "GET /\xd0\xb0 HTTP/1.1\r\n\r\n", 400},
    {"BadEscapeInTheQuery", "GET /set.json?kind=%zz HTTP/1.1\r\n\r\n", 400},
    {"NotUtf8InTheQuery", "GET /count?kind=\xff\xfe HTTP/1.1\r\n\r\n", 400},
    {"OverlongValue", "GET /set.pdf?kind=" + kLongValue + " HTTP/1.1\r\n\r\n", 414},
    {"OverlongHeader", "GET /healthz HTTP/1.1\r\nX-Long: " + kLongValue + "\r\n\r\n", 400},
    {"ManyHeaders",
     "GET /healthz HTTP/1.1\r\n" +
         [] {
             std::string many;
             // 1200 short headers of 8 to 11 bytes, from "X-0: 1" to "X-1199: 1" with their line
             // ends, 12,090 bytes together. No single line is long, which sets this row apart from
             // OverlongHeader.
             for (int k = 0; k < 1200; ++k) many += "X-" + std::to_string(k) + ": 1\r\n";
             return many;
         }() +
         "\r\n",
     400},
    {"Body", "GET /healthz HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 413},
    {"ChunkedBody",
     "GET /healthz HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 413},
};

class MalformedRequests : public Served, public testing::WithParamInterface<Malformed> {};

}  // namespace

TEST_P(MalformedRequests, AreRefusedOrClosedAndTheServerGoesOn) {
    Start();
    HttpConnection connection(port_);
    // The result is not asserted: the server may close before it has taken all the bytes, and that
    // is an accepted outcome.
    connection.Send(QByteArray::fromStdString(GetParam().bytes));
    const HttpAnswer answer = connection.Read();
    // Status 0 means the connection closed without an answer, which is allowed; an answer that
    // does come must have the row's status and the usual headers.
    if (answer.status != 0) {
        EXPECT_EQ(answer.status, GetParam().status) << answer.Text().toStdString();
        ExpectEveryAnswersHeaders(answer);
    }
    // Nothing of the request is taken as the next one.
    EXPECT_TRUE(connection.ClosedByServer());
    // A new connection shows that the bad bytes cost the server nothing but their own connection.
    EXPECT_EQ(Fetch(port_, "/healthz").status, 200);
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedRequests, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<Malformed>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(Served, AFullRenderQueueAnswers503WithRetryAfter) {
    // One render thread and no waiting places, so a single held thread makes the pool full.
    Start({}, 1, 0);
    {
        // Made after Start, which sets up renders_. Its scope decides how long the server stays
        // busy.
        HeldThread busy(*renders_);
        const HttpAnswer refused = Fetch(port_, "/set.pdf?sheets=2");
        EXPECT_EQ(refused.status, 503);
        EXPECT_EQ(refused.Header("retry-after"), "1");
        EXPECT_EQ(refused.Text(), u"Сервер занят: повторите запрос через 1 с."_s);
        // The refusal for load follows lang like the other refusals.
        EXPECT_EQ(Fetch(port_, "/set.pdf?sheets=2&lang=en").Text(),
                  u"The server is busy: ask again in 1 s."_s);
        ExpectEveryAnswersHeaders(refused);
        // What needs no render thread is still answered.
        EXPECT_EQ(Fetch(port_, "/healthz").status, 200);
        EXPECT_EQ(Fetch(port_, "/").status, 200);
    }
    // The end of the block has released the thread, so the request that got 503 is now rendered.
    EXPECT_EQ(Fetch(port_, "/set.pdf?sheets=2").status, 200);
}

// A class opening one link asks for one set many times: what was made is
// given again without a render thread, byte for byte.
TEST_F(Served, AnAnswerMadeOnceIsGivenAgainWithoutRendering) {
    Start({}, 1, 0);
    const HttpAnswer made = Fetch(port_, "/set.pdf?sheets=3&set=17");
    const HttpAnswer image = Fetch(port_, "/page/2.png?sheets=3&set=17&dpi=48");
    ASSERT_EQ(made.status, 200);
    ASSERT_EQ(image.status, 200);
    // From here on nothing can be rendered, and with no waiting places a request that needs it
    // gets 503 at once. A 200 for a set therefore has to come from what was kept.
    HeldThread busy(*renders_);
    // Spelled differently from the first request, with the parameters swapped and 03 for 3, so the
    // kept answer must be found by the set and not by the query's text.
    const HttpAnswer again = Fetch(port_, "/set.pdf?set=17&sheets=03");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, made.body);
    EXPECT_EQ(again.Header("etag"), made.Header("etag"));
    EXPECT_EQ(again.Header("content-disposition"), made.Header("content-disposition"));
    EXPECT_EQ(again.Header("content-type"), "application/pdf");
    EXPECT_EQ(Fetch(port_, "/page/2.png?sheets=3&set=17&dpi=48").body, image.body);
    // The control: set 18 was not made before, and its 503 proves the thread was really held
    // during the checks above.
    EXPECT_EQ(Fetch(port_, "/set.pdf?sheets=3&set=18").status, 503);
}

TEST_F(Served, ARequestWaitingLongerThanTheRenderWaitAnswers503) {
    ServerLimits limits;
    limits.renderWait = 1s;
    // One thread and one waiting place: with the thread held, the request is queued rather than
    // refused at once, and it is renderWait that ends it.
    Start(limits, 1, 1);
    HeldThread busy(*renders_);
    const HttpAnswer waited = Fetch(port_, "/count");
    EXPECT_EQ(waited.status, 503);
    EXPECT_EQ(waited.Header("retry-after"), "1");
    // A request that gave up must also leave the queue, or it would go on filling the one waiting
    // place.
    EXPECT_EQ(renders_->Waiting(), 0);
}

TEST_F(Served, AConnectionBeyondTheCapIsTold503AndClosed) {
    ServerLimits limits;
    // Two connections are opened, served and left open, which uses up the cap before the third
    // arrives.
    limits.connections = 2;
    Start(limits);
    std::vector<std::unique_ptr<HttpConnection>> open;
    for (int k = 0; k < 2; ++k) {
        open.push_back(std::make_unique<HttpConnection>(port_));
        ASSERT_TRUE(open.back()->Send("GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n"));
        // Reading the answer makes sure the server has accepted this connection and counts it; a
        // bare connect would not prove that.
        ASSERT_EQ(open.back()->Read().status, 200);  // served, and kept open
    }
    HttpConnection third(port_);
    // The result is not asserted, as the server may refuse the connection before it reads a
    // request.
    third.Send("GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n");
    const HttpAnswer refused = third.Read();
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.Header("retry-after"), "1");
    EXPECT_EQ(refused.Header("connection"), "close");
    ExpectEveryAnswersHeaders(refused);
    EXPECT_TRUE(third.ClosedByServer());

    open.pop_back();  // a place comes free
    // The server learns of the closed connection a little later, so early tries may still be
    // refused.
    EXPECT_TRUE(Eventually([&] { return Fetch(port_, "/healthz").status == 200; }));
}

// Clients that hold a connection without finishing a request are closed
// once their time is up, and others are served all the while.
TEST_F(Served, IdleAndSlowClientsAreClosedWhileOthersAreServed) {
    ServerLimits limits;
    limits.idle = 1s;
    // The two limits meet three kinds of client: idle sends nothing, slow stops in the middle of a
    // header, and between goes quiet after a complete request.
    limits.head = 2s;
    Start(limits);
    HttpConnection idle(port_);
    HttpConnection slow(port_);
    ASSERT_TRUE(slow.Send("GET /healthz HTTP/1.1\r\nHost: a"));
    HttpConnection between(port_);
    ASSERT_TRUE(between.Send("GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n"));
    ASSERT_EQ(between.Read().status, 200);
    // Asked while the three connections are open, so they must not hold up a new client.
    EXPECT_EQ(Fetch(port_, "/count?sheets=3").status, 200);
    EXPECT_TRUE(idle.ClosedByServer());
    EXPECT_TRUE(slow.ClosedByServer());
    EXPECT_TRUE(between.ClosedByServer());  // idle after its answer
}

// A slow client dribbling a header byte by byte is cut at the head's
// deadline, not each byte's.
TEST_F(Served, AHeadMustBeInByItsDeadline) {
    ServerLimits limits;
    // The idle limit is five times the head's, and the bytes come 100 ms apart, so it is the
    // head's deadline and not idleness that has to cut this client off.
    limits.idle = 5s;
    limits.head = 1s;
    Start(limits);
    HttpConnection dribbling(port_, 20s);
    ASSERT_TRUE(dribbling.Send("GET /healthz HTTP/1.1\r\n"));
    bool closed = false;
    // Up to 60 bytes at 100 ms are 6 s of dribbling, well past the 1 s deadline; the loop ends
    // early once a send fails.
    for (int k = 0; k < 60 && !closed; ++k) {
        std::this_thread::sleep_for(100ms);
        // A write may still succeed just after the other side has closed, so the failure can show
        // a step or more late.
        closed = !dribbling.Send("X");
    }
    const HttpAnswer answer = dribbling.Read();
    // Three endings are accepted: a send that failed, a 400, or a close without an answer.
    EXPECT_TRUE(closed || answer.status == 400 || answer.status == 0) << answer.status;
    EXPECT_TRUE(dribbling.ClosedByServer());
}

// The stop takes no new connections but lets the request in flight finish,
// and its answer says the connection ends.
TEST_F(Served, StoppingFinishesTheRequestInFlight) {
    Start({}, 1, 1);
    // On the heap, so that reset can free the render thread at a chosen moment in the middle of
    // the test.
    auto busy = std::make_unique<HeldThread>(*renders_);
    HttpConnection inFlight(port_);
    ASSERT_TRUE(inFlight.Send("GET /set.pdf?sheets=4 HTTP/1.1\r\nHost: a\r\n\r\n"));
    // Stopping must find the request already in the queue; without this wait the stop could come
    // before the server had read it.
    ASSERT_TRUE(Eventually([&] { return renders_->Waiting() == 1; }));
    HttpConnection idle(port_);
    ASSERT_TRUE(idle.Send("GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n"));
    ASSERT_EQ(idle.Read().status, 200);

    // Stop gets its own thread because the request in flight cannot finish until this thread lets
    // go of the render pool.
    std::thread stopping([this] { Stop(); });
    // Seeing the idle connection closed proves the stop has begun, so busy must not be released
    // before this line; otherwise the request might finish as an ordinary one.
    EXPECT_TRUE(idle.ClosedByServer());
    busy.reset();
    const HttpAnswer answer = inFlight.Read();
    stopping.join();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.Header("connection"), "close");
    EXPECT_TRUE(answer.body.startsWith("%PDF-"));
    // The PDF's end marker shows that the body was sent whole and not cut by the stop; trimmed
    // drops the newline that may follow it.
    EXPECT_TRUE(answer.body.trimmed().endsWith("%%EOF"));
    // The port no longer accepts connections once Stop has returned.
    EXPECT_FALSE(HttpConnection(port_).Connected());
}

TEST(AnswerCache, KeepsTheLatestUsedWithinItsRoom) {
    // Room for 800 bytes. An entry is counted as its key and body, 1 + 98 = 99, so eight take 792
    // and fit, while a ninth would make 891 and push one out.
    AnswerCache cache(8 * 100);
    const auto answer = [](char c) {
        return std::make_shared<const AnswerCache::Answer>(
            AnswerCache::Answer{std::string(98, c), "text/plain", ""});
    };
    for (char c = 'a'; c <= 'h'; ++c) cache.Keep(std::string(1, c), answer(c));  // 99 bytes each
    // Find counts as a use and moves "a" to the front, which leaves "b" as the entry used longest
    // ago.
    ASSERT_NE(cache.Find("a"), nullptr);  // used again: now the latest
    cache.Keep("i", answer('i'));
    EXPECT_EQ(cache.Find("b"), nullptr) << "the oldest unused made room";
    // The neighbours of the dropped entry must survive: one eviction brings 891 back to 792, so a
    // second would be one too many.
    for (const char* kept : {"a", "c", "h", "i"}) {
        ASSERT_NE(cache.Find(kept), nullptr) << kept;
        EXPECT_EQ(cache.Find(kept)->body, std::string(98, kept[0]));
    }
    // The body alone is 101 bytes, over the 100 that are an eighth of 800, so the entry is not
    // kept.
    cache.Keep("big", std::make_shared<const AnswerCache::Answer>(
                          AnswerCache::Answer{std::string(101, 'x'), "text/plain", ""}));
    EXPECT_EQ(cache.Find("big"), nullptr) << "more than an eighth of the room";
}

// Jobs one after another run on the thread that rested last, whose caches
// are warm, rather than going round the threads.
TEST(RenderPool, TheThreadThatRestedLastTakesTheNextJob) {
    RenderPool pool(4, 0);
    // Filled on the pool's threads and read here without a lock; that works because Run returns
    // after its job is done, so the jobs do not overlap.
    std::set<std::thread::id> ran;
    // With four threads free, 20 jobs handed round in turn would leave four ids in the set instead
    // of one.
    for (int k = 0; k < 20; ++k)
        ASSERT_EQ(pool.Run([&] { ran.insert(std::this_thread::get_id()); },
                           RenderPool::Clock::now() + 1h),
                  RenderPool::Outcome::Done);
    EXPECT_EQ(ran.size(), 1u);
}

TEST(RenderPool, WhatAJobThrowsComesOutOfRun) {
    RenderPool pool(1, 0);
    // The job throws on the pool's thread, and Run has to carry the exception over to the thread
    // that called it.
    EXPECT_THROW(
        pool.Run([] { throw std::runtime_error("broken"); }, RenderPool::Clock::now() + 1h),
        std::runtime_error);
    int ran = 0;
    // The pool has one thread and no waiting places, so this job can be done only if that thread
    // outlived the exception.
    EXPECT_EQ(pool.Run([&] { ++ran; }, RenderPool::Clock::now() + 1h), RenderPool::Outcome::Done);
    EXPECT_EQ(ran, 1);
}

TEST(AccessLine, ShowsTheRequestWithoutControlCharacters) {
    const QDateTime when(QDate(2026, 12, 25), QTime(10, 21, 28), Qt::UTC);
    EXPECT_EQ(
        AccessLine(when, "127.0.0.1", "GET", "/set.pdf?sheets=2", "HTTP/1.1", 200, 10098, 12ms),
        "2026-12-25T10:21:28Z 127.0.0.1 \"GET /set.pdf?sheets=2 HTTP/1.1\" 200 10098 12 ms");
    // The quote, newline, space, escape character and non-ASCII bytes turn into %22, %0A, %20, %1B
    // and %D0%B0, while the printable "[2J" stays. A raw newline would break the entry in two, and
    // a raw space or quote would blur where the target ends.
    EXPECT_EQ(AccessLine(when, "::1", "GET", "/a\"b\nc d\x1b[2J\xd0\xb0", "HTTP/1.1", 404, 5, 0ms),
              "2026-12-25T10:21:28Z ::1 \"GET /a%22b%0Ac%20d%1B[2J%D0%B0 HTTP/1.1\" 404 5 0 ms");
    // A connection refused before its request was read has no method, target or version; dashes
    // hold their places, so the line keeps its number of fields.
    EXPECT_EQ(AccessLine(when, "10.0.0.1", "", "", "", 503, 0, 0ms),
              "2026-12-25T10:21:28Z 10.0.0.1 \"- - -\" 503 0 0 ms");
}

// The page offers every kind in its list and as a box of a mix, and knows
// of each kind what --exam knows: which give no one number, and why.
TEST_F(Served, ThePageKnowsEachKindAsTheCommandLineDoes) {
    Start();
    const QString page = QString::fromUtf8(Fetch(port_, "/").body);
    // Goes through the shared table of kinds, so one added there is checked here as well.
    for (const KindNames& kind : kKindNames) {
        const QString name = QString::fromUtf8(kind.option);
        SCOPED_TRACE(name.toStdString());
        // ExamAnswerable is asked first and gives no attribute; the kinds it refuses are then
        // split into those that set tasks and those marked rootless.
        const QString refused = ExamAnswerable(kind.kind) ? QString()
                                : AsksTasks(kind.kind)    ? u" data-exam-refused=\"tasks\""_s
                                                          : u" data-exam-refused=\"rootless\""_s;
        // The single-choice list starts at All, so that option alone is expected to carry
        // selected, written before the refusal attribute.
        const QString selected = kind.kind == EquationKind::All ? u" selected"_s : QString();
        EXPECT_TRUE(page.contains(u"<option value=\"%1\"%2%3>"_s.arg(name, selected, refused)));
        // One argument fills both places marked %1, so the box's id and its value must come from
        // the same option name.
        EXPECT_TRUE(page.contains(
            u"<input id=\"mix-%1\" name=\"kind\" type=\"checkbox\" value=\"%1\">"_s.arg(name)));
    }
}
