// The table of simulations: the home menu, the command line and every
// description of the program shipped beside it agree with it.
#include "app/CommandLine.h"
#include "app/Simulations.h"
#include "app/Unit1.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Reads a file relative to the source folder compiled in as AURIVEL_SOURCE_DIR. If the file cannot
// be opened, the result is an empty string, so the checks that parse it get empty lists and fail
// their comparisons.
QString readSource(const QString& path)
{
    QFile file(QStringLiteral(AURIVEL_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The expected list: each simulation's description in table order, decoded from UTF-8. Every
// parsed description file is compared against it.
QStringList tableDescriptions()
{
    QStringList descriptions;
    for (const aurivel::Simulation& simulation : aurivel::Simulations())
        descriptions << QString::fromUtf8(simulation.description);
    return descriptions;
}

// The <li> items of the metainfo's description.
QStringList metainfoItems(const QString& text)
{
    QStringList items;
    // The lazy ".*?" ends each match at its own "</li>". Matching the dot across newlines lets an
    // item wrap over lines, and simplified() then joins it, so "a\n    b" becomes "a b".
    static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : item.globalMatch(text))
        items << match.captured(1).simplified();
    return items;
}

// The bullets of the manual page's DESCRIPTION section, each joined to one line.
QStringList manualBullets(const QString& text)
{
    QStringList bullets;
    bool inDescription = false;
    bool inBullet = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Any section heading switches the state, so only lines after ".SH DESCRIPTION" and before
        // the next ".SH" are read.
        if (line.startsWith(QLatin1String(".SH")))
            inDescription = line == QLatin1String(".SH DESCRIPTION");
        if (!inDescription)
            continue;
        // Any request line ends the current bullet. Only the exact "\(bu 2" indented paragraph
        // opens a new, empty one, which later text lines fill.
        if (line.startsWith(QLatin1Char('.'))) {
            inBullet = line == QLatin1String(".IP \\(bu 2");
            if (inBullet)
                bullets << QString();
            continue;
        }
        if (inBullet)
            bullets.last() = (bullets.last() + QLatin1Char(' ') + line).simplified();
    }
    return bullets;
}

// The " - " items of the package description in the top CMakeLists.txt.
QStringList packageItems(const QString& text)
{
    const QString start = QStringLiteral("set(CPACK_PACKAGE_DESCRIPTION \"");
    const qsizetype from = text.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype to = text.indexOf(QLatin1String("\")"), from);
    // The text between the opening quote and the first closing quote-and-bracket is split on "\n -
    // ". For example, "Intro\n - A\n - B" gives ["Intro", "A", "B"], and removing the first piece
    // leaves ["A", "B"].
    QStringList items = text.mid(from + start.size(), to - from - start.size()).split(QStringLiteral("\n - "));
    items.removeFirst();  // the introduction
    for (QString& item : items)
        item = item.simplified();
    return items;
}

}  // namespace

class SimulationsTest : public QObject {
    Q_OBJECT

private slots:
    // Checks that short names and menu rows are unique, that each entry has a create function, and
    // that ScreenNames() lists the short names in the table's order.
    void namesAndRowsAreUnique()
    {
        QStringList names;
        QStringList rows;
        for (const aurivel::Simulation& simulation : aurivel::Simulations()) {
            QVERIFY2(!names.contains(QLatin1String(simulation.shortName)), simulation.shortName);
            QVERIFY2(!rows.contains(QLatin1String(simulation.menuRow)), simulation.menuRow);
            names << QLatin1String(simulation.shortName);
            rows << QLatin1String(simulation.menuRow);
            QVERIFY(simulation.create);
        }
        QCOMPARE(aurivel::ScreenNames(), names);
    }

    // Each --screen name is taken, in the help and as a value.
    void commandLineTakesEveryName()
    {
        for (const QString& name : aurivel::ScreenNames()) {
            // Fresh options for each name. Both output streams go to /dev/null so the run prints
            // nothing, and an empty result means the command line did not end the program.
            aurivel::StartOptions options;
            std::FILE* sink = std::fopen("/dev/null", "w");
            const std::optional<int> ended = aurivel::ReadCommandLine(
                {QStringLiteral("aurivel"), QStringLiteral("--screen"), name}, options, sink, sink);
            std::fclose(sink);
            QVERIFY2(!ended, qPrintable(name));
            QCOMPARE(options.screen, name);
        }
    }

    // Each row of the menu shows its text and opens its screen under its
    // title, clicked or named on the command line.
    void menuRowOpensItsScreen_data()
    {
        QTest::addColumn<int>("index");
        // One data row per table entry, named after its short name.
        for (int i = 0; i < int(aurivel::Simulations().size()); ++i)
            QTest::newRow(aurivel::Simulations()[i].shortName) << i;
    }
    void menuRowOpensItsScreen()
    {
        QFETCH(int, index);
        const aurivel::Simulation& simulation = aurivel::Simulations()[index];
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* row = form.ListBox2->findChild<aurivel::ListBoxItem*>(QLatin1String(simulation.menuRow));
        QVERIFY(row);
        QCOMPARE(row->text(), QString::fromUtf8(simulation.menuText));
        // Below the group header, in the table's order.
        QCOMPARE(form.ListBox2->rowOf(row), index + 1);
        // Whole inside the box, not cut by its lower edge.
        QVERIFY(row->isVisible());
        QVERIFY(form.ListBox2->rect().contains(row->geometry()));

        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        QVERIFY(form.activeSimulation());
        QCOMPARE(form.Label1->text(), QString::fromUtf8(simulation.title));
        // The class of the opened screen is recorded, so that opening by name and through the
        // handler can be checked against the click.
        const QString opened = QString::fromLatin1(form.activeSimulation()->metaObject()->className());

        form.SpeedButton2Click();
        QVERIFY(!form.activeSimulation());
        QVERIFY(form.OpenSimulationNamed(QLatin1String(simulation.shortName)));
        QCOMPARE(QString::fromLatin1(form.activeSimulation()->metaObject()->className()), opened);
        QCOMPARE(form.Label1->text(), QString::fromUtf8(simulation.title));
        // A handler is optional. When there is one, it is invoked by name on the form and must
        // open the same class.
        if (simulation.handler) {
            form.SpeedButton2Click();
            QVERIFY(QMetaObject::invokeMethod(&form, simulation.handler));
            QCOMPARE(QString::fromLatin1(form.activeSimulation()->metaObject()->className()), opened);
        }
    }

    void unknownNameOpensNothing()
    {
        TForm1 form;
        // Both a name missing from the table and an empty name are refused, and nothing is opened.
        QVERIFY(!form.OpenSimulationNamed(QStringLiteral("relativity")));
        QVERIFY(!form.OpenSimulationNamed(QString()));
        QVERIFY(!form.activeSimulation());
    }

    // The descriptions shipped with the program list every simulation's
    // sentence, in the menu's order, and no other.
    void descriptionsListTheTable_data()
    {
        QTest::addColumn<QStringList>("listed");
        // Each row is one shipped file reduced to its list of descriptions.
        QTest::newRow("metainfo") << metainfoItems(
            readSource(QStringLiteral("data/org.aurivel.Aurivel.metainfo.xml.in")));
        QTest::newRow("manual page") << manualBullets(readSource(QStringLiteral("data/aurivel.1.in")));
        QTest::newRow("package") << packageItems(readSource(QStringLiteral("CMakeLists.txt")));
    }
    void descriptionsListTheTable()
    {
        QFETCH(QStringList, listed);
        QCOMPARE(listed, tableDescriptions());
    }

    // The one-line descriptions name every simulation's subject.
    void oneLineDescriptionsNameEverySubject()
    {
        QStringList topics;
        for (const aurivel::Simulation& simulation : aurivel::Simulations())
            topics << QString::fromUtf8(simulation.topic);
        const QString last = topics.takeLast();
        // Joins the topics as "X, Y and Z", giving the line "Comment=Interactive simulations of X,
        // Y and Z". The desktop file must contain this exact text as a whole line.
        const QString comment = QStringLiteral("Comment=Interactive simulations of ") +
                                topics.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
        const QStringList desktop =
            readSource(QStringLiteral("data/org.aurivel.Aurivel.desktop")).split(QLatin1Char('\n'));
        QVERIFY2(desktop.contains(comment), qPrintable(comment));
    }

    // The manual page's --screen takes the table's names.
    void manualNamesEveryScreen()
    {
        QStringList bold;
        for (const QString& name : aurivel::ScreenNames())
            bold << QStringLiteral("\\fB%1\\fR").arg(name);
        const QString last = bold.takeLast();
        const QString line = QStringLiteral("Opens a simulation at start: ") + bold.join(QStringLiteral(", ")) +
                             QStringLiteral(" or ") + last + QLatin1Char('.');
        QVERIFY2(readSource(QStringLiteral("data/aurivel.1.in")).split(QLatin1Char('\n')).contains(line),
                 qPrintable(line));
    }
};

// Creates the application and runs each private slot in turn. The moc include supplies the code
// generated for Q_OBJECT.
QTEST_MAIN(SimulationsTest)
#include "test_simulations.moc"
