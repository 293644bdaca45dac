// A screen shown as the program shows itself at a scale other than 1:
// inside a view of a graphics scene, the view being the window the user
// sees (and minimises). The screen is taken out of the view again on
// leaving, before whoever owns it destroys it.
#pragma once

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QtTest>

class ScaledView {
public:
    explicit ScaledView(QWidget* shown) : m_shown(shown)
    {
        shown->hide();
        m_proxy = m_scene.addWidget(shown);
        shown->show();
        m_view.resize(1300, 780);
        m_view.show();
    }
    ~ScaledView()
    {
        if (m_shown)
            m_proxy->setWidget(nullptr);
    }
    ScaledView(const ScaledView&) = delete;
    ScaledView& operator=(const ScaledView&) = delete;

    QGraphicsView& view() { return m_view; }
    bool exposed() { return QTest::qWaitForWindowExposed(&m_view); }

private:
    QGraphicsScene m_scene;
    QGraphicsView m_view{&m_scene};
    QGraphicsProxyWidget* m_proxy = nullptr;
    QPointer<QWidget> m_shown;
};
