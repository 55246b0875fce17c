#include "server/web_server.h"

#include <QDateTime>

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>

#include "os/system_reason.h"
#include "server/access_log.h"
#include "server/connection_queue.h"
#include "server/connection_stream.h"
#include "server/render_pool.h"
#include "server/request_head.h"
#include "server/stop_signal.h"
#include "server/web_routes.h"

using namespace Qt::StringLiterals;
using httplib::Request;
using httplib::Response;
using Clock = std::chrono::steady_clock;

namespace {

// Connections the system holds for the server until it takes them: the
// library's own five would turn a burst of clients away.
constexpr int kBacklog = 1024;

// What the thread serving a connection knows of its current request.
struct ConnectionState {
    Clock::time_point started{};
    bool malformed = false;   // its head is not written as HTTP has it
    bool closeAfter = false;  // it left bytes that are not its head, or the server stops
};
thread_local ConnectionState* t_connection = nullptr;

std::chrono::milliseconds SinceStart() {
    if (t_connection == nullptr) return {};
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                 t_connection->started);
}

void CloseAfter() {
    if (t_connection != nullptr) t_connection->closeAfter = true;
}

// After a request the server could not take as it came, nothing more of the
// connection is trusted to start a request; "no such page" and "no such
// set" were well asked. The answer says the connection ends when it does.
void SayWhetherItCloses(Response& res, bool stopping) {
    if (t_connection == nullptr) return;
    const bool refused = res.status >= 400 && res.status != 404 && res.status != 422;
    t_connection->closeAfter = t_connection->closeAfter || stopping || refused;
    if (!t_connection->closeAfter) return;
    res.headers.erase("Keep-Alive");
    res.headers.erase("Connection");
    res.set_header("Connection", "close");
}

bool HasBody(const Request& req) {
    return req.has_header("Transfer-Encoding") ||
           (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
}

// The library's own refusals (a bad request line, an unknown path) say
// nothing by themselves.
QString StatusText(int status, Language language) {
    switch (status) {
        case 400:
            return ServerText(language, QT_TRANSLATE_NOOP("WebServer", "Неверный запрос."));
        case 404:
            return ServerText(language, QT_TRANSLATE_NOOP("WebServer", "Нет такой страницы."));
        case 414:
            return ServerText(language, QT_TRANSLATE_NOOP("WebServer", "Слишком длинный запрос."));
        case 416:
            return ServerText(language,
                              QT_TRANSLATE_NOOP("WebServer", "Неверный диапазон байтов."));
        default:
            return status >= 500
                       ? ServerText(language,
                                    QT_TRANSLATE_NOOP("WebServer", "Внутренняя ошибка сервера."))
                       : ServerText(language,
                                    QT_TRANSLATE_NOOP("WebServer", "Запрос не выполнен (%1)."))
                             .arg(status);
    }
}

// On every answer: what a browser may do with the page, and that an answer
// may come compressed as the client asked.
httplib::Headers EveryAnswersHeaders() {
    return {
        {"Content-Security-Policy",
         "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
         "connect-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"Vary", "Accept-Encoding"},
    };
}

// Before its request is read: in the language of a request that names none.
std::string BusyAnswer(int retryAfter) {
    const std::string body = (BusyText(Language::Russian, retryAfter) + u'\n').toStdString();
    std::string head = "HTTP/1.1 503 Service Unavailable\r\n";
    for (const auto& [name, value] : EveryAnswersHeaders()) head += name + ": " + value + "\r\n";
    return head + "Retry-After: " + std::to_string(retryAfter) +
           "\r\nCache-Control: no-store\r\nContent-Type: text/plain; charset=utf-8\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

class WebServer::Http final : public httplib::Server {
  public:
    Http(const ServerLimits& limits, RenderPool& renders)
        : limits_(limits), made_(limits.answerCacheBytes) {
        new_task_queue = [this] { return new ConnectionQueue(limits_.connections); };
        // Not the library's SO_REUSEPORT: a second server on the same port
        // must fail to start rather than take half of the first one's clients.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_payload_max_length(0);
        // What the answers' Keep-Alive header tells the client.
        set_keep_alive_max_count(static_cast<std::size_t>(limits_.requestsPerConnection));
        set_keep_alive_timeout(limits_.idle.count());
        set_default_headers(EveryAnswersHeaders());
        set_pre_routing_handler([](const Request& req, Response& res) {
            if (t_connection != nullptr && t_connection->malformed) {
                CloseAfter();
                AnswerText(res, 400, StatusText(400, RequestLanguage(req)));
                return HandlerResponse::Handled;
            }
            if (req.method != "GET" && req.method != "HEAD") {
                res.set_header("Allow", "GET, HEAD");
                CloseAfter();
                AnswerText(
                    res, 405,
                    ServerText(RequestLanguage(req),
                               QT_TRANSLATE_NOOP("WebServer",
                                                 "Метод %1 не поддерживается: только GET и HEAD."))
                        .arg(QString::fromStdString(req.method)));
                return HandlerResponse::Handled;
            }
            if (HasBody(req)) {
                CloseAfter();
                AnswerText(
                    res, 413,
                    ServerText(RequestLanguage(req),
                               QT_TRANSLATE_NOOP("WebServer", "У запроса не может быть тела.")));
                return HandlerResponse::Handled;
            }
            return HandlerResponse::Unhandled;
        });
        set_error_handler(HandlerWithResponse([](const Request& req, Response& res) {
            if (!res.body.empty()) return HandlerResponse::Unhandled;
            AnswerText(res, res.status, StatusText(res.status, RequestLanguage(req)));
            return HandlerResponse::Handled;
        }));
        set_exception_handler([](const Request& req, Response& res, std::exception_ptr) {
            AnswerText(res, 500, StatusText(500, RequestLanguage(req)));
        });
        set_post_routing_handler(
            [this](const Request&, Response& res) { SayWhetherItCloses(res, stop_.Raised()); });
        set_logger([](const Request& req, const Response& res) {
            const std::size_t bytes = req.method == "HEAD" ? 0 : res.body.size();
            WriteAccessLine(AccessLine(QDateTime::currentDateTimeUtc(), req.remote_addr, req.method,
                                       req.target, req.version, res.status, bytes, SinceStart()));
        });
        AddRoutes(*this, limits_, renders, made_);
    }

    std::optional<int> BindTo(const ListenAddress& address, QString* error) {
        errno = 0;
        const int port = address.port == 0                          ? bind_to_any_port(address.host)
                         : bind_to_port(address.host, address.port) ? address.port
                                                                    : -1;
        if (port < 0) {
            if (error != nullptr) *error = SystemReason(errno);
            return std::nullopt;
        }
        ::listen(svr_sock_, kBacklog);
        return port;
    }

    void Serve() {
        if (!stop_.Raised()) listen_after_bind();
    }

    void Finish() {
        const std::lock_guard lock(stopping_);
        if (stop_.Raised()) return;
        stop_.Raise();
        // Wakes the accepting thread, which then closes the socket and lets
        // the connections' threads finish.
        ::shutdown(svr_sock_, SHUT_RDWR);
    }

  private:
    bool process_and_close_socket(socket_t socket) override {
        if (RefusedConnection())
            Refuse(socket);
        else
            ServeConnection(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    // One connection beyond the cap: told so at once, without reading it.
    void Refuse(socket_t socket) const {
        static const std::string answer = BusyAnswer(limits_.retryAfter);
        [[maybe_unused]] const ssize_t sent =
            send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        std::string client;
        int port = 0;
        ConnectionStream(socket, stop_, limits_.grace).get_remote_ip_and_port(client, port);
        WriteAccessLine(
            AccessLine(QDateTime::currentDateTimeUtc(), client, {}, {}, {}, 503, 0, {}));
    }

    void ServeConnection(socket_t socket) {
        const int yes = 1;
        // The head and the body go out in two writes; neither waits for the other.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ConnectionStream stream(socket, stop_, limits_.grace);
        ConnectionState state;
        t_connection = &state;
        Clock::time_point until = Clock::now() + limits_.idle;
        for (int served = 0; served < limits_.requestsPerConnection; ++served) {
            if (!stream.AwaitRequest(until)) break;
            state = {Clock::now(), false, false};
            stream.BeginRequest(limits_.headBytes, state.started + limits_.head,
                                state.started + limits_.answer);
            const bool last = served + 1 == limits_.requestsPerConnection || stop_.Raised();
            bool closed = false;
            const bool answered = process_request(stream, last, closed, [&](Request&) {
                state.malformed = !WellFormedHead(stream.Head());
                stream.EndHead();
            });
            if (!answered || closed || last || state.closeAfter || stream.Broken()) break;
            until = Clock::now() + limits_.idle;
        }
        t_connection = nullptr;
    }

    const ServerLimits limits_;
    AnswerCache made_;
    StopSignal stop_;
    std::mutex stopping_;
};

WebServer::WebServer(const ServerLimits& limits, RenderPool& renders)
    : http_(std::make_unique<Http>(limits, renders)) {}

WebServer::~WebServer() = default;

std::optional<int> WebServer::Bind(const ListenAddress& address, QString* error) {
    return http_->BindTo(address, error);
}

void WebServer::Serve() {
    http_->Serve();
}

void WebServer::Stop() {
    http_->Finish();
}
