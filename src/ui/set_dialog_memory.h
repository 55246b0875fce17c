#pragma once

#include "sheet/class_set.h"

class QSettings;

// The choices «Комплект…» last made a set with, kept in the user's
// configuration for its next showing, in this run and the next. The first
// card is not among them: it follows the main window's counter.
struct SetDialogChoices {
    int sheets = 1;
    SetChoices choices;  // the name line as ticked, also while the answers are beside

    friend bool operator==(const SetDialogChoices&, const SetDialogChoices&) = default;
};

// What was kept; each value missing or not one the dialog can show (a
// number out of its range, an unknown word, a value of another type) gives
// its default.
SetDialogChoices RecalledSetChoices(QSettings& settings);
void KeepSetChoices(QSettings& settings, const SetDialogChoices& kept);
