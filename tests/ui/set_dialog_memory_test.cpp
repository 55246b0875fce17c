// «Комплект…» shows the choices of the last set made again: in the same run
// and, read back from the configuration file, in the next; the first card
// follows the main window all the same. A value missing or damaged in the
// file gives its default. Each test keeps its configuration in a folder of
// its own.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "generator/settings.h"
#include "ui/set_dialog.h"

using namespace Qt::StringLiterals;

namespace {

// What the dialog shows, as a user reads it.
struct Shown {
    int sheets;
    int setNumber;
    // The last row, after the single kinds, is the mixed one.
    int kind;  // the row in «Уравнения»
    bool noRepeat;
    int answers;  // 0 beside, 1 separate, 2 solutions
    // The tick itself, which stays even while the box is disabled.
    bool nameLine;

    friend bool operator==(const Shown&, const Shown&) = default;
};

// One sheet, set number 0, the first kind and answers beside: what a dialog shows with nothing
// kept, and what a damaged value falls back to.
constexpr Shown kDefaults{1, 0, 0, false, 0, false};

// Reads the widgets and not Request(), because the two may differ: a ticked but disabled name line
// shows here as true and is false in the request.
Shown ShownBy(const SetDialog& dialog) {
    return {dialog.SheetsEdit->value(),
            dialog.SetNumberEdit->value(),
            dialog.KindBox->currentIndex(),
            dialog.NoRepeatBox->isChecked(),
            dialog.SolutionsButton->isChecked()  ? 2
            : dialog.SeparateButton->isChecked() ? 1
                                                 : 0,
            dialog.NameLineBox->isChecked()};
}

// Leaves FirstCardEdit alone, as the first card is not among the choices kept. Any number of
// answers other than 1 or 2 picks the button for beside.
void Choose(SetDialog& dialog, const Shown& choices) {
    dialog.SheetsEdit->setValue(choices.sheets);
    dialog.SetNumberEdit->setValue(choices.setNumber);
    dialog.KindBox->setCurrentIndex(choices.kind);
    dialog.NoRepeatBox->setChecked(choices.noRepeat);
    (choices.answers == 2   ? dialog.SolutionsButton
     : choices.answers == 1 ? dialog.SeparateButton
                            : dialog.BesideButton)
        ->setChecked(true);
    dialog.NameLineBox->setChecked(choices.nameLine);
}

}  // namespace

// Lets a Shown be a column of test data, for addColumn and QFETCH below.
Q_DECLARE_METATYPE(Shown)

class SetDialogMemoryTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test, so none sees the choices another has kept. Assigning
    // the new folder removes the one before it.
    void init();
    void showsTheLastSetMade();
    void theNextRunReadsTheFile();
    void keepsTheLookOfTheCards();
    void keepsTheKindsInTurn();
    void refusesATitleTheCardsCannotCarry();
    void damagedValuesGiveDefaults_data();
    void damagedValuesGiveDefaults();

  private:
    // The configuration folder of the test's run; a new one is a new run's
    // file, read afresh.
    void UseConfiguration(const QString& folder) {
        // Holds only for QSettings made afterwards; one that already exists keeps its file. So it
        // has to come before the dialog or QSettings that is to use the folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    QString ConfigurationFile() { return QSettings().fileName(); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void SetDialogMemoryTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    UseConfiguration(dir_->filePath(u"config"_s));
}

// A chain of four dialogs, each reading what the ones before it left: accepted, cancelled,
// accepted with the answers beside, and a last one that only looks. Their order matters, and each
// block destroys its dialog before the next is made.
void SetDialogMemoryTest::showsTheLastSetMade() {
    GeneratorSettings settings;
    settings.CardCounter = 4;
    {
        SetDialog fresh(settings, Language::Russian);
        QCOMPARE(ShownBy(fresh), kDefaults);
        // The next card after a counter of 4.
        QCOMPARE(fresh.FirstCardEdit->value(), 5);
        Choose(fresh, {7, 42, 4, true, 2, true});
        // Far from any counter used here, so that a first card wrongly kept would show up in the
        // next dialog.
        fresh.FirstCardEdit->setValue(300);
        fresh.OkButton->click();
        QCOMPARE(fresh.result(), int(QDialog::Accepted));
    }
    // Moves the counter on between the dialogs: the first card must now be 9, neither the old 5
    // nor the 300 typed in.
    settings.CardCounter = 8;
    {
        SetDialog again(settings, Language::Russian);
        QCOMPARE(ShownBy(again), (Shown{7, 42, 4, true, 2, true}));
        QVERIFY(again.NameLineBox->isEnabled());
        QCOMPARE(again.FirstCardEdit->value(), 9);  // the main window's next card
        const ClassSetRequest request = again.Request();
        QCOMPARE(request.sheets, 7);
        // Row 4 of the kinds, which ties the row numbers used in this test to the values the
        // generator gets.
        QCOMPARE(request.choices.kind, EquationKind::EvenB);
        QCOMPARE(request.choices.answers, AnswerPlacement::Solutions);
        QVERIFY(request.choices.nameLine);
        // Cancelled, nothing is kept.
        Choose(again, {2, 0, 0, false, 0, false});
        again.CancelButton->click();
    }
    {
        SetDialog cancelled(settings, Language::Russian);
        // Still the first dialog's choices, not the {2, 0, 0, ...} set just before the cancel.
        QCOMPARE(ShownBy(cancelled), (Shown{7, 42, 4, true, 2, true}));
        // The name line stays ticked while the answers are beside, and is
        // offered again with them separate.
        Choose(cancelled, {3, 0, 1, false, 0, true});
        QVERIFY(!cancelled.NameLineBox->isEnabled());
        // The tick is true, but with the answers beside there is no sheet of answers asked for,
        // and the request leaves the name line out.
        QVERIFY(!cancelled.Request().choices.nameLine);
        cancelled.OkButton->click();
    }
    // The tick was kept as shown and not as requested: had the false of Request() been saved, this
    // dialog would come back with the box unticked.
    SetDialog beside(settings, Language::Russian);
    QCOMPARE(ShownBy(beside), (Shown{3, 0, 1, false, 0, true}));
    QVERIFY(!beside.NameLineBox->isEnabled());
    QVERIFY(!beside.Request().choices.nameLine);
}

// The look and what only the textbook's look carries: offered only with it,
// kept as set, the date always the day's.
void SetDialogMemoryTest::keepsTheLookOfTheCards() {
    // Fixes the day the dialog takes for today, so that the date in the expected style does not
    // depend on when the test runs.
    qputenv("QUADCARDS_TODAY", "2026-12-25");
    {
        SetDialog fresh(GeneratorSettings{}, Language::Russian);
        QCOMPARE(fresh.LookBox->currentIndex(), 0);
        QVERIFY(!fresh.TitleEdit->isEnabled());
        QVERIFY(!fresh.LargeFontBox->isEnabled());
        // In the first look the style equals a default CardStyle, with no title, date or large
        // font in it.
        QCOMPARE(fresh.Request().choices.style, CardStyle{});
        fresh.LookBox->setCurrentIndex(1);
        QVERIFY(fresh.TitleEdit->isEnabled() && fresh.DateBox->isEnabled());
        fresh.TitleEdit->setText(u"Контрольная работа"_s);
        fresh.DateBox->setChecked(true);
        fresh.LargeFontBox->setChecked(true);
        fresh.OkButton->click();
        QCOMPARE(fresh.result(), int(QDialog::Accepted));
    }
    // What the four choices made above should add up to; the date comes from QUADCARDS_TODAY, as
    // the dialog has only a tick for it.
    const CardStyle textbook{CardLook::Textbook, u"Контрольная работа"_s, QDate(2026, 12, 25),
                             CardFontSize::Large};
    {
        SetDialog again(GeneratorSettings{}, Language::Russian);
        QCOMPARE(again.LookBox->currentIndex(), 1);
        QCOMPARE(again.TitleEdit->text(), u"Контрольная работа"_s);
        QCOMPARE(again.Request().choices.style, textbook);
        // The window's look: the rest is kept for the next time, not printed.
        again.LookBox->setCurrentIndex(0);
        // The title and the two ticks were read back and are still in the widgets, yet the request
        // drops them with the look.
        QCOMPARE(again.Request().choices.style, CardStyle{});
        again.OkButton->click();
    }
    SetDialog back(GeneratorSettings{}, Language::Russian);
    QCOMPARE(back.LookBox->currentIndex(), 0);
    QVERIFY(back.DateBox->isChecked());
    // Going back to the textbook's look is enough to get the whole style again, which shows that
    // accepting the other look did not erase the title, date or font.
    back.LookBox->setCurrentIndex(1);
    QCOMPARE(back.Request().choices.style, textbook);
    // The variable belongs to the process, so left set it would reach the tests that run after
    // this one.
    qunsetenv("QUADCARDS_TODAY");
}

// The kinds ticked under «смешанные» come back ticked; a list that is no
// mix leaves the one kind kept.
void SetDialogMemoryTest::keepsTheKindsInTurn() {
    // The single kinds take rows 0 to size - 1, so the mixed row is the one right after them.
    const int mixed = static_cast<int>(kKindNames.size());
    {
        SetDialog made(GeneratorSettings{}, Language::Russian);
        made.KindBox->setCurrentIndex(mixed);
        // Sets every box, not just the two wanted, so the result does not depend on which are
        // ticked at first.
        for (QCheckBox* box : made.MixBoxes)
            box->setChecked(box->objectName() == u"MixBox_even-b"_s ||
                            box->objectName() == u"MixBox_roots"_s);
        made.OkButton->click();
        QCOMPARE(made.result(), int(QDialog::Accepted));
    }
    const std::vector<EquationKind> mix{EquationKind::EvenB, EquationKind::Roots};
    {
        SetDialog again(GeneratorSettings{}, Language::Russian);
        QCOMPARE(again.KindBox->currentIndex(), mixed);
        QCOMPARE(again.Request().choices.mix, mix);
    }
    QSettings kept;
    // Stored by name and separated by commas, as one string; the damaged lists below are written
    // in the same form.
    QCOMPARE(kept.value(u"SetDialog/kinds"_s).toString(), u"even-b,roots"_s);
    // An unknown name, a single kind, a kind twice, and a list of six that includes "all": each is
    // refused whole, with no attempt to keep its good names. So "even-b,cubic" gives an empty mix
    // and not one of even-b alone.
    for (const char* damaged :
         {"even-b,cubic", "roots", "roots,roots", "all,complete,roots,reduced,even-b,incomplete"}) {
        kept.setValue(u"SetDialog/kinds"_s, QString::fromLatin1(damaged));
        kept.sync();
        SetDialog read(GeneratorSettings{}, Language::Russian);
        QCOMPARE(read.Request().choices.mix, std::vector<EquationKind>{});
        // The kind does not follow the damaged list: even where only roots is named, it stays
        // EvenB, the one kept when the mix was accepted.
        QCOMPARE(read.Request().choices.kind, EquationKind::EvenB);
    }
    // Accepting a single kind must take the list away as well, or the next dialog could come back
    // with a mix the user had given up.
    SetDialog single(GeneratorSettings{}, Language::Russian);
    single.KindBox->setCurrentIndex(0);
    single.OkButton->click();
    QVERIFY(!QSettings().contains(u"SetDialog/kinds"_s));
}

void SetDialogMemoryTest::refusesATitleTheCardsCannotCarry() {
    SetDialog dialog(GeneratorSettings{}, Language::Russian);
    QString told;
    // Takes the message into a string in place of a message box, which would wait for a user.
    dialog.SetMessenger([&told](const QString&, const QString& text) { told = text; });
    dialog.LookBox->setCurrentIndex(1);
    // U+202E is an invisible mark that turns the direction of text; written as an escape, it can
    // be seen here and does not reorder this line.
    dialog.TitleEdit->setText(u"Работа\u202E"_s);
    dialog.OkButton->click();
    // Rejected is also the result of a dialog not yet closed, so this says that the click on OK
    // did not accept it. The same dialog is used again below.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(told, u"Такой заголовок не напечатать: в заголовке недопустимый символ U+202E."_s);
    // A blank one is no title at all.
    dialog.TitleEdit->setText(u"   "_s);
    dialog.OkButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Three spaces pass where the bad character did not, and reach the request as an empty title.
    QCOMPARE(dialog.Request().choices.style.title, QString());
}

void SetDialogMemoryTest::theNextRunReadsTheFile() {
    {
        SetDialog made(GeneratorSettings{}, Language::Russian);
        Choose(made, {12, 999999, 5, true, 1, true});
        made.OkButton->click();
    }
    // QSettings may put off writing; the file has to be on disk before it is looked for and
    // copied.
    QSettings().sync();
    const QString file = ConfigurationFile();
    QVERIFY2(QFile::exists(file), qPrintable(file));
    // The next run: the same file in another folder, which nothing of this
    // run has read or cached.
    const QString next = dir_->filePath(u"next"_s);
    // Keeps the path below the configuration folder and changes only the folder: config/a/b.conf
    // becomes next/a/b.conf.
    const QString copy = next + file.mid(dir_->filePath(u"config"_s).size());
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    QVERIFY(QFile::copy(file, copy));
    UseConfiguration(next);
    // Makes sure that the dialog below will read the copy; otherwise the test could pass on the
    // first file.
    QCOMPARE(ConfigurationFile(), copy);
    SetDialog read(GeneratorSettings{}, Language::Russian);
    QCOMPARE(ShownBy(read), (Shown{12, 999999, 5, true, 1, true}));
}

// Bytes no configuration file holds, a NUL first.
constexpr char kNotAConfiguration[] = "\x00\xff\xfe[[[=\n\x01sheets\n=\n";

// Each row gives the bytes of the whole file and what the dialog should then show. The values in
// Shown stand in the order sheets, set number, kind, no repeats, answers, name line.
void SetDialogMemoryTest::damagedValuesGiveDefaults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Shown>("shown");

    // Every value here differs from its default, so a row that damages one can tell a fallback
    // from a value taken. The kind roots is row 5, and separate is 1.
    const QByteArray all =
        "[SetDialog]\nsheets=8\nsetNumber=17\nkind=roots\nnoRepeat=true\n"
        "answers=separate\nnameLine=true\n";
    QTest::newRow("none kept") << QByteArray() << kDefaults;
    QTest::newRow("all kept") << all << Shown{8, 17, 5, true, 1, true};
    // One value bad, the others still taken.
    const auto with = [&all](const QByteArray& key, const QByteArray& value) {
        QByteArray file = all;
        // The newline in front makes the key match only at the start of a line, and the 1 steps
        // past it. For sheets the match is at 11, so start is 12 and end 20, and "sheets=8" is
        // replaced with its newline left in place. The key must be in the text above: a missing
        // one would give start 0 and overwrite the group's header.
        const qsizetype start = file.indexOf("\n" + key + "=") + 1;
        const qsizetype end = file.indexOf('\n', start);
        return file.replace(start, end - start, key + "=" + value);
    };
    // A number out of range is not brought to the nearest limit: 101 gives the default 1, not 100.
    QTest::newRow("sheets past the window's 100")
        << with("sheets", "101") << Shown{1, 17, 5, true, 1, true};
    QTest::newRow("no sheets") << with("sheets", "0") << Shown{1, 17, 5, true, 1, true};
    QTest::newRow("sheets not a number")
        << with("sheets", "seven") << Shown{1, 17, 5, true, 1, true};
    QTest::newRow("sheets with a unit") << with("sheets", "8pcs") << Shown{1, 17, 5, true, 1, true};
    // QSettings reads an unquoted comma as a separator, so this arrives as a list of strings and
    // not as text.
    QTest::newRow("sheets a list") << with("sheets", "8, 9") << Shown{1, 17, 5, true, 1, true};
    // The doubled backslashes put the escapes themselves in the file, for QSettings to decode into
    // a value that is not a string.
    QTest::newRow("sheets another type")
        << with("sheets", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x8)") << Shown{1, 17, 5, true, 1, true};
    QTest::newRow("set number below 0") << with("setNumber", "-1") << Shown{8, 0, 5, true, 1, true};
    QTest::newRow("set number past 999999")
        << with("setNumber", "1000000") << Shown{8, 0, 5, true, 1, true};
    QTest::newRow("unknown kind") << with("kind", "cubic") << Shown{8, 17, 0, true, 1, true};
    // Row 5 would be roots, but the file names kinds and does not number them, so this falls back
    // to row 0 like any unknown name.
    QTest::newRow("kind by its row") << with("kind", "5") << Shown{8, 17, 0, true, 1, true};
    QTest::newRow("kind in bytes")
        << with("kind", "@ByteArray(roots)") << Shown{8, 17, 0, true, 1, true};
    QTest::newRow("unknown answers")
        << with("answers", "beneath") << Shown{8, 17, 5, true, 0, true};
    QTest::newRow("answers by their row") << with("answers", "1") << Shown{8, 17, 5, true, 0, true};
    // QVariant::toBool() would take "yes", and the "1" of the next row, for true; the expected
    // false shows that a flag has to be spelled out.
    QTest::newRow("no repeats not a flag")
        << with("noRepeat", "yes") << Shown{8, 17, 5, false, 1, true};
    QTest::newRow("name line not a flag")
        << with("nameLine", "1") << Shown{8, 17, 5, true, 1, false};
    QTest::newRow("another group") << QByteArray("[Other]\nsheets=8\nkind=roots\n") << kDefaults;
    // The length is given because the bytes begin with a NUL, where a plain C string would end;
    // the 1 taken off is the closing NUL of the literal.
    QTest::newRow("not a configuration file")
        << QByteArray::fromRawData(kNotAConfiguration, sizeof kNotAConfiguration - 1) << kDefaults;
}

void SetDialogMemoryTest::damagedValuesGiveDefaults() {
    QFETCH(QByteArray, file);
    QFETCH(Shown, shown);
    const QString path = ConfigurationFile();
    // QFile creates the file but not its folder, and init() has only just made an empty one above
    // it.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    // Flushes the bytes to disk before the dialog reads them.
    out.close();
    SetDialog dialog(GeneratorSettings{}, Language::Russian);
    QCOMPARE(ShownBy(dialog), shown);
    // Whatever the file held, the defaults must leave a set that can be made at once.
    QVERIFY(dialog.OkButton->isEnabled());
}

QTEST_MAIN(SetDialogMemoryTest)
#include "set_dialog_memory_test.moc"
