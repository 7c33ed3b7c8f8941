// The page setup string on any text: the page has sides of at least one point and at most the
// largest page, its margins leave room on it, and the setup string it gives reads back to the
// same page and the same string.

#include "fuzz_support.h"
#include "model/print_limits.h"
#include "printing/printer_setup.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString setup = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PrinterSetup ps = PrinterSetup::fromSetupString(setup);
    const QString written = ps.SetupString();
    const QSizeF paper = ps.layout().pageSize().size(QPageSize::Point);
    FUZZ_CHECK(paperSideInRange(paper.width()) && paperSideInRange(paper.height()), written);
    FUZZ_CHECK(ps.PageWidth() >= 1 && ps.PageHeight() >= 1 && ps.PageWidth() <= kMaxPaperPoints &&
                   ps.PageHeight() <= kMaxPaperPoints,
               written);
    const QMarginsF m = ps.layout().margins(QPageLayout::Point);
    const QRectF page = ps.layout().fullRectPoints();
    FUZZ_CHECK(m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 &&
                   m.left() + m.right() < page.width() && m.top() + m.bottom() < page.height(),
               written);
    FUZZ_CHECK(!written.contains(QLatin1Char('\n')) && !written.contains(QLatin1Char('\r')), written);

    const PrinterSetup back = PrinterSetup::fromSetupString(written);
    FUZZ_CHECK(back.SetupString() == written, written + "\nread back: " + back.SetupString());
    FUZZ_CHECK(back.layout().isEquivalentTo(ps.layout()) && back.layout().orientation() == ps.layout().orientation(),
               written);
    paperFormatText(ps);
    editSetupMargins(setup);
    return 0;
}
