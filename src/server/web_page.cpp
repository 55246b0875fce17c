/*
 * Keeps the page's files in one table, read from the program's resources on first use. The HTML is
 * a template filled once per language; the style and the script are stored under Russian alone.
 * Lookups fall back to Russian, so they reach those shared entries too.
 */
#include "server/web_page.h"

#include <QFile>

#include <map>

#include "server/entity_tag.h"
#include "server/page_words.h"

namespace {

struct Source {
    const char* path;
    const char* resource;
    const char* type;
    bool filled = false;  // a template, made once in each language; else one file for both
};

constexpr Source kSources[] = {
    {"/", ":/web/page.html", "text/html; charset=utf-8", true},
    {"/page.css", ":/web/page.css", "text/css; charset=utf-8"},
    {"/page.js", ":/web/page.js", "text/javascript; charset=utf-8"},
};

using Files = std::map<std::pair<std::string, Language>, PageFile, std::less<>>;

Files ReadFiles() {
    Files files;
    for (const Source& source : kSources) {
        QFile file(QString::fromLatin1(source.resource));
        // A file that does not open leaves no entry, and its path then gives null.
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        const auto add = [&](Language language, const QByteArray& made) {
            files[{source.path, language}] = {made, source.type,
                                              EntityTag(source.path, made.toStdString())};
        };
        if (!source.filled) {
            add(Language::Russian, bytes);
            continue;
        }
        for (const Language language : {Language::Russian, Language::English})
            if (const std::optional<QByteArray> made = FilledPage(bytes, language))
                add(language, *made);
    }
    return files;
}

}  // namespace

const PageFile* PageFileAt(std::string_view path, Language language) {
    // Built once even when several threads arrive together, and unchanged afterwards, so the
    // returned pointers stay valid.
    static const Files files = ReadFiles();
    // "/page.css" in English misses first, then matches its Russian entry.
    for (const Language of : {language, Language::Russian}) {
        const auto found = files.find(std::pair(std::string(path), of));
        if (found != files.end()) return &found->second;
    }
    return nullptr;
}
