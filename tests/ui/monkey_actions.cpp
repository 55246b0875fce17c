// The monkey's actions: on the main window and the preview, in the settings
// dialog and in the exit confirmation, each checked on the spot.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <iterator>

#include "monkey.h"
#include "sheet/fill.h"
#include "sheet/sheet_file.h"
#include "ui/report_files.h"
#include "ui/spin_edit.h"

using namespace Qt::StringLiterals;

namespace {

// The preview's tools that only move the view. Print and Printer setup would
// open system dialogs and are left alone; the file tools get their own moves,
// answered through the preview's hooks.
constexpr std::array<const char*, 7> kViewTools = {
    "ZoomToFit", "ZoomTo100", "ZoomToWidth", "FirstPage", "PreviousPage", "NextPage", "LastPage",
};

// Gives the portable name a report can print, so PageUp with ControlModifier reads as Ctrl+PgUp.
QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers, key)).toString();
}

}  // namespace

// ---------------------------------------------------------------------------
// The main window and the preview

void Monkey::MainStep() {
    // The only place where the run's loop is told to quit. A failure or the last action inside a
    // dialog first unwinds that dialog's exec(), and the next MainStep then ends here.
    if (Stopping()) {
        loop_.quit();
        return;
    }
    // The macro evaluates its message only when the condition fails, so objectName() is read only
    // from a modal window that exists. A leftover modal window would swallow the clicks of every
    // later move.
    MONKEY_CHECK(
        QApplication::activeModalWidget() == nullptr,
        u"a modal window is still up: %1"_s.arg(QApplication::activeModalWidget()->objectName()));

    // The first number of a move is its weight. Without a preview the weights add up to 436, so
    // 200 gives «Создать карточки» a little under half of them; with a preview open the sum is
    // 612.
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
             // The next step presses buttons on form1, so closed windows must be replaced before
             // this move returns.
             StartWindows();
         }},
    };
    // These moves use what OpenPreview() returns without a null test of their own, so they may be
    // offered only while a preview is open.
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
    // The move comes first, then the check of everything against the model, then the next step. A
    // broken state is thus reported right after the action that caused it.
    Pick(moves);
    CheckAll();
    // Queued rather than called, so the stack does not grow with the number of actions and the
    // windows' own events get a turn between steps. The context object cancels the timer when the
    // monkey goes.
    QTimer::singleShot(0, &context_, [this] { MainStep(); });
}

// The outcome is predicted from the pool before the click: zero equations means a refusal that
// changes nothing, anything else means a new sheet. AnswerMessage deals with the box while the
// click is still in progress.
void Monkey::PressCreate() {
    Begin(Where::Main, u"«Создать карточки»"_s);
    // Copies, not references: the checks below compare the state after the click with the state
    // before it.
    const GeneratorSettings before = w_->session.Settings();
    const SheetRecord sheetBefore = w_->session.Sheet().Record();
    // Both flags must be set before the click, since AnswerMessage may run inside it and reads the
    // one and sets the other.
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
        MONKEY_CHECK(w_->session.Sheet().Record() == sheetBefore,
                     u"a refused «Создать карточки» changed the sheet"_s);
        // The record alone does not tell whether the sheet has cards, so the flag is compared with
        // the model as well.
        MONKEY_CHECK(w_->session.Sheet().HasCards() == main_.hasCards,
                     u"a refused «Создать карточки» changed the sheet"_s);
        MONKEY_CHECK(w_->session.Settings() == before,
                     u"a refused «Создать карточки» changed the settings to %1"_s.arg(
                         Describe(w_->session.Settings())));
        return;
    }
    ++counts_.fills;
    const CardSheet& sheet = w_->session.Sheet();
    MONKEY_CHECK(sheet.HasCards(), u"«Создать карточки» left the sheet without cards"_s);
    // The sheet is taken over as it came out, together with the separator in force now. A later
    // locale change moves separator_ but not this copy.
    main_ = {sheet.Record(), true, separator_};
    // The counter holds the last number used. With a counter of 8 the first card must be 9, and
    // the model then expects 12, as a sheet takes four numbers.
    MONKEY_CHECK(main_.record.cards[0].number == before.CardCounter + 1,
                 u"the first card is %1 after counter %2"_s.arg(main_.record.cards[0].number)
                     .arg(before.CardCounter));
    model_.CardCounter += 4;
    // The first sheet is compared only when the windows are new and the settings are still the
    // defaults. A refused press returns earlier and leaves fresh_ set, because it filled nothing.
    if (fresh_ && before == GeneratorSettings{}) CheckFirstSheet(main_.record, separator_);
    fresh_ = false;
}

// Runs once for every press of «Создать карточки», whether or not a box is due. With none expected
// it checks that no modal window is up; otherwise it checks the box's content and dismisses it in
// one of four ways.
void Monkey::AnswerMessage() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!expectMessage_) {
        MONKEY_CHECK(modal == nullptr, u"«Создать карточки» showed a window: %1"_s.arg(
                                           box != nullptr ? box->text() : modal->objectName()));
        // Even after a failure the window has to go: its loop would otherwise keep waiting and
        // PressCreate would never get back from its click.
        if (modal != nullptr) modal->close();
        return;
    }
    if (box == nullptr) {
        Fail(u"settings that admit no equation gave no message box"_s);
        if (modal != nullptr) modal->close();
        return;
    }
    // Set before the content is checked, so PressCreate can tell a missing warning from one with
    // the wrong text.
    messageAnswered_ = true;
    MONKEY_CHECK(box->icon() == QMessageBox::Warning, u"the refusal is no warning"_s);
    // The expected text is computed anew from the current language and settings, so it follows
    // whatever bounds made the pool empty.
    MONKEY_CHECK(
        box->text() == EmptyPoolMessage(w_->session.PageLanguage(), w_->session.Settings()),
        u"the refusal says: %1"_s.arg(box->text()));
    MONKEY_CHECK(box->windowTitle() == u"Создать карточки"_s,
                 u"the refusal's title: %1"_s.arg(box->windowTitle()));
    // The four ways to dismiss the box are equally likely, and after any of them PressCreate
    // expects the same: sheet and settings untouched.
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
    // Last resort after the failure above: a box that ignored its answer is closed from code, so
    // that the run can end and report.
    if (box->isVisible()) box->accept();
}

// Covers two cases: with no preview open a new one must appear and gets its hooks, and with one
// open the same window must be reused.
void Monkey::PressPrint() {
    Begin(Where::Main, u"«Напечатать карточки»"_s);
    // Kept from before the click, as the comparison below needs the old pointer to tell reuse from
    // a second window.
    PreviewWindow* before = OpenPreview();
    Click(MainButton("Button2"));
    PreviewWindow* preview = OpenPreview();
    MONKEY_CHECK(preview != nullptr, u"«Напечатать карточки» showed no preview"_s);
    if (preview == nullptr) return;
    // The preview shows the sheet on screen, whatever it showed before.
    preview_ = main_;
    if (before != nullptr) {
        More(u"the open preview comes forward"_s);
        MONKEY_CHECK(preview == before, u"a second preview opened"_s);
        return;
    }
    ++counts_.previews;
    HookPreview(preview);
}

// The click does not return until the dialog is closed. All the SettingsStep calls therefore run
// inside it, and the lines after it see the finished dialog.
void Monkey::PressSettings() {
    Begin(Where::Main, u"«Настройки»"_s);
    // Cleared here and set by the first SettingsStep once it has found the dialog, so a click that
    // opens nothing is noticed.
    dialogOpened_ = false;
    // Must be queued before the click: once exec() runs, only its event loop can start the first
    // step.
    QTimer::singleShot(0, &context_, [this] { SettingsStep(true); });
    Click(MainButton("Button3"));
    // exec() is over: the dialog's steps have run and one of them closed it.
    MONKEY_CHECK(dialogOpened_, u"«Настройки» opened no dialog"_s);
    MONKEY_CHECK(!w_->Form2().isVisible(), u"the settings dialog stays open after exec()"_s);
    // Remembered for the next showing, where the first SettingsStep requires the same positions
    // and the same text, even after a cancelled dialog.
    closedBars_ = Positions();
    closedField_ = w_->Form2().SpinEdit1->text();
    showedSettings_ = true;
}

// Like PressSettings, the click returns only when the question is closed. What must hold then
// depends on exitConfirmed_: the main window and the preview are both gone, or the main window is
// still there.
void Monkey::PressExit() {
    Begin(Where::Main, u"«Выход»"_s);
    ++counts_.exits;
    dialogOpened_ = false;
    // Reset for each question, or an earlier «Да» would make a later «Нет» look like an exit.
    exitConfirmed_ = false;
    QTimer::singleShot(0, &context_, [this] { ExitStep(true); });
    Click(MainButton("Button4"));
    MONKEY_CHECK(dialogOpened_, u"«Выход» asked nothing"_s);
    MONKEY_CHECK(!w_->Form3().isVisible(), u"the exit question stays open after exec()"_s);
    if (exitConfirmed_) {
        More(u"the program ends; started again"_s);
        MONKEY_CHECK(!w_->form1.isVisible(), u"«Да» left the main window open"_s);
        MONKEY_CHECK(OpenPreview() == nullptr, u"the preview outlived the main window"_s);
        // Confirming does not end the monkey's run: new windows take the place of the closed ones
        // and the action count goes on.
        StartWindows();
    } else {
        MONKEY_CHECK(w_->form1.isVisible(), u"the main window closed without «Да»"_s);
    }
}

// The system's locale changes: only sheets filled later follow it.
void Monkey::ChangeLocale() {
    // Switches between two locales that differ in the decimal separator: a comma in Russian, a
    // point in the C locale.
    locale_ = locale_.language() == QLocale::Russian ? QLocale::c()
                                                     : QLocale(QLocale::Russian, QLocale::Russia);
    Begin(Where::Main, u"the locale becomes %1"_s.arg(locale_.name()));
    w_->form1.setLocale(locale_);
    // Only the separator for future sheets changes. The one stored in main_ stays until
    // PressCreate fills the sheet again.
    separator_ = locale_.decimalPoint().at(0);
}

// Triggers one tool, by a click on its button or directly through its action. Either way the
// tool's count in triggered_ must rise by exactly one.
void Monkey::PreviewTool(bool byMouse) {
    PreviewWindow* preview = OpenPreview();
    // Close gets 5 percent of the picks and the seven view tools share the rest evenly, so a
    // preview usually lives through several actions.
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
    // A tool that was never triggered has no entry and counts as 0, so its first use must bring
    // the count to 1.
    const int before = triggered_.value(name);
    if (byMouse) {
        // The toolbar knows which widget stands for the action, so the click lands on the real
        // button and also proves that it is shown.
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
        // The zoom factor is a floating-point number, hence the fuzzy comparison with 1.0.
        const auto* view = preview->findChild<QPrintPreviewWidget*>();
        MONKEY_CHECK(qFuzzyCompare(view->zoomFactor(), 1.0),
                     u"100%% shows the page at %1"_s.arg(view->zoomFactor()));
    }
}

// Sends a shortcut to the preview and checks through triggered_ that it reached its tool once.
// Unlike PreviewTool it depends on the active window and the focus.
void Monkey::PreviewKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* tool;
    };
    // Esc must stay last: the pick below takes index 6 for it and draws 0 to 5 for the others.
    // Adding a key means changing both numbers.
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
    PreviewWindow* preview = OpenPreview();
    Begin(Where::Main, u"preview: key %1"_s.arg(KeyName(key.key, key.modifiers)));
    ++counts_.previewActions;
    ++counts_.shortcuts;
    // Qt matches a window's shortcuts only while that window is active, so this has to come before
    // the key.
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

// Saves through the preview's own action while the hooks supply the file name, then checks the
// file itself. A good sheet file is remembered in saved_ for PreviewLoad.
void Monkey::PreviewSave() {
    PreviewWindow* preview = OpenPreview();
    // Emptied first, because the checks below count the messages and questions of this one action.
    messages_.clear();
    fileQuestions_.clear();
    // Kinds 0 to 2 write sheet files whose names recur, so files also get overwritten. Kind 3 is a
    // PDF, 4 a name without a suffix, and 5 a cancelled dialog, which leaves the path empty.
    const int kind = Below(6);
    QString path;
    // Kind 4 sets a filter; without this reset it would still be in place for the next save.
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
            answerFilter_ = SheetFileFilter();
            break;
        default:  // the user gives up
            break;
    }
    // Must be in place before the action is triggered, since the question is asked and answered
    // during trigger().
    answerPath_ = path;
    Begin(Where::Main,
          u"preview: Save Report to %1"_s.arg(path.isEmpty() ? u"(cancelled)"_s : path));
    ++counts_.previewActions;
    ++counts_.saves;
    preview->findChild<QAction*>(u"SaveReport"_s)->trigger();
    // Exactly one question, and one for saving: the hook's flag is true here and false in
    // PreviewLoad.
    MONKEY_CHECK(fileQuestions_ == std::vector<bool>{true}, u"Save Report asked no file name"_s);
    if (path.isEmpty()) {
        // The first message is read only if the check fails, that is when there is one; with an
        // empty list the macro never evaluates it.
        MONKEY_CHECK(messages_.empty(), u"a cancelled save said: %1"_s.arg(messages_[0].text));
        return;
    }
    // The name given was «named», but the file is expected as «named.json». From here on the path
    // must be the real one, for loading it back and as the key in saved_.
    if (kind == 4) path += u".json"_s;
    if (kind == 3) {
        MONKEY_CHECK(messages_.empty(), u"saving a PDF said: %1"_s.arg(messages_[0].text));
        QFile pdf(path);
        // Every PDF file begins with these five bytes; the rest of the file is not examined.
        MONKEY_CHECK(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-",
                     u"no PDF in %1"_s.arg(path));
        return;
    }
    // A sheet without cards is not saved as a sheet file: one warning is expected and nothing goes
    // into saved_. The PDF case has returned already, so this rule does not touch it.
    if (!preview_.hasCards) {
        MONKEY_CHECK(messages_.size() == 1 && messages_[0].icon == QMessageBox::Warning,
                     u"saving an empty sheet file gave %1 messages"_s.arg(messages_.size()));
        return;
    }
    MONKEY_CHECK(messages_.empty(), u"saving a sheet file said: %1"_s.arg(messages_[0].text));
    const SheetFileResult loaded = LoadSheetFile(path);
    MONKEY_CHECK(loaded.sheet.has_value(), u"the saved file does not load: %1"_s.arg(loaded.error));
    // The first half keeps an empty result from being dereferenced; that case was reported by the
    // check before it.
    MONKEY_CHECK(!loaded.sheet || *loaded.sheet == preview_.record,
                 u"the saved file holds another sheet"_s);
    // Stored with its separator, so that a later load can restore the whole expectation. Saving to
    // the same path again replaces the entry.
    saved_[path] = preview_;
}

// Loads a missing file, a junk file, nothing at all or a sheet saved earlier. Only the last may
// change what the preview shows; main_ is left alone in every case.
void Monkey::PreviewLoad() {
    PreviewWindow* preview = OpenPreview();
    messages_.clear();
    fileQuestions_.clear();
    answerFilter_.clear();
    // With nothing saved only kinds 0 to 2 are possible. Once there is a saved sheet, kinds 3 to 5
    // all mean loading one, which makes that half of the picks.
    const int kind = Below(saved_.empty() ? 3 : 6);
    QString path;
    if (kind == 0) {
        path = dir_.filePath(u"missing.json"_s);
    } else if (kind == 1) {
        path = dir_.filePath(u"junk.json"_s);
    } else if (kind >= 3) {
        // A map has no random access, so the iterator walks to the chosen entry. Kind 3 and above
        // implies that saved_ is not empty, so Below() gets at least 1.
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
        // The path came from the map's own keys, so this finds the entry and adds none.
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
    const TForm2& f = w_->Form2();
    return {f.ScrollBar1->value(), f.ScrollBar2->value(), f.ScrollBar3->value(),
            f.ScrollBar4->value(), f.ScrollBar5->value(), f.ScrollBar6->value()};
}

// One action in the open dialog. Each step queues the next while the dialog is visible, so the
// chain runs inside exec() and ends when a move closes it. Only the first step checks how the
// dialog was opened.
void Monkey::SettingsStep(bool first) {
    TForm2& form = w_->Form2();
    if (first) {
        if (QApplication::activeModalWidget() != &form) {
            Fail(u"«Настройки» did not show the settings dialog as the modal window"_s);
            // Rejected so that exec() returns to PressSettings; no further step is queued.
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
    // The run may end in the middle of a dialog. Rejecting it lets PressSettings return, and
    // MainStep then stops the loop.
    if (Stopping()) {
        form.reject();
        return;
    }

    QScrollBar* bars[] = {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3,
                          form.ScrollBar4, form.ScrollBar5, form.ScrollBar6};
    // Drawn in every step, also when the move turns out not to use a bar.
    QScrollBar* bar = bars[Below(6)];
    QLineEdit* edit = form.SpinEdit1->lineEdit();
    // Has to be read before the move, which may itself take the focus away.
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
    // Applies only when the field had the focus and another control of this dialog has it now. A
    // closed dialog or a focus outside it says nothing about the field.
    if (form.isVisible() && fieldHadFocus && focus != edit && focus != nullptr &&
        form.isAncestorOf(focus)) {
        ++counts_.clamps;
        const int value = form.SpinEdit1->value();
        MONKEY_CHECK(
            value >= settings_limits::kFirstCardMin && value <= settings_limits::kFirstCardMax,
            u"the field keeps %1 after losing the focus"_s.arg(form.SpinEdit1->text()));
    }
    CheckAll();
    // Nothing is queued once the dialog is hidden, so no settings step can run later on top of the
    // main window.
    if (form.isVisible()) {
        QTimer::singleShot(0, &context_, [this] { SettingsStep(false); });
    } else {
        More(u"the dialog closes"_s);
    }
}

// Brings the model up to what accepted settings must be: the bounds from the bars, the counter
// from the field.
void Monkey::OnAccept() {
    ++counts_.accepted;
    TForm2& form = w_->Form2();
    // Replaces the whole model, the counter included, so the counter must be set after it.
    model_ = form.BoundsOnBars();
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
    // Worked out before the key is sent, from the bar's own limits: a step up at the maximum must
    // leave the value there.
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

// Asks the style where the slider is now, so a drag can start on it at any position of the bar.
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
    // Tested before the click, since the click can move the slider and the same point would then
    // belong to another part.
    const QStyle::SubControl part =
        bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, bar);
    Begin(Where::Settings, u"click on %1 at %2,%3 (part %4)"_s.arg(bar->objectName())
                               .arg(at.x())
                               .arg(at.y())
                               .arg(int(part)));
    const int before = bar->value();
    // Some styles move the slider to a left click in the trough instead of paging. Only the arrows
    // have a predictable result there.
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
        // No rule is known here for the remaining parts, so no value is checked; SettingsStep
        // still runs CheckAll afterwards.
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
    // No resulting position is predicted for this move; it is left to the general checks that
    // follow each step.
    const QPoint at(Below(bar->width()), bar->height() / 2);
    Begin(Where::Settings, u"middle click on %1 at %2"_s.arg(bar->objectName()).arg(at.x()));
    Click(bar, at, Qt::MiddleButton);
}

void Monkey::BarDrag(QScrollBar* bar) {
    const QPoint from = SliderCenter(bar);
    // The end point may lie up to 40 pixels beyond either end and 10 above or below the start. On
    // a bar 200 wide x runs from -40 to 239, so drags past the limits occur too.
    QPoint to(Below(bar->width() + 80) - 40, from.y() + Below(21) - 10);
    if (to.isNull()) to.setY(1);  // (0, 0) would be the middle
    Begin(Where::Settings, u"drag the slider of %1 from %2 to %3,%4"_s.arg(bar->objectName())
                               .arg(from.x())
                               .arg(to.x())
                               .arg(to.y()));
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    // A point halfway makes this a movement in two stages, as with a real mouse, rather than a
    // single jump.
    QTest::mouseMove(bar, (from + to) / 2);
    QTest::mouseMove(bar, to);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
}

void Monkey::BarWheel(QScrollBar* bar) {
    // Four in five turns are a full notch of 120. The rest are multiples of 15 from 15 to 240: a
    // draw of 3 gives 60, half a notch, so partial turns are tried as well.
    const int delta = (Chance(50) ? 1 : -1) * (Chance(80) ? 120 : 15 * (1 + Below(16)));
    const bool sideways = Chance(30);
    Begin(Where::Settings, u"wheel %1 by %2 over %3"_s.arg(sideways ? u"sideways"_s : u"up/down"_s)
                               .arg(delta)
                               .arg(bar->objectName()));
    const QPoint at(Below(bar->width()), bar->height() / 2);
    // The pixel delta is left empty, so the bar has only the angle to go by, in x when the wheel
    // is tilted sideways and in y otherwise.
    QWheelEvent wheel(QPointF(at), QPointF(bar->mapToGlobal(at)), QPoint(),
                      sideways ? QPoint(delta, 0) : QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
}

// Typing into the first-card field, after clicking into it when the focus
// is elsewhere, as a user must.
void Monkey::TypeIntoField() {
    SpinEdit* field = w_->Form2().SpinEdit1;
    QLineEdit* edit = field->lineEdit();
    const QString separator = field->locale().decimalPoint();
    // The field takes its own locale's separator and must refuse the other one, so both are
    // derived from the locale.
    const QString other = separator == u","_s ? u"."_s : u","_s;
    // The fields marked as refused are keys that must leave the text as it was and the dialog
    // open.
    struct Typed {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool refused;
    };
    std::vector<Typed> choices;
    const int digit = Below(10);
    // Weights by repetition: a choice added 12 times fills 12 of the 47 places, so about every
    // fourth key is a digit.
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
    // Enter in the field counts as refused: it must neither alter the text nor press a button that
    // closes the dialog.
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
        // Below() divides by its argument, so the width is kept at 1 or more even for a very
        // narrow field.
        const QPoint at(Below(std::max(1, edit->width() - 20)), edit->height() / 2);
        More(u"clicked into the field at %1"_s.arg(at.x()));
        Click(edit, at);
    }
    // Read after the click, so that the comparison shows the effect of the key alone.
    const QString before = field->text();
    const int valueBefore = field->value();
    QTest::sendKeyEvent(QTest::Click, edit, typed.key, typed.text, typed.modifiers);
    More(u"«%1» -> «%2»"_s.arg(before, field->text()));
    if (typed.refused) {
        MONKEY_CHECK(
            field->text() == before,
            u"the refused key changed the field from «%1» to «%2»"_s.arg(before, field->text()));
        MONKEY_CHECK(w_->Form2().isVisible(), u"a refused key closed the dialog"_s);
    }
    if (typed.modifiers == Qt::NoModifier &&
        (typed.key == Qt::Key_Up || typed.key == Qt::Key_Down)) {
        // The step starts from the field's value and is then put in range: 7 with Up gives 8,
        // while a value 50 above the maximum ends at the maximum in either direction. The text
        // must be the plain number.
        const int expected = std::clamp(valueBefore + (typed.key == Qt::Key_Up ? 1 : -1),
                                        field->minimum(), field->maximum());
        MONKEY_CHECK(field->text() == QString::number(expected),
                     u"a step from «%1» gave «%2»"_s.arg(before, field->text()));
    }
}

void Monkey::FieldArrow() {
    SpinEdit* field = w_->Form2().SpinEdit1;
    const bool up = Chance(50);
    Begin(Where::Settings, u"click on the %1 arrow of SpinEdit1"_s.arg(up ? u"up"_s : u"down"_s));
    const QString before = field->text();
    // Same rule as for the Up and Down keys in TypeIntoField, and worked out before the click
    // changes the value.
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
    // Tab stands here three times and Backtab twice to keep the focus moving. Esc must remain the
    // last entry, since the pick below finds it by position.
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
    QDialog* dialog = where == Where::Settings ? static_cast<QDialog*>(&w_->Form2())
                                               : static_cast<QDialog*>(&w_->Form3());
    // The application's focus counts only if it is inside this dialog. Otherwise the dialog's own
    // focus widget gets the key, and failing that the dialog itself.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !dialog->isAncestorOf(target)) target = dialog->focusWidget();
    if (target == nullptr) target = dialog;
    Begin(where, u"key %1 on %2"_s.arg(KeyName(key.key, key.modifiers), target->objectName()));
    QTest::sendKeyEvent(QTest::Click, target, key.key, QString::fromLatin1(key.text),
                        key.modifiers);
    // The key may have closed the dialog and left nothing in focus, hence the test.
    if (QWidget* focus = QApplication::focusWidget()) More(u"focus on "_s + focus->objectName());
}

// ---------------------------------------------------------------------------
// The exit confirmation

void Monkey::ExitStep(bool first) {
    TForm3& form = w_->Form3();
    if (first) {
        if (QApplication::activeModalWidget() != &form) {
            Fail(u"«Выход» did not show the exit question as the modal window"_s);
            // Ends exec() so that PressExit can return and the failure be reported.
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
    // «Да» has 1 of 20 parts, as it costs a restart of the windows and ends the preview; «Нет» has
    // 12.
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
    // After a confirmed exit the windows no longer match the model. The checks resume in MainStep,
    // once PressExit has made new ones.
    if (!exitConfirmed_) CheckAll();
    if (form.isVisible()) {
        QTimer::singleShot(0, &context_, [this] { ExitStep(false); });
    } else {
        More(u"the question closes"_s);
    }
}
