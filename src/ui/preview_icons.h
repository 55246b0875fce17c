#pragma once

#include <QIcon>

// The preview's own tool icons: the desktop theme's where it has them, drawn
// ones otherwise, so that every tool shows something whatever the theme.
QIcon FitIcon();
QIcon ActualSizeIcon();
QIcon FitWidthIcon();
QIcon PrinterSetupIcon();
QIcon PrintIcon();
