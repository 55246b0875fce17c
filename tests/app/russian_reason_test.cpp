// Under a Russian locale the system's reasons come in glibc's Russian, after
// the program's own Russian sentence. The locale is built into a temporary
// folder (LOCPATH), as these machines generate none.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include <locale.h>
#include <string.h>

#include "common/run_program.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a ru_RU.UTF-8 locale in a temporary folder, loads it into the test process to learn the
// expected reasons, then runs the program under the same locale and compares its standard error
// with them. SetUp has to finish before Reason or Quadcards means anything, and it skips the test
// where the locale or its messages cannot be had.
class RussianReasons : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(locales_.isValid() && files_.isValid());
        QProcess localedef;
        localedef.start(u"localedef"_s,
                        {u"-i"_s, u"ru_RU"_s, u"-f"_s, u"UTF-8"_s, locales_.filePath(kLocale)});
        if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0)
            GTEST_SKIP() << "localedef could not build ru_RU.UTF-8 (package locales)";
        // glibc looks in LOCPATH when newlocale loads the locale, so the variable is needed just
        // around that call; the program gets its own copy through Quadcards.
        qputenv("LOCPATH", QFile::encodeName(locales_.path()));
        russian_ = newlocale(LC_ALL_MASK, "ru_RU.UTF-8", nullptr);
        qunsetenv("LOCPATH");
        ASSERT_NE(russian_, locale_t{}) << std::strerror(errno);
        // Equal texts mean the locale loaded but its message catalogue is absent, so the expected
        // reasons would not be Russian.
        if (Reason(ENOENT) == QString::fromUtf8(std::strerror(ENOENT)))
            GTEST_SKIP() << "glibc has no Russian messages here (package libc-l10n)";
    }

    void TearDown() override {
        // TearDown also runs after a skip or failure in SetUp, when there may be no locale to
        // free.
        if (russian_ != locale_t{}) freelocale(russian_);
    }

    QString Reason(int error) const { return QString::fromUtf8(strerror_l(error, russian_)); }

    ProgramRun Quadcards(const QStringList& arguments) const {
        return RunQuadcards(
            arguments, {.environment = {{u"LC_ALL"_s, kLocale}, {u"LOCPATH"_s, locales_.path()}}});
    }

    static inline const QString kLocale = u"ru_RU.UTF-8"_s;
    QTemporaryDir locales_;
    QTemporaryDir files_;
    locale_t russian_{};
};

TEST_F(RussianReasons, FollowTheProgramsSentence) {
    const QString missing = files_.filePath(u"нет/карточки.pdf"_s);
    const QString loop = files_.filePath(u"петля.pdf"_s);
    // The relative target is resolved from the link's own folder, so the link leads to itself and
    // opening it gives ELOOP.
    ASSERT_TRUE(QFile::link(u"петля.pdf"_s, loop));
    const QString sheet = files_.filePath(u"лист.json"_s);
    const struct {
        const char* name;
        QStringList arguments;
        QString message;
    } cases[] = {
        {"a missing folder",
         {u"--pdf"_s, missing},
         u"Не удалось записать файл «%1»: %2."_s.arg(missing, Reason(ENOENT))},
        {"a looping link",
         {u"--pdf"_s, loop},
         u"Не удалось записать файл «%1»: %2."_s.arg(loop, Reason(ELOOP))},
        {"a missing sheet file",
         {u"--load"_s, sheet, u"--json"_s},
         u"Не удалось открыть файл «%1»: %2."_s.arg(sheet, Reason(ENOENT))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Quadcards(c.arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.err.toStdString(), (u"quadcards: "_s + c.message + u'\n').toStdString());
    }
}

}  // namespace
