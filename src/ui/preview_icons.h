#pragma once

#include <QIcon>

class QStyle;

// The preview's tool icons: for zooming and printing the desktop theme's
// where it has them, drawn ones otherwise, so that every tool shows
// something whatever the theme; for the pages and files the style's.
struct PreviewIcons {
    QIcon fit;
    QIcon actualSize;
    QIcon fitWidth;
    QIcon firstPage;
    QIcon previousPage;
    QIcon nextPage;
    QIcon lastPage;
    QIcon printerSetup;
    QIcon print;
    QIcon save;
    QIcon load;
};

// The theme's and the style's icons are looked up anew on every call, and
// that costs more than the rest of a preview's window: made while something
// else is waited for (the print server), they are not waited for on their own.
PreviewIcons MakePreviewIcons(const QStyle& style);
