#pragma once
// A year group with every area, a calculation object and helpers to enter grades by subject
// code and to read the course marks back as one short text.

#include "fhr/fhr_rechnung.h"
#include "model/globals.h"
#include "platform/ui_service.h"
#include "support/aufzeichnung_fhr.h"
#include "support/qstring_printer.h"
#include "support/subject_list.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace fhrtest {

// Rows: 0 Deu, 1 Eng, 2 Fra, 3 Spn, 4 Kun, 5 Mus, 6 PGW, 7 Ges, 8 Geo, 9 Mat, 10 Bio, 11 Phy,
// 12 Che, 13 Inf, 14 Spo, 15 Sem.
inline const char* const Faecher[] = {"Deu", "Eng", "Fra", "Spn", "Kun", "Mus", "PGW", "Ges",
                                      "Geo", "Mat", "Bio", "Phy", "Che", "Inf", "Spo", "Sem"};

inline void setzeJahrgang()
{
    globalsModule = GlobalsModule{};
    QStringList codes;
    for (const char* code : Faecher)
        codes << QString::fromLatin1(code);
    liste(codes, 3, 4, 6, 9, 14);
}

inline Integer zeileVon(const char* code)
{
    for (Integer i = 1; i <= globalsModule.fachanzahl; ++i) {
        if (globalsModule.Faechernam[i] == QLatin1String(code))
            return i - 1;
    }
    ADD_FAILURE() << "unknown subject " << code;
    return 0;
}

inline QString punkteText(int p)
{
    return p < 0 ? QString() : QString::number(p);
}

class FhrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setzeJahrgang();
        globalsModule.Schulform = QStringLiteral("Gy");
    }
    void TearDown() override
    {
        aufzeichnung::ergebnis(f);
        globalsModule = GlobalsModule{};
    }

    // Points of S1 and S2 (-1: empty field) and whether the subject is raised in both.
    void paar(const char* code, int p1, int p2, bool erhoeht = false)
    {
        const Integer r = zeileVon(code);
        f.NS1[r].Text = punkteText(p1);
        f.NS2[r].Text = punkteText(p2);
        f.niv[r] = erhoeht ? Kugel::Blau1 : Kugel::Weiss1;
    }
    // The worked example: English and Biology on the raised level, every area served.
    void grundnoten()
    {
        paar("Deu", 9, 8);
        paar("Eng", 12, 13, true);
        paar("Fra", 7, 6);
        paar("Kun", 10, 9);
        paar("PGW", 8, 9);
        paar("Ges", 7, 7);
        paar("Mat", 6, 7);
        paar("Bio", 11, 10, true);
        paar("Phy", 9, 9);
        paar("Che", 5, 6);
        paar("Spo", 14, 13);
    }
    // Ticks the boxes of S1 and S2 and runs the calculation button.
    void rechneS1S2()
    {
        f.FHRSem[0] = f.FHRSem[1] = true;
        f.BerFHR_Action();
        aufzeichnung::ergebnis(f);
    }

    // The marked courses in row order: code, field (1-4 semester buttons, 5-6 first pass) and
    // "r" for the rose or "g" for the grey mark, separated by blanks.
    QString marken() const
    {
        QStringList out;
        for (Integer r = 0; r <= 29; ++r) {
            const Kursfeld* felder[] = {&f.NS1[r], &f.NS2[r], &f.NS3[r], &f.NS4[r], &f.SW1[r], &f.SW2[r]};
            for (int k = 0; k < 6; ++k) {
                const Marke m = felder[k]->Auswahl;
                if (m == Marke::Rose || m == Marke::Grau)
                    out << globalsModule.Faechernam[r + 1] + QString::number(k + 1) + (m == Marke::Rose ? "r" : "g");
            }
        }
        return out.join(QLatin1Char(' '));
    }
    QStringList ergebnis() const { return {f.Kurse1, f.Kurse2, f.FHRSum, f.FHRErg}; }

    FHRRechnung f;
    RecordingUi ui;
    ScopedUi scope{ui};
};

} // namespace fhrtest
