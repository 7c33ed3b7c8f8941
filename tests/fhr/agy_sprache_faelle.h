#pragma once
// Abendgymnasium, semesters 1 and 2: the language of Teil 2 when Teil 1 has taken the second
// course of the newly begun Spanisch, so that its first course is free. That course competes
// with the pair of every other language: the calculation takes the one that gives the best
// selection (one that passes, then the higher total, the higher Teil 1, fewer courses below 5
// points, then the earlier row). The calculation tests and the window tests run the same cases;
// every expectation was worked out by hand.
//
// Unless a case says otherwise Teil 1 is Biologie's two courses and Spanisch's second:
// 3 x (10 + 9 + 8) = 81, so the language step follows Deutsch and Mathematik and no social
// science or science follows it.

#include <QStringList>

#include <ostream>
#include <vector>

namespace agysprache {

struct Note {
    const char* code;
    int p1, p2; // semesters 1 and 2
    bool erhoeht = false;
};

struct Fall {
    const char* name;
    std::vector<Note> noten;
    QStringList ergebnis; // Kurse1, Kurse2, FHRSum, FHRErg
    const char* marken;   // "Deu1g Spn2r": subject, semester, grey or rose mark, in row order
};

inline void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

inline const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> alle = {
        // The first of the two reported cases: English's 7 points with a 0-point course lose to
        // Spanisch's 9; before, the pair was taken and the 0-point course failed the result.
        {"freeCourseBeatsAPairWithAZero",
         {{"Deu", 10, 10}, {"Mat", 10, 9}, {"Eng", 0, 7}, {"Spn", 9, 8, true}, {"Bio", 10, 9, true}},
         {"81", "96", "177", "2,5"},
         "Deu1g Deu2g Spn1g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // The second reported case: 3 + 4 against 9. Biologie 21 with Spanisch's second 9 gives
        // Teil 1 3 x 30; Teil 2 2 x (15 + 15 + 9).
        {"freeCourseBeatsAWeakerPair",
         {{"Deu", 8, 7}, {"Mat", 8, 7}, {"Eng", 3, 4}, {"Spn", 9, 9, true}, {"Bio", 11, 10, true}},
         {"90", "78", "168", "2,7"},
         "Deu1g Deu2g Spn1g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // A pair with a higher sum wins; Spanisch's first course stays unmarked.
        {"pairWithAHigherSumWins",
         {{"Deu", 10, 10}, {"Mat", 10, 9}, {"Eng", 6, 5}, {"Spn", 9, 8, true}, {"Bio", 10, 9, true}},
         {"81", "100", "181", "2,4"},
         "Deu1g Deu2g Eng1g Eng2g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // A pair with a 0 and a higher sum loses: its 0-point course would fail the result, the
        // free course passes it.
        {"aPairWithAZeroLosesToTheFreeCourse",
         {{"Deu", 10, 10}, {"Mat", 10, 9}, {"Eng", 0, 12}, {"Spn", 9, 8, true}, {"Bio", 10, 9, true}},
         {"81", "96", "177", "2,5"},
         "Deu1g Deu2g Spn1g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // 4 + 5 against 9: the same total, and the free course has no course below 5 points.
        {"equalSumsFewerUnterkurseWin",
         {{"Deu", 10, 10}, {"Mat", 10, 9}, {"Eng", 4, 5}, {"Spn", 9, 8, true}, {"Bio", 10, 9, true}},
         {"81", "96", "177", "2,5"},
         "Deu1g Deu2g Spn1g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // English's 4 + 12 against Spanisch's 9: both pass, English gives the higher total,
        // whatever courses below 5 points Deutsch and Mathematik bring.
        {"theHigherTotalWinsBesideUnterkurse",
         {{"Deu", 4, 4}, {"Mat", 4, 10}, {"Eng", 4, 12}, {"Spn", 9, 8, true}, {"Bio", 14, 9, true}},
         {"93", "76", "169", "2,7"},
         "Deu1g Deu2g Eng1g Eng2g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // Both offers without a course below 5 points and equal: the earlier subject. Biologie
        // 11 + 9 keeps Teil 1 as it is (20 + 8 against Spanisch's 18 + 9).
        {"withUnterkurseATieGoesToTheEarlierSubject",
         {{"Deu", 4, 4}, {"Mat", 4, 10}, {"Eng", 5, 5}, {"Spn", 10, 8, true}, {"Bio", 11, 9, true}},
         {"84", "64", "148", "3,0"},
         "Deu1g Deu2g Eng1g Eng2g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // A free course of 4 points against English's 4 + 6: the higher total.
        {"aFreeCourseOf4IsNoOfferWithoutUnterkurs",
         {{"Deu", 4, 4}, {"Mat", 4, 10}, {"Eng", 4, 6}, {"Spn", 4, 8, true}, {"Bio", 10, 9, true}},
         {"81", "64", "145", "3,1"},
         "Deu1g Deu2g Eng1g Eng2g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // English's 4 + 4 against Spanisch's 4: neither passes, English gives the higher total.
        {"aFreeCourseIsNeverOfTheSecondClass",
         {{"Deu", 4, 4}, {"Mat", 4, 4}, {"Eng", 4, 4}, {"Spn", 4, 8, true}, {"Bio", 10, 9, true}},
         {"81", "48", "129", "---"},
         "Deu1g Deu2g Eng1g Eng2g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // The only offer: one course with one Unterkurs (not a 0-point course), five courses.
        {"aFreeCourseOf4CountsAsOneUnterkurs",
         {{"Deu", 10, 10}, {"Mat", 10, 9}, {"Spn", 4, 8, true}, {"Bio", 10, 9, true}},
         {"81", "86", "167", "2,7"},
         "Deu1g Deu2g Spn1g Spn2r Mat1g Mat2g Bio1r Bio2r"},
        // Three usable subjects: the trials weigh the free course the same way. Kunst both and
        // Spanisch second (60, Teil 2 20 + 19 + 9 + Biologie 19 = 67) now beats Spanisch both and
        // Kunst second (69, with English's 0 + 3: 61), 194 against 191.
        {"theVariantTrialsWeighTheFreeCourseTheSameWay",
         {{"Deu", 10, 10},
          {"Mat", 10, 9},
          {"Eng", 0, 3},
          {"Spn", 9, 8, true},
          {"Kun", 6, 6, true},
          {"Bio", 10, 9, true}},
         {"60", "134", "194", "2,2"},
         "Deu1g Deu2g Spn1g Spn2r Kun1r Kun2r Mat1g Mat2g Bio1g Bio2g"},
    };
    return alle;
}

} // namespace agysprache
