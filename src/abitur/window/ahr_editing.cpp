// Editing the grade grid and the examination fields: arrow-key moves, the selection mark of a
// course, the level marker, and the lamps and the semester choice that follow every change.

#include "abitur/window/ahr_daten.h"

#include "model/globals.h"
#include "platform/ui/key_state.h"
#include "platform/ui/pictures.h"
#include "shell/kursmarken.h"

void AHRDaten::block1Veraltet()
{
    Block1Text().setText(m_entwurf.block1Text);
    inclBL().setText(m_entwurf.inclBLText);
    inclBL().setVisible(m_entwurf.inclBLSichtbar);
    m_block1Da = false;
}

void AHRDaten::block2Veraltet()
{
    m_block2Da = false;
}

// The window shows the student's record: what it shows of a block without a result that holds
// goes with that result, however it got there.
void AHRDaten::ergebnisseAnzeigen()
{
    if (m_block1Da && !globalsModule.standBlock1)
        block1Veraltet();
    if (m_block2Da && !globalsModule.standBlock2)
        block2Veraltet();
    ergebnisZeigen();
}

// The arrow keys held at this moment move the focus, each from the same field, so when several
// are held the last move stands. The key that came with the event is not looked at, and the
// key goes on to the field (false).
bool AHRDaten::gradeKeyDown(TextField& field, int k)
{
    const int i = field.Index();
    // The last shown row; a list of more than 30 subjects shows only 30 rows.
    const int last = int(faecherZeilen()) - 1;
    if (AsyncKeyDown(kKeyCodeLeft)) {
        if (k > 1)
            N(i, k - 1).setFocus();
        else if (i > 0)
            N1(i - 1).setFocus();
    }
    if (AsyncKeyDown(kKeyCodeRight)) {
        if (k < 4)
            N(i, k + 1).setFocus();
        else
            N1(i < last ? i + 1 : 0).setFocus();
    }
    if (AsyncKeyDown(kKeyCodeDown))
        N(i < last ? i + 1 : 0, k).setFocus();
    if (AsyncKeyDown(kKeyCodeUp) && i > 0)
        N(i - 1, k).setFocus();
    return false;
}

bool AHRDaten::N1_KeyDown(TextField& field, const QString&)
{
    return gradeKeyDown(field, 1);
}
bool AHRDaten::N2_KeyDown(TextField& field, const QString&)
{
    return gradeKeyDown(field, 2);
}
bool AHRDaten::N3_KeyDown(TextField& field, const QString&)
{
    return gradeKeyDown(field, 3);
}
bool AHRDaten::N4_KeyDown(TextField& field, const QString&)
{
    return gradeKeyDown(field, 4);
}

// A field that holds an entry moves Seme up to its semester, never down. An entry is any text in semester 1, points
// above 0 in the others.
void AHRDaten::gradeTextChange(TextField& field, int k)
{
    PopupMenu& seme = Seme();
    if (k == 1) {
        if (!field.text().isEmpty() && seme.text().isEmpty())
            seme.setListIndex(1);
    } else if (text::val(field.text()) > 0 && k > text::val(seme.text())) {
        seme.setListIndex(k);
    }
}

void AHRDaten::N1_TextChange(TextField& field)
{
    gradeTextChange(field, 1);
}
void AHRDaten::N2_TextChange(TextField& field)
{
    gradeTextChange(field, 2);
}
void AHRDaten::N3_TextChange(TextField& field)
{
    gradeTextChange(field, 3);
}
void AHRDaten::N4_TextChange(TextField& field)
{
    gradeTextChange(field, 4);
}

// White, grey, rose, white: the course's selection mark; any other colour becomes white.
bool AHRDaten::N_MouseDown(TextField& field, int, int)
{
    field.setBackgroundColor(kursmarken::naechste(field.backgroundColor()));
    return false;
}

bool AHRDaten::Niv_MouseDown(Canvas& marker, int, int)
{
    if (marker.backdrop() == pictures::Kugelweiss1())
        marker.setBackdrop(pictures::Kugelblau1());
    else if (marker.backdrop() == pictures::Kugelblau1())
        marker.setBackdrop(pictures::Kugelweiss1());
    return false;
}

// The written column wraps after its third row: the hidden Ps(3) is never a target.
bool AHRDaten::Ps_KeyDown(TextField& field, const QString&)
{
    const int j = field.Index();
    if (AsyncKeyDown(kKeyCodeDown))
        Ps(j < 2 ? j + 1 : 0).setFocus();
    if (AsyncKeyDown(kKeyCodeUp) && j > 0)
        Ps(j - 1).setFocus();
    return false;
}

bool AHRDaten::Pm_KeyDown(TextField& field, const QString&)
{
    const int j = field.Index();
    if (AsyncKeyDown(kKeyCodeDown))
        Pm(j < 3 ? j + 1 : 0).setFocus();
    if (AsyncKeyDown(kKeyCodeUp) && j > 0)
        Pm(j - 1).setFocus();
    return false;
}

// From a practical part the arrows go to the oral field of the next or previous examination.
bool AHRDaten::prkt_KeyDown(TextField& field, const QString& key)
{
    return Pm_KeyDown(field, key);
}
