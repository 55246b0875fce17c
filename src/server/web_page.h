#pragma once

#include <QByteArray>

#include <string>
#include <string_view>

#include "os/language.h"

// A file of the page, from the program's resources.
struct PageFile {
    QByteArray bytes;
    std::string type;  // its Content-Type
    std::string etag;  // of its bytes and the program's version
};

// The page's file at the path ("/", "/page.css", "/page.js") in the
// language, where it has one of its own (the page's HTML); none for any
// other path. The files are read once, from the resources only.
const PageFile* PageFileAt(std::string_view path, Language language = Language::Russian);
