#pragma once

#include <QLocale>

#include "session/session.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

// The windows of a run, made in this order and wired together: the main
// window, the settings dialog and the exit confirmation. The dialogs belong
// to the main window, so they stay above it and have no task-bar entry of
// their own. They all show the one session of the run and call it.
struct MainWindows {
    MainWindows() { form1.SetDialogs(&form2, &form3); }

    Session session{DecimalSeparatorOf(QLocale())};
    TForm1 form1{session};
    TForm2 form2{session, &form1};
    TForm3 form3{&form1};
};
