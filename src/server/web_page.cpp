#include "server/web_page.h"

#include <QFile>

#include <map>

#include "server/entity_tag.h"

namespace {

struct Source {
    const char* path;
    const char* resource;
    const char* type;
    Language language = Language::Russian;  // the style and script serve both
};

constexpr Source kSources[] = {
    {"/", ":/web/index.html", "text/html; charset=utf-8"},
    {"/", ":/web/index_en.html", "text/html; charset=utf-8", Language::English},
    {"/page.css", ":/web/page.css", "text/css; charset=utf-8"},
    {"/page.js", ":/web/page.js", "text/javascript; charset=utf-8"},
};

using Files = std::map<std::pair<std::string, Language>, PageFile, std::less<>>;

Files ReadFiles() {
    Files files;
    for (const Source& source : kSources) {
        QFile file(QString::fromLatin1(source.resource));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        files[{source.path, source.language}] = {bytes, source.type,
                                                 EntityTag(source.path, bytes.toStdString())};
    }
    return files;
}

}  // namespace

const PageFile* PageFileAt(std::string_view path, Language language) {
    static const Files files = ReadFiles();
    for (const Language of : {language, Language::Russian}) {
        const auto found = files.find(std::pair(std::string(path), of));
        if (found != files.end()) return &found->second;
    }
    return nullptr;
}
