#pragma once

// The monkey of monkey_test.cpp: its driver there, its actions in
// monkey_actions.cpp, its model of the windows and the checks against it in
// monkey_checks.cpp.

#include <QChar>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "common/windows.h"
#include "generator/settings.h"
#include "sheet/sheet_record.h"
#include "ui/preview_window.h"

// A sheet as some window shows it, and the decimal separator its answers
// were written with.
struct Shown {
    SheetRecord record;
    bool hasCards = false;
    QChar separator;
};

struct Message {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

using Bounds = std::array<int, 6>;  // the positions of ScrollBar1 ... ScrollBar6

// The settings in a line, for the failures' reports.
QString Describe(const GeneratorSettings& s);

#define MONKEY_CHECK(condition, message) \
    do {                                 \
        if (!(condition)) Fail(message); \
    } while (false)

class Monkey {
  public:
    Monkey(std::uint32_t seed, int actions, bool trace)
        : seed_(seed), total_(actions), trace_(trace), random_(seed) {}

    // Makes all the actions; the first failure, or an empty string.
    QString Run();
    QString Statistics() const;

  private:
    enum class Where { Main, Settings, Exit };

    // The run.
    bool Stopping() const { return !failure_.isEmpty() || done_ >= total_; }
    void Begin(Where where, const QString& what);
    void More(const QString& detail);
    void Fail(const QString& what);
    void NoteSlowest();
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    struct Move {
        int weight;
        std::function<void()> act;
    };
    void Pick(const std::vector<Move>& moves);

    // The windows.
    void StartWindows();
    void HookPreview(PreviewWindow* preview);
    QPushButton* MainButton(const char* name) const;
    PreviewWindow* OpenPreview() const;
    void Click(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton);
    bool MakeActive(QWidget* window);

    // Main window and preview.
    void MainStep();
    void PressCreate();
    void AnswerMessage();
    void PressPrint();
    void PressSettings();
    void PressExit();
    void ChangeLocale();
    void PreviewTool(bool byMouse);
    void PreviewKey();
    void PreviewSave();
    void PreviewLoad();

    // Settings dialog.
    void SettingsStep(bool first);
    void BarKey(QScrollBar* bar);
    void BarClick(QScrollBar* bar);
    void BarMiddleClick(QScrollBar* bar);
    void BarDrag(QScrollBar* bar);
    void BarWheel(QScrollBar* bar);
    void TypeIntoField();
    void FieldArrow();
    void KeyOnFocus(Where where);
    void OnAccept();
    Bounds Positions() const;

    // Exit confirmation.
    void ExitStep(bool first);

    // Invariants.
    void CheckAll();
    void CheckSheet(const CardSheet& sheet, const Shown& expected, const QString& where);
    void CheckRecord(const SheetRecord& record, QChar separator, const QString& where);
    void CheckAnswer(const RowRecord& row, QChar separator, const QString& where);
    void CheckDialog();
    void CheckFirstSheet(const SheetRecord& record, QChar separator);
    std::int64_t Pool(const GeneratorSettings& settings);
    std::int64_t Pool(const Bounds& bars);

    const std::uint32_t seed_;
    const int total_;
    const bool trace_;
    std::mt19937 random_;
    QObject context_;                 // the steps' timers go with the monkey
    QPointer<PreviewWindow> hooked_;  // a closed preview is kept and shown again
    QEventLoop loop_;
    QTemporaryDir dir_;

    int done_ = 0;
    std::deque<QString> history_;  // the last actions, for a failure's report
    QString failure_;
    QElapsedTimer clock_;
    qint64 slowestMs_ = -1;
    QString slowest_;

    std::unique_ptr<Windows> w_;
    QLocale locale_{QLocale::Russian, QLocale::Russia};  // what the system says
    GeneratorSettings model_;                            // the settings in effect
    Shown main_;                                         // what the main sheet shows
    Shown preview_;                                      // what the open preview shows
    QChar separator_;                                    // what the next filled sheet writes
    bool fresh_ = true;  // no sheet filled since the windows were made
    bool expectMessage_ = false;
    bool messageAnswered_ = false;
    bool dialogOpened_ = false;
    bool exitConfirmed_ = false;
    bool showedSettings_ = false;
    Bounds closedBars_{};
    QString closedField_;
    std::map<Bounds, std::int64_t> pools_;
    std::vector<bool> filledByCards_;  // the labels the filling writes

    // The open preview's hooks.
    QString answerPath_;
    QString answerFilter_;
    std::vector<bool> fileQuestions_;
    std::vector<Message> messages_;
    QHash<QString, int> triggered_;
    std::map<QString, Shown> saved_;

    struct Counts {
        int main = 0, settings = 0, exit = 0, fills = 0, refusals = 0, previews = 0,
            previewActions = 0, shortcuts = 0, settingsShown = 0, accepted = 0, defaults = 0,
            exits = 0, restarts = 0, firstSheets = 0, saves = 0, loads = 0, clamps = 0,
            emptyDialogPools = 0;
    } counts_;
};
