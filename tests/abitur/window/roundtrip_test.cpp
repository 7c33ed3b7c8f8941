// What the window reads it writes again: a grade file loaded and saved at once, without a
// change, is the same file byte for byte, plain and enciphered, for every school form.

#include "ahr_fixture.h"

#include "support/grade_file_bytes.h"

#include <QDir>

#include <algorithm>

namespace {

struct Fixture {
    const char* name;
    const char* head; // lines 0 to 12
};

const Fixture kFixtures[] = {
    // Nothing calculated yet: empty result sums, no FHR result, no special learning achievement.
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
    // Results of both windows and a special learning achievement in Block 2.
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
            "FHR---;0;0\n"
            "besondere Lernleistung\n"
            ";-1;0\n"},
};

void PrintTo(const Fixture& f, std::ostream* os)
{
    *os << f.name;
}

class RoundTrip : public AHRTest, public ::testing::WithParamInterface<std::tuple<Fixture, bool>> {};

TEST_P(RoundTrip, LoadingAndSavingAgainGivesTheSameFile)
{
    const auto& [fixture, enciphered] = GetParam();
    const QByteArray text = QByteArray(fixture.head) + kStandardNoten;
    const QString key = enciphered ? QStringLiteral("geheim 7") : QString();
    const QString name = enciphered ? QStringLiteral("Ada") : QStringLiteral("Ada.txt");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("vorher")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("nachher")));
    ASSERT_TRUE(writeGradeFile(dir.filePath(QStringLiteral("vorher/") + name), text, key));

    AHRDaten& w = oeffnen();
    tippe(w.Schluessel(), key);
    recorder.paths.push_back(dir.filePath(QStringLiteral("vorher/") + name));
    klick(w.LadeDaten());
    recorder.paths.push_back(dir.filePath(QStringLiteral("nachher")));
    klick(w.SchSpeichern());
    // The folder dialog says what the folder is for, for a plain and an enciphered file alike.
    const auto folder = std::find_if(recorder.calls.begin(), recorder.calls.end(),
                                     [](const RecordingUi::Call& c) { return c.kind == QStringLiteral("folder"); });
    ASSERT_NE(folder, recorder.calls.end());
    EXPECT_EQ(folder->request.title, QStringLiteral("Ordner für die Notendatei wählen"));
    EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front().toStdString();

    const QByteArray saved = readGradeFile(dir.filePath(QStringLiteral("nachher/") + name), key);
    EXPECT_EQ(QString::fromUtf8(saved).toStdString(), QString::fromUtf8(text).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Schulformen, RoundTrip, ::testing::Combine(::testing::ValuesIn(kFixtures), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_verschluesselt" : "_Text");
                         });

} // namespace
