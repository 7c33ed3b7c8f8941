#pragma once
// The open calculation windows, made the active window so that typing reaches them, as a test
// that drives them through a whole sitting needs them after each switch.

#include "abitur/window/ahr_daten.h"
#include "fhr/window/fhr_daten.h"

#include <QApplication>
#include <gtest/gtest.h>

// The open Abitur window; fails the test when none is open.
inline AHRDaten& offenesAbiturfenster()
{
    AHRDaten* w = AHRDaten::existing();
    EXPECT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    return *w;
}

// The open FHR window; fails the test when none is open.
inline FHRDaten& offenesFhrFenster()
{
    FHRDaten* f = FHRDaten::existing();
    EXPECT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    return *f;
}
