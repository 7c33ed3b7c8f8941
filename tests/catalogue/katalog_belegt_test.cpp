// The catalogue window while another program holds the catalogue file locked: every action says
// that the catalogue is in use and leaves the file, the export and the window as they were.

#include "catalogue/fachliste_datei.h"
#include "fenster_fixture.h"
#include "shell/year_group.h"
#include "support/catalogue_lock.h"

#include <functional>

namespace {

const QString kBelegt = QStringLiteral("Der Fächerkatalog wird gerade von einem anderen Programm benutzt.");

struct Sperre {
    CatalogueLock::Kind kind;
    const char* name;
};

// Writers are stopped by all three; readers only by the exclusive one.
constexpr Sperre kAlleSperren[] = {
    {CatalogueLock::Reading, "another program reading"},
    {CatalogueLock::Writing, "another program writing"},
    {CatalogueLock::Exclusive, "another program exclusive"},
};

class KatalogBelegt : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        fach(1, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
        fach(2, QStringLiteral("Mathematik"), QStringLiteral("Mat"), QString(), QStringLiteral("3"));
        sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'A', 'Deu,Mat')"));
        sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (2, 'B', 'Deu')"));
        globalsModule.jg = QStringList{QStringLiteral("A"), QStringLiteral("B")};
        ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("A")), YearGroupResult::Loaded);
    }

    QString katalogPfad() const { return dir.filePath(QStringLiteral("Quendora.sqlite")); }

    // The one message the user gets, told that the catalogue is in use and without an exception.
    void erwarteBelegt(const QString& auchDarin = QString())
    {
        const auto msgs = rec.messages();
        ASSERT_EQ(msgs.size(), 1u) << (msgs.empty() ? std::string() : msgs[0].toStdString());
        EXPECT_TRUE(msgs[0].startsWith(kBelegt)) << msgs[0].toStdString();
        EXPECT_TRUE(msgs[0].contains(auchDarin)) << msgs[0].toStdString();
        EXPECT_FALSE(msgs[0].contains(QStringLiteral("Exception"))) << msgs[0].toStdString();
        EXPECT_EQ(dialoge.count(QStringLiteral("beep")), 0);
    }

    // Runs the action under each lock, after what the user did before the other program took it,
    // then checks with the lock gone that nothing changed.
    void unterJederSperre(std::span<const Sperre> sperren, const std::function<void(Faecher&)>& aktion,
                          const QString& auchDarin = QStringLiteral("Es wurde nichts geändert."),
                          const std::function<void(Faecher&)>& vorher = {})
    {
        for (const Sperre& s : sperren) {
            SCOPED_TRACE(s.name);
            Faecher& f = oeffneFaecher();
            if (vorher)
                vorher(f);
            const QStringList vorherFaecher = faecher();
            const QStringList vorherJahrgaenge = jahrgaenge();
            const QStringList vorherListe = zeilen(f.FaecherList());
            const QStringList vorherPopup = popupZeilen(f.PopupJahrg());
            const auto vorherGlobal = std::make_tuple(globalsModule.Jhrg, globalsModule.jg, globalsModule.Fachfolge);
            rec.clear();
            {
                CatalogueLock sperre(katalogPfad(), s.kind);
                aktion(f);
            }
            erwarteBelegt(auchDarin);
            EXPECT_EQ(faecher(), vorherFaecher);
            EXPECT_EQ(jahrgaenge(), vorherJahrgaenge);
            EXPECT_EQ(zeilen(f.FaecherList()), vorherListe);
            EXPECT_EQ(popupZeilen(f.PopupJahrg()), vorherPopup);
            EXPECT_EQ(std::make_tuple(globalsModule.Jhrg, globalsModule.jg, globalsModule.Fachfolge), vorherGlobal);
            schliesseAlle();
        }
    }
};

TEST_F(KatalogBelegt, AnExportOverAnEarlierOneLeavesItByteForByte)
{
    const QByteArray frueher = "Frühere;Fxx;;1\nAusfuhr;Axx;;2\n";
    const QString pfad = schreibe(QStringLiteral("Fachkürzel.txt"), frueher);
    Faecher& f = oeffneFaecher();
    rec.clear();
    {
        CatalogueLock sperre(katalogPfad(), CatalogueLock::Exclusive);
        rec.paths = {pfad};
        klick(f.BevelButton3());
    }
    erwarteBelegt(QStringLiteral("Es wurde nichts geändert."));
    EXPECT_EQ(aufrufe(QStringLiteral("save")).size(), 0);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), frueher);
    datei.close();

    // The function that writes by itself reads everything first, too.
    {
        CatalogueLock sperre(katalogPfad(), CatalogueLock::Exclusive);
        EXPECT_THROW(katalog::exportiereFachliste(pfad), IOException);
    }
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), frueher);
    datei.close();

    // Another program that only writes leaves reading free: the export is whole.
    rec.clear();
    {
        CatalogueLock sperre(katalogPfad(), CatalogueLock::Writing);
        rec.paths = {pfad};
        klick(f.BevelButton3());
    }
    EXPECT_TRUE(rec.messages().empty());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("Deutsch;Deu;;1\nMathematik;Mat;;3\n"));
}

TEST_F(KatalogBelegt, ANewSubjectIsNotSavedAndTheUserIsTold)
{
    unterJederSperre(kAlleSperren, [](Faecher& f) {
        klick(f.BevelButton1());
        tippe(f.FachKuerzel(), QStringLiteral("Eng"));
        tippe(f.FachName(), QStringLiteral("Englisch"));
        klick(f.FachSpeichern());
    });
}

TEST_F(KatalogBelegt, AChangedSubjectStaysAsItWas)
{
    unterJederSperre(
        kAlleSperren,
        [](Faecher& f) {
            klick(f.FachSpeichern());
            EXPECT_EQ(f.FachName().text(), QStringLiteral("Deutsch neu")); // typed, for another try
        },
        QStringLiteral("Es wurde nichts geändert."),
        [](Faecher& f) {
            zeileWaehlen(f.FaecherList(), 0);
            ASSERT_EQ(f.FachKuerzel().text(), QStringLiteral("Deu"));
            ersetze(f.FachName(), QStringLiteral("Deutsch neu"));
        });
}

TEST_F(KatalogBelegt, ADeletedSubjectStaysInTheCatalogueAndTheList)
{
    unterJederSperre(
        kAlleSperren,
        [this](Faecher& f) {
            rec.answers = {DialogButton::Action};
            klick(f.Fachloeschen());
        },
        QStringLiteral("Es wurde nichts geändert."), [](Faecher& f) { zeileWaehlen(f.FaecherList(), 0); });
}

TEST_F(KatalogBelegt, ChoosingASubjectThatCannotBeReadSaysWhy)
{
    unterJederSperre(
        std::span(kAlleSperren).last(1),
        [](Faecher& f) {
            zeileWaehlen(f.FaecherList(), 1);
            EXPECT_EQ(f.FachKuerzel().text(), QString());
            EXPECT_EQ(f.FachName().text(), QString());
        },
        QStringLiteral("Das Fach wird nicht angezeigt."));
}

TEST_F(KatalogBelegt, ANewOrChangedYearGroupIsNotSaved)
{
    // A new name and the list of a stored one.
    unterJederSperre(kAlleSperren, [](Faecher& f) {
        tippe(f.JgBezeichnung(), QStringLiteral("Neu"));
        klick(f.Speichern());
    });
    unterJederSperre(kAlleSperren, [](Faecher& f) {
        ersetze(f.Fachlist(), QStringLiteral("Deu"));
        klick(f.Speichern());
        // What the user typed stays in the area for another try.
        EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu"));
        f.Fachlist().setText(globalsModule.Fachfolge);
    });
}

TEST_F(KatalogBelegt, ADeletedYearGroupStays)
{
    unterJederSperre(kAlleSperren, [this](Faecher& f) {
        rec.answers = {DialogButton::Action};
        klick(f.Speichern1());
    });
}

TEST_F(KatalogBelegt, AnImportStoresNoLine)
{
    const QString pfad = schreibe(QStringLiteral("Fachkürzel.txt"), "Englisch;Eng;;1\nKunst;Kun;;1\n");
    unterJederSperre(kAlleSperren, [this, pfad](Faecher& f) {
        rec.answers = {DialogButton::Action};
        rec.paths = {pfad};
        klick(f.BevelButton2());
    });
}

TEST_F(KatalogBelegt, ChoosingAnotherYearGroupKeepsTheCurrentOne)
{
    // Reading is free under the other locks; only the exclusive one stops the choice.
    unterJederSperre(
        std::span(kAlleSperren).last(1),
        [](Faecher& f) {
            ASSERT_EQ(f.PopupJahrg().text(), QStringLiteral("A"));
            popupWaehlen(f.PopupJahrg(), 1);
            EXPECT_EQ(f.PopupJahrg().text(), QStringLiteral("A"));
            EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu,Mat"));
        },
        QStringLiteral("Gewählt bleibt der Jahrgang „A“."));
    EXPECT_EQ(globalsModule.Fachfolge, QStringLiteral("Deu,Mat"));
}

TEST_F(KatalogBelegt, OpeningTheWindowKeepsNoEmptyListForTheCatalogue)
{
    // An empty list would say there are no subjects; the window says why it shows none.
    rec.clear();
    {
        CatalogueLock sperre(katalogPfad(), CatalogueLock::Exclusive);
        oeffneFaecher();
    }
    erwarteBelegt();
}

} // namespace
