#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <string>

#include "generator/settings.h"
#include "os/language.h"
#include "sheet/card_sheet.h"
#include "sheet/class_set.h"
#include "sheet/fill.h"
#include "sheet/page_painter.h"

class QLocale;

// The locale's decimal separator, as the answers write it: a comma for a
// comma, a point for any other.
std::string DecimalSeparatorOf(const QLocale& locale);

// One run of the program: the settings in effect, the draw state, the
// sheet of the main window, the page orientation, and the pages shown for
// printing. The windows show it and call it; the command line runs through
// it without any window. Each operation tells what it changed by a signal.
class Session : public QObject {
    Q_OBJECT
  public:
    // The pages of the run speak the language: the main sheet, its fills and
    // the sets made; a loaded file keeps its own.
    explicit Session(std::string decimalSeparator, Language language = Language::Russian);

    const GeneratorSettings& Settings() const { return settings_; }
    const CardSheet& Sheet() const { return sheet_; }
    // What the preview shows, the printer prints and Save Report writes.
    const ClassSet& Shown() const { return shown_; }
    PageOrientation Orientation() const { return sheet_.Orientation(); }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    Language PageLanguage() const { return language_; }
    // The pages shown, as they print; valid until the next change.
    PagePainter Pages() const { return PagePainter(shown_, Orientation()); }

    // "Создать карточки": the next sheet, numbered on from the counter.
    // False, changing nothing, when the ranges admit no equation.
    bool FillNextSheet();
    // "Принять": ranges and counter as given; "По умолчанию": the defaults.
    void AcceptSettings(const GeneratorSettings& settings);
    void ResetSettings();
    // Sheets filled from now on write their answers with it.
    void SetDecimalSeparator(std::string separator);
    void SetOrientation(PageOrientation orientation);

    // "Напечатать карточки": the main sheet as it is now, for printing; later
    // fills change the main sheet only.
    void ShowSheet();
    // "Комплект…" and the command line: a set made afresh from the request
    // alone (the main sheet and its counter stay), in the run's language. False, changing nothing,
    // when the ranges admit no equation.
    bool ShowClassSet(const ClassSetRequest& request);
    // "Load Report" and --load: a saved sheet or set file, its pages as they
    // were saved; answers, when given, places the answers anew, nameLine
    // adds the name line, and style, when given, sets the cards anew. Empty
    // when shown, otherwise why the file was refused.
    QString ShowFile(const QString& path, std::optional<AnswerPlacement> answers = std::nullopt,
                     bool nameLine = false, std::optional<CardStyle> style = std::nullopt);

  signals:
    void SheetChanged();
    void SettingsChanged();
    void PagesChanged();
    void OrientationChanged(PageOrientation orientation);

  private:
    void Show(ClassSet pages);

    GeneratorSettings settings_;
    DrawState draw_;
    CardSheet sheet_;
    std::string decimalSeparator_;
    Language language_;
    ClassSet shown_;  // the blank sheet until something is shown
};
