// Nothing lost by a reflex: a student with unsaved entries is asked for before "laden" or the
// close box drops him, answered "Speichern", "Nicht speichern" or "Abbrechen"; a student without
// unsaved entries is asked for by nothing.

#include "ahr_fixture.h"

#include "model/gradefile.h"
#include "model/schueler_fenster.h"
#include "support/key_answers.h"

#include <QCloseEvent>
#include <QFile>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

class Ungesichert : public AHRTest {
protected:
    // Tim Test, typed anew with his Deutsch grades.
    AHRDaten& timGetippt()
    {
        AHRDaten& w = oeffnen();
        tippe(w.SchName(), QStringLiteral("Tim Test"));
        const int deu = zeile(QStringLiteral("Deu"));
        for (int k = 1; k <= 4; ++k)
            tippe(w.N(deu, k), QStringLiteral("11"));
        return w;
    }
    // Jana's grade file, written as the program writes it.
    QString janasDatei()
    {
        AHRDaten& w = oeffnen();
        tippe(w.SchName(), QStringLiteral("Jana Petersen"));
        tippe(w.N1(zeile(QStringLiteral("Mat"))), QStringLiteral("9"));
        recorder.paths = {dir.path()};
        klick(w.SchSpeichern());
        schliessen();
        recorder.clear();
        return dir.filePath(QStringLiteral("Jana Petersen.txt"));
    }
    std::vector<RecordingUi::Call> fragen() const
    {
        std::vector<RecordingUi::Call> out;
        for (const auto& c : recorder.calls)
            if (c.kind == QStringLiteral("ask"))
                out.push_back(c);
        return out;
    }
    // The close box: the window system's close request reaches the window as it delivers it.
    static void schliessbox(AHRDaten& w)
    {
        ASSERT_NE(w.windowHandle(), nullptr);
        QCloseEvent schliessen;
        QSpontaneKeyEvent::setSpontaneous(&schliessen);
        QCoreApplication::sendEvent(w.windowHandle(), &schliessen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The question, its buttons and its default.
void erwarteFrage(const RecordingUi::Call& frage, const QString& name)
{
    EXPECT_EQ(frage.dialog.message, QStringLiteral("Änderungen an „") + name + QStringLiteral("“ speichern?"));
    EXPECT_EQ(frage.dialog.actionCaption, QStringLiteral("Speichern"));
    EXPECT_EQ(frage.dialog.alternateCaption, QStringLiteral("Nicht speichern"));
    EXPECT_EQ(frage.dialog.cancelCaption, QStringLiteral("Abbrechen"));
    EXPECT_FALSE(frage.dialog.cancelIsDefault);
}

TEST_F(Ungesichert, LoadingOverATypedStudentAsksAndEachAnswerDoesWhatItSays)
{
    const QString jana = janasDatei();

    // "Abbrechen": Tim stays, no file is chosen.
    {
        AHRDaten& w = timGetippt();
        recorder.answers = {DialogButton::Cancel};
        recorder.paths = {jana};
        klick(w.LadeDaten());
        ASSERT_EQ(fragen().size(), 1u);
        erwarteFrage(fragen()[0], QStringLiteral("Tim Test"));
        EXPECT_EQ(recorder.calls.size(), 1u) << "no file dialog after „Abbrechen“";
        EXPECT_EQ(w.SchName().text(), QStringLiteral("Tim Test"));
        EXPECT_EQ(w.N1(0).text(), QStringLiteral("11"));
        schliessen();
    }
    // "Nicht speichern": Jana comes, Tim's entries are gone, and nothing was written.
    {
        recorder.clear();
        AHRDaten& w = timGetippt();
        recorder.answers = {DialogButton::Alternate};
        recorder.paths = {jana};
        klick(w.LadeDaten());
        EXPECT_EQ(fragen().size(), 1u);
        EXPECT_EQ(w.SchName().text(), QStringLiteral("Jana Petersen"));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Tim Test.txt"))));
        schliessen();
    }
    // "Speichern": Tim's file is written as the save button writes it, then Jana comes.
    {
        recorder.clear();
        AHRDaten& w = timGetippt();
        recorder.answers = {DialogButton::Action};
        recorder.paths = {dir.path(), jana};
        klick(w.LadeDaten());
        EXPECT_EQ(fragen().size(), 1u);
        ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Tim Test.txt"))));
        EXPECT_EQ(w.SchName().text(), QStringLiteral("Jana Petersen"));
        // Tim's grades are in his file.
        recorder.answers = {};
        recorder.paths = {dir.filePath(QStringLiteral("Tim Test.txt"))};
        klick(w.LadeDaten()); // Jana unchanged: no question
        EXPECT_EQ(fragen().size(), 1u);
        EXPECT_EQ(w.N4(0).text(), QStringLiteral("11"));
    }
}

// A refused entry refuses the save: the student stays, and the message says why.
TEST_F(Ungesichert, ARefusedEntryKeepsTheStudentAndSaysWhy)
{
    const QString jana = janasDatei();
    AHRDaten& w = timGetippt();
    tippe(w.N2(zeile(QStringLiteral("Mat"))), QStringLiteral("17"));
    recorder.answers = {DialogButton::Action};
    recorder.paths = {dir.path(), jana};
    klick(w.LadeDaten());
    ASSERT_EQ(fragen().size(), 1u);
    EXPECT_EQ(recorder.messages(),
              std::vector<QString>{
                  QStringLiteral("Fehler:\nNote fehlerhaft in: Mathematik – im Abiturfenster, Feld „Mathematik S2“")});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Tim Test.txt"))));
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Tim Test"));
    EXPECT_EQ(w.N2(zeile(QStringLiteral("Mat"))).text(), QStringLiteral("17"));

    // The close box asks too, and "Speichern" keeps the window open.
    recorder.clear();
    recorder.answers = {DialogButton::Action};
    schliessbox(w);
    EXPECT_EQ(fragen().size(), 1u);
    ASSERT_NE(AHRDaten::existing(), nullptr);
    EXPECT_EQ(AHRDaten::existing()->N1(0).text(), QStringLiteral("11"));
}

TEST_F(Ungesichert, TheCloseBoxAsksAndEachAnswerDoesWhatItSays)
{
    // "Abbrechen": the window stays with Tim.
    AHRDaten& w = timGetippt();
    recorder.answers = {DialogButton::Cancel};
    schliessbox(w);
    ASSERT_EQ(fragen().size(), 1u);
    erwarteFrage(fragen()[0], QStringLiteral("Tim Test"));
    ASSERT_EQ(AHRDaten::existing(), &w);
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("11"));

    // "Speichern": the file is written, then the window closes.
    recorder.clear();
    recorder.answers = {DialogButton::Action};
    recorder.paths = {dir.path()};
    schliessbox(w);
    EXPECT_EQ(fragen().size(), 1u);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Tim Test.txt"))));
    EXPECT_EQ(AHRDaten::existing(), nullptr);

    // "Nicht speichern": the window closes, nothing is written.
    recorder.clear();
    AHRDaten& w2 = oeffnen();
    tippe(w2.SchName(), QStringLiteral("Ben"));
    tippe(w2.N1(0), QStringLiteral("8"));
    recorder.answers = {DialogButton::Alternate};
    schliessbox(w2);
    EXPECT_EQ(fragen().size(), 1u);
    EXPECT_EQ(AHRDaten::existing(), nullptr);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Ben.txt"))));
}

// On the real question Escape answers "Abbrechen" and Return "Speichern".
TEST_F(Ungesichert, EscapeCancelsAndReturnSaves)
{
    AHRDaten& w = timGetippt();
    {
        KeyAnsweringUi escape(Qt::Key_Escape);
        const ScopedUi mitTaste(escape);
        schliessbox(w);
        ASSERT_EQ(escape.calls.size(), 1u);
        ASSERT_EQ(AHRDaten::existing(), &w);
    }
    {
        KeyAnsweringUi enter(Qt::Key_Return);
        enter.paths = {dir.path()};
        const ScopedUi mitTaste(enter);
        schliessbox(w);
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Tim Test.txt"))));
        EXPECT_EQ(AHRDaten::existing(), nullptr);
    }
}

// Without unsaved entries nothing is asked: a new window, a loaded student, a saved one, one only
// calculated; and a corrected grade after a load is asked for.
TEST_F(Ungesichert, WithoutUnsavedEntriesNothingIsAsked)
{
    const QString jana = janasDatei();
    AHRDaten& w = oeffnen();
    EXPECT_FALSE(ungesicherteEingaben());
    recorder.paths = {jana};
    klick(w.LadeDaten());
    EXPECT_TRUE(fragen().empty());
    klick(w.BerMax()); // results are no entries
    recorder.clear();
    recorder.paths = {jana};
    klick(w.LadeDaten());
    EXPECT_TRUE(fragen().empty());

    // A corrected grade is asked for; saved, it is not.
    leere(w.N1(zeile(QStringLiteral("Mat"))));
    tippe(w.N1(zeile(QStringLiteral("Mat"))), QStringLiteral("10"));
    EXPECT_TRUE(ungesicherteEingaben());
    recorder.clear();
    recorder.paths = {RecordingUi::kReturn};
    klick(w.SchSpeichern());
    EXPECT_FALSE(ungesicherteEingaben());
    schliessbox(w);
    EXPECT_TRUE(fragen().empty());
    EXPECT_EQ(AHRDaten::existing(), nullptr);
}

} // namespace
