#pragma once

#include <QWidget>

#include "sheet/card_sheet.h"

// The main window's card sheet at 100 %, with the layout aids of the screen.
class SheetView : public QWidget {
    Q_OBJECT
  public:
    SheetView(const CardSheet& sheet, QWidget* parent);
    // Follows the sheet's page size, for instance after a turn to landscape.
    void UpdatePageSize();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const CardSheet& sheet_;
};
