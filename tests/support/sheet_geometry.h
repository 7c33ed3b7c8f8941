#pragma once
// A geometric check of a sheet drawn into a recording target: on every page each text and each
// rule lies inside the printable area (the page less kDruckRand on every side), no text crosses
// a rule, no two texts cover one another, and no text is smaller than 6 points. Texts are judged by their ink, the box
// their glyphs cover as the recording measured it: record with the fonts' own metrics (no measure of the test's own)
// for a check that means what the paper shows. Glyph boxes and rules may touch by up to half a point (the rule under a
// sum may brush a digit's edge).

#include "printing/draw_target.h"
#include "printing/printing.h"

#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace sheetgeometry {

using Op = RecordingTarget::Op;

inline QString describe(const Op& op)
{
    if (op.kind == QStringLiteral("line"))
        return QStringLiteral("rule (%1,%2)-(%3,%4) on page %5").arg(op.x).arg(op.y).arg(op.x2).arg(op.y2).arg(op.page);
    return QStringLiteral("\"%1\" at (%2,%3) size %4 on page %5")
        .arg(op.text)
        .arg(op.x)
        .arg(op.y)
        .arg(op.size)
        .arg(op.page);
}

// The ink less the tolerance on every side, kept at least a hair wide and high.
inline QRectF core(const QRectF& ink, double tolerance)
{
    QRectF r = ink.adjusted(tolerance, tolerance, -tolerance, -tolerance);
    const QPointF c = ink.center();
    if (r.width() < 0.01) {
        r.setLeft(c.x() - 0.005);
        r.setRight(c.x() + 0.005);
    }
    if (r.height() < 0.01) {
        r.setTop(c.y() - 0.005);
        r.setBottom(c.y() + 0.005);
    }
    return r;
}

inline bool crosses(const QLineF& line, const QRectF& box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges)
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

} // namespace sheetgeometry

// Long entries the sheets must take without losing legibility: a subject name of 97 characters
// and a topic of the special learning achievement of 200.
inline const QString kLongSubjectName =
    QStringLiteral("Naturwissenschaftlich-technisches Profilseminar: Klima, Energie und Nachhaltigkeit in Großstädten");
inline const QString kLongTopic = QStringLiteral(
    "Die Entwicklung des Stadtklimas in Hamburg zwischen 1950 und 2020 im Vergleich mit Kopenhagen, Amsterdam und "
    "Rotterdam: Messreihen, Modelle und Folgerungen für die Stadtplanung der nächsten Jahrzehnte");

// The smallest text size that is still read on paper without effort, in points.
inline constexpr Integer kLegibleSize = 6;

// Every fault of the recorded sheet, one sentence each; empty when the sheet is sound.
inline QStringList layoutFaults(const RecordingTarget& rec, double tolerance = 0.5)
{
    using namespace sheetgeometry;
    const double rand = static_cast<double>(kDruckRand);
    const QRectF area(rand, rand, rec.pageWidth() - 2 * rand, rec.pageHeight() - 2 * rand);
    const QRectF areaLoose = area.adjusted(-0.01, -0.01, 0.01, 0.01);
    std::vector<const Op*> texts, lines;
    for (const Op& op : rec.ops) {
        if (op.kind == QStringLiteral("text") && !op.ink.isNull())
            texts.push_back(&op);
        else if (op.kind == QStringLiteral("line"))
            lines.push_back(&op);
    }

    QStringList faults;
    for (const Op* t : texts)
        if (!areaLoose.contains(t->ink))
            faults << QStringLiteral("outside the printable area: ") + describe(*t);
    for (const Op* t : texts)
        if (t->size < kLegibleSize)
            faults << QStringLiteral("smaller than %1 pt: ").arg(kLegibleSize) + describe(*t);
    for (const Op* l : lines)
        if (!areaLoose.contains(QPointF(l->x, l->y)) || !areaLoose.contains(QPointF(l->x2, l->y2)))
            faults << QStringLiteral("outside the printable area: ") + describe(*l);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i]->page == texts[j]->page &&
                core(texts[i]->ink, tolerance / 2).intersects(core(texts[j]->ink, tolerance / 2)))
                faults << QStringLiteral("texts cover one another: ") + describe(*texts[i]) + QStringLiteral(" and ") +
                              describe(*texts[j]);
    for (const Op* l : lines)
        for (const Op* t : texts)
            if (l->page == t->page && crosses(QLineF(l->x, l->y, l->x2, l->y2), core(t->ink, tolerance)))
                faults << QStringLiteral("a rule crosses a text: ") + describe(*l) + QStringLiteral(" through ") +
                              describe(*t);
    return faults;
}

// Every page of the sheet says whose it is: it carries the student's name and the date
// ("Stand: ..."), and on a sheet of more than one page its number, "Seite p von n". A sheet of
// one page carries no number.
inline QStringList pageHeadFaults(const RecordingTarget& rec, const QString& name)
{
    QStringList faults;
    const int pages = rec.pageCount();
    for (int p = 1; p <= pages; ++p) {
        QStringList texts;
        for (const RecordingTarget::Op& op : rec.texts())
            if (op.page == p)
                texts << op.text;
        if (!texts.contains(name))
            faults << QStringLiteral("page %1 without the name").arg(p);
        if (texts.filter(QRegularExpression(QStringLiteral("^Stand: \\d\\d\\.\\d\\d\\.\\d\\d$"))).size() != 1)
            faults << QStringLiteral("page %1 without the date").arg(p);
        const QStringList numbers = texts.filter(QRegularExpression(QStringLiteral("^Seite ")));
        const QStringList expected =
            pages > 1 ? QStringList{QStringLiteral("Seite %1 von %2").arg(p).arg(pages)} : QStringList{};
        if (numbers != expected)
            faults << QStringLiteral("page %1 of %2 numbered \"%3\"")
                          .arg(p)
                          .arg(pages)
                          .arg(numbers.join(QLatin1Char('|')));
    }
    return faults;
}
