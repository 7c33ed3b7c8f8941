#pragma once
// A real SQLite catalogue in a temporary folder opened as MarulDB(), a fresh shared state and
// helpers that build the Abitur window's data for small grade matrices.

#include "abitur/abitur_input.h"
#include "model/catalogue_schema.h"
#include "model/globals.h"
#include "platform/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Grades of one subject's four semesters; -1 leaves the field blank.
using Noten4 = std::array<int, 4>;

class AbiturTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(MarulDB().open(dir.filePath(QStringLiteral("Quendora.sqlite"))));
        ASSERT_TRUE(createCatalogueTables(MarulDB())) << MarulDB().ErrorMessage().toStdString();
        // Only codes with a note need a row: a code without a row has no note.
        struct Row {
            const char* code;
            const char* note;
        };
        const Row rows[] = {
            {"PGV", "PGW"},              // variant of PGW
            {"GeV", " Ges"},             // leading blank: no code
            {"GeW", "Ges bilingual"},    // further words: no code
            {"BiV", "Bio"},              // variant of Biology
            {"Mpx", "Musikpraxis Band"}, // music practice by its note
            {"Mpy", "musikpraxis"},
            {"Mu6", "Musik"}, // six letters only
            {"ReV", "Rel"},   // variant of Religion
            {"Mat", ""},
            {"O'N", "PGW"}, // an apostrophe in the code
        };
        ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("BEGIN")));
        int number = 1;
        for (const Row& r : rows)
            ASSERT_TRUE(MarulDB().SQLExecute(
                QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachAufgfeld, FachZusatz) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {number++, QString::fromUtf8(r.code), QString::fromUtf8(r.code), QStringLiteral("1"),
                 QString::fromUtf8(r.note)}));
        ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("COMMIT")));
    }

    void TearDown() override
    {
        MarulDB().close();
        globalsModule = GlobalsModule{};
    }

    // Makes codes the current subject list with the given area boundaries.
    static void liste(std::initializer_list<const char*> codes, Integer FSP, Integer NFS, Integer KUM, Integer GSW,
                      Integer NTW)
    {
        Integer i = 0;
        for (const char* c : codes)
            globalsModule.Faechernam[++i] = QString::fromUtf8(c);
        globalsModule.fachanzahl = i;
        globalsModule.FSP = FSP;
        globalsModule.NFS = NFS;
        globalsModule.KUM = KUM;
        globalsModule.GSW = GSW;
        globalsModule.NTW = NTW;
        globalsModule.SPO = NTW + 1;
    }

    // Deu, Eng, Frz | Spn | Kun, Mus | PGW, Ges | Mat, Bio, Phy | Spo, Sem
    static void standardListe()
    {
        liste({"Deu", "Eng", "Frz", "Spn", "Kun", "Mus", "PGW", "Ges", "Mat", "Bio", "Phy", "Spo", "Sem"}, 3, 4, 6, 8,
              11);
    }

    // Grid row of a code in the current list.
    static Integer zeile(const char* code)
    {
        for (Integer i = 1; i <= globalsModule.fachanzahl; ++i)
            if (globalsModule.Faechernam[i] == QLatin1String(code))
                return i - 1;
        ADD_FAILURE() << "no row for " << code;
        return 0;
    }

    static void noten(AbiturEingabe& ein, const char* code, Noten4 n)
    {
        const Integer r = zeile(code);
        for (Integer k = 1; k <= 4; ++k)
            ein.N(r, k) = n[static_cast<std::size_t>(k - 1)] < 0 ? QString() : QString::number(n[k - 1]);
    }

    // Examination j (1..4) is code, optionally the profile-giving one. Also sets PF, as the
    // window does when an examination subject is chosen.
    static void pruefung(AbiturEingabe& ein, Integer j, const char* code, bool profil = false)
    {
        const QString c = QString::fromUtf8(code);
        ein.PFFach[j - 1] = c.isEmpty() ? QString() : c + QStringLiteral(": ") + c;
        ein.prof[j - 1] = profil;
        globalsModule.PF[j] = c;
    }

    QTemporaryDir dir;
};
