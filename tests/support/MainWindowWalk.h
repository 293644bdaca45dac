// The main window shown for a test and walked through as a student does:
// every simulation its home menu opens, found by clicking the rows, not
// from a list; and the problems found on the way reported together.
#pragma once

#include "app/Unit1.h"

#include <QStringList>
#include <QtTest>

#include <memory>

// `form` becomes a new main window, the program's (Form1), shown and
// exposed.
inline void ShowMainWindow(std::unique_ptr<TForm1>& form)
{
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

// Clicks each row of the home menu in turn; while the simulation it opens
// is shown, calls visit(screen), then goes back with the Back button. Rows
// without a simulation yet are passed over. Returns how many opened.
template <class Visit>
int ForEachSimulation(TForm1& form, Visit visit)
{
    int opened = 0;
    for (aurivel::ListBoxItem* row : form.ListBox2->findChildren<aurivel::ListBoxItem*>()) {
        if (row->isGroupHeader())
            continue;
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        auto* screen = qobject_cast<QWidget*>(form.activeSimulation());
        if (!screen)
            continue;
        ++opened;
        visit(screen);
        form.SpeedButton2->click();
    }
    return opened;
}

// Each problem once as a warning; fails when there is any, with how many
// `what` ("texts are cut").
inline void ReportProblems(QStringList problems, const QString& what)
{
    problems.removeDuplicates();
    for (const QString& line : problems)
        qWarning().noquote() << line;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 %2 (listed above)").arg(problems.size()).arg(what)));
}
