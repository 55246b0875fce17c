#pragma once

#include <QDateTime>

#include <chrono>
#include <string>
#include <string_view>

// One access line, as the server writes it on standard error for every
// answer: "2026-12-25T10:21:28Z 127.0.0.1 "GET /count?sheets=2 HTTP/1.1"
// 200 74 3 ms". The request line is shown with every byte outside printable
// ASCII, and the quote, as %XX, so that no client can write a line of its
// own into the log; "-" for what was never read.
std::string AccessLine(const QDateTime& when, std::string_view client, std::string_view method,
                       std::string_view target, std::string_view version, int status,
                       std::size_t bytes, std::chrono::milliseconds took);

// Writes the line and its newline with one write, so that lines of
// connections served at once never mix.
void WriteAccessLine(const std::string& line);
