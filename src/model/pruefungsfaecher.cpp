#include "model/pruefungsfaecher.h"

#include "model/globals.h"
#include "model/schueler_fenster.h"
#include "model/subjects.h"
#include "platform/ui_service.h"

#include <QFileInfo>

Pruefungscodes pruefungscodes()
{
    Pruefungscodes codes;
    for (std::size_t j = 0; j < 4; ++j)
        codes[j] = globalsModule.PF[static_cast<Integer>(j) + 1];
    return codes;
}

std::vector<std::vector<Integer>> mehrfachGewaehlt(const Pruefungscodes& codes)
{
    std::vector<std::vector<Integer>> gruppen;
    for (Integer j = 1; j <= 4; ++j) {
        const QString& c = codes[static_cast<std::size_t>(j - 1)];
        if (c.isEmpty() || frueherGewaehlt(codes, j))
            continue;
        std::vector<Integer> pruefungen{j};
        for (Integer n = j + 1; n <= 4; ++n)
            if (text::same(codes[static_cast<std::size_t>(n - 1)], c))
                pruefungen.push_back(n);
        if (pruefungen.size() > 1)
            gruppen.push_back(pruefungen);
    }
    return gruppen;
}

bool frueherGewaehlt(const Pruefungscodes& codes, Integer j)
{
    if (j < 1 || j > 4)
        return false;
    const QString& c = codes[static_cast<std::size_t>(j - 1)];
    if (c.isEmpty())
        return false;
    for (Integer n = 1; n < j; ++n)
        if (text::same(codes[static_cast<std::size_t>(n - 1)], c))
            return true;
    return false;
}

Pruefungscodes wirksam(Pruefungscodes codes)
{
    for (Integer j = 4; j >= 2; --j)
        if (frueherGewaehlt(codes, j))
            codes[static_cast<std::size_t>(j - 1)].clear();
    return codes;
}

QString pruefungsfach(Integer j)
{
    if (j < 1 || j > 4)
        return {};
    return wirksam(pruefungscodes())[static_cast<std::size_t>(j - 1)];
}

QString mehrfachSatz(const QString& fach, const std::vector<Integer>& pruefungen)
{
    QString welche;
    for (std::size_t n = 0; n < pruefungen.size(); ++n) {
        if (n > 0)
            welche += n + 1 == pruefungen.size() ? QStringLiteral(" und ") : QStringLiteral(", ");
        welche += QStringLiteral("als ") + text::str(pruefungen[n]) + QLatin1Char('.');
    }
    const std::size_t andere = pruefungen.size() > 1 ? pruefungen.size() - 1 : 1;
    const QString korrektur = andere == 1   ? QStringLiteral("eine der beiden Prüfungen")
                              : andere == 2 ? QStringLiteral("zwei dieser Prüfungen")
                                            : QStringLiteral("drei dieser Prüfungen");
    return fach + QStringLiteral(" ist ") + welche +
           QStringLiteral(" Prüfungsfach gewählt, kann aber nur in einer Prüfung geprüft werden. Bitte für ") +
           korrektur + QStringLiteral(" ein anderes Fach wählen.");
}

QStringList mehrfachSaetze(const Pruefungscodes& codes, const Pruefungscodes& namen)
{
    QStringList saetze;
    for (const std::vector<Integer>& gruppe : mehrfachGewaehlt(codes))
        saetze << mehrfachSatz(namen[static_cast<std::size_t>(gruppe.front() - 1)], gruppe);
    return saetze;
}

QStringList mehrfachSaetze()
{
    const Pruefungscodes codes = pruefungscodes();
    Pruefungscodes namen;
    for (std::size_t j = 0; j < 4; ++j)
        namen[j] = listenFach(codes[j]);
    return mehrfachSaetze(codes, namen);
}

void mehrfachePruefungenMelden(const QString& pfad)
{
    const QStringList saetze = mehrfachSaetze();
    if (saetze.isEmpty())
        return;
    QString text = QStringLiteral("In der Notendatei „") + QFileInfo(pfad).fileName() +
                   QStringLiteral("“ ist ein Fach für mehr als eine Prüfung gewählt:\n") + saetze.join(u'\n');
    // The choosers are named in either window: the FHR window has none.
    text += QStringLiteral("\nDie Prüfungsfächer werden im Abiturfenster gewählt") +
            (offenBeimLesen(FensterArt::Abitur)
                 ? QStringLiteral(".")
                 : QStringLiteral(" (zu öffnen mit „") + wechselKnopf(FensterArt::Abitur) + QStringLiteral("“)."));
    ui().message(text);
}
