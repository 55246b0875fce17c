#include "ui/Unit3.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

#include "ui/program_look.h"

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Завершение работы..."));
    // 488 x 296 outside with a sizeable frame and a caption leaves 480 x 265
    // inside; move() places the frame, resize() the inside.
    move(217, 158);
    resize(480, 265);

    const QColor green(0, 128, 0);
    QPalette look = palette();
    look.setColor(QPalette::Window, green);
    setPalette(look);
    setAutoFillBackground(true);

    // "Да" comes first, so it is the first in the tab order and holds the focus.
    const QFont buttonFont = ProgramFont(Face::Sans, 32);
    Button1 = new QPushButton(tr("Да"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(32, 88, 417, 57);
    Button1->setFont(buttonFont);
    Button2 = new QPushButton(tr("Нет"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(32, 152, 417, 57);
    Button2->setFont(buttonFont);
    // Enter presses the focused button, as Space does; with the focus on "Да"
    // both end the program at once.
    Button1->setAutoDefault(true);
    Button2->setAutoDefault(true);
    Button1->setDefault(true);
    QWidget::setTabOrder(Button1, Button2);

    Label1 = new QLabel(tr("Завершить работу ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ProgramFont(Face::Serif, 37));
    // 305 wide, unless the font here runs wider: a cut "?" would look broken.
    Label1->setGeometry(88, 24, std::max(305, Label1->sizeHint().width()), 42);
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    Button1->setFocus();
}

void TForm3::Button1Click() {
    accept();
}

void TForm3::Button2Click() {
    reject();
}
