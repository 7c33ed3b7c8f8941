// The manual tool end to end: it makes a PDF from the real docs/handbuch.md that reads back with
// its chapter titles and umlauts, and it copes with pictures that are missing or too wide.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ausgabe {
    int exitCode = -1;
    QString out;
};

Ausgabe run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

Ausgabe makeManual(const QString& source, const QString& pdf)
{
    return run(QStringLiteral(QUENDORA_HANDBUCH_TOOL), {source, pdf});
}

class Handbuch : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(Handbuch, TheManualReadsBackWithItsChaptersAndUmlauts)
{
    const QString pdf = path(QStringLiteral("AnlQuendoraPro.pdf"));
    ASSERT_EQ(makeManual(QStringLiteral(QUENDORA_HANDBUCH_SOURCE), pdf).exitCode, 0);

    const Ausgabe info = run(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.exitCode, 0);
    EXPECT_TRUE(info.out.contains(QStringLiteral("(A4)"))) << info.out.toStdString();

    const Ausgabe text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_EQ(text.exitCode, 0);
    // Line breaks of the layout do not matter here; runs of blanks do not either.
    const QString flat = QString(text.out).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const char* title : {"Quendora – Bedienungsanleitung", "1 Was Quendora berechnet", "2 Der erste Start",
                              "3 Fächerkatalog und Jahrgänge", "Warum die Reihenfolge der Fächerliste zählt",
                              "4 Eine Schülerin oder einen Schüler eingeben", "5 Block 1 und die Σ-Summe",
                              "6 Block 2, Zulassung und mündliche Prüfungen", "7 Das FHR-Fenster",
                              "8 Ausdrucke und Vorschau", "9 Notendateien speichern und laden",
                              "10 Einstellungen und Updatesuche", "11 Beispielschülerinnen und -schüler"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(title))) << title;
    // Every umlaut and ß comes back as itself, upper case included.
    for (const char* word : {"Größe", "Öffnen", "Üblichen", "Ändern", "Schülerin", "Fächer"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(word))) << word;
    // The program's own messages are quoted as the program shows them.
    EXPECT_TRUE(
        flat.contains(QStringLiteral("„Die Bedienungsanleitung (AnlQuendoraPro.pdf) konnte nicht gefunden werden.“")));
    // A comment of the source stays out of the manual.
    EXPECT_FALSE(flat.contains(QStringLiteral("<!--")));
}

TEST_F(Handbuch, AMissingPictureIsLeftOutAndAWideOneFitsThePage)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bilder")));
    QImage wide(2400, 300, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    ASSERT_TRUE(wide.save(path(QStringLiteral("bilder/breit.png"))));
    QFile md(path(QStringLiteral("test.md")));
    ASSERT_TRUE(md.open(QIODevice::WriteOnly));
    md.write("# Titel\n\nVor den Bildern.\n\n![fehlt](bilder/fehlt.png)\n\n![breit](bilder/breit.png)\n\n"
             "Im Satz ![auch fehlend](bilder/nirgends.png) steht ein Bild.\n\nNach den Bildern.\n");
    md.close();

    const QString pdf = path(QStringLiteral("test.pdf"));
    ASSERT_EQ(makeManual(md.fileName(), pdf).exitCode, 0);

    const Ausgabe text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_EQ(text.exitCode, 0);
    for (const char* words : {"Vor den Bildern.", "steht ein Bild.", "Nach den Bildern."})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(words))) << words;

    // pdfimages lists one row per picture: page, number, type, width, height, ..., x-ppi, y-ppi.
    const Ausgabe images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_EQ(images.exitCode, 0);
    QStringList rows = images.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(rows.size(), 1) << images.out.toStdString();
    const QStringList cells = rows[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cells.size(), 13);
    EXPECT_EQ(cells[3], QStringLiteral("2400"));
    // 2400 pixels across a text column of about 6.5 inches: well over 300 pixels per inch,
    // where a picture drawn at its own size would have 96.
    EXPECT_GT(cells[12].toInt(), 300) << rows[0].toStdString();
}

TEST_F(Handbuch, AMissingSourceOrAnUnwritableTargetFailsTheBuildAndLeavesNoFile)
{
    EXPECT_NE(makeManual(path(QStringLiteral("gibt-es-nicht.md")), path(QStringLiteral("x.pdf"))).exitCode, 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.pdf"))));

    const QString target = path(QStringLiteral("fehlt/AnlQuendoraPro.pdf"));
    EXPECT_NE(makeManual(QStringLiteral(QUENDORA_HANDBUCH_SOURCE), target).exitCode, 0);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".part")));
}

} // namespace
