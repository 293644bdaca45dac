// The application object's error box: an exception escaping an event
// handler is shown with the full-stop rule and the program carries on.
#include "app/Application.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {

// Closes every error box that opens while it lives, remembering the texts.
class BoxCloser {
public:
    // Polls every 5 ms for an open message box. A QMessageBox shown with exec runs its own nested
    // event loop, and the timer still fires inside that loop, so the box is closed and the call
    // that raised it can return to the test.
    BoxCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Only a modal widget that is a QMessageBox counts. No modal widget, or a different
            // kind, leaves all three lists unchanged on that tick.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The name, text and Ok flag are appended on the same tick, so index i of each list
            // describes the same box, in the order the boxes opened.
            names.append(box->objectName());
            texts.append(box->text());
            hadOkButton.append(box->button(QMessageBox::Ok) != nullptr);
            // Pressing Ok closes the box the way a user would. A box without Ok is rejected
            // instead, so no box is left open to block later steps.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        });
        m_timer.start();
    }

    // One entry per box closed while this object lives. An empty list after an action means no box
    // appeared.
    QStringList names;
    QStringList texts;
    QList<bool> hadOkButton;

private:
    // Owned by value and started in the constructor. It stops when the BoxCloser is destroyed, so
    // boxes opened after that are not closed.
    QTimer m_timer;
};

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The rows pin down which final characters get a full stop. Letters (including non-ASCII),
    // digits, '/', '?' and the empty message get one. '.', ')', '-', ',', a blank and '!' do not.
    // The quote row ends in the letter e, so it gains a full stop despite its opening quote.
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Division by zero" << "Division by zero.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("closing parenthesis") << "List index out of bounds (5)" << "List index out of bounds (5)";
        QTest::newRow("hyphen") << "value -" << "value -";
        QTest::newRow("comma") << "a," << "a,";
        QTest::newRow("blank") << "trailing " << "trailing ";
        QTest::newRow("exclamation") << "Stop!" << "Stop!";
        QTest::newRow("slash above full stop") << "a/b" << "a/b.";
        QTest::newRow("digit") << "code 7" << "code 7.";
        QTest::newRow("question mark") << "Really?" << "Really?.";
        QTest::newRow("quote") << "'x' is not a valid floating point value"
                               << "'x' is not a valid floating point value.";
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("Gr\u00F6\u00DFe") << QString::fromUtf8("Gr\u00F6\u00DFe.");
        QTest::newRow("empty") << "" << ".";
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // ErrorBoxText is checked on its own, with no box shown.
        QCOMPARE(aurivel::ErrorBoxText(message), shown);
    }

    // kind selects what the handler throws: 0 a std::runtime_error, 1 a std::out_of_range whose
    // text ends in ')' and so gets no full stop, 2 an int with a fixed text.
    void errorInClickHandlerShowsBoxAndProgramCarriesOn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("std::runtime_error") << 0 << "Something went wrong.";
        QTest::newRow("std::out_of_range") << 1 << "List index out of bounds (3)";
        QTest::newRow("not a std::exception") << 2 << "Unknown error.";
    }
    void errorInClickHandlerShowsBoxAndProgramCarriesOn()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QWidget window;
        // Both buttons are children of the stack window and are deleted with it.
        auto* failing = new QPushButton(QStringLiteral("Fail"), &window);
        failing->setGeometry(0, 0, 80, 30);
        auto* working = new QPushButton(QStringLiteral("Work"), &window);
        working->setGeometry(0, 40, 80, 30);
        int failingClicks = 0;
        int workingClicks = 0;
        // The lambda captures kind and both counters by reference. Its exception leaves the
        // clicked slot while the click is being delivered.
        connect(failing, &QPushButton::clicked, [&] {
            ++failingClicks;
            if (kind == 0)
                throw std::runtime_error("Something went wrong");
            if (kind == 1)
                throw std::out_of_range("List index out of bounds (3)");
            // Not derived from std::exception, so no what() text exists and the box shows a fixed
            // message.
            throw 42;
        });
        connect(working, &QPushButton::clicked, [&] { ++workingClicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Created after the window is exposed and just before the first click, so every box raised
        // by the clicks is recorded.
        BoxCloser closer;
        QTest::mouseClick(failing, Qt::LeftButton);
        QCOMPARE(failingClicks, 1);
        // Exactly one entry proves one click raised one box, with the full-stop rule applied.
        QCOMPARE(closer.texts, QStringList{shown});
        QCOMPARE(closer.names, QStringList{QStringLiteral("ErrorBox")});
        QCOMPARE(closer.hadOkButton, QList<bool>{true});

        // The event loop goes on: both buttons still answer, and the same
        // error shows its box again.
        QTest::mouseClick(working, Qt::LeftButton);
        QCOMPARE(workingClicks, 1);
        QTest::mouseClick(failing, Qt::LeftButton);
        QCOMPARE(failingClicks, 2);
        QCOMPARE(closer.texts, (QStringList{shown, shown}));
        // The window is still shown, so the error did not end the program.
        QVERIFY(window.isVisible());
    }

    // SilentAbort escapes a handler without any box. Both clicks are counted, so the event loop
    // carried on after the first.
    void silentAbortShowsNothing()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Abort"), &window);
        button->setGeometry(0, 0, 80, 30);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] {
            ++clicks;
            throw aurivel::SilentAbort();
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BoxCloser closer;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        // Any box during either click would have been recorded by closer, so an empty list means
        // none opened.
        QVERIFY(closer.texts.isEmpty());
    }
};

int main(int argc, char** argv)
{
    // main is written by hand so that the application object under test, not a plain QApplication,
    // runs the events the test sends.
    aurivel::Application app(argc, argv);
    ErrorBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_error_box.moc"
