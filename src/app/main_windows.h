#pragma once

#include <QLocale>

#include <memory>

#include "session/session.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

// The windows of a run, wired together: the main window, then the settings
// dialog and the exit confirmation, each made at its first showing (most
// runs open neither at once). Made then, a dialog shows what it would have
// shown made at start, its controls at the defaults; it is only hidden
// between showings. The dialogs belong to the main window, so they stay above
// it and have no task-bar entry of their own. They all show the one session
// of the run and call it.
struct MainWindows {
    // The pages speak the language of the windows.
    explicit MainWindows(Language language = Language::Russian)
        : session(DecimalSeparatorOf(QLocale()), language) {
        form1.SetDialogs([this]() -> QDialog& { return Form2(); },
                         [this]() -> QDialog& { return Form3(); });
    }

    TForm2& Form2() {
        if (!form2_) form2_ = std::make_unique<TForm2>(session, &form1);
        return *form2_;
    }
    TForm3& Form3() {
        if (!form3_) form3_ = std::make_unique<TForm3>(&form1);
        return *form3_;
    }

    Session session;
    TForm1 form1{session};

  private:
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
};
