// A screen shown on its own for a test, its controls reached by their
// object names. Each test file derives its `Screen` from this and adds the
// gestures it needs (drags, typing, clicks).
#pragma once

#include "toolkit/PlotLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QtTest>

#include <memory>

// Exposed: shown and painted; Active: also the active window, so that
// keys and focus reach it.
enum class ScreenShown { Exposed, Active };

template <class Frame>
struct ScreenFixture {
    // `size` invalid: the screen's own size.
    explicit ScreenFixture(QSize size = QSize(), ScreenShown shown = ScreenShown::Exposed)
    {
        frame = std::make_unique<Frame>(nullptr);
        if (size.isValid())
            frame->resize(size);
        frame->show();
        if (shown == ScreenShown::Active) {
            QApplication::setActiveWindow(frame.get());
            if (!QTest::qWaitForWindowActive(frame.get()))
                qWarning("frame not active");
        } else if (!QTest::qWaitForWindowExposed(frame.get())) {
            qWarning("frame not exposed");
        }
    }

    template <class T = QWidget>
    T* get(const char* name) const
    {
        T* child = frame->template findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }

    // The text a named control shows, whatever kind of control it is.
    QString text(const char* name) const
    {
        QObject* child = frame->template findChild<QObject*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        if (auto* edit = qobject_cast<QLineEdit*>(child))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(child))
            return label->text();
        if (auto* box = qobject_cast<QGroupBox*>(child))
            return box->title();
        if (auto* label = qobject_cast<aurivel::toolkit::PlotLabel*>(child))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            return button->text();
        qFatal("no text in %s", name);
    }

    // Keys to the focused control, else to the screen.
    void keys(const QKeySequence& sequence) const
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        QTest::keySequence(target, sequence);
    }
    void keys(const char* sequence) const { keys(QKeySequence(QLatin1String(sequence))); }

    std::unique_ptr<Frame> frame;
};
