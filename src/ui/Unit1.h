#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "sheet/card_sheet.h"
#include "ui/run_printer.h"

class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class Session;
class PreviewWindow;
class SheetView;

// The main window: title, four command buttons, the sheet and the picture.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(Session& session);
    ~TForm1() override;
    // The settings dialog and the exit confirmation, made after this window
    // (at their first showing, for instance); it shows them.
    using Dialog = std::function<QDialog&()>;
    void SetDialogs(Dialog settings, Dialog exit);

    // The preview while it is open; none before the first showing and once
    // it is closed (it is kept hidden then, for the next showing).
    PreviewWindow* Preview() const;

    // The controls, by the names they carry as objects too.
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    SheetView* QuickRep1;
    QLabel* Image1;

  public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ShowSheetPreview();

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ReadDecimalSeparator();
    void FollowOrientation();
    QPushButton* MakeButton(const char* name, const QString& text, const QRect& geometry,
                            int pixelSize, bool bold);
    void FitContent();

    Session& session_;
    RunPrinter printer_;
    QPointer<PreviewWindow> preview_;  // made at the first showing
    Dialog settings_;
    Dialog exit_;
    bool previewComing_ = false;  // the first preview waits for the print server
    bool scrolledAtStart_ = false;

    QScrollArea* scrollArea_;
    QWidget* content_;
};
