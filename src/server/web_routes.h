#pragma once

#include <QString>

#include <httplib.h>

#include "os/language.h"
#include "server/answer_cache.h"
#include "server/render_pool.h"
#include "server/server_limits.h"

// The server's answers by path: the page and its files, /set.pdf, /set.odt,
// /set.json, /page/N.png, /count and /healthz. The set's work runs on the
// pool; a full pool answers 503. What is made is kept in `made` for the
// same query again. All three must outlive the server.
void AddRoutes(httplib::Server& server, const ServerLimits& limits, RenderPool& renders,
               AnswerCache& made);

// The language the server's own sentences answer the request in: the
// query's lang where it names one, else the browser's, as the page chooses
// it (see PageLanguage). A set's files and its count line follow lang alone.
Language RequestLanguage(const httplib::Request& req);

// One of the server's own sentences, marked with
// QT_TRANSLATE_NOOP("WebServer", source), in the language.
QString ServerText(Language language, const char* source);

// 503's sentence: the client may ask again after retryAfter seconds.
QString BusyText(Language language, int retryAfter);

// An answer of one sentence as plain text, never cached.
void AnswerText(httplib::Response& res, int status, const QString& message);
