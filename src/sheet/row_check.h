#pragma once

#include <QChar>
#include <QString>

#include "generator/exam_answer.h"
#include "generator/kind.h"
#include "os/language.h"
#include "sheet/sheet_record.h"

// Every text of a row follows from its coefficients and the decimal
// separator. A row whose texts are not exactly the ones the program writes
// for its A, B, C comes from a hand-edited or foreign file, and printing it
// could put a wrong answer into the key.
class RowTextCheck {
  public:
    // Rows of this kind: its rule admits each, its texts are each one's in
    // the language of the file.
    // With an exam's answer, each row answers its one number.
    explicit RowTextCheck(EquationKind kind = EquationKind::All,
                          Language language = Language::Russian, ExamAnswer exam = ExamAnswer::None)
        : kind_(kind), language_(language), exam_(exam) {}

    // Empty when the program could have written the row; otherwise what is
    // wrong with it, to follow "Карточка 2, строка 3: ". A file has one
    // decimal separator: the first answer that shows one sets it for the
    // rows checked after it.
    QString Check(const RowRecord& row) { return Check(row, kind_); }
    // The same for a row of this kind, in a file of rows of several kinds.
    QString Check(const RowRecord& row, EquationKind kind);

  private:
    // Empty when the kind admits the row's equation.
    static QString Inadmissible(const RowRecord& row, EquationKind kind);
    // Empty when the task gives what its kind's tasks give, and its
    // sentence and answer are the program's for its data.
    QString TaskFault(const RowRecord& row, EquationKind kind) const;

    EquationKind kind_;
    Language language_;
    ExamAnswer exam_;
    QChar separator_;  // null until an answer has shown one
};
