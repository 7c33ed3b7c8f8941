#pragma once
// The three example students: what a teacher would type into the Abitur and FHR windows for
// them. schreibeSchueler (beispiel.h) types it in and saves the grade files.

#include <QString>

#include <array>
#include <vector>

namespace beispiel {

struct Fach {
    QString code;
    std::array<int, 4> punkte; // semesters 1 to 4
    int stunden = 2;           // weekly hours
    bool erhoeht = false;      // on the raised level
};

struct Schueler {
    QString name;
    QString schulform; // "Gy", "AGy" or "HaK"
    QString kernsprache;
    std::array<QString, 4> pruefung; // examination subjects 1 to 4
    std::array<bool, 4> profil{};    // profile-giving examination subjects
    std::array<int, 3> schriftlich;  // written points of examinations 1 to 3
    std::array<int, 4> muendlich;    // oral points; -1 none
    int praktisch1 = -1;             // the sport examination's practical parts; -1 none
    int praktisch2 = -1;
    std::vector<Fach> faecher;
    int fhrPaar = 0; // the FHR window's semester pair box: 0 semesters 1 and 2, 1 semesters 2 and 3, ...
};

const std::vector<Schueler>& schueler();

} // namespace beispiel
