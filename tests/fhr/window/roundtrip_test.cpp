// What the window reads it writes again: a grade file loaded and saved at once, without a
// change, is the same file byte for byte, plain and enciphered, for every school form, the FHR
// result it holds included.

#include "fhr_window_fixture.h"

#include "support/grade_file_bytes.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace fhrwin {
namespace {

// The sixteen subjects with the points and levels the window can show.
const char* const kNoten = "Noten\n"
                           "Deutsch;10;11;12;13;-100;-100;4;0;0;1;1;0\n"
                           "Englisch;9;9;9;9;8;7;3;0;0;3;0;1\n"
                           "Französisch;8;8;-100;-100;-100;-100;0;0;0;4;0;0\n"
                           "Spanisch;-100;-100;7;7;-100;-100;3;0;0;0;0;0\n"
                           "Kunst;12;12;12;12;-100;-100;2;0;0;0;0;0\n"
                           "Musik;-100;-100;-100;-100;-100;-100;0;0;0;0;0;0\n"
                           "Politik/Gesellschaft/Wirtschaft;11;10;9;8;-100;-100;2;0;0;0;0;0\n"
                           "Geschichte;5;6;7;8;-100;-100;2;0;0;0;0;0\n"
                           "Geografie;6;6;6;6;-100;-100;2;0;0;0;0;0\n"
                           "Mathematik;13;13;14;14;12;11;4;0;0;1;1;1\n"
                           "Biologie;3;4;5;6;-100;-100;2;0;0;0;0;0\n"
                           "Physik;0;2;-100;-100;-100;-100;2;0;0;0;0;0\n"
                           "Chemie;-100;-100;-100;-100;-100;-100;0;0;0;0;0;0\n"
                           "Informatik;7;7;7;7;-100;-100;2;0;0;0;0;0\n"
                           "Sport;15;15;15;15;-100;-100;2;0;0;0;0;0\n"
                           "Seminar;10;10;-100;-100;-100;-100;2;0;0;0;0;0\n";

struct Fixture {
    const char* name;
    const char* head; // lines 0 to 12
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fixture.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Fixture& f, std::ostream* os)
{
    *os << f.name;
}

// The AGy entry must stay at index 1: the last test takes its stored result from there. The
// negative values in the exam rows differ (-1, -5, -10) and each has to come back as it was read.
const Fixture kFixtures[] = {
    // Nothing calculated yet: empty result sums.
    {"Gy", "Prüfungsfächer;Gy;;\n"
           "Deu;11;-1;11;P;-1;-1\n"
           "Mat;9;-5;9;;-1;-1\n"
           "Bio;7;-10;7;;-1;-1\n"
           "Eng;-1;10;10;;-1;-1\n"
           "Kernfach Fremdsprache\n"
           "Eng\n"
           "Abitur\n"
           ";;\n"
           "FHR\n"
           ";;\n"
           "besondere Lernleistung\n"
           ";-1;0\n"},
    // A stored FHR result, a repeated year.
    {"AGy", "Prüfungsfächer;AGy;2;w\n"
            "Deu;11;-1;11;P;-1;-1\n"
            "Mat;9;-1;9;;-1;-1\n"
            "Ges;7;-1;7;;-1;-1\n"
            "Spo;-1;10;10;;8;12\n"
            "Kernfach Fremdsprache\n"
            "Eng\n"
            "Abitur\n"
            "2,4;398;187\n"
            "FHR\n"
            "FHR1,7;108;114\n"
            "besondere Lernleistung\n"
            "Energie und Wende;13;2\n"},
    {"HaK", "Prüfungsfächer;HaK;;\n"
            "Mat;12;-1;12;P;-1;-1\n"
            "Deu;6;-1;6;;-1;-1\n"
            "Phy;4;-1;4;;-1;-1\n"
            "Eng;-1;8;8;;-1;-1\n"
            "Kernfach Fremdsprache\n"
            "Eng\n"
            "Abitur\n"
            "---;301;\n"
            "FHR\n"
            "FHR---;32;55\n"
            "besondere Lernleistung\n"
            ";-1;0\n"},
};

// FhrWindowTest already is a GoogleTest fixture, so only the parameter interface is added.
// GetParam() works in the TEST_P alone; the TEST_F on this class has no parameter.
class RoundTrip : public FhrWindowTest, public ::testing::WithParamInterface<std::tuple<Fixture, bool>> {};

TEST_P(RoundTrip, LoadingAndSavingAgainGivesTheSameFile)
{
    const auto& [fixture, enciphered] = GetParam();
    const QByteArray text = QByteArray(fixture.head) + kNoten;
    const QString key = enciphered ? QStringLiteral("geheim 7") : QString();
    const QString name = enciphered ? QStringLiteral("Anna") : QStringLiteral("Anna.txt");
    // Two folders let the saved file bear the same name without replacing its source. In one
    // folder the comparison would also hold if saving wrote nothing.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("vorher")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("nachher")));
    ASSERT_TRUE(writeGradeFile(dir.filePath(QStringLiteral("vorher/") + name), text, key));

    FHRDaten& w = open();
    w.Schluessel().setText(key);
    // Each path is queued before the click whose dialog takes it: first the file to load, then the
    // folder to save in. The key is set before loading and stays in its field for saving.
    ui.paths.push_back(dir.filePath(QStringLiteral("vorher/") + name));
    click(w.LadeDaten());
    ui.paths.push_back(dir.filePath(QStringLiteral("nachher")));
    click(w.sichern1());
    // The folder dialog says what the folder is for, for a plain and an enciphered file alike.
    const auto folder = std::find_if(ui.calls.begin(), ui.calls.end(),
                                     [](const RecordingUi::Call& c) { return c.kind == QStringLiteral("folder"); });
    ASSERT_NE(folder, ui.calls.end());
    EXPECT_EQ(folder->request.title, QStringLiteral("Ordner für die Notendatei wählen"));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front().toStdString();

    // The dialog was given only a folder, so the window has to reuse the loaded name, with ".txt"
    // for plain text and without it for the enciphered file.
    const QByteArray saved = readGradeFile(dir.filePath(QStringLiteral("nachher/") + name), key);
    EXPECT_EQ(QString::fromUtf8(saved).toStdString(), QString::fromUtf8(text).toStdString());
}

// Three fixtures, each plain and enciphered, give six tests, such as Gy_Text and
// Gy_verschluesselt.
INSTANTIATE_TEST_SUITE_P(Schulformen, RoundTrip, ::testing::Combine(::testing::ValuesIn(kFixtures), ::testing::Bool()),
                         [](const auto& info) {
                             // GoogleTest accepts only ASCII letters, digits and underscores here,
                             // hence "ue" for the umlaut, and the names must be unique.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_verschluesselt" : "_Text");
                         });

// A result the window calculates replaces the loaded one.
TEST_F(RoundTrip, ACalculatedResultReplacesTheLoadedOne)
{
    const QString file = dir.filePath(QStringLiteral("Anna.txt"));
    {
        // The inner scope closes the file, which writes out its buffer before the window loads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(kFixtures[1].head) + kNoten);
    }
    FHRDaten& w = open();
    ui.paths.push_back(file);
    click(w.LadeDaten());
    clickBox(w.FHRSem(0));
    click(w.BerFHR());
    // A refusal, "---", counts as a result too; only an empty field would mean that nothing was
    // calculated.
    ASSERT_FALSE(w.FHRErg().text().isEmpty());
    // Saving into the folder of the loaded file overwrites Anna.txt, which is then read back.
    ui.paths.push_back(dir.path());
    click(w.sichern1());

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(lines.size(), 10);
    EXPECT_EQ(lines[10],
              QStringLiteral("FHR") + w.FHRErg().text() + u';' + w.Kurse1().text() + u';' + w.Kurse2().text());
    // Without this check the test would also pass if the calculation left the loaded result in the
    // fields and it was saved again.
    EXPECT_NE(lines[10], QStringLiteral("FHR1,7;108;114"));
}

} // namespace
} // namespace fhrwin
