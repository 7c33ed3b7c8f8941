#pragma once
// The printer setup: paper size, orientation and margins of the page, and its one-line text
// form, the setup string, which the preferences file keeps. The form is a list of key=value
// fields separated by ";", for example
//   Paper=A4;Width=595;Height=842;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0
// Paper is the paper's Qt key; Width and Height are the upright paper's size in points and
// give the paper when the key is unknown (a paper of its own carries its exact size, fraction
// included); the margins are in points. Unknown fields are ignored and missing ones keep their
// defaults (A4, upright, margins 0), so a string that is no setup string at all gives an upright
// A4 page, and so does a paper whose side is under one point or beyond the largest page
// (model/print_limits.h). Margins that leave no room on the page are dropped. The layout is always in full-page mode:
// the sheets place their texts from the paper's corner and add the print margins themselves.

#include "platform/text.h"

#include <QPageLayout>
#include <QString>

class PrinterSetup {
public:
    // An upright A4 page without margins.
    PrinterSetup();
    explicit PrinterSetup(const QPageLayout& layout);

    QString SetupString() const;
    void setSetupString(const QString& setup);
    static PrinterSetup fromSetupString(const QString& setup);

    // The page's width and height in points, with the orientation applied.
    Integer PageWidth() const;
    Integer PageHeight() const;

    const QPageLayout& layout() const { return m_layout; }
    void setLayout(const QPageLayout& layout);

private:
    QPageLayout m_layout;
};

// The text of the menu item for the paper format: "DIN A3" when the page is higher or wider
// than 1100 points, else "DIN A4"; followed by ", quer" when it is wider than high.
QString paperFormatText(Integer pageHeight, Integer pageWidth);
QString paperFormatText(const PrinterSetup& setup);

// The two margin edits every stored setup string goes through: the first "MarginLeft=2500"
// becomes "MarginLeft=0", then the first "MarginTop=2500" becomes "MarginTop=0". The
// preferences writer applies the same edits.
QString editSetupMargins(const QString& setup);
