#pragma once

#include <QString>

// The system's own text for an errno value, in the language of the locale's
// messages: glibc's Russian under a Russian locale, English under C. Qt's
// qt_error_string gives its untranslated English for the commonest values
// (no such file, permission denied, no space left) whatever the locale.
// otherwise stands in when there is no errno (0).
QString SystemReason(int error, const QString& otherwise = {});
