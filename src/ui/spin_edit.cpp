#include "ui/spin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdint>

namespace {

// Holding an arrow steps again after this delay, then at this interval.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
constexpr int kArrowWidth = 16;

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);  // the focus stays in the text
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelayMs);
    button->setAutoRepeatInterval(kRepeatIntervalMs);
    return button;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      up_(MakeArrow(Qt::UpArrow, this)),
      down_(MakeArrow(Qt::DownArrow, this)) {
    edit_->setObjectName(QStringLiteral("edit"));
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    // An input method could commit any text past the key filter.
    edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit_->setTextMargins(0, 0, kArrowWidth, 0);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    setValue(minimum_);

    // Stepping on press (and on each repeat) rather than on release, and the
    // arrows bring the focus into the field as a click in it would.
    connect(up_, &QToolButton::pressed, this, [this] {
        edit_->setFocus(Qt::MouseFocusReason);
        stepUp();
    });
    connect(down_, &QToolButton::pressed, this, [this] {
        edit_->setFocus(Qt::MouseFocusReason);
        stepDown();
    });
}

int SpinEdit::value() const {
    bool ok = false;
    const int parsed = edit_->text().toInt(&ok, 10);
    return ok ? parsed : minimum_;
}

void SpinEdit::setValue(int value) {
    edit_->setText(QString::number(std::clamp(value, minimum_, maximum_)));
}

QString SpinEdit::text() const {
    return edit_->text();
}

void SpinEdit::setText(const QString& text) {
    edit_->setText(text);
}

void SpinEdit::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
}

void SpinEdit::stepUp() {
    stepBy(1);
}

void SpinEdit::stepDown() {
    stepBy(-1);
}

void SpinEdit::stepBy(int delta) {
    // Wide enough that a typed 2147483647 plus one still clamps instead of wrapping.
    const std::int64_t stepped = std::int64_t{value()} + delta;
    setValue(static_cast<int>(std::clamp<std::int64_t>(stepped, minimum_, maximum_)));
}

bool SpinEdit::keyAllowed(const QKeyEvent& key) const {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return false;
    // Ctrl combinations (copy, paste, select all, undo) are editing commands.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return true;
    const QString typed = key.text();
    if (typed.isEmpty()) return true;  // arrows, Home, End, Shift alone ...
    const QString separator = locale().decimalPoint();
    for (const QChar ch : typed) {
        const char16_t c = ch.unicode();
        const bool control = c < 0x20 || c == 0x7f;  // Backspace, Tab, Escape, Delete
        const bool digit = c >= u'0' && c <= u'9';
        if (!control && !digit && c != u'+' && c != u'-' && !separator.contains(ch)) return false;
    }
    return true;
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (key.key() == Qt::Key_Up && plain) {
            stepUp();
            return true;
        }
        if (key.key() == Qt::Key_Down && plain) {
            stepDown();
            return true;
        }
        if (!keyAllowed(key)) {
            QApplication::beep();
            emit keyRejected();
            return true;  // eaten here, so the dialog never sees it either
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Only a move to another control puts the value back in range; switching
        // to another window or opening a menu leaves the text alone.
        const auto reason = static_cast<const QFocusEvent&>(*event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const int current = value();
            if (current < minimum_ || current > maximum_) setValue(current);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edit_->setGeometry(rect());
    // The arrows sit inside the edit's frame on the right, one above the other.
    constexpr int kFrame = 2;
    const int half = std::max(1, (height() - 2 * kFrame) / 2);
    const int x = width() - kFrame - kArrowWidth;
    up_->setGeometry(x, kFrame, kArrowWidth, half);
    down_->setGeometry(x, kFrame + half, kArrowWidth, height() - 2 * kFrame - half);
}
