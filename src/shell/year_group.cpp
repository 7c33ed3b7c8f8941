#include "shell/year_group.h"

#include "model/globals.h"
#include "model/schueler_fenster.h"
#include "model/subjects.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "shell/menubar.h"

#include <QAction>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The subjects of a list as it is split: fields at ",", one empty last field not counted.
Integer subjectCount(const QString& fachfolge)
{
    const QString sep = QStringLiteral(",");
    const Integer fields = text::countFields(fachfolge, sep);
    const bool lastEmpty = text::trim(text::nthField(fachfolge, sep, fields)).isEmpty();
    return lastEmpty ? fields - 1 : fields;
}

// Splits the list into Faechernam and fachanzahl: of a longer one the first 30 subjects, as many
// as the windows have rows for. An empty list leaves the split one as it is.
std::function<void()> splitter(const QString& fachfolge)
{
    return [fachfolge] {
        auto& g = globalsModule;
        if (fachfolge.isEmpty())
            return;
        const QString sep = QStringLiteral(",");
        if (subjectCount(fachfolge) > MaxFaecher) {
            for (Integer i = 1; i <= MaxFaecher; ++i)
                g.Faechernam[i] = text::trim(text::nthField(fachfolge, sep, i));
            g.fachanzahl = MaxFaecher;
        } else {
            zerlege(fachfolge, sep, g.Faechernam, g.fachanzahl);
        }
    };
}

} // namespace

void setFileMenuTitle(const QString& name)
{
    if (name.isEmpty())
        FileMenu()->setText(QStringLiteral("&Dateien"));
    else
        MenuBar1::setText(FileMenu(), QStringLiteral("Jahrgang ") + name);
}

QString currentYearGroupStays()
{
    const auto& g = globalsModule;
    if (g.Jhrg.isEmpty())
        return QStringLiteral("Es ist weiterhin kein Jahrgang gewählt.");
    return QStringLiteral("Gewählt bleibt der Jahrgang „") + g.Jhrg + QStringLiteral("“.");
}

YearGroupResult makeYearGroupCurrent(const QString& name)
{
    // The catalogue's typed work first: a save there may store the list read below.
    if (!typedWorkMayGo(name))
        return YearGroupResult::Cancelled;
    const auto rs =
        MarulDB().SQLSelect(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
    if (!rs && MarulDB().Busy()) {
        // The name must not stand over the list of the year group that is still current.
        ui().message(catalogueInUseMessage(currentYearGroupStays()));
        return YearGroupResult::InUse;
    }
    // Not there (deleted since the list was filled) or unreadable: the name would stand over a
    // list that is not its own.
    if (!rs || rs->RecordCount() <= 0)
        return YearGroupResult::NotFound;
    return makeListCurrent(name, rs->IdxField(1), {.typedWorkAsked = true});
}

namespace {

TypedWorkQuestion& typedWorkQuestion()
{
    static TypedWorkQuestion question;
    return question;
}

} // namespace

void setTypedWorkQuestion(TypedWorkQuestion question)
{
    typedWorkQuestion() = std::move(question);
}

bool typedWorkMayGo(const std::optional<QString>& nextYearGroup)
{
    // A copy: the question may replace its own registration.
    const TypedWorkQuestion question = typedWorkQuestion();
    return !question || question(nextYearGroup);
}

bool listMayBecomeCurrent(const QString& fachfolge)
{
    return fachlisteDarfWechseln(splitter(fachfolge));
}

YearGroupResult makeListCurrent(const QString& name, const QString& fachfolge, CurrentListSteps steps)
{
    auto& g = globalsModule;
    const auto teile = splitter(fachfolge);
    // What the catalogue window has typed and the new year group would replace is asked for
    // first; then an open Abitur or FHR window takes the new list, and with unsaved work in it
    // the user may say no.
    if (steps.askedBefore)
        setzeFachliste(teile);
    else if ((!steps.typedWorkAsked && !typedWorkMayGo(name)) || !wechsleFachliste(teile))
        return YearGroupResult::Cancelled;

    g.Jhrg = name;
    g.Fachfolge = fachfolge;
    // The file menu names the year group the rest of the program names, also one without subjects.
    setFileMenuTitle(name);
    YearGroupResult result = YearGroupResult::EmptyList;
    if (fachfolge.isEmpty()) {
        g.ok_faecher = false;
    } else {
        if (subjectCount(fachfolge) > MaxFaecher)
            ui().message(kMehrAls30Faecher);
        Fachbereiche(!steps.callerChecksList);
        g.ok_faecher = true;
        result = YearGroupResult::Loaded;
    }
    MenuBar1::instance().updateEnabled();
    currentYearGroupChanged();
    return result;
}

void makeNoYearGroupCurrent(const QString& entry)
{
    auto& g = globalsModule;
    g.Jhrg = entry;
    g.ok_faecher = false;
    setFileMenuTitle(QString());
    MenuBar1::instance().updateEnabled();
    currentYearGroupChanged();
}

void showYearGroupsInMenu()
{
    const QStringList& names = globalsModule.jg;
    MenuBar1& bar = MenuBar1::instance();
    std::vector<QAction*> members = bar.members(QStringLiteral("jahrgang"));
    // The member built with the bar stays; the others follow jg, removed from the end, so the
    // indexes stay 0, 1, 2, ... in menu order.
    const std::size_t wanted = std::max<std::size_t>(1, std::size_t(names.size()));
    while (members.size() > wanted) {
        bar.removeMember(members.back());
        members.pop_back();
    }
    while (members.size() < wanted)
        members.push_back(bar.addMember(QStringLiteral("jahrgang")));
    for (std::size_t i = 0; i < members.size(); ++i)
        MenuBar1::setText(members[i], names.isEmpty() ? QStringLiteral("??") : names[qsizetype(i)]);
}

void yearGroupsChanged()
{
    showYearGroupsInMenu();
    emit YearGroupNews::instance().changed();
}

void currentYearGroupChanged()
{
    emit YearGroupNews::instance().currentChanged();
}

YearGroupNews& YearGroupNews::instance()
{
    static YearGroupNews news;
    return news;
}
