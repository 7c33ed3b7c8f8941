#pragma once
// A real SQLite catalogue in a temporary folder opened as MarulDB(), a fresh shared state and
// helpers that build the Abitur window's data for small grade matrices.

#include "abitur/abitur_input.h"
#include "model/globals.h"
#include "platform/database.h"
#include "support/catalogue_file.h"
#include "support/qstring_printer.h"
#include "support/subject_list.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

// Grades of one subject's four semesters; -1 leaves the field blank.
using Noten4 = std::array<int, 4>;

class AbiturTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        ASSERT_TRUE(openCatalogue(dir));
        // Only codes with a note need a row: a code without a row has no note. The name is the code.
        const SubjectRow rows[] = {
            {"PGV", "PGV", "1", "PGW"},              // variant of PGW
            {"GeV", "GeV", "1", " Ges"},             // leading blank: no code
            {"GeW", "GeW", "1", "Ges bilingual"},    // further words: no code
            {"BiV", "BiV", "1", "Bio"},              // variant of Biology
            {"Mpx", "Mpx", "1", "Musikpraxis Band"}, // music practice by its note
            {"Mpy", "Mpy", "1", "musikpraxis"},
            {"Mu6", "Mu6", "1", "Musik"}, // six letters only
            {"ReV", "ReV", "1", "Rel"},   // variant of Religion
            {"Mat", "Mat", "1", ""},
            {"O'N", "O'N", "1", "PGW"}, // an apostrophe in the code
        };
        ASSERT_TRUE(insertSubjects(rows));
    }

    void TearDown() override
    {
        MarulDB().close();
        globalsModule = GlobalsModule{};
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
