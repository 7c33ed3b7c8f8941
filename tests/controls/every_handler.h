#pragma once
// Lets any compiled-in layout be built without its window class.

#include "controls/layout_builder.h"

#include <gtest/gtest.h>

#include <memory>

// Offers a do-nothing handler of the right kind for every handler a layout names, so that any
// layout can be built without its window class.
inline void offerEveryHandler(Form& form, const layout::Layout& data)
{
    for (const auto& c : data.controls) {
        std::unique_ptr<Control> probe(LayoutBuilder::create(c.className, nullptr));
        for (const auto& [event, handler] : c.handlers) {
            const auto kind = probe->eventKind(event);
            ASSERT_TRUE(kind.has_value()) << data.source.toStdString() << ":" << c.line << " " << event.toStdString();
            switch (*kind) {
            case EventKind::Action:
                form.handlers().add(handler, ActionHandler([](Control&) {}));
                break;
            case EventKind::Key:
                form.handlers().add(handler, KeyHandler([](Control&, const QString&) { return false; }));
                break;
            case EventKind::Mouse:
                form.handlers().add(handler, MouseHandler([](Control&, int, int) { return false; }));
                break;
            case EventKind::MouseMove:
                form.handlers().add(handler, MouseMoveHandler([](Control&, int, int) {}));
                break;
            case EventKind::Paint:
                form.handlers().add(handler, PaintHandler([](Control&, QPainter&) {}));
                break;
            case EventKind::CellPaint:
                form.handlers().add(handler, CellPaintHandler([](Control&, QPainter&, int, int) { return false; }));
                break;
            case EventKind::CellTextPaint:
                form.handlers().add(
                    handler, CellTextPaintHandler([](Control&, QPainter&, int, int, int, int) { return false; }));
                break;
            }
        }
    }
}
