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
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "monkey.h"
#include "sheet/layout.h"
#include "ui/Unit1.h"
#include "ui/program_language.h"
#include "ui/program_look.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kSeed = 20050917;
constexpr int kActions = 10000;

int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

QString Describe(const GeneratorSettings& s) {
    return u"A %1/%2 B %3/%4 C %5/%6 counter %7"_s.arg(s.AMin)
        .arg(s.AMax)
        .arg(s.BMin)
        .arg(s.BMax)
        .arg(s.CMin)
        .arg(s.CMax)
        .arg(s.CardCounter);
}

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

    if (PreviewWindow* preview = OpenPreview()) preview->close();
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
            .arg(what, w_ ? Describe(w_->session.Settings()) : u"(no windows)"_s, last);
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
        if (PreviewWindow* preview = OpenPreview()) preview->close();
        w_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++counts_.restarts;
    }
    w_ = std::make_unique<Windows>();
    w_->form1.setLocale(locale_);
    separator_ = locale_.decimalPoint().at(0);
    w_->form1.show();
    QObject::connect(w_->Form2().Button1, &QPushButton::clicked, &context_, [this] { OnAccept(); });
    QObject::connect(w_->Form2().Button3, &QPushButton::clicked, &context_, [this] {
        ++counts_.defaults;
        model_ = GeneratorSettings{};
    });
    QObject::connect(w_->Form3().Button1, &QPushButton::clicked, &context_,
                     [this] { exitConfirmed_ = true; });
    model_ = GeneratorSettings{};
    main_ = Shown{};
    preview_ = Shown{};
    saved_.clear();  // the files stay, but a fresh start knows nothing of them
    fresh_ = true;
    showedSettings_ = false;
}

void Monkey::HookPreview(PreviewWindow* preview) {
    if (preview == hooked_) return;
    hooked_ = preview;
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
PreviewWindow* Monkey::OpenPreview() const {
    PreviewWindow* preview = w_ ? w_->form1.Preview() : nullptr;
    return preview != nullptr && preview->isVisible() ? preview : nullptr;
}

void Monkey::Click(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QTest::mouseClick(widget, button, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

// As a click on the caption would. The window system (offscreen, or the
// window manager on a real display) activates it with a later round of
// events. QWindow counts a dialog as active while its parent window is, before
// the dialog has the keyboard: wait for the application's own word.
bool Monkey::MakeActive(QWidget* window) {
    if (QApplication::activeWindow() == window) return true;
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000);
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
        ApplyProgramLook(Language::Russian);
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
