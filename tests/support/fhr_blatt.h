#pragma once
// The FHR sheet read back as a teacher reads it: the results each block lists, added up with the
// weight its title gives (a result marked "(2fach)" twice), beside the sum the block prints, and
// the two sums beside the total. Reads only what was drawn (texts and their places), never the
// program's own figures.

#include "printing/draw_target.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace fhrblatt {

struct Block {
    Integer gewicht = 0;           // from the block's title: einfacher 1, zweifacher 2, dreifacher 3
    Integer ergebnisse = 0;        // the results listed
    Integer summe = 0;             // their points, weighted as the title says, a "(2fach)" result twice
    Integer doppelt = 0;           // the points of the results marked "(2fach)", doubled
    std::optional<Integer> anzahl; // "Summe aus N …"
    QString gedruckt;              // the sum the block prints
};

struct Blatt {
    Block I, II;
    QString gesamt; // "Gesamtergebnis: N Punkte"
    QString note;   // beside "Durchschnittsnote:"
};

inline Integer gewichtAusTitel(const QString& titel)
{
    if (titel.contains(QStringLiteral("in einfacher")))
        return 1;
    if (titel.contains(QStringLiteral("in zweifacher")))
        return 2;
    if (titel.contains(QStringLiteral("in dreifacher")))
        return 3;
    return 0;
}

// The sheet drawn into rec with the left margin raLi.
inline Blatt lies(const RecordingTarget& rec, double raLi)
{
    const std::vector<RecordingTarget::Op> t = rec.texts();
    Blatt b;
    double kopf = 0;                          // the last line of the column heads
    const RecordingTarget::Op* sI = nullptr;  // "Summe aus N Fach-"
    const RecordingTarget::Op* sII = nullptr; // "Summe aus N" of block II
    for (const RecordingTarget::Op& op : t) {
        if (op.text.startsWith(QStringLiteral("I. ")))
            b.I.gewicht = gewichtAusTitel(op.text);
        else if (op.text.startsWith(QStringLiteral("II. ")))
            b.II.gewicht = gewichtAusTitel(op.text);
        else if (op.text == QStringLiteral("ergebnisse"))
            kopf = op.y;
        else if (op.text.startsWith(QStringLiteral("Summe aus ")))
            (op.text.endsWith(QStringLiteral(" Fach-")) ? sI : sII) = &op;
    }
    const QRegularExpression zahl(QStringLiteral("^(\\d+)( \\(2fach\\))?$"));
    // The results of a block: numbers in its value columns between the heads and its sum.
    auto block = [&](Block& blk, const RecordingTarget::Op* summe, double von, double bis, double summeY,
                     double summeX) {
        if (!summe)
            return;
        blk.anzahl = summe->text.section(QLatin1Char(' '), 2, 2).toLongLong();
        for (const RecordingTarget::Op& op : t) {
            if (op.y > kopf && op.y < summe->y && op.x >= raLi + von && op.x < raLi + bis) {
                const QRegularExpressionMatch m = zahl.match(op.text);
                if (!m.hasMatch())
                    continue;
                const Integer p = m.captured(1).toLongLong();
                ++blk.ergebnisse;
                blk.summe += p * (m.hasCaptured(2) ? 2 : 1);
                if (m.hasCaptured(2))
                    blk.doppelt += 2 * p;
            }
            if (std::abs(op.y - (summe->y + summeY)) < 0.5 && op.x >= raLi + summeX && zahl.match(op.text).hasMatch())
                blk.gedruckt = op.text;
        }
        blk.summe *= blk.gewicht;
        blk.doppelt *= blk.gewicht;
    };
    // Block I's values stand centred in 190..310, its sum in 250..310 two points below its
    // caption; block II's in 410..530, its sum in 470..530 five points below its caption.
    block(b.I, sI, 186, 310, 2, 250);
    block(b.II, sII, 410, 530, 5, 470);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].text == QStringLiteral("Gesamtergebnis: "))
            b.gesamt = t[i + 1].text.section(QLatin1Char(' '), 0, 0);
        if (t[i].text == QStringLiteral("Durchschnittsnote:"))
            b.note = t[i + 1].text;
    }
    return b;
}

// What does not add up on the sheet as printed: a block whose listed results do not make its
// printed sum or count, or two sums that do not make the total.
inline QStringList rechneNach(const Blatt& b)
{
    QStringList fehler;
    auto block = [&fehler](const QString& name, const Block& blk) {
        if (blk.gewicht == 0 || !blk.anzahl || blk.gedruckt.isEmpty()) {
            fehler << QStringLiteral("Block %1 ohne Titel, Anzahl oder Summe").arg(name);
            return;
        }
        if (blk.gedruckt != QString::number(blk.summe))
            fehler << QStringLiteral("Block %1 druckt die Summe %2, seine Zeilen ergeben %3")
                          .arg(name, blk.gedruckt)
                          .arg(blk.summe);
        if (*blk.anzahl != blk.ergebnisse)
            fehler << QStringLiteral("Block %1 nennt %2 Fachergebnisse, listet %3")
                          .arg(name)
                          .arg(*blk.anzahl)
                          .arg(blk.ergebnisse);
    };
    block(QStringLiteral("I"), b.I);
    block(QStringLiteral("II"), b.II);
    if (b.gesamt != QString::number(b.I.gedruckt.toLongLong() + b.II.gedruckt.toLongLong()))
        fehler << QStringLiteral("Block I %1 und Block II %2 ergeben nicht das Gesamtergebnis %3")
                      .arg(b.I.gedruckt, b.II.gedruckt, b.gesamt);
    return fehler;
}

} // namespace fhrblatt
