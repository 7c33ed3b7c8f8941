#include "shell/year_group.h"

#include "model/globals.h"
#include "model/schueler_fenster.h"
#include "model/subjects.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "shell/menubar.h"

#include <QAction>

#include <algorithm>
#include <vector>

void setFileMenuTitle(const QString& name)
{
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
    auto& g = globalsModule;
    const auto rs =
        MarulDB().SQLSelect(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = ?"), {name});
    if (!rs && MarulDB().Busy()) {
        // The name must not stand over the list of the year group that is still current.
        ui().message(catalogueInUseMessage(currentYearGroupStays()));
        return YearGroupResult::InUse;
    }
    if (!rs || rs->RecordCount() <= 0) {
        g.Jhrg = name;
        currentYearGroupChanged();
        return YearGroupResult::NotFound;
    }
    const QString fachfolge = rs->IdxField(1);
    if (fachfolge.isEmpty()) {
        g.Jhrg = name;
        g.Fachfolge = fachfolge;
        g.ok_faecher = false;
        MenuBar1::instance().updateEnabled();
        currentYearGroupChanged();
        return YearGroupResult::EmptyList;
    }

    const QString sep = QStringLiteral(",");
    const Integer fields = text::countFields(fachfolge, sep);
    const bool lastEmpty = text::trim(text::nthField(fachfolge, sep, fields)).isEmpty();
    const Integer subjects = lastEmpty ? fields - 1 : fields;
    const auto teile = [&] {
        if (subjects > MaxFaecher) {
            for (Integer i = 1; i <= MaxFaecher; ++i)
                g.Faechernam[i] = text::trim(text::nthField(fachfolge, sep, i));
            g.fachanzahl = MaxFaecher;
        } else {
            zerlege(fachfolge, sep, g.Faechernam, g.fachanzahl);
        }
    };
    // An open Abitur or FHR window takes the new list; with grades in it the user may say no.
    if (!wechsleFachliste(teile))
        return YearGroupResult::Cancelled;
    if (subjects > MaxFaecher)
        ui().message(kMehrAls30Faecher);
    g.Jhrg = name;
    g.Fachfolge = fachfolge;

    Fachbereiche();
    g.ok_faecher = true;
    setFileMenuTitle(g.Jhrg);
    MenuBar1::instance().updateEnabled();
    currentYearGroupChanged();
    return YearGroupResult::Loaded;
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
