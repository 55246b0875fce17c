/*
 * Maps request paths to answers. The page's files come from the resources, while set files, page
 * images and counts share one sequence: read the query, derive a tag from the path and the
 * canonical query, and finish early with 400, 304 or a cached answer. Otherwise the work runs on
 * the pool, and what it makes is sent and then kept under that tag. Refusals are one plain
 * sentence in the request's language and are not kept. The handlers share one Routes object, so
 * whatever belongs to a single request stays in the handler's locals.
 */
#include "server/web_routes.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/answer_cache.h"
#include "server/entity_tag.h"
#include "server/page_language.h"
#include "server/set_files.h"
#include "server/set_query.h"
#include "server/web_page.h"
#include "sheet/empty_pool_message.h"
#include "sheet/page_text.h"
#include "sheet/set_count.h"
#include "sheet/sheet_file.h"

using namespace Qt::StringLiterals;
using httplib::Request;
using httplib::Response;

namespace {

// The same query gives the same bytes for as long as this version serves;
// an hour keeps a cached copy from outliving an upgrade for long.
constexpr char kSetCaching[] = "public, max-age=3600";
// The page's own files: asked again each time, answered 304 while unchanged.
constexpr char kPageCaching[] = "no-cache";

constexpr char kText[] = "text/plain; charset=utf-8";

// The raw text after the first "?": "/count?set=3" gives "set=3", and a target without one gives
// an empty view. The view points into req.target, so it must not outlive the request.
std::string_view QueryOf(const Request& req) {
    const std::string_view target = req.target;
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
}

// HTTP's date of the files' fixed creation date.
std::string LastModified() {
    // The quoted GMT is literal text and converts nothing, so the date has to be in UTC already.
    return ServedFilesDate().toString(u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s).toStdString();
}

void SetCaching(Response& res, const std::string& tag, const char* caching) {
    res.set_header("ETag", tag);
    res.set_header("Cache-Control", caching);
}

// True when the client holds what the tag names already: then it has its
// answer, 304 with the tag and the caching.
bool Held(const Request& req, Response& res, const std::string& tag, const char* caching) {
    if (!NoneMatchNames(req.get_header_value("If-None-Match"), tag)) return false;
    SetCaching(res, tag, caching);
    res.status = 304;
    return true;
}

// Handlers on several threads call the same object, hence const methods and no request state in
// the members. The references are not owned.
class Routes {
  public:
    Routes(const ServerLimits& limits, RenderPool& renders, AnswerCache& made)
        : limits_(limits), renders_(renders), made_(made) {}

    // The query read for `use` and the tag of its answer, or none when the
    // request is answered already: 400 for a bad query, 304 for what the
    // client holds, the answer made lately for the same query.
    struct Asked {
        SetQuery query;
        std::string tag;
    };
    // The tag comes from the path and the canonical query, not from the bytes, so it is known
    // before anything is made. "sheets=3&set=17" and "set=17&sheets=3" share a tag on one path,
    // while /set.pdf and /set.odt get different ones.
    std::optional<Asked> Read(const Request& req, Response& res, QueryUse use,
                              std::string_view what) const {
        auto read = ParseSetQuery(QueryOf(req), use, limits_.maxSheets, RequestLanguage(req));
        if (const auto* refusal = std::get_if<QueryRefusal>(&read)) {
            AnswerText(res, 400, refusal->message);
            return std::nullopt;
        }
        Asked asked{std::get<SetQuery>(std::move(read)), {}};
        asked.tag = EntityTag(what, asked.query.canonical);
        // Asked before the cache and the pool: a client that already holds the answer costs no
        // rendering, even when the cache has dropped it.
        if (Held(req, res, asked.tag, kSetCaching)) return std::nullopt;
        if (const auto made = made_.Find(asked.tag)) {
            Send(res, asked.tag, *made);
            return std::nullopt;
        }
        return asked;
    }

    // The answer made, kept for the next request of the same query.
    void Made(Response& res, const Asked& asked, const QByteArray& bytes, const char* type,
              const char* disposition = "") const {
        // Only finished answers come here; errors go through AnswerText and are made afresh next
        // time. Sending has to precede Keep, because the move leaves the pointer null.
        auto made = std::make_shared<const AnswerCache::Answer>(
            AnswerCache::Answer{bytes.toStdString(), type, disposition});
        Send(res, asked.tag, *made);
        made_.Keep(asked.tag, std::move(made));
    }

    // An answer with the tag and the caching of a set's.
    static void Send(Response& res, const std::string& tag, const AnswerCache::Answer& answer) {
        SetCaching(res, tag, kSetCaching);
        res.set_header("Last-Modified", LastModified());
        if (!answer.disposition.empty()) res.set_header("Content-Disposition", answer.disposition);
        res.set_content(answer.body, answer.type);
    }

    // Runs the work on the pool; 503 when it is full or the wait too long.
    void Render(const Request& req, Response& res, const std::function<void()>& work) const {
        // The work captures the handler's locals by reference, the response among them, so it must
        // not be running once Run has returned. The 503 gives the same number of seconds in its
        // header and its sentence.
        const auto deadline = RenderPool::Clock::now() + limits_.renderWait;
        if (renders_.Run(work, deadline) == RenderPool::Outcome::Done) return;
        res.set_header("Retry-After", std::to_string(limits_.retryAfter));
        AnswerText(res, 503, BusyText(RequestLanguage(req), limits_.retryAfter));
    }

    // The request's set, or none with the answer 422 naming what the ranges lack.
    static std::optional<ClassSet> SetOf(const Request& req, const SetQuery& query, Response& res) {
        // On none the response is already filled in, so callers just return.
        std::optional<ClassSet> set = ServedSet(query.request);
        if (set) return set;
        const RowRule empty = EmptyRuleOf(query.request).value_or(RowRule{});
        AnswerText(res, 422, EmptyPoolSentence(RequestLanguage(req), empty));
        return std::nullopt;
    }

    // The path serves twice, as the route's pattern and as the first part of the tag. An empty
    // result from bytes becomes a 500.
    struct SetFormat {
        const char* what;  // the path
        const char* type;
        const char* disposition;  // with the file's name
        std::function<std::optional<QByteArray>(const ClassSet&)> bytes;
    };

    void SetFile(const Request& req, Response& res, const SetFormat& format) const {
        const std::optional<Asked> asked = Read(req, res, QueryUse::SetFile, format.what);
        if (!asked) return;
        Render(req, res, [&] {
            const std::optional<ClassSet> set = SetOf(req, asked->query, res);
            if (!set) return;
            const std::optional<QByteArray> bytes = format.bytes(*set);
            if (!bytes) {
                AnswerText(res, 500,
                           ServerText(RequestLanguage(req),
                                      QT_TRANSLATE_NOOP("WebServer", "Не удалось собрать файл.")));
                return;
            }
            Made(res, *asked, *bytes, format.type, format.disposition);
        });
    }

    void PageImage(const Request& req, Response& res) const {
        // The route's pattern lets through only 1 to 9999 without leading zeros, so stoi can
        // neither throw nor overflow here.
        const int page = std::stoi(req.matches[1].str());
        // The page number is part of the tag's path, which keeps pages 2 and 3 of one set apart in
        // the cache and at the client.
        const std::string what = "/page/" + std::to_string(page) + ".png";
        const std::optional<Asked> asked = Read(req, res, QueryUse::PageImage, what);
        if (!asked) return;
        Render(req, res, [&] {
            const std::optional<ClassSet> set = SetOf(req, asked->query, res);
            if (!set) return;
            const std::optional<QByteArray> png = ServedPageImage(*set, page, asked->query.dpi);
            // Whether the page exists is known only once the set is built, so a number past the
            // end is refused here and not by the route.
            if (!png) {
                AnswerText(
                    res, 404,
                    ServerText(RequestLanguage(req),
                               QT_TRANSLATE_NOOP("WebServer",
                                                 "В этом комплекте нет страницы %1: страниц в нём "
                                                 "%2."))
                        .arg(page)
                        .arg(ServedPageCount(*set)));
                return;
            }
            Made(res, *asked, *png, "image/png");
        });
    }

    // Does not go through SetOf, so ranges that admit nothing are left to ServedCount and get no
    // 422.
    void Count(const Request& req, Response& res) const {
        const std::optional<Asked> asked = Read(req, res, QueryUse::Count, "/count");
        if (!asked) return;
        Render(req, res,
               [&] { Made(res, *asked, ServedCount(asked->query.request), "application/json"); });
    }

  private:
    const ServerLimits& limits_;
    RenderPool& renders_;
    AnswerCache& made_;
};

void PageFileRoute(httplib::Server& server, const char* path) {
    server.Get(path, [path](const Request& req, Response& res) {
        const Language language = RequestLanguage(req);
        const PageFile* file = PageFileAt(path, language);
        // The page's own language follows the browser's; its files do not.
        // Beside the Vary every answer carries: two fields make one list.
        if (std::string_view(path) == "/") res.set_header("Vary", "Accept-Language");
        // The path is a registered route, so a missing file is the program's own failure: 500, not
        // 404.
        if (file == nullptr) {
            AnswerText(res, 500,
                       ServerText(language, QT_TRANSLATE_NOOP("WebServer",
                                                              "Страница не собрана в программу.")));
            return;
        }
        if (Held(req, res, file->etag, kPageCaching)) return;
        SetCaching(res, file->etag, kPageCaching);
        res.set_content(file->bytes.toStdString(), file->type);
    });
}

}  // namespace

// The context must be the same "WebServer" that the QT_TRANSLATE_NOOP marks use, or the
// translation is not found.
QString ServerText(Language language, const char* source) {
    return PageText(language, "WebServer", source);
}

// Works from the raw query and not from a parsed SetQuery, so a query that is refused still has a
// language for its refusal.
Language RequestLanguage(const Request& req) {
    return PageLanguage(QueryOf(req), req.get_header_value("Accept-Language"));
}

QString BusyText(Language language, int retryAfter) {
    return ServerText(language,
                      QT_TRANSLATE_NOOP("WebServer", "Сервер занят: повторите запрос через %1 с."))
        .arg(retryAfter);
}

// set_header adds a field and does not replace one, so call this on a response that has not been
// through SetCaching; otherwise it would carry two Cache-Control fields.
void AnswerText(Response& res, int status, const QString& message) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content((message + u'\n').toStdString(), kText);
}

void AddRoutes(httplib::Server& server, const ServerLimits& limits, RenderPool& renders,
               AnswerCache& made) {
    // Each handler copies this pointer, which keeps the object alive after AddRoutes returns, for
    // as long as the server holds its handlers.
    const auto routes = std::make_shared<Routes>(limits, renders, made);
    PageFileRoute(server, "/");
    PageFileRoute(server, "/page.css");
    PageFileRoute(server, "/page.js");
    // Uses neither the pool nor the cache, so it still answers while rendering is at its limit.
    server.Get("/healthz", [](const Request&, Response& res) {
        res.set_header("Cache-Control", "no-store");
        res.set_content("ok\n", kText);
    });
    const Routes::SetFormat formats[] = {
        {"/set.pdf", "application/pdf", "inline; filename=\"quadcards.pdf\"",
         [](const ClassSet& set) -> std::optional<QByteArray> { return ServedPdf(set); }},
        {"/set.odt", "application/vnd.oasis.opendocument.text",
         "attachment; filename=\"quadcards.odt\"",
         [](const ClassSet& set) { return ServedOdt(set, nullptr); }},
        {"/set.json", "application/json", "attachment; filename=\"quadcards.json\"",
         [](const ClassSet& set) -> std::optional<QByteArray> {
             return SheetsToJson(set.sheets, LookOf(set));
         }},
    };
    // The format is captured by value because the array ends with this function; its text pointers
    // are to literals, which stay.
    for (const Routes::SetFormat& format : formats)
        server.Get(format.what, [routes, format](const Request& req, Response& res) {
            routes->SetFile(req, res, format);
        });
    // The group is what PageImage reads as matches[1]. "/page/0.png" and "/page/12345.png" do not
    // match and never reach it.
    server.Get(R"(/page/([1-9][0-9]{0,3})\.png)",
               [routes](const Request& req, Response& res) { routes->PageImage(req, res); });
    server.Get("/count", [routes](const Request& req, Response& res) { routes->Count(req, res); });
}
