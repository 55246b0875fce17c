#pragma once

#include "generator/settings.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

// The windows of a run, made in this order and wired together: the main
// window, the settings dialog and the exit confirmation. The dialogs belong
// to the main window, so they stay above it and have no task-bar entry of
// their own. The one settings object is shared by the main window and the
// settings dialog.
struct MainWindows {
    MainWindows() { form1.SetDialogs(&form2, &form3); }

    GeneratorSettings settings;
    TForm1 form1{settings};
    TForm2 form2{settings, &form1};
    TForm3 form3{&form1};
};
