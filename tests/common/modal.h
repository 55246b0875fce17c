#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// When a modal window gets its answer: as soon as it is up, or once it is
// also the active window, as keys and the focus need.
enum class Answer { AtOnce, OnceActive };

// Calls then with the modal window once there is one: an action may open it
// only after a wait of its own (the print server asked in the background).
// None once the deadline has passed.
inline void WhenModalOpens(std::function<void(QWidget*)> then, QDeadlineTimer deadline,
                           int delayMs = 0) {
    QTimer::singleShot(delayMs, qApp, [then = std::move(then), deadline]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && !deadline.hasExpired()) {
            WhenModalOpens(std::move(then), deadline, 5);
            return;
        }
        then(modal);
    });
}

// Answers the modal window that the next action opens with answer. A window
// that answer leaves open is closed (a dialog cancelled), so that a failed
// check cannot leave the test waiting in the window's own event loop.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, Answer when = Answer::AtOnce) {
    constexpr int kOpensWithinMs = 10000;
    WhenModalOpens(
        [answer = std::move(answer), when](QWidget* opened) {
            const QPointer<QWidget> modal = opened;
            QVERIFY2(modal != nullptr, "no modal window opened");
            const auto closeLeftOpen = qScopeGuard([&modal] {
                if (modal == nullptr || !modal->isVisible()) return;
                if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
                    dialog->reject();
                } else {
                    modal->close();
                }
            });
            // QWindow counts a dialog as active while its parent window is, before
            // the dialog has the keyboard: wait for the application's own word.
            if (when == Answer::OnceActive)
                QVERIFY2(
                    QTest::qWaitFor([&modal] { return QApplication::activeWindow() == modal; }),
                    "the modal window did not become active");
            answer(modal);
        },
        QDeadlineTimer(kOpensWithinMs));
}

// The same for a modal window that must be a Window.
template <typename Window>
void AnswerNextModal(std::function<void(Window*)> answer) {
    AnswerNextModal([answer = std::move(answer)](QWidget* modal) {
        auto* window = qobject_cast<Window*>(modal);
        QVERIFY2(window != nullptr, modal->metaObject()->className());
        answer(window);
    });
}

// Lets answer act on the dialog, which the next action must open as the
// modal window, once it is the active window. A dialog that answer leaves
// open is cancelled.
inline void AnswerDialog(QDialog& dialog, std::function<void()> answer) {
    AnswerNextModal(
        [&dialog, answer = std::move(answer)](QWidget* modal) {
            QVERIFY2(modal == &dialog, "the dialog did not open as the modal window");
            answer();
        },
        Answer::OnceActive);
}

// Shows the dialog modally, as the windows' buttons do, and answers it so.
inline int RunModal(QDialog& dialog, std::function<void()> answer) {
    AnswerDialog(dialog, std::move(answer));
    return dialog.exec();
}
