#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "session/session.h"
#include "ui/enter_presses.h"
#include "ui/preview_icons.h"
#include "ui/preview_window.h"
#include "ui/program_look.h"
#include "ui/sheet_view.h"

namespace {

const QColor kGreen(0, 128, 0);
constexpr QPoint kSheetOrigin(8, 136);
constexpr QSize kContentSize(921, 1259);  // the portrait sheet and the picture
constexpr int kInitialScroll = 19;

constexpr QSize kPictureSize(153, 726);

// The picture's green ground, at the screen's pixel density, so that it
// stays sharp on a scaled screen.
QPixmap PictureGround() {
    const qreal density = qApp->devicePixelRatio();
    QPixmap picture(kPictureSize * density);
    picture.setDevicePixelRatio(density);
    picture.fill(kGreen);
    return picture;
}

// «Алгебра 8 класс.» in large yellow bold italic letters from bottom to top,
// onto the ground.
void WriteAlgebra(QPixmap& picture) {
    const QSize size = kPictureSize;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = ProgramFont(Face::Serif, 96, true);
    font.setItalic(true);
    const QString text = TForm1::tr("Алгебра 8 класс.");
    // As large as fits along the picture, with a little air at the ends; text
    // width grows with the font size, so one measurement gives the size.
    const int room = size.height() - 20;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room) font.setPixelSize(font.pixelSize() * room / width);
    painter.setFont(font);
    painter.setPen(Qt::yellow);
    painter.translate(size.width() / 2.0, size.height() - 10.0);
    painter.rotate(-90);
    const QFontMetrics metrics(font);
    painter.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2.0), text);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

TForm1::TForm1(Session& session) : session_(session) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Сомбрель v 1.0   Тирвань 2005 год."));
    setFont(ProgramFont(Face::Sans, 11));
    setGeometry(204, 119, 696, 480);  // the restored size; the window opens maximised
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGreen);
    palette.setColor(QPalette::Base, kGreen);
    setPalette(palette);
    setAutoFillBackground(true);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setGeometry(rect());
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("Content"));

    // The window is made and shown before any font is looked up (see
    // showEvent): its labels ask for their face by name.
    Label1 = MakeLabel(content_, "Label1", tr("К в а д р а т н ы е     у р а в н е н и я"),
                       QRect(8, -8, 765, 55), ProgramFontByName(Face::Serif, 48, true));
    Label2 =
        MakeLabel(content_, "Label2",
                  tr("Генератор карточек с заданиями по алгебре по теме квадратные уравнения  "),
                  QRect(56, 48, 669, 23), ProgramFontByName(Face::Serif, 21));
    Button1 = MakeButton("Button1", tr("Создать карточки"), {8, 88, 193, 41}, 16, true);
    Button2 = MakeButton("Button2", tr("Напечатать карточки"), {208, 88, 193, 41}, 16, true);
    Button3 = MakeButton("Button3", tr("Настройки"), {408, 88, 193, 41}, 16, true);
    Button4 = MakeButton("Button4", tr("Выход"), {626, 88, 177, 41}, 19, false);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);

    Image1 = new QLabel(content_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(784, -40, 137, 747);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // unscaled, from its top-left corner
    Image1->setPixmap(PictureGround());                  // the letters come as the window shows

    // The page lies over the picture's left edge, as a windowed control over a picture.
    QuickRep1 = new SheetView(session_.Sheet(), content_);
    QuickRep1->move(kSheetOrigin);
    QuickRep1->raise();

    FitContent();
    scrollArea_->setWidget(content_);
    connect(&session_, &Session::SheetChanged, QuickRep1, qOverload<>(&QWidget::update));
    connect(&session_, &Session::OrientationChanged, this, &TForm1::FollowOrientation);
    FormCreate();
}

TForm1::~TForm1() {
    delete preview_;
}

PreviewWindow* TForm1::Preview() const {
    return preview_ && preview_->isVisible() ? preview_ : nullptr;
}

QPushButton* TForm1::MakeButton(const char* name, const QString& text, const QRect& geometry,
                                int pixelSize, bool bold) {
    auto* button = new QPushButton(text, content_);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(ProgramFont(Face::Sans, pixelSize, bold));
    button->setAutoDefault(false);
    PressOnEnter(button);
    return button;
}

void TForm1::FitContent() {
    const QRect page(kSheetOrigin, QuickRep1->size());
    content_->setFixedSize(std::max(kContentSize.width(), page.right() + 1),
                           std::max(kContentSize.height(), page.bottom() + 1));
}

void TForm1::SetDialogs(Dialog settings, Dialog exit) {
    settings_ = std::move(settings);
    exit_ = std::move(exit);
}

void TForm1::FormCreate() {
    session_.ResetSettings();
    ReadDecimalSeparator();
}

void TForm1::ReadDecimalSeparator() {
    session_.SetDecimalSeparator(DecimalSeparatorOf(locale()));
}

void TForm1::Button1Click() {
    if (!session_.FillNextSheet())
        QMessageBox::warning(this, tr("Создать карточки"),
                             EmptyPoolMessage(session_.PageLanguage(), session_.Settings()));
}

void TForm1::Button2Click() {
    ShowSheetPreview();
}

void TForm1::Button3Click() {
    if (settings_) settings_().exec();
}

void TForm1::Button4Click() {
    if (exit_ && exit_().exec() == QDialog::Accepted) close();
}

void TForm1::ShowSheetPreview() {
    // Whatever the preview showed last (a loaded file, a class set), the
    // command prints the sheet on screen now.
    session_.ShowSheet();
    // One preview at a time: given again, the command brings the open one forward.
    if (Preview() != nullptr) {
        preview_->showMaximized();
        preview_->raise();
        preview_->activateWindow();
        return;
    }
    // Made once: closed, it is kept for the next showing, which then costs
    // no window of tools made anew.
    if (!preview_) {
        // Pressed again while the print server is waited for: the first press shows it.
        if (previewComing_) return;
        previewComing_ = true;
        // Its icons are made while libcups loads for the server's first question.
        printer_.AskServer();
        const PreviewIcons icons = MakePreviewIcons(*style());
        QPrinter* printer = printer_.Printer(*this);
        if (printer == nullptr) return;  // this window was closed meanwhile, perhaps gone
        previewComing_ = false;
        preview_ = new PreviewWindow(*printer, session_, icons, PreviewWindow::OnClose::Keep);
    }
    preview_->showMaximized();
}

void TForm1::FollowOrientation() {
    QuickRep1->UpdatePageSize();
    FitContent();
}

void TForm1::changeEvent(QEvent* event) {
    // Only sheets filled after the change use the new separator.
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (scrolledAtStart_) return;
    scrolledAtStart_ = true;
    // Once the window is on its way to the screen and before its first
    // frame, which waits for the server's word that it is there: the
    // picture's letters (the first text drawn sets up the fonts), then the
    // scroll, down by 19 pixels or less when the window shows nearly
    // everything (the scroll bar's maximum is exactly what is left to scroll).
    QTimer::singleShot(0, this, [this] {
        // Taken from the label, so that the ground is written on, not copied.
        QPixmap picture = Image1->pixmap();
        Image1->clear();
        WriteAlgebra(picture);
        Image1->setPixmap(picture);
        scrollArea_->verticalScrollBar()->setValue(kInitialScroll);
    });
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scrollArea_->setGeometry(rect());
}

void TForm1::closeEvent(QCloseEvent* event) {
    previewComing_ = false;  // closing ends the wait for the print server
    // The preview goes with the main window, kept or open.
    if (preview_) {
        preview_->close();
        preview_->deleteLater();
    }
    QWidget::closeEvent(event);
}
