#pragma once

#include <QDate>

// Today's date, or the date QUADCARDS_TODAY gives as YYYY-MM-DD, so that
// pages printed with the date can be made again exactly (tests, a set made
// anew for a day gone by).
QDate Today();
