// The monkey: ten thousand random actions on the real windows, as a restless
// user would make them, from a fixed seed, with the invariants checked after
// every one. A failure names the seed and the action number. To replay one,
// set QUADCARDS_MONKEY_SEED and QUADCARDS_MONKEY_ACTIONS; QUADCARDS_MONKEY_TRACE=1
// prints every action as it is made.
//
// The dialogs are opened as the program opens them: the main window's buttons
// call exec(), which blocks in a nested event loop. So the driver is a chain
// of QTimer::singleShot(0) steps: a step that presses "Настройки" or "Выход"
// first queues the dialog's own step, which then runs inside the nested loop,
// makes one action and queues the next, until an action closes the dialog.
// Then exec() returns into the step that opened it, which checks what the
// dialog left behind and queues the next main-window step. Other steps queue
// their successor only after their action, once it is known whether their
// dialog is still open, so no step lands in a loop that is about to end.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "common/first_sheet.h"
#include "common/windows.h"
#include "generator/pool.h"
#include "generator/settings.h"
#include "generator/texts.h"
#include "sheet/card_sheet.h"
#include "sheet/fill.h"
#include "sheet/layout.h"
#include "sheet/sheet_file.h"
#include "ui/PreviewWindow.h"
#include "ui/SpinEdit.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kSeed = 20050917;
constexpr int kActions = 10000;

int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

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

// The preview's tools that only move the view. Print and Printer setup would
// open system dialogs and are left alone; the file tools get their own moves,
// answered through the preview's hooks.
constexpr std::array<const char*, 7> kViewTools = {
    "ZoomToFit", "ZoomTo100", "ZoomToWidth", "FirstPage", "PreviousPage", "NextPage", "LastPage",
};

QString Describe(const GeneratorSettings& s) {
    return u"A %1/%2 B %3/%4 C %5/%6 counter %7"_s.arg(s.AMin)
        .arg(s.AMax)
        .arg(s.BMin)
        .arg(s.BMax)
        .arg(s.CMin)
        .arg(s.CMax)
        .arg(s.CardCounter);
}

QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers, key)).toString();
}

}  // namespace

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
    void HookPreview(TPreviewWindow* preview);
    QPushButton* MainButton(const char* name) const;
    TPreviewWindow* OpenPreview() const;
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
    QObject context_;  // the steps' timers go with the monkey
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

// ---------------------------------------------------------------------------
// The run

QString Monkey::Run() {
    if (!dir_.isValid()) return u"no temporary folder"_s;
    QFile junk(dir_.filePath(u"junk.json"_s));
    if (!junk.open(QIODevice::WriteOnly) || junk.write("{\"sheets\":[{\"cards\":[") < 0)
        return u"cannot write %1"_s.arg(junk.fileName());
    junk.close();

    const auto& cards = CardSlots();
    filledByCards_.assign(SheetLayout().size(), false);
    for (const CardSlot& card : cards) {
        filledByCards_[static_cast<std::size_t>(card.number)] = true;
        filledByCards_[static_cast<std::size_t>(card.answerNumber)] = true;
        for (const RowSlot& row : card.rows)
            for (const int element : {row.lead, row.tail, row.answer})
                filledByCards_[static_cast<std::size_t>(element)] = true;
    }

    StartWindows();
    CheckAll();
    QTimer::singleShot(0, &context_, [this] { MainStep(); });
    loop_.exec();
    NoteSlowest();

    if (TPreviewWindow* preview = OpenPreview()) preview->close();
    w_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failure_;
}

void Monkey::Begin(Where where, const QString& what) {
    NoteSlowest();
    ++done_;
    switch (where) {
        case Where::Main:
            ++counts_.main;
            break;
        case Where::Settings:
            ++counts_.settings;
            break;
        case Where::Exit:
            ++counts_.exit;
            break;
    }
    history_.push_back(u"%1: %2"_s.arg(done_).arg(what));
    if (history_.size() > 16) history_.pop_front();
    if (trace_) qInfo("%s", qPrintable(history_.back()));
    clock_.start();
}

// Only reported, never judged: the slowest action and what it was.
void Monkey::NoteSlowest() {
    if (!clock_.isValid() || history_.empty()) return;
    const qint64 ms = clock_.elapsed();
    if (ms > slowestMs_) {
        slowestMs_ = ms;
        slowest_ = history_.back();
    }
}

void Monkey::More(const QString& detail) {
    if (history_.empty()) return;
    history_.back() += u", "_s + detail;
    if (trace_) qInfo("    %s", qPrintable(detail));
}

void Monkey::Fail(const QString& what) {
    if (!failure_.isEmpty()) return;
    QString last;
    for (const QString& line : history_) last += u"\n    "_s + line;
    failure_ =
        u"seed %1, action %2 of %3: %4\n  settings in effect: %5\n  the last actions:%6\n"
        "  replay: QUADCARDS_MONKEY_SEED=%1 QUADCARDS_MONKEY_ACTIONS=%2 "
        "QUADCARDS_MONKEY_TRACE=1"_s.arg(seed_)
            .arg(done_)
            .arg(total_)
            .arg(what, w_ ? Describe(w_->settings) : u"(no windows)"_s, last);
}

void Monkey::Pick(const std::vector<Move>& moves) {
    int sum = 0;
    for (const Move& move : moves) sum += move.weight;
    int chosen = Below(sum);
    for (const Move& move : moves) {
        if (chosen < move.weight) {
            move.act();
            return;
        }
        chosen -= move.weight;
    }
}

QString Monkey::Statistics() const {
    const Counts& c = counts_;
    return u"seed %1: %2 actions (main window and preview %3, settings %4, exit %5); "
           "%6 sheets filled, %7 refused for an empty pool, %8 first sheets of a fresh start "
           "compared; settings shown %9 times (%10 accepted, %11 defaults), %12 checks of "
           "positions that admit no equation; %13 previews opened, %14 preview actions "
           "(%15 by key), %16 saves, %17 loads; %18 exit questions, %19 restarts; %20 field "
           "values put back in range on leaving; the slowest action took %21 ms: %22"_s.arg(seed_)
               .arg(done_)
               .arg(c.main)
               .arg(c.settings)
               .arg(c.exit)
               .arg(c.fills)
               .arg(c.refusals)
               .arg(c.firstSheets)
               .arg(c.settingsShown)
               .arg(c.accepted)
               .arg(c.defaults)
               .arg(c.emptyDialogPools)
               .arg(c.previews)
               .arg(c.previewActions)
               .arg(c.shortcuts)
               .arg(c.saves)
               .arg(c.loads)
               .arg(c.exits)
               .arg(c.restarts)
               .arg(c.clamps)
               .arg(slowestMs_)
               .arg(slowest_);
}

// ---------------------------------------------------------------------------
// The windows

void Monkey::StartWindows() {
    if (w_) {
        if (TPreviewWindow* preview = OpenPreview()) preview->close();
        w_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++counts_.restarts;
    }
    w_ = std::make_unique<Windows>();
    w_->form1.setLocale(locale_);
    separator_ = locale_.decimalPoint().at(0);
    w_->form1.show();
    QObject::connect(w_->form2.Button1, &QPushButton::clicked, &context_, [this] { OnAccept(); });
    QObject::connect(w_->form2.Button3, &QPushButton::clicked, &context_, [this] {
        ++counts_.defaults;
        model_ = GeneratorSettings{};
    });
    QObject::connect(w_->form3.Button1, &QPushButton::clicked, &context_,
                     [this] { exitConfirmed_ = true; });
    model_ = GeneratorSettings{};
    main_ = Shown{};
    preview_ = Shown{};
    saved_.clear();  // the files stay, but a fresh start knows nothing of them
    fresh_ = true;
    showedSettings_ = false;
}

void Monkey::HookPreview(TPreviewWindow* preview) {
    preview->SetFileChooser([this](bool save, QString* filter) {
        fileQuestions_.push_back(save);
        if (!answerFilter_.isEmpty()) *filter = answerFilter_;
        return answerPath_;
    });
    preview->SetMessenger(
        [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
            messages_.push_back({icon, title, text});
        });
    for (QAction* action : preview->findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (name.isEmpty()) continue;
        QObject::connect(action, &QAction::triggered, &context_,
                         [this, name] { ++triggered_[name]; });
    }
}

QPushButton* Monkey::MainButton(const char* name) const {
    auto* button = w_->form1.findChild<QPushButton*>(QLatin1String(name));
    if (button == nullptr) qFatal("no %s", name);
    return button;
}

// The preview as the user sees it: one that is closing is as good as gone.
TPreviewWindow* Monkey::OpenPreview() const {
    TPreviewWindow* preview = w_ ? w_->form1.Preview() : nullptr;
    return preview != nullptr && preview->isVisible() ? preview : nullptr;
}

void Monkey::Click(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QTest::mouseClick(widget, button, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

// As a click on the caption would. The offscreen platform activates with the
// next round of window-system events.
bool Monkey::MakeActive(QWidget* window) {
    if (window->isActiveWindow()) return true;
    window->activateWindow();
    QCoreApplication::processEvents();
    return window->isActiveWindow() || QTest::qWaitForWindowActive(window, 1000);
}

// ---------------------------------------------------------------------------
// The main window and the preview

void Monkey::MainStep() {
    if (Stopping()) {
        loop_.quit();
        return;
    }
    MONKEY_CHECK(
        QApplication::activeModalWidget() == nullptr,
        u"a modal window is still up: %1"_s.arg(QApplication::activeModalWidget()->objectName()));

    std::vector<Move> moves = {
        {200, [this] { PressCreate(); }},
        {60, [this] { PressPrint(); }},
        {140, [this] { PressSettings(); }},
        {30, [this] { PressExit(); }},
        {4, [this] { ChangeLocale(); }},
        {2,
         [this] {
             Begin(Where::Main, u"the main window's close box"_s);
             w_->form1.close();
             MONKEY_CHECK(!w_->form1.isVisible(), u"the main window did not close"_s);
             MONKEY_CHECK(OpenPreview() == nullptr, u"the preview outlived the main window"_s);
             StartWindows();
         }},
    };
    if (OpenPreview() != nullptr) {
        moves.push_back({70, [this] { PreviewTool(true); }});
        moves.push_back({30, [this] { PreviewTool(false); }});
        moves.push_back({50, [this] { PreviewKey(); }});
        moves.push_back({8, [this] { PreviewSave(); }});
        moves.push_back({6, [this] { PreviewLoad(); }});
        moves.push_back({12, [this] {
                             Begin(Where::Main, u"the preview's close box"_s);
                             ++counts_.previewActions;
                             OpenPreview()->close();
                             MONKEY_CHECK(OpenPreview() == nullptr, u"the preview did not close"_s);
                         }});
    }
    Pick(moves);
    CheckAll();
    QTimer::singleShot(0, &context_, [this] { MainStep(); });
}

void Monkey::PressCreate() {
    Begin(Where::Main, u"«Создать карточки»"_s);
    const GeneratorSettings before = w_->settings;
    const SheetRecord sheetBefore = w_->form1.Sheet().Record();
    expectMessage_ = Pool(before) == 0;
    messageAnswered_ = false;
    // Queued first: it runs inside the message box's loop when there is one,
    // and right after this step when there is none.
    QTimer::singleShot(0, &context_, [this] { AnswerMessage(); });
    Click(MainButton("Button1"));
    if (expectMessage_) {
        ++counts_.refusals;
        More(u"refused: the settings admit no equation"_s);
        MONKEY_CHECK(messageAnswered_, u"settings that admit no equation gave no warning"_s);
        MONKEY_CHECK(w_->form1.Sheet().Record() == sheetBefore,
                     u"a refused «Создать карточки» changed the sheet"_s);
        MONKEY_CHECK(w_->form1.Sheet().HasCards() == main_.hasCards,
                     u"a refused «Создать карточки» changed the sheet"_s);
        MONKEY_CHECK(w_->settings == before,
                     u"a refused «Создать карточки» changed the settings to %1"_s.arg(
                         Describe(w_->settings)));
        return;
    }
    ++counts_.fills;
    const CardSheet& sheet = w_->form1.Sheet();
    MONKEY_CHECK(sheet.HasCards(), u"«Создать карточки» left the sheet without cards"_s);
    main_ = {sheet.Record(), true, separator_};
    MONKEY_CHECK(main_.record.cards[0].number == before.CardCounter + 1,
                 u"the first card is %1 after counter %2"_s.arg(main_.record.cards[0].number)
                     .arg(before.CardCounter));
    model_.CardCounter += 4;
    if (fresh_ && before == GeneratorSettings{}) CheckFirstSheet(main_.record, separator_);
    fresh_ = false;
}

void Monkey::AnswerMessage() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!expectMessage_) {
        MONKEY_CHECK(modal == nullptr, u"«Создать карточки» showed a window: %1"_s.arg(
                                           box != nullptr ? box->text() : modal->objectName()));
        if (modal != nullptr) modal->close();
        return;
    }
    if (box == nullptr) {
        Fail(u"settings that admit no equation gave no message box"_s);
        if (modal != nullptr) modal->close();
        return;
    }
    messageAnswered_ = true;
    MONKEY_CHECK(box->icon() == QMessageBox::Warning, u"the refusal is no warning"_s);
    MONKEY_CHECK(box->text() == EmptyPoolMessage(), u"the refusal says: %1"_s.arg(box->text()));
    MONKEY_CHECK(box->windowTitle() == u"Создать карточки"_s,
                 u"the refusal's title: %1"_s.arg(box->windowTitle()));
    switch (Below(4)) {
        case 0:
            More(u"answered with OK"_s);
            Click(box->button(QMessageBox::Ok));
            break;
        case 1:
            More(u"answered with Enter"_s);
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 2:
            More(u"answered with Esc"_s);
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            More(u"answered with the close box"_s);
            box->close();
            break;
    }
    MONKEY_CHECK(!box->isVisible(), u"the refusal stays open"_s);
    if (box->isVisible()) box->accept();
}

void Monkey::PressPrint() {
    Begin(Where::Main, u"«Напечатать карточки»"_s);
    TPreviewWindow* before = OpenPreview();
    Click(MainButton("Button2"));
    TPreviewWindow* preview = OpenPreview();
    MONKEY_CHECK(preview != nullptr, u"«Напечатать карточки» showed no preview"_s);
    if (preview == nullptr) return;
    if (before != nullptr) {
        More(u"the open preview comes forward"_s);
        MONKEY_CHECK(preview == before, u"a second preview opened"_s);
        return;
    }
    ++counts_.previews;
    preview_ = main_;
    HookPreview(preview);
}

void Monkey::PressSettings() {
    Begin(Where::Main, u"«Настройки»"_s);
    dialogOpened_ = false;
    QTimer::singleShot(0, &context_, [this] { SettingsStep(true); });
    Click(MainButton("Button3"));
    // exec() is over: the dialog's steps have run and one of them closed it.
    MONKEY_CHECK(dialogOpened_, u"«Настройки» opened no dialog"_s);
    MONKEY_CHECK(!w_->form2.isVisible(), u"the settings dialog stays open after exec()"_s);
    closedBars_ = Positions();
    closedField_ = w_->form2.SpinEdit1->text();
    showedSettings_ = true;
}

void Monkey::PressExit() {
    Begin(Where::Main, u"«Выход»"_s);
    ++counts_.exits;
    dialogOpened_ = false;
    exitConfirmed_ = false;
    QTimer::singleShot(0, &context_, [this] { ExitStep(true); });
    Click(MainButton("Button4"));
    MONKEY_CHECK(dialogOpened_, u"«Выход» asked nothing"_s);
    MONKEY_CHECK(!w_->form3.isVisible(), u"the exit question stays open after exec()"_s);
    if (exitConfirmed_) {
        More(u"the program ends; started again"_s);
        MONKEY_CHECK(!w_->form1.isVisible(), u"«Да» left the main window open"_s);
        MONKEY_CHECK(OpenPreview() == nullptr, u"the preview outlived the main window"_s);
        StartWindows();
    } else {
        MONKEY_CHECK(w_->form1.isVisible(), u"the main window closed without «Да»"_s);
    }
}

// The system's locale changes: only sheets filled later follow it.
void Monkey::ChangeLocale() {
    locale_ = locale_.language() == QLocale::Russian ? QLocale::c()
                                                     : QLocale(QLocale::Russian, QLocale::Russia);
    Begin(Where::Main, u"the locale becomes %1"_s.arg(locale_.name()));
    w_->form1.setLocale(locale_);
    separator_ = locale_.decimalPoint().at(0);
}

void Monkey::PreviewTool(bool byMouse) {
    TPreviewWindow* preview = OpenPreview();
    const bool closing = Chance(5);
    const QString name =
        closing
            ? u"Close"_s
            : QString::fromLatin1(
                  kViewTools[static_cast<std::size_t>(Below(static_cast<int>(kViewTools.size())))]);
    Begin(Where::Main, u"preview: %1 %2"_s.arg(byMouse ? u"click on"_s : u"trigger"_s, name));
    ++counts_.previewActions;
    auto* action = preview->findChild<QAction*>(name);
    MONKEY_CHECK(action != nullptr, u"the preview has no tool %1"_s.arg(name));
    if (action == nullptr) return;
    const int before = triggered_.value(name);
    if (byMouse) {
        QWidget* button = preview->findChild<QToolBar*>()->widgetForAction(action);
        MONKEY_CHECK(button != nullptr && button->isVisible(),
                     u"the tool %1 has no button"_s.arg(name));
        if (button == nullptr) return;
        Click(button);
    } else {
        action->trigger();
    }
    MONKEY_CHECK(triggered_.value(name) == before + 1, u"the tool %1 did nothing"_s.arg(name));
    if (closing) {
        MONKEY_CHECK(OpenPreview() == nullptr, u"Close left the preview open"_s);
    } else if (name == u"ZoomTo100"_s) {
        const auto* view = preview->findChild<QPrintPreviewWidget*>();
        MONKEY_CHECK(qFuzzyCompare(view->zoomFactor(), 1.0),
                     u"100%% shows the page at %1"_s.arg(view->zoomFactor()));
    }
}

void Monkey::PreviewKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* tool;
    };
    static const std::array<Key, 7> keys = {{
        {Qt::Key_PageUp, Qt::NoModifier, "PreviousPage"},
        {Qt::Key_PageDown, Qt::NoModifier, "NextPage"},
        {Qt::Key_Home, Qt::NoModifier, "FirstPage"},
        {Qt::Key_End, Qt::NoModifier, "LastPage"},
        {Qt::Key_PageUp, Qt::ControlModifier, "FirstPage"},
        {Qt::Key_PageDown, Qt::ControlModifier, "LastPage"},
        {Qt::Key_Escape, Qt::NoModifier, "Close"},
    }};
    // Esc closes the preview: rarer, so that the other keys get their turn.
    const Key& key = keys[static_cast<std::size_t>(Chance(10) ? 6 : Below(6))];
    TPreviewWindow* preview = OpenPreview();
    Begin(Where::Main, u"preview: key %1"_s.arg(KeyName(key.key, key.modifiers)));
    ++counts_.previewActions;
    ++counts_.shortcuts;
    MONKEY_CHECK(MakeActive(preview), u"the preview does not become active"_s);
    // Whatever inside the window has the focus; the page view when nothing has.
    QWidget* target = preview->focusWidget();
    if (target == nullptr) target = preview->findChild<QGraphicsView*>();
    const QString tool = QString::fromLatin1(key.tool);
    const int before = triggered_.value(tool);
    QTest::keyClick(target, key.key, key.modifiers);
    MONKEY_CHECK(triggered_.value(tool) == before + 1,
                 u"the key %1 did not trigger %2"_s.arg(KeyName(key.key, key.modifiers), tool));
    if (tool == u"Close"_s) MONKEY_CHECK(OpenPreview() == nullptr, u"Esc left the preview open"_s);
}

void Monkey::PreviewSave() {
    TPreviewWindow* preview = OpenPreview();
    messages_.clear();
    fileQuestions_.clear();
    const int kind = Below(6);
    QString path;
    answerFilter_.clear();
    switch (kind) {
        case 0:
        case 1:
        case 2:
            path = dir_.filePath(u"sheet%1.json"_s.arg(kind));
            break;
        case 3:
            path = dir_.filePath(u"page.pdf"_s);
            break;
        case 4:  // no suffix: the chosen filter lends it
            path = dir_.filePath(u"named"_s);
            answerFilter_ = TPreviewWindow::SheetFileFilter();
            break;
        default:  // the user gives up
            break;
    }
    answerPath_ = path;
    Begin(Where::Main,
          u"preview: Save Report to %1"_s.arg(path.isEmpty() ? u"(cancelled)"_s : path));
    ++counts_.previewActions;
    ++counts_.saves;
    preview->findChild<QAction*>(u"SaveReport"_s)->trigger();
    MONKEY_CHECK(fileQuestions_ == std::vector<bool>{true}, u"Save Report asked no file name"_s);
    if (path.isEmpty()) {
        MONKEY_CHECK(messages_.empty(), u"a cancelled save said: %1"_s.arg(messages_[0].text));
        return;
    }
    if (kind == 4) path += u".json"_s;
    if (kind == 3) {
        MONKEY_CHECK(messages_.empty(), u"saving a PDF said: %1"_s.arg(messages_[0].text));
        QFile pdf(path);
        MONKEY_CHECK(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-",
                     u"no PDF in %1"_s.arg(path));
        return;
    }
    if (!preview_.hasCards) {
        MONKEY_CHECK(messages_.size() == 1 && messages_[0].icon == QMessageBox::Warning,
                     u"saving an empty sheet file gave %1 messages"_s.arg(messages_.size()));
        return;
    }
    MONKEY_CHECK(messages_.empty(), u"saving a sheet file said: %1"_s.arg(messages_[0].text));
    const SheetFileResult loaded = LoadSheetFile(path);
    MONKEY_CHECK(loaded.sheet.has_value(), u"the saved file does not load: %1"_s.arg(loaded.error));
    MONKEY_CHECK(!loaded.sheet || *loaded.sheet == preview_.record,
                 u"the saved file holds another sheet"_s);
    saved_[path] = preview_;
}

void Monkey::PreviewLoad() {
    TPreviewWindow* preview = OpenPreview();
    messages_.clear();
    fileQuestions_.clear();
    answerFilter_.clear();
    const int kind = Below(saved_.empty() ? 3 : 6);
    QString path;
    if (kind == 0) {
        path = dir_.filePath(u"missing.json"_s);
    } else if (kind == 1) {
        path = dir_.filePath(u"junk.json"_s);
    } else if (kind >= 3) {
        auto it = saved_.begin();
        std::advance(it, Below(static_cast<int>(saved_.size())));
        path = it->first;
    }
    answerPath_ = path;
    Begin(Where::Main,
          u"preview: Load Report from %1"_s.arg(path.isEmpty() ? u"(cancelled)"_s : path));
    ++counts_.previewActions;
    ++counts_.loads;
    preview->findChild<QAction*>(u"LoadReport"_s)->trigger();
    MONKEY_CHECK(fileQuestions_ == std::vector<bool>{false}, u"Load Report asked no file name"_s);
    if (kind >= 3) {
        MONKEY_CHECK(messages_.empty(), u"loading a saved sheet said: %1"_s.arg(messages_[0].text));
        preview_ = saved_[path];
    } else if (kind == 2) {
        MONKEY_CHECK(messages_.empty(), u"a cancelled load said: %1"_s.arg(messages_[0].text));
    } else {
        MONKEY_CHECK(messages_.size() == 1 && messages_[0].icon == QMessageBox::Warning &&
                         messages_[0].title == u"Загрузка листа"_s,
                     u"loading a bad file gave %1 messages"_s.arg(messages_.size()));
    }
}

// ---------------------------------------------------------------------------
// The settings dialog

Bounds Monkey::Positions() const {
    const TForm2& f = w_->form2;
    return {f.ScrollBar1->value(), f.ScrollBar2->value(), f.ScrollBar3->value(),
            f.ScrollBar4->value(), f.ScrollBar5->value(), f.ScrollBar6->value()};
}

void Monkey::SettingsStep(bool first) {
    TForm2& form = w_->form2;
    if (first) {
        if (QApplication::activeModalWidget() != &form) {
            Fail(u"«Настройки» did not show the settings dialog as the modal window"_s);
            if (form.isVisible()) form.reject();
            return;
        }
        dialogOpened_ = true;
        ++counts_.settingsShown;
        // Only hidden between showings: the controls are as they were left.
        if (showedSettings_) {
            MONKEY_CHECK(Positions() == closedBars_,
                         u"the scroll bars moved while the dialog was hidden"_s);
            MONKEY_CHECK(
                form.SpinEdit1->text() == closedField_,
                u"the first-card field changed while the dialog was hidden: %1 -> %2"_s.arg(
                    closedField_, form.SpinEdit1->text()));
        }
        MONKEY_CHECK(MakeActive(&form), u"the settings dialog does not become active"_s);
    }
    if (Stopping()) {
        form.reject();
        return;
    }

    QScrollBar* bars[] = {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3,
                          form.ScrollBar4, form.ScrollBar5, form.ScrollBar6};
    QScrollBar* bar = bars[Below(6)];
    QLineEdit* edit = form.SpinEdit1->lineEdit();
    const bool fieldHadFocus = QApplication::focusWidget() == edit;
    Pick({
        {30, [this, bar] { BarKey(bar); }},
        {20, [this, bar] { BarClick(bar); }},
        {5, [this, bar] { BarMiddleClick(bar); }},
        {5, [this, bar] { BarDrag(bar); }},
        {5, [this, bar] { BarWheel(bar); }},
        {30, [this] { TypeIntoField(); }},
        {8, [this] { FieldArrow(); }},
        {10, [this] { KeyOnFocus(Where::Settings); }},
        {7,
         [this, &form] {
             Begin(Where::Settings, u"«Принять»"_s);
             Click(form.Button1);
         }},
        {4,
         [this, &form] {
             Begin(Where::Settings, u"«Отмена»"_s);
             Click(form.Button2);
         }},
        {2,
         [this, &form] {
             Begin(Where::Settings, u"«По умолчанию»"_s);
             Click(form.Button3);
         }},
        {2,
         [this, &form] {
             Begin(Where::Settings, u"the close box"_s);
             form.close();
         }},
    });
    // Leaving the field for another control puts its value back in range.
    QWidget* focus = QApplication::focusWidget();
    if (form.isVisible() && fieldHadFocus && focus != edit && focus != nullptr &&
        form.isAncestorOf(focus)) {
        ++counts_.clamps;
        const int value = form.SpinEdit1->value();
        MONKEY_CHECK(
            value >= settings_limits::kFirstCardMin && value <= settings_limits::kFirstCardMax,
            u"the field keeps %1 after losing the focus"_s.arg(form.SpinEdit1->text()));
    }
    CheckAll();
    if (form.isVisible()) {
        QTimer::singleShot(0, &context_, [this] { SettingsStep(false); });
    } else {
        More(u"the dialog closes"_s);
    }
}

void Monkey::OnAccept() {
    ++counts_.accepted;
    TForm2& form = w_->form2;
    const Bounds bars = Positions();
    model_.AMin = bars[0];
    model_.BMin = bars[1];
    model_.CMin = bars[2];
    model_.AMax = bars[3];
    model_.BMax = bars[4];
    model_.CMax = bars[5];
    // The next sheet starts with the number in the field: anything that is no
    // integer counts as the smallest, and the number stays within the range.
    model_.CardCounter = std::clamp(form.SpinEdit1->value(), settings_limits::kFirstCardMin,
                                    settings_limits::kFirstCardMax) -
                         1;
}

// The dialog maps the keys itself: Left, Up and PgUp step down, Right, Down
// and PgDn step up, Home and End go to the ends.
void Monkey::BarKey(QScrollBar* bar) {
    static const std::array<Qt::Key, 8> keys = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                                Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                                Qt::Key_Home, Qt::Key_End};
    // Home and End rarer: they undo every walk at once.
    const Qt::Key key = keys[static_cast<std::size_t>(Chance(15) ? 6 + Below(2) : Below(6))];
    Begin(Where::Settings, u"key %1 on %2"_s.arg(KeyName(key, {}), bar->objectName()));
    const int before = bar->value();
    int expected = before;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            expected = std::max(bar->minimum(), before - 1);
            break;
        case Qt::Key_Home:
            expected = bar->minimum();
            break;
        case Qt::Key_End:
            expected = bar->maximum();
            break;
        default:
            expected = std::min(bar->maximum(), before + 1);
            break;
    }
    QTest::keyClick(bar, key);
    MONKEY_CHECK(bar->value() == expected, u"%1 went from %2 to %3, not %4"_s.arg(bar->objectName())
                                               .arg(before)
                                               .arg(bar->value())
                                               .arg(expected));
}

namespace {

QPoint SliderCenter(QScrollBar* bar) {
    const QStyleOptionSlider option = ScrollBarOption(bar);
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
}

}  // namespace

// A click anywhere on the bar: an arrow or the trough steps by one (the page
// step is one too), the slider stays.
void Monkey::BarClick(QScrollBar* bar) {
    // QTest reads (0, 0) as "the middle": the top row starts one pixel in.
    const QPoint at(Below(bar->width()), 1 + Below(bar->height() - 1));
    const QStyleOptionSlider option = ScrollBarOption(bar);
    const QStyle::SubControl part =
        bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, bar);
    Begin(Where::Settings, u"click on %1 at %2,%3 (part %4)"_s.arg(bar->objectName())
                               .arg(at.x())
                               .arg(at.y())
                               .arg(int(part)));
    const int before = bar->value();
    const bool absolute =
        bar->style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, &option, bar) != 0;
    Click(bar, at);
    int expected = before;
    switch (part) {
        case QStyle::SC_ScrollBarSubLine:
        case QStyle::SC_ScrollBarSubPage:
            expected = std::max(bar->minimum(), before - 1);
            break;
        case QStyle::SC_ScrollBarAddLine:
        case QStyle::SC_ScrollBarAddPage:
            expected = std::min(bar->maximum(), before + 1);
            break;
        case QStyle::SC_ScrollBarSlider:
            break;
        default:
            return;
    }
    if (absolute && part != QStyle::SC_ScrollBarSubLine && part != QStyle::SC_ScrollBarAddLine)
        return;
    MONKEY_CHECK(bar->value() == expected, u"%1 went from %2 to %3, not %4"_s.arg(bar->objectName())
                                               .arg(before)
                                               .arg(bar->value())
                                               .arg(expected));
}

// The middle button puts the slider where it is clicked.
void Monkey::BarMiddleClick(QScrollBar* bar) {
    const QPoint at(Below(bar->width()), bar->height() / 2);
    Begin(Where::Settings, u"middle click on %1 at %2"_s.arg(bar->objectName()).arg(at.x()));
    Click(bar, at, Qt::MiddleButton);
}

void Monkey::BarDrag(QScrollBar* bar) {
    const QPoint from = SliderCenter(bar);
    QPoint to(Below(bar->width() + 80) - 40, from.y() + Below(21) - 10);
    if (to.isNull()) to.setY(1);  // (0, 0) would be the middle
    Begin(Where::Settings, u"drag the slider of %1 from %2 to %3,%4"_s.arg(bar->objectName())
                               .arg(from.x())
                               .arg(to.x())
                               .arg(to.y()));
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(bar, (from + to) / 2);
    QTest::mouseMove(bar, to);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
}

void Monkey::BarWheel(QScrollBar* bar) {
    const int delta = (Chance(50) ? 1 : -1) * (Chance(80) ? 120 : 15 * (1 + Below(16)));
    const bool sideways = Chance(30);
    Begin(Where::Settings, u"wheel %1 by %2 over %3"_s.arg(sideways ? u"sideways"_s : u"up/down"_s)
                               .arg(delta)
                               .arg(bar->objectName()));
    const QPoint at(Below(bar->width()), bar->height() / 2);
    QWheelEvent wheel(QPointF(at), QPointF(bar->mapToGlobal(at)), QPoint(),
                      sideways ? QPoint(delta, 0) : QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
}

// Typing into the first-card field, after clicking into it when the focus
// is elsewhere, as a user must.
void Monkey::TypeIntoField() {
    TSpinEdit* field = w_->form2.SpinEdit1;
    QLineEdit* edit = field->lineEdit();
    const QString separator = field->locale().decimalPoint();
    const QString other = separator == u","_s ? u"."_s : u","_s;
    struct Typed {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool refused;
    };
    std::vector<Typed> choices;
    const int digit = Below(10);
    const auto add = [&choices](int weight, Typed typed) {
        for (int i = 0; i < weight; ++i) choices.push_back(typed);
    };
    add(12, {Qt::Key(Qt::Key_0 + digit), QString(QChar(u'0' + digit)), {}, false});
    add(2, {Qt::Key_Plus, u"+"_s, {}, false});
    add(2, {Qt::Key_Minus, u"-"_s, {}, false});
    add(2, {separator == u","_s ? Qt::Key_Comma : Qt::Key_Period, separator, {}, false});
    add(1, {other == u","_s ? Qt::Key_Comma : Qt::Key_Period, other, {}, true});
    add(1, {Qt::Key_A, u"a"_s, {}, true});
    add(1, {Qt::Key_E, u"E"_s, Qt::ShiftModifier, true});
    add(1, {Qt::Key_unknown, u"ж"_s, {}, true});
    add(1, {Qt::Key_Space, u" "_s, {}, true});
    add(1, {Qt::Key_NumberSign, u"#"_s, Qt::ShiftModifier, true});
    add(1, {Qt::Key_Return, u"\r"_s, {}, true});
    add(6, {Qt::Key_Backspace, u"\b"_s, {}, false});
    add(2, {Qt::Key_Delete, u"\x7f"_s, {}, false});
    add(1, {Qt::Key_Left, {}, {}, false});
    add(1, {Qt::Key_Right, {}, {}, false});
    add(1, {Qt::Key_Home, {}, {}, false});
    add(1, {Qt::Key_End, {}, {}, false});
    add(3, {Qt::Key_Up, {}, {}, false});
    add(3, {Qt::Key_Down, {}, {}, false});
    add(1, {Qt::Key_A, u"\x01"_s, Qt::ControlModifier, false});
    add(1, {Qt::Key_Z, u"\x1a"_s, Qt::ControlModifier, false});
    add(1, {Qt::Key_C, u"\x03"_s, Qt::ControlModifier, false});
    add(1, {Qt::Key_V, u"\x16"_s, Qt::ControlModifier, false});
    const Typed& typed = choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];

    Begin(Where::Settings,
          u"type %1 into SpinEdit1"_s.arg(typed.text.isEmpty() || typed.text.at(0) < u' '
                                              ? KeyName(typed.key, typed.modifiers)
                                              : u"«"_s + typed.text + u"»"_s));
    if (QApplication::focusWidget() != edit) {
        const QPoint at(Below(std::max(1, edit->width() - 20)), edit->height() / 2);
        More(u"clicked into the field at %1"_s.arg(at.x()));
        Click(edit, at);
    }
    const QString before = field->text();
    const int valueBefore = field->value();
    QTest::sendKeyEvent(QTest::Click, edit, typed.key, typed.text, typed.modifiers);
    More(u"«%1» -> «%2»"_s.arg(before, field->text()));
    if (typed.refused) {
        MONKEY_CHECK(
            field->text() == before,
            u"the refused key changed the field from «%1» to «%2»"_s.arg(before, field->text()));
        MONKEY_CHECK(w_->form2.isVisible(), u"a refused key closed the dialog"_s);
    }
    if (typed.modifiers == Qt::NoModifier &&
        (typed.key == Qt::Key_Up || typed.key == Qt::Key_Down)) {
        const int expected = std::clamp(valueBefore + (typed.key == Qt::Key_Up ? 1 : -1),
                                        field->minimum(), field->maximum());
        MONKEY_CHECK(field->text() == QString::number(expected),
                     u"a step from «%1» gave «%2»"_s.arg(before, field->text()));
    }
}

void Monkey::FieldArrow() {
    TSpinEdit* field = w_->form2.SpinEdit1;
    const bool up = Chance(50);
    Begin(Where::Settings, u"click on the %1 arrow of SpinEdit1"_s.arg(up ? u"up"_s : u"down"_s));
    const QString before = field->text();
    const int expected =
        std::clamp(field->value() + (up ? 1 : -1), field->minimum(), field->maximum());
    Click(up ? field->upButton() : field->downButton());
    MONKEY_CHECK(field->text() == QString::number(expected),
                 u"a step from «%1» gave «%2»"_s.arg(before, field->text()));
    MONKEY_CHECK(QApplication::focusWidget() == field->lineEdit(),
                 u"an arrow left the focus outside the field"_s);
}

// A key on whatever holds the focus, as the keyboard gives it. Space and
// Enter press a focused button (Enter only where buttons take it).
void Monkey::KeyOnFocus(Where where) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    static const std::array<Key, 16> keys = {{
        {Qt::Key_Tab, Qt::NoModifier, "\t"},
        {Qt::Key_Tab, Qt::NoModifier, "\t"},
        {Qt::Key_Tab, Qt::NoModifier, "\t"},
        {Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {Qt::Key_Left, Qt::NoModifier, ""},
        {Qt::Key_Right, Qt::NoModifier, ""},
        {Qt::Key_Up, Qt::NoModifier, ""},
        {Qt::Key_Down, Qt::NoModifier, ""},
        {Qt::Key_PageUp, Qt::NoModifier, ""},
        {Qt::Key_PageDown, Qt::NoModifier, ""},
        {Qt::Key_5, Qt::NoModifier, "5"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b"},
        {Qt::Key_Space, Qt::NoModifier, " "},
        {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    }};
    // Esc leaves at once: rarer than the rest.
    const std::size_t index = Chance(8) ? keys.size() - 1 : static_cast<std::size_t>(Below(15));
    const Key& key = keys[index];
    QDialog* dialog = where == Where::Settings ? static_cast<QDialog*>(&w_->form2)
                                               : static_cast<QDialog*>(&w_->form3);
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !dialog->isAncestorOf(target)) target = dialog->focusWidget();
    if (target == nullptr) target = dialog;
    Begin(where, u"key %1 on %2"_s.arg(KeyName(key.key, key.modifiers), target->objectName()));
    QTest::sendKeyEvent(QTest::Click, target, key.key, QString::fromLatin1(key.text),
                        key.modifiers);
    if (QWidget* focus = QApplication::focusWidget()) More(u"focus on "_s + focus->objectName());
}

// ---------------------------------------------------------------------------
// The exit confirmation

void Monkey::ExitStep(bool first) {
    TForm3& form = w_->form3;
    if (first) {
        if (QApplication::activeModalWidget() != &form) {
            Fail(u"«Выход» did not show the exit question as the modal window"_s);
            if (form.isVisible()) form.reject();
            return;
        }
        dialogOpened_ = true;
        MONKEY_CHECK(MakeActive(&form), u"the exit question does not become active"_s);
    }
    if (Stopping()) {
        form.reject();
        return;
    }
    Pick({
        {12,
         [this, &form] {
             Begin(Where::Exit, u"«Нет»"_s);
             Click(form.Button2);
         }},
        {1,
         [this, &form] {
             Begin(Where::Exit, u"«Да»"_s);
             Click(form.Button1);
         }},
        {2,
         [this, &form] {
             Begin(Where::Exit, u"the close box"_s);
             form.close();
         }},
        {5, [this] { KeyOnFocus(Where::Exit); }},
    });
    if (!exitConfirmed_) CheckAll();
    if (form.isVisible()) {
        QTimer::singleShot(0, &context_, [this] { ExitStep(false); });
    } else {
        More(u"the question closes"_s);
    }
}

// ---------------------------------------------------------------------------
// The invariants

std::int64_t Monkey::Pool(const Bounds& bars) {
    auto it = pools_.find(bars);
    if (it == pools_.end()) {
        GeneratorSettings s;
        s.AMin = bars[0];
        s.BMin = bars[1];
        s.CMin = bars[2];
        s.AMax = bars[3];
        s.BMax = bars[4];
        s.CMax = bars[5];
        it = pools_.emplace(bars, CountAcceptable(s)).first;
    }
    return it->second;
}

std::int64_t Monkey::Pool(const GeneratorSettings& s) {
    return Pool(Bounds{s.AMin, s.BMin, s.CMin, s.AMax, s.BMax, s.CMax});
}

void Monkey::CheckAll() {
    if (!w_) return;
    MONKEY_CHECK(w_->form1.isVisible(), u"the main window is gone"_s);
    MONKEY_CHECK(w_->settings == model_, u"the settings in effect are %1, not %2"_s.arg(
                                             Describe(w_->settings), Describe(model_)));

    const CardSheet& sheet = w_->form1.Sheet();
    CheckSheet(sheet, main_, u"the main sheet"_s);

    int previews = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        previews += qobject_cast<TPreviewWindow*>(top) != nullptr;
    MONKEY_CHECK(previews <= 1, u"%1 preview windows"_s.arg(previews));
    if (TPreviewWindow* preview = OpenPreview()) {
        CheckSheet(preview->Sheet(), preview_, u"the preview's sheet"_s);
        MONKEY_CHECK(preview->Sheet().Orientation() == sheet.Orientation(),
                     u"the preview turned the page"_s);
        const auto* view = preview->findChild<QPrintPreviewWidget*>();
        const auto* pages = preview->findChild<QLabel*>(u"PagePanel"_s);
        MONKEY_CHECK(
            view->pageCount() == 1 && view->currentPage() == 1,
            u"the preview is on page %1 of %2"_s.arg(view->currentPage()).arg(view->pageCount()));
        MONKEY_CHECK(pages->text() == u"Page 1 of 1"_s,
                     u"the preview's status says «%1»"_s.arg(pages->text()));
    }
    CheckDialog();
}

void Monkey::CheckDialog() {
    TForm2& form = w_->form2;
    const std::array<std::pair<QScrollBar*, QLabel*>, 6> shown = {{
        {form.ScrollBar1, form.Label4},
        {form.ScrollBar2, form.Label5},
        {form.ScrollBar3, form.Label6},
        {form.ScrollBar4, form.Label7},
        {form.ScrollBar5, form.Label8},
        {form.ScrollBar6, form.Label9},
    }};
    for (const auto& [bar, label] : shown)
        MONKEY_CHECK(
            label->text() == QString::number(bar->value()),
            u"%1 shows %2 for %3 at %4"_s.arg(label->objectName(), label->text(), bar->objectName())
                .arg(bar->value()));
    const std::int64_t pool = Pool(Positions());
    if (form.isVisible() && pool == 0) ++counts_.emptyDialogPools;
    const QString expected = pool == 0 ? u"Нет уравнений для этих диапазонов"_s
                                       : u"Подходящих уравнений: %1"_s.arg(pool);
    MONKEY_CHECK(form.PoolLabel->text() == expected,
                 u"the pool line says «%1», not «%2»"_s.arg(form.PoolLabel->text(), expected));
}

void Monkey::CheckSheet(const CardSheet& sheet, const Shown& expected, const QString& where) {
    MONKEY_CHECK(
        sheet.HasCards() == expected.hasCards,
        where + u": cards shown %1, expected %2"_s.arg(sheet.HasCards()).arg(expected.hasCards));
    const auto layout = SheetLayout();
    // Headers, exponents and everything the filling leaves alone keep their texts.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].kind != ElementKind::Label) continue;
        if (sheet.HasCards() && filledByCards_[i]) continue;
        const int element = static_cast<int>(i);
        MONKEY_CHECK(
            sheet.Text(element) == QString::fromUtf8(layout[i].text),
            where + u": %1 says «%2»"_s.arg(QLatin1String(layout[i].name), sheet.Text(element)));
    }
    if (!sheet.HasCards()) return;
    const SheetRecord record = sheet.Record();
    MONKEY_CHECK(record == expected.record, where + u" changed by itself"_s);
    const auto& cards = CardSlots();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const QString number = QString::number(record.cards[k].number);
        MONKEY_CHECK(
            sheet.Text(cards[k].number) == number && sheet.Text(cards[k].answerNumber) == number,
            where + u": card %1 is headed «%2», its answers «%3»"_s.arg(number).arg(
                        sheet.Text(cards[k].number), sheet.Text(cards[k].answerNumber)));
    }
    CheckRecord(record, expected.separator, where);
}

void Monkey::CheckRecord(const SheetRecord& record, QChar separator, const QString& where) {
    const int first = record.cards[0].number;
    MONKEY_CHECK(first >= 1, where + u": the first card is %1"_s.arg(first));
    for (std::size_t k = 0; k < record.cards.size(); ++k) {
        const CardRecord& card = record.cards[k];
        MONKEY_CHECK(card.number == first + static_cast<int>(k),
                     where + u": cards numbered %1, %2, %3, %4"_s.arg(record.cards[0].number)
                                 .arg(record.cards[1].number)
                                 .arg(record.cards[2].number)
                                 .arg(record.cards[3].number));
        for (std::size_t r = 0; r < card.rows.size(); ++r) {
            const RowRecord& row = card.rows[r];
            const QString at = where + u", card %1 row %2 (%3, %4, %5)"_s.arg(card.number)
                                           .arg(r + 1)
                                           .arg(row.a)
                                           .arg(row.b)
                                           .arg(row.c);
            if (!TripleAcceptable(row.a, row.b, row.c)) {
                Fail(at + u": the roots are not whole numbers or halves"_s);
                continue;
            }
            const QString lead = QString::fromStdString(FormatATerm(row.a));
            const QString tail = QString::fromStdString(FormatBTerm(row.b) + FormatCTerm(row.c));
            MONKEY_CHECK(row.lead == lead, at + u": lead «%1», not «%2»"_s.arg(row.lead, lead));
            MONKEY_CHECK(row.tail == tail, at + u": tail «%1», not «%2»"_s.arg(row.tail, tail));
            CheckAnswer(row, separator, at);
        }
    }
}

// "D = 64;       x1 = -1,5;        x2 = 0,5": the discriminant, then
// (-b + sqrt D) / 2a and (-b - sqrt D) / 2a, in the separator of their time.
void Monkey::CheckAnswer(const RowRecord& row, QChar separator, const QString& where) {
    const std::int64_t d = std::int64_t{row.b} * row.b - std::int64_t{4} * row.a * row.c;
    std::int64_t s = 0;
    while ((s + 1) * (s + 1) <= d) ++s;
    const QStringList parts = row.answer.split(u';');
    const QString bad = where + u": the answer «%1»"_s.arg(row.answer);
    if (parts.size() != 3) {
        Fail(bad + u" is not three parts"_s);
        return;
    }
    MONKEY_CHECK(parts[0] == u"D = "_s + QString::number(d), bad + u" has no D = %1"_s.arg(d));
    const QChar other = separator == u',' ? u'.' : u',';
    const std::array<std::int64_t, 2> twice = {(-row.b + s) / row.a, (-row.b - s) / row.a};
    for (std::size_t i = 0; i < 2; ++i) {
        const QString prefix = u"x%1 = "_s.arg(i + 1);
        const QString part = parts[static_cast<qsizetype>(i) + 1].trimmed();
        if (!part.startsWith(prefix)) {
            Fail(bad + u" has no «%1»"_s.arg(prefix));
            continue;
        }
        const QString text = part.mid(prefix.size());
        MONKEY_CHECK(!text.contains(other), bad + u" uses «%1»"_s.arg(other));
        bool ok = false;
        QString point = text;
        const double value = point.replace(separator, u'.').toDouble(&ok);
        MONKEY_CHECK(ok && value * 2 == static_cast<double>(twice[i]),
                     bad + u": x%1 should be %2/2"_s.arg(i + 1).arg(twice[i]));
        if (twice[i] == 0)
            MONKEY_CHECK(text == u"0"_s, bad + u": a zero root written «%1»"_s.arg(text));
        if (twice[i] % 2 == 0)
            MONKEY_CHECK(!text.contains(separator),
                         bad + u": a whole root written with a separator"_s);
    }
}

// After a fresh start the first sheet with the default settings is always the
// same one.
void Monkey::CheckFirstSheet(const SheetRecord& record, QChar separator) {
    ++counts_.firstSheets;
    for (std::size_t i = 0; i < kFirstSheet.size(); ++i) {
        const ExpectedRow& expected = kFirstSheet[i];
        const RowRecord& row = record.cards[i / 5].rows[i % 5];
        QString answer = QString::fromUtf8(expected.answer.data(),
                                           static_cast<qsizetype>(expected.answer.size()));
        answer.replace(u',', separator);
        MONKEY_CHECK(row.a == expected.a && row.b == expected.b && row.c == expected.c &&
                         row.answer == answer,
                     u"row %1 of a fresh start's first sheet is (%2, %3, %4) «%5»"_s.arg(i + 1)
                         .arg(row.a)
                         .arg(row.b)
                         .arg(row.c)
                         .arg(row.answer));
    }
}

// ---------------------------------------------------------------------------

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so on every showMaximized() and raise(): some
// hundred lines a run that would bury anything worth reading.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s)) return;
    previousHandler(type, context, message);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SubstituteWindowsFonts();
        previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void tenThousandRandomActions() {
        const auto seed =
            static_cast<std::uint32_t>(EnvInt("QUADCARDS_MONKEY_SEED", static_cast<int>(kSeed)));
        const int actions = EnvInt("QUADCARDS_MONKEY_ACTIONS", kActions);
        Monkey monkey(seed, actions, qEnvironmentVariableIsSet("QUADCARDS_MONKEY_TRACE"));
        const QString failure = monkey.Run();
        qInfo("%s", qPrintable(monkey.Statistics()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
