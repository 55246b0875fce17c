/*
 * Turns Enter and Return on a button into a click, through an event filter that is the button's
 * child and is deleted with it.
 */
#include "ui/enter_presses.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterPresses : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
            (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key presses once, as Space does.
        if (!key.isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        // Repeats are swallowed as well, so a held key goes no further.
        return true;
    }
};

}  // namespace

void PressOnEnter(QPushButton* button) {
    button->installEventFilter(new EnterPresses(button));
}
