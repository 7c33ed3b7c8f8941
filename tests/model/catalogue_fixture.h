#pragma once
// A real SQLite catalogue in a temporary folder, created with the program's own statements and
// opened as MarulDB(), with the subjects the subject-rule tests use. Every message and dialog
// goes to a RecordingUi; the shared state starts fresh.

#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "support/catalogue_file.h"
#include "support/qstring_printer.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        ASSERT_TRUE(openCatalogue(dir));
        const SubjectRow rows[] = {
            {"Deu", "Deutsch", "1", ""},
            {"Eng", "Englisch", "1", ""},
            {"Frz", "Französisch", "1", "nicht neu"},
            {"Spa", "Spanisch", "1", ""},
            {"Spn", "Spanisch", "1", "neu aufgenommen"},
            {"Lat", "Latein", "1", "Neu ab Klasse 11"},
            {"Kun", "Kunst", "1", ""},
            {"Mus", "Musik", "1", ""},
            {"The", "Theater", "1", ""},
            {"Mpr", "Musikpraxis", "1", " Zusatzkurs "},
            {"PGW", "Politik/Gesellschaft/Wirtschaft", "2", ""},
            {"Geo", "Geografie", "2", ""},
            {"Ges", "Geschichte", "2", ""},
            {"Wir", "Wirtschaft", "2", ""},
            {"Rel", "Religion", "2", ""},
            {"Phi", "Philosophie", "2", ""},
            {"Päd", "Pädagogik", "2", ""},
            {"Mat", "Mathematik", "3", ""},
            {"Bio", "Biologie", "3", ""},
            {"Che", "Chemie", "3", ""},
            {"Phy", "Physik", "3", ""},
            {"Inf", "Informatik", "3", ""},
            {"Spo", "Sport", "4", ""},
            {"SpT", "Sporttheorie", "4", ""},
            {"Sem", "Seminar", "5", ""},
            {"Sek", "Seminarkurs", "5", ""},
            {"Lee", "Leerfeld", "", ""},
            {"Txt", "Textfeld", "drei", ""},
            {"O'N", "Oberstufe Nord", "2", ""},
        };
        ASSERT_TRUE(insertSubjects(rows));
    }

    void TearDown() override
    {
        MarulDB().close();
        globalsModule = GlobalsModule{};
    }

    // Makes a comma-separated list the current subject list, as the shell does.
    static void setList(const char* list)
    {
        zerlege(QString::fromUtf8(list), QStringLiteral(","), globalsModule.Faechernam, globalsModule.fachanzahl);
    }

    static QStringList messagesOf(const RecordingUi& r)
    {
        QStringList out;
        for (const QString& m : r.messages())
            out << m;
        return out;
    }

    QTemporaryDir dir;
    RecordingUi rec;
    ScopedUi scope{rec};
};
