// The choices outside the grade grid: examination subjects and the core foreign language, the
// special learning achievement, the result fields, the school form and the picture toggles.

#include "abitur/window/ahr_daten.h"

#include "abitur/block2.h"
#include "abitur/highlight.h"
#include "model/globals.h"
#include "model/pruefungsfaecher.h"
#include "platform/ui_service.h"

namespace {

const QColor kSchwarz(0, 0, 0);

QString gewaehlteZeile(const BevelButton& chooser)
{
    const int row = chooser.menuValue();
    return row >= 0 && row < chooser.rowCount() ? chooser.row(row) : QString();
}

} // namespace

void AHRDaten::PFFach_Action(BevelButton& button)
{
    const int j = button.Index();
    button.setCaption(gewaehlteZeile(button));
    const QString code = text::left(button.caption(), 3);
    praktischeFelder(j, code);
    globalsModule.PF[j + 1] = code;
    // Without its subject the examination gives no profile.
    if (code.isEmpty())
        prof(j).setValue(false);
    PFFaerben();
    // A subject is examined once: a choice that another examination holds already is kept, as the
    // user may be on the way to swapping two examinations, and said, with what to correct.
    for (const std::vector<Integer>& gruppe : mehrfachGewaehlt(pruefungscodes()))
        if (std::find(gruppe.begin(), gruppe.end(), Integer(j) + 1) != gruppe.end())
            ui().message(mehrfachSatz(nameInCaption(button.caption(), code), gruppe));
}

void AHRDaten::Fremdspr_Action(BevelButton& button)
{
    button.setCaption(gewaehlteZeile(button));
}

void AHRDaten::PFFaerben()
{
    BoundedArray<QString, 29> labels;
    for (int r = 0; r < 30; ++r)
        labels[r] = FA(r).text();
    const std::vector<Farbe> farben = ::PFFaerben(labels);
    for (std::size_t r = 0; r < farben.size() && r < 30; ++r)
        FA(int(r)).setTextColor(QColor(farben[r].rot, farben[r].gruen, farben[r].blau));
}

void AHRDaten::bllSichtbarkeit()
{
    const bool punkte = !BLLPunkte().text().isEmpty();
    BLLBl1().setVisible(punkte);
    BLLBl2().setVisible(punkte);
    BLLPunkte1().setVisible(punkte);
    at(11).setVisible(punkte);
}

void AHRDaten::BLLPunkte_TextChange(TextField& field)
{
    bllSichtbarkeit();
    if (field.text().isEmpty()) {
        BLLBl1().setValue(false);
        BLLBl2().setValue(false);
        BLLPunkte1().setText(QString());
    }
}

void AHRDaten::BLLPunkte1_TextChange(TextField&)
{
    setLampe(CanvasPr(), LampeRot);
}

// A result shows no negative points.
void AHRDaten::Ergebnis_TextChange(TextField& field)
{
    if (text::val(field.text()) < 0)
        field.setText(QStringLiteral("0"));
}

// The school form follows the three boxes: the Abendgymnasium excludes the other two; "BIM" is
// taught by the Hansa-Kolleg's rules, so with "Hansa-K." or "BIM" ticked the school form is
// "HaK". Unticking one box from another's handler runs that box's handler too, which finds the school form already
// right.
QString AHRDaten::schulformDerBoxen() const
{
    if (Abend().value())
        return QStringLiteral("AGy");
    if (Hansa().value() || BIM().value())
        return QStringLiteral("HaK");
    return QStringLiteral("Gy");
}

void AHRDaten::schulformAusBoxen()
{
    globalsModule.bim = BIM().value();
    globalsModule.hansa = Hansa().value();
    globalsModule.Schulform = schulformDerBoxen();
}

void AHRDaten::Abend_Action(CheckBox& box)
{
    schulformAusBoxen();
    if (box.value()) {
        Hansa().setValue(false);
        BIM().setValue(false);
    }
}

void AHRDaten::Hansa_Action(CheckBox& box)
{
    if (box.value())
        Abend().setValue(false);
    schulformAusBoxen();
}

void AHRDaten::BIM_Action(CheckBox& box)
{
    if (box.value())
        Abend().setValue(false);
    schulformAusBoxen();
}

// "AGy" ticks the Abendgymnasium, "HaK" the Hansa-Kolleg or, when the student had it, "BIM",
// anything else neither. "BIM" stays ticked only under "HaK". A box that changes runs its handler, which sets the
// school form again from the boxes; a Schulform that no box change touches stays as it is.
void AHRDaten::boxenAusSchulform()
{
    const QString& form = globalsModule.Schulform;
    if (text::same(form, QStringLiteral("AGy"))) {
        Abend().setValue(true);
        Hansa().setValue(false);
    } else if (text::same(form, QStringLiteral("HaK"))) {
        // The boxes as the user left them (they travel with the school form); the Hansa-Kolleg's
        // box for a school form that came from elsewhere.
        const bool bim = globalsModule.bim;
        const bool hansa = globalsModule.hansa || !bim;
        Abend().setValue(false);
        BIM().setValue(bim);
        Hansa().setValue(hansa);
    } else {
        Abend().setValue(false);
        Hansa().setValue(false);
        BIM().setValue(false);
    }
}

void AHRDaten::RB_Open(class_iOS_Button& toggle)
{
    static const char* captions[] = {"Notenübersicht", "Prüfungen -  Probleme, Hilfen", "Gesamtergebnis"};
    const int i = toggle.Index();
    toggle.Initialize(0, i >= 0 && i < 3 ? QString::fromUtf8(captions[i]) : QString(), true, kSchwarz, kSchwarz);
}

// The clicked print choice is on afterwards, even when the click switched it off.
void AHRDaten::RB_ValueChanged(class_iOS_Button& toggle)
{
    for (int k = 0; k < 3; ++k)
        RB(k).setValue(k == toggle.Index());
}

void AHRDaten::CheckSpr_Open(class_iOS_Button& toggle)
{
    toggle.Initialize(11, QStringLiteral("2. Fremdsprache Pflicht"), false, kSchwarz, kSchwarz);
}

void AHRDaten::BLLBl1_Open(class_iOS_Button& toggle)
{
    toggle.Initialize(11, QStringLiteral("Block 1 (Kurse)"), false, kSchwarz, kSchwarz);
}

void AHRDaten::BLLBl2_Open(class_iOS_Button& toggle)
{
    toggle.Initialize(11, QStringLiteral("Block 2 (Prüfung)"), false, kSchwarz, kSchwarz);
}

// The learning achievement counts in one block only: the second tick is refused and undone, so
// that no calculation ever counts it in both.
void AHRDaten::BLL_ValueChanged(class_iOS_Button& toggle)
{
    class_iOS_Button& other = &toggle == &BLLBl1() ? BLLBl2() : BLLBl1();
    if (toggle.Value() && other.Value()) {
        toggle.setValue(false);
        ui().message(QStringLiteral("Bitte entweder Block 1 oder Block 2 wählen."));
    }
}

void AHRDaten::prof_Open(class_iOS_Button& toggle)
{
    toggle.Initialize(0, QString(), false, kSchwarz, kSchwarz);
}

// A refused profile subject is unticked again, and so is the tick of an examination without a
// subject, which gives no profile; the focus stays where it was.
void AHRDaten::prof_ValueChanged(class_iOS_Button& toggle)
{
    if (!toggle.Value())
        return;
    const QString code = text::left(PFFach(toggle.Index()).caption(), 3);
    QString meldung;
    if (code.isEmpty() || code.startsWith(QLatin1Char(':')))
        meldung = QStringLiteral("Beim ") + text::str(toggle.Index() + 1) +
                  QStringLiteral(".PF ist kein Fach gewählt. Bitte zuerst das Fach wählen.");
    else if (text::same(code, QStringLiteral("Deu")) || text::same(code, QStringLiteral("Mat")))
        meldung = QStringLiteral("Deutsch und Mathematik können keine Profilfächer mit schriftlicher Prüfung sein.");
    else if (text::same(code, QStringLiteral("Eng")) &&
             text::same(text::left(Fremdspr().caption(), 3), QStringLiteral("Eng")))
        meldung = QStringLiteral("Das Kernfach Englisch kann kein Profilfach mit schriftlicher Prüfung sein.");
    if (meldung.isEmpty())
        return;
    toggle.setValue(false);
    ui().message(meldung);
}
