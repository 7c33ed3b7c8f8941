/*
 * Provides a Fusion-based style that fits a menu bar's titles to its width, first by dropping the
 * gaps, then by cutting titles. fit() works out gap and width limits from the bar's present
 * actions and width and stores nothing; pixelMetric() and sizeFromContents() both call it, so the
 * gap and the title widths they report belong together. drawControl() then shortens the text to
 * the rectangle it gets, and menuTitleCut() asks the same shownTitle() whether that happens. The
 * toolbar extension icons are put off until first used.
 */
#include "platform/ui/program_style.h"

#include <QAction>
#include <QIconEngine>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace {

// An icon that asks the style for its pictures only when something first needs them.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("QuendoraDeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // Every request for pictures, sizes or emptiness comes through here, so even isNull() loads
    // the icon.
    const QIcon& icon()
    {
        if (!m_loaded) {
            // Set before the lookup, and also when the style is gone, so an empty result is kept
            // and not asked for again.
            m_loaded = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    // Becomes null when the style is destroyed, as an icon may outlive it.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_loaded = false;
    QIcon m_icon;
};

// The largest cap at which the widths, each cut to it, take at most room; never below floor.
int capFor(const std::vector<int>& widths, int room, int floor)
{
    // Never falls as cap rises, which the binary search relies on. Widths 100, 60 and 40 in a room
    // of 150 give cap 55: 55 + 55 + 40.
    const auto taken = [&](int cap) {
        return std::accumulate(widths.begin(), widths.end(), 0,
                               [cap](int sum, int w) { return sum + std::min(w, cap); });
    };
    int low = floor;
    int high = widths.empty() ? floor : std::max(floor, *std::max_element(widths.begin(), widths.end()));
    while (low < high) {
        // Rounded up: with high = low + 1, a mid equal to low would leave low where it is and the
        // loop would not end.
        const int mid = low + (high - low + 1) / 2;
        if (taken(mid) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// How a menu bar lays out its titles at its present width.
struct MenuBarFit {
    int spacing = 0;
    int firstCap = INT_MAX; // for titles marked to be shortened first
    int otherCap = INT_MAX; // for the others
};

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MenuBarItemSpacing) {
            if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
                return fit(*bar).spacing;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuBarItem && bar && item) {
            const MenuBarFit f = fit(*bar);
            // Only narrows: a title already below its cap keeps the base style's width.
            result.setWidth(std::min(result.width(), shortenedFirst(*bar, item->text) ? f.firstCap : f.otherCap));
        }
        return result;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        if (element == CE_MenuBarItem && item && bar) {
            const QString shown = shownTitle(*bar, item->text, option->rect.width());
            if (shown != item->text) {
                QStyleOptionMenuItem shortened = *item;
                shortened.text = shown;
                QProxyStyle::drawControl(element, &shortened, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The title as the bar draws it in that width. A title given less room than it needs shows
    // its beginning and its end; one made from a name (shortened first) shows its end, where the
    // name stands, and gives up the fixed words before it first.
    QString shownTitle(const QMenuBar& bar, const QString& text, int width) const
    {
        QStyleOptionMenuItem option;
        option.initFrom(&bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        const int room = width - padding(bar, &option);
        if (textWidth(bar, text) <= room)
            return text;
        const Qt::TextElideMode mode = shortenedFirst(bar, text) ? Qt::ElideLeft : Qt::ElideMiddle;
        return bar.fontMetrics().elidedText(text, mode, room, Qt::TextShowMnemonic);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The icon gets baseStyle() and not this style, whose standardIcon() would answer the
        // later lookup with another deferred icon, without end.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    static int textWidth(const QWidget& bar, const QString& text)
    {
        // TextShowMnemonic leaves the & that marks a shortcut letter out of the width.
        return bar.fontMetrics().size(Qt::TextShowMnemonic, text).width();
    }

    // What the base style adds to a title's text.
    int padding(const QWidget& bar, const QStyleOption* option) const
    {
        const int height = bar.fontMetrics().height();
        // Measured with a text one pixel wide, which is then taken off again: a base width of 9
        // means a padding of 8. With width 0 the QSize would count as empty.
        return baseStyle()->sizeFromContents(CT_MenuBarItem, option, QSize(1, height), &bar).width() - 1;
    }

    static bool shortenedFirst(const QMenuBar& bar, const QString& text)
    {
        // The style option carries a title's text but not its action, so the mark is looked up by
        // text, and titles with equal text share it.
        for (const QAction* a : bar.actions())
            if (a->text() == text && a->property(kShortenFirstProperty).toBool())
                return true;
        return false;
    }

    MenuBarFit fit(const QMenuBar& bar) const
    {
        MenuBarFit f;
        // Asked of the base style, because this style's own pixelMetric() calls fit() for this
        // metric and would recurse.
        f.spacing = baseStyle()->pixelMetric(PM_MenuBarItemSpacing, nullptr, &bar);
        std::vector<int> first;
        std::vector<int> others;
        QStyleOptionMenuItem option;
        option.initFrom(&bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        const int pad = padding(bar, &option);
        for (const QAction* a : bar.actions()) {
            if (!a->isVisible() || a->isSeparator() || a->text().isEmpty())
                continue;
            const int w = textWidth(bar, a->text()) + pad;
            (a->property(kShortenFirstProperty).toBool() ? first : others).push_back(w);
        }
        const int count = int(first.size() + others.size());
        const int margins = 2 * (baseStyle()->pixelMetric(PM_MenuBarPanelWidth, nullptr, &bar) +
                                 baseStyle()->pixelMetric(PM_MenuBarHMargin, nullptr, &bar));
        const int room = bar.width() - margins;
        const int titles =
            std::accumulate(first.begin(), first.end(), 0) + std::accumulate(others.begin(), others.end(), 0);
        // The bar puts a gap before every title and keeps one free at its end.
        if (titles + (count + 1) * f.spacing <= room)
            return f;
        // Dropping the gaps comes before any cut. Three titles of 80 with gaps of 4 need 256;
        // without gaps they need 240, so a room of 250 shows them whole.
        f.spacing = 0;
        if (titles <= room)
            return f;
        // Not below a few letters around the ellipsis.
        const int floor = pad + bar.fontMetrics().horizontalAdvance(QStringLiteral("Wi…Wi"));
        const int fixed = std::accumulate(others.begin(), others.end(), 0);
        // Marked titles get what the others leave: beside others of 300 in a room of 400, one
        // marked title of 200 is cut to 100, provided the floor is no higher.
        f.firstCap = capFor(first, room - fixed, floor);
        int cut = 0;
        for (const int w : first)
            cut += std::min(w, f.firstCap);
        if (cut + fixed > room) {
            // The fixed titles give way too, evenly from the longest.
            std::vector<int> all = first;
            all.insert(all.end(), others.begin(), others.end());
            // By now firstCap is down at the floor. With a marked title of 200, others of 150 and
            // 150, room 300 and floor 60, the shared cap comes to 100; the marked title stays at
            // 60 and the row takes 260. In a bar too narrow even for the floor, the titles take
            // more than room.
            f.otherCap = capFor(all, room, floor);
            f.firstCap = std::min(f.firstCap, f.otherCap);
        }
        return f;
    }
};

} // namespace

// The caller receives ownership; QApplication::setStyle() takes it over.
QStyle* createProgramStyle()
{
    return new ProgramStyle;
}

bool menuTitleCut(const QMenuBar& bar, QAction* title)
{
    // A bar drawn by another style gives false, since only this one shortens titles through
    // shownTitle().
    const auto* style = dynamic_cast<const ProgramStyle*>(bar.style());
    if (!style || !title)
        return false;
    // shownTitle() returns the text unchanged when it fits, so a difference means a cut.
    return style->shownTitle(bar, title->text(), bar.actionGeometry(title).width()) != title->text();
}
