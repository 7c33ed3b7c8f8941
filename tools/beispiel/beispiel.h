#pragma once
// The ready example a first start begins with: beside the program a catalogue holding the
// subjects of the subject list file and one year group with the standard subject list,
// preferences with an upright A4 page, and in a folder of their own beside it the grade files of
// three example students and the subject list file. Every
// piece is made by the program's own code (catalogue creation, subject list import, year-group
// saving, preferences writer, the Abitur and FHR windows' save); nothing here knows the schema
// or a file format of its own.
//
// The example students are also made here (schreibeSchueler): their grades and examinations are
// typed into the real Abitur and FHR windows, computed there and saved by the windows' save
// button. The committed files in examples/ come from that run.

#include <QString>
#include <QStringList>

namespace beispiel {

// The year group the example catalogue holds.
inline const QString kJahrgang = QStringLiteral("Beispieljahrgang");

// The grade files of the example students, as the program names them ("<Name>.txt").
QStringList schuelerDateien();

// What legeAn() laid out.
struct Angelegt {
    bool katalog = false; // catalogue and preferences
    QStringList schueler; // the student files placed in the examples' folder beside the program
    QString fehler;       // why the catalogue could not be made; nothing then stays behind
};

// Lays out the example beside the program in ordner: catalogue and preferences only when
// neither file is there; the example students and the subject list file in the folder "Beispiele"
// beside it (kBeispielOrdnerName), each only when no file of that name is there.
// beispiele is the folder with the subject list file and the students' grade files. Never
// replaces a file. Uses the program's one database connection and leaves it closed.
Angelegt legeAn(const QString& ordner, const QString& beispiele);

// The one German line that says what legeAn() laid out and where; empty when nothing.
QString bericht(const Angelegt& angelegt, const QString& ordner);

// Creates the catalogue file in ordner with the subjects of the subject list file fachliste and
// the example year group. The error text, or empty. On failure the file is removed again.
QString legeKatalogAn(const QString& ordner, const QString& fachliste);

// Writes the preferences file in ordner: no update check, print font Arial 10, margins 0, an
// upright A4 page.
void legeEinstellungenAn(const QString& ordner);

// Types the example students into the real windows on an example catalogue made from
// fachliste, computes them and saves their grade files into ziel. Needs a QApplication.
struct Erzeugt {
    QStringList meldungen; // what the windows said on the way (nothing when all is well)
    QStringList tabelle;   // one Markdown table row of results per student
};
Erzeugt schreibeSchueler(const QString& ziel, const QString& fachliste);

} // namespace beispiel
