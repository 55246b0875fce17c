#include "server/web_page.h"

#include <QFile>

#include <map>

#include "server/entity_tag.h"

namespace {

struct Source {
    const char* path;
    const char* resource;
    const char* type;
};

constexpr Source kSources[] = {
    {"/", ":/web/index.html", "text/html; charset=utf-8"},
    {"/page.css", ":/web/page.css", "text/css; charset=utf-8"},
    {"/page.js", ":/web/page.js", "text/javascript; charset=utf-8"},
};

std::map<std::string, PageFile, std::less<>> ReadFiles() {
    std::map<std::string, PageFile, std::less<>> files;
    for (const Source& source : kSources) {
        QFile file(QString::fromLatin1(source.resource));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        files[source.path] = {bytes, source.type, EntityTag(source.path, bytes.toStdString())};
    }
    return files;
}

}  // namespace

const PageFile* PageFileAt(std::string_view path) {
    static const std::map<std::string, PageFile, std::less<>> files = ReadFiles();
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}
