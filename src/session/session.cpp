/*
 * Carries out the operations of one run on two separate holders of cards: sheet_, which
 * FillNextSheet refills, and shown_, the pages for preview and print. ShowSheet, ShowClassSet and
 * ShowFile each build a complete ClassSet before handing it to Show, so a refused request or file
 * leaves the earlier pages in place. Signals go out after the state has changed, so a directly
 * connected slot already reads the new values.
 */
#include "session/session.h"

#include <QLocale>

#include "sheet/sheet_file.h"

using namespace Qt::StringLiterals;

// A sheet file takes a point or a comma, so another separator (U+066B of
// fa_IR and ar_EG) is written as a point, the answers' and the solutions' alike.
std::string DecimalSeparatorOf(const QLocale& locale) {
    return locale.decimalPoint() == u',' ? std::string(",") : std::string(".");
}

Session::Session(std::string decimalSeparator, Language language)
    : sheet_(language), decimalSeparator_(std::move(decimalSeparator)), language_(language) {
    shown_.language = language;
}

bool Session::FillNextSheet() {
    const std::optional<SheetRecord> sheet =
        FillSheet(settings_, draw_, decimalSeparator_, nullptr, EquationKind::All, language_);
    if (!sheet) return false;
    sheet_.Show(*sheet);
    emit SheetChanged();
    emit SettingsChanged();  // the counter moved on
    return true;
}

void Session::AcceptSettings(const GeneratorSettings& settings) {
    settings_ = settings;
    emit SettingsChanged();
}

void Session::ResetSettings() {
    AcceptSettings(GeneratorSettings{});
}

void Session::SetDecimalSeparator(std::string separator) {
    decimalSeparator_ = std::move(separator);
}

void Session::SetOrientation(PageOrientation orientation) {
    // Setting the orientation in effect emits nothing, so a slot that calls back with the same
    // value ends there.
    if (orientation == Orientation()) return;
    sheet_.SetOrientation(orientation);
    emit OrientationChanged(orientation);
}

void Session::Show(ClassSet pages) {
    shown_ = std::move(pages);
    emit PagesChanged();
}

void Session::ShowSheet() {
    ClassSet pages;
    pages.language = language_;
    // A sheet never filled gives a set without sheets instead of a record of blank cards.
    if (sheet_.HasCards()) pages.sheets.push_back(sheet_.Record());
    Show(std::move(pages));
}

bool Session::ShowClassSet(const ClassSetRequest& request) {
    ClassSetRequest asked = request;
    // The run's language replaces whatever the request carries.
    asked.language = language_;
    std::optional<ClassSet> set = MakeClassSet(asked, decimalSeparator_);
    if (!set) return false;
    Show(std::move(*set));
    return true;
}

QString Session::ShowFile(const QString& path, std::optional<AnswerPlacement> answers,
                          bool nameLine, std::optional<CardStyle> style) {
    SheetSetFileResult loaded = LoadSheetSetFile(path);
    if (loaded.sheets.empty()) return loaded.error;
    ClassSet pages;
    pages.sheets = std::move(loaded.sheets);
    pages.kind = loaded.look.kind;
    pages.mix = loaded.look.mix;
    pages.exam = loaded.look.exam;
    pages.answers = answers.value_or(loaded.look.answers);
    // The name line can only be added: false keeps the one a file was saved with.
    pages.nameLine = nameLine || loaded.look.nameLine;
    pages.mark = std::move(loaded.look.mark);
    // Tasks are set only as a textbook sets them: the window's look leaves
    // them as saved.
    if (style && style->look == CardLook::Classic && HasTasks(pages.kind, pages.mix)) style.reset();
    // Needs kind and mix set above; a style absent or reset falls back to the file's own.
    pages.style =
        StyleFor(pages.kind, pages.mix, std::move(style).value_or(std::move(loaded.look.style)));
    pages.language = loaded.look.language;
    Show(std::move(pages));
    return {};
}
