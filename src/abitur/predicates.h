#pragma once
// Subject-area predicates: to which area a subject code of the current year group belongs.
// The area follows from the code's position in Faechernam between the boundaries FSP, NFS,
// KUM, GSW and NTW, and, for a variant subject, from its main subject, whose code is the
// variant's whole catalogue note (FachZusatz). Codes are compared ignoring letter case.
// Nothing here changes state or shows anything; a code the catalogue lacks has no note.

#include <QString>

// True for a social science: "PGW", "Geo", "Ges" or a variant of one, within KUM+1..GSW.
bool GWFach(const QString& code);
// True for an arts subject: "Kun", "Mus", "DSp", "The" or a variant, within NFS+1..KUM.
bool KUFach(const QString& code);
// True for a science: "Bio", "Che", "Phy" or a variant, within GSW+1..NTW.
bool NWFach(const QString& code);
// True for a newly begun foreign language: the code stands within FSP+1..NFS.
bool NSprFach(const QString& code);
// True for religion or philosophy ("Rel", "Phi" or a variant), wherever it stands.
bool RePhiFach(const QString& code);
// True for a music-practice subject within NFS+1..KUM: "Mpr", or a note beginning "MUSIKPR"
// in any letter case.
bool MusPrx(const QString& code);

// The main subject of a variant: the catalogue note when it is not empty, else the code itself.
QString HoleHauptfach(const QString& code);
