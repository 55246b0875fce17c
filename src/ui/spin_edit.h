#pragma once

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QToolButton;

// An integer field with up and down arrows, as the first-card number needs it.
// Unlike QSpinBox it keeps whatever the user typed: the text is only read as a
// number (anything that is not an integer counts as the minimum), and a value
// outside the range is put back to the nearer bound when the focus leaves it.
class SpinEdit : public QWidget {
    Q_OBJECT
  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The text as a decimal integer, unclamped; the minimum when it reads as none.
    int value() const;
    // Clamped into [minimum, maximum] and written as text.
    void setValue(int value);
    QString text() const;
    // Puts the text in as it is, without any check (pasting can do the same).
    void setText(const QString& text);

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  public slots:
    void stepUp();
    void stepDown();

  signals:
    // A key was refused: the field has beeped and dropped it.
    void keyRejected();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void stepBy(int delta);
    bool keyAllowed(const QKeyEvent& key) const;

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 1;
    int maximum_ = 1000;
};
