// quendora_beispiel: lays out the ready example beside the program, or writes the example
// students' grade files.
//   quendora_beispiel anlegen <Programmordner> <Beispielordner>
//   quendora_beispiel schueler <Zielordner> <Fachliste>

#include "beispiel/beispiel.h"

#include <QApplication>
#include <QTextStream>

#include <memory>

int main(int argc, char** argv)
{
    // Laying out needs no window system; typing the students in needs the windows, offscreen.
    const bool fenster = argc > 1 && qstrcmp(argv[1], "schueler") == 0;
    if (fenster)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(fenster ? new QApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() == 4 && args[1] == QStringLiteral("anlegen")) {
        const beispiel::Angelegt a = beispiel::legeAn(args[2], args[3]);
        if (!a.fehler.isEmpty()) {
            err << "Beispiel konnte nicht angelegt werden: " << a.fehler << Qt::endl;
            return 1;
        }
        const QString zeile = beispiel::bericht(a, args[2]);
        if (!zeile.isEmpty())
            out << zeile << Qt::endl;
        return 0;
    }
    if (args.size() == 4 && args[1] == QStringLiteral("schueler")) {
        const beispiel::Erzeugt e = beispiel::schreibeSchueler(args[2], args[3]);
        for (const QString& m : e.meldungen)
            err << m << Qt::endl;
        for (const QString& z : e.tabelle)
            out << z << Qt::endl;
        return e.meldungen.isEmpty() ? 0 : 1;
    }
    err << "Aufruf: quendora_beispiel anlegen <Programmordner> <Beispielordner>\n"
           "        quendora_beispiel schueler <Zielordner> <Fachliste>"
        << Qt::endl;
    return 2;
}
